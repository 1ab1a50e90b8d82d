#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace hm::game {

// Localises the text label on its object once, when the object wakes: the label's text is taken as
// the text id (StringId) and replaced by the localised text, with each backslash-N pair turned into
// a line break. Labels are never localised again in place: a language change rebuilds the menu.
class LocalizeThis : public Behaviour {
    HM_COMPONENT(LocalizeThis)

public:
    std::string StringId;

    bool HasBeenLocalized() const { return _hasBeenLocalized; }

    // "\N" (backslash, N) becomes a line feed.
    static std::string withLineBreaks(const std::string& text);

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    bool _hasBeenLocalized = false;
};

} // namespace hm::game
