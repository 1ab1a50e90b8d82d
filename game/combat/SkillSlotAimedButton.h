#pragma once

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/HealthHandler.h"
#include "game/mission/PlayerController.h"
#include "game/mission/TargetAimJoystickHandler.h"

namespace hm::game {

class SkillSlot;

// The touch control of a hero's skill slot: a quick tap uses the gear with automatic placement, a
// drag past a small threshold aims it within the gear's placement range (the hero shows the aim
// on the ground) and the release places it there; a long press without a drag uses nothing.
class SkillSlotAimedButton : public Behaviour,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IDragHandler {
    HM_COMPONENT(SkillSlotAimedButton)

public:
    // ---- authored ----
    Ref<TargetAimJoystickHandler> TargetAimJoystickHandlerRef;
    Ref<RectTransform> InnerElement;
    Ref<RectTransform> AimAreaTransform;
    Ref<Image> AimAreaImage;
    float AutoAimTriggerTime = 0.3f;
    float AimTriggerDistance = 0.1f;
    // Screen units of drag that reach the full placement range.
    float MaxJoyDistance = 10.0f;
    float MinimumAimAreaAlpha = 0.25f;
    std::vector<Ref<Image>> DimmableImages;

    static constexpr float kDimmedAlpha = 0.2f;
    static constexpr float kKnobTravel = 0.4f;
    static constexpr float kBoundariesFadeTime = 1.0f;

    // ---- pointer notifications ----
    void onPointerDown(PointerEventData& eventData) override;
    void onDrag(PointerEventData& eventData) override;
    void onPointerUp(PointerEventData& eventData) override;
    // The same flows with a screen position, for tools and tests.
    void pointerDown(Vector2 position);
    void drag(Vector2 position);
    void pointerUp();

    void Use(bool aim);
    void DebugUse() { Use(false); }
    void CancelAiming();
    void ResetState();
    void SetInteractable(bool interactable);
    void SetOnCancelButtonEnabling(bool enabling) { _onCancelButtonEnabling = enabling; }
    void ShowBoundaries();
    void HideBoundaries();
    void SetBoundariesAlpha(float value);
    float GetBoundariesAlpha() const;
    bool GetInteractable() const { return _interactable; }
    bool GetIsAiming() const { return _isAiming; }
    bool GetIsAimed() const { return _isAimed; }
    bool isPointerDown() const { return _pointerIsDown; }
    Vector2 currentTriggerDistance() const { return _currentTriggerDistance; }
    Vector3 rotatedVector() const { return _rotatedVector; }
    bool isEvacuationStarted() const { return _evacuationStarted; }

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    SkillSlot* slot() const;
    bool slotCoolingDown() const;
    bool heroDead() const;
    void takeHero();
    void storeColors();
    void fadeBoundaries(float to, float nudge);
    void setOtherControlsInteractable(bool interactable);
    void onEvacuationStarted();
    void knobToCentre();

    bool _pointerIsDown = false;
    float _pointerDownTime = -1.0f;
    Vector2 _pointerStartPosition;
    Vector2 _pointerDirecion;
    Vector2 _currentTriggerDistance;
    float _currentAngle = 0.0f;
    bool _isAiming = false;
    bool _isAimed = false;
    bool _interactable = true;
    std::map<int, Color> DimmableImagesColors;
    Ref<GameObject> _player;
    Ref<HealthHandler> _playerHealthHandler;
    Ref<PlayerController> _playerController;
    Vector3 _rotatedVector;
    bool _evacuationStarted = false;
    bool _onCancelButtonEnabling = true;
    bool _lockedOthers = false;
    Ref<Behaviour> _subscribedMissionController;
};

} // namespace hm::game
