#pragma once

#include "engine/core/Behaviour.h"
#include "game/combat/TrackedEvent.h"

namespace hm::game {

// A pick-up the hero collects by walking into its trigger. What exists so far is the collect
// itself: the callbacks run once and the object switches off (back to its pool); the magnet,
// bobbing and collect effects come with the pick-ups of the objectives.
class CollectHandler : public Behaviour {
    HM_COMPONENT(CollectHandler)

public:
    void AddOnCollectCallback(TrackedCallback<> callback) { _onCollect.add(std::move(callback)); }
    // Runs the callbacks and switches the pick-up off; nothing while it is already collected.
    void Collect();
    bool isCollected() const { return _collected; }

protected:
    void onEnable() override { _collected = false; }
    void onTriggerEnter(Collider& other) override;
    bool usesFrameUpdates() const override { return false; }

private:
    TrackedEvent<> _onCollect;
    bool _collected = false;
};

} // namespace hm::game
