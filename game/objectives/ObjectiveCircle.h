#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

namespace hm::game {

class HealthHandler;

// A ring marker that objective templates carry: it draws itself, lights while the hero or an ally
// stands inside and can shrink or grow towards a target radius. Allied ghosts find objectives by
// these markers (the objective is the marker's parent).
class ObjectiveCircle : public Behaviour {
    HM_COMPONENT(ObjectiveCircle)

public:
    float Radius = 6.0f;
    bool canBeDeactivated = true;
    float _shrinkingSpeed = 5.0f;
    Color _activeCircleColor{1, 1, 1, 0.6f};
    float _lineAnimationTime = 0.5f;

    bool isPlayerInCircle(float radius) const;
    void Activate();
    void deactivate();
    void SetEnableCircle(bool enable);
    void ChangeToCanBeDeactivate();
    void SetActiveColor(Color activeColor) { _activeCircleColor = activeColor; }
    void Shrink(float radius);
    bool isActivated() const { return _isActive; }
    GameObject* GetPlayer() const { return _player.get(); }
    int numberOfSegments() const { return _numberOfSegments; }
    float litAmount() const { return _currentLineAnimationValue; }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void calculateCirclePoints();
    void updateLineRendererAnimation(float value);
    void animateTo(float value);
    void fetchPlayer();

    Ref<GameObject> _player;
    Ref<HealthHandler> _playerHealthHandler;
    std::vector<Vector3> _positions;
    Ref<LineRenderer> _lineRenderer;
    int _numberOfSegments = 0;
    bool _isShrinking = false;
    Color _inactiveCircleColor{1, 1, 1, 0.3f};
    bool _isActive = false;
    float _currentLineAnimationValue = 0.0f;
    float _targetRadius = 0.0f;
};

} // namespace hm::game
