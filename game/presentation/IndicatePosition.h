#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/render/SpriteRenderer.h"

namespace hm::game {

// One guidance arrow: it circles close around the hero on the ground, points toward the next turn
// of the walkable route to its objective (the first corner at least √6 units away), pulses in and
// out, and grows in after a short delay when it starts showing. Its route belongs to the arrows
// handler, which recomputes it.
class IndicatePosition : public Behaviour {
    HM_COMPONENT(IndicatePosition)

public:
    // The squared distance below which a route corner counts as reached.
    static constexpr float kReachedCornerSqrDistance = 6.0f;

    Ref<SpriteRenderer> arrowImage;
    float _defaultIndicatorDelay = 0.75f;

    void SetArrowColor(Color color);
    void SetShouldIndicate(bool value) { shouldIndicate = value; }
    void SetNavMeshPath(std::shared_ptr<NavMeshPath> path) { navMeshPath = std::move(path); }
    void SetIndicatorDelay(float delay) { _currentIndicatorDelay = delay; }
    void ResetIndicatorDelay() { _currentIndicatorDelay = _defaultIndicatorDelay; }

    bool isIndicatingNow() const { return isIndicating; }
    bool getShouldIndicate() const { return shouldIndicate; }
    int getCornerToFollowIndex() const { return cornerToFollowIndex; }
    float currentIndicatorDelay() const { return _currentIndicatorDelay; }
    const std::shared_ptr<NavMeshPath>& getNavMeshPath() const { return navMeshPath; }

protected:
    void awake() override;
    void update() override;

private:
    bool findCornerToFollow();
    void startIndicating();
    void stopIndicating();

    Ref<GameObject> player;
    bool isIndicating = false;
    int cornerToFollowIndex = 0;
    bool shouldIndicate = false;
    std::shared_ptr<NavMeshPath> navMeshPath;
    int cornerCount = 0;
    float _currentIndicatorDelay = 0.75f;
};

} // namespace hm::game
