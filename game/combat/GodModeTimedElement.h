#pragma once

#include <string>
#include <utility>

namespace hm::game {

// One holder's claim of invulnerability on an actor: the holder's id and the game time at which the
// claim runs out. An end time of 0 or less means "until removed".
struct GodModeTimedElement {
    std::string ElementId;
    float EndTime = -1.0f;

    GodModeTimedElement() = default;
    GodModeTimedElement(std::string elementId, float endTime) : ElementId(std::move(elementId)), EndTime(endTime) {}

    bool isUnlimited() const { return EndTime <= 0.0f; }
};

} // namespace hm::game
