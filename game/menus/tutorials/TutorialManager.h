#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/time/Coroutine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/tutorials/TutorialHandHandler.h"
#include "game/menus/widgets/Typewriter.h"

namespace hm::game {

enum class ETutorialHintPortraitSide : int {
    HINT_PORTRAIT_SIDE_LEFT = 0,
    HINT_PORTRAIT_SIDE_RIGHT = 1,
};

// The tutorial overlay of a scene: a full-screen fade whose button swallows every press under
// it, the hint box with the robot portrait and its typewriter, and the pointing hand. The one
// control to press is lifted above the fade into the "IngameTutorial" sorting layer, with a
// pointer receiver of its own when it must stay clickable.
class TutorialManager : public Behaviour {
    HM_COMPONENT(TutorialManager)

public:
    static constexpr const char* kLiftedSortingLayer = "IngameTutorial";
    static constexpr float kHintTweenTime = 0.35f;

    Ref<game::TutorialHandHandler> TutorialHandHandler;
    Ref<Image> BackgroundFade;
    Ref<RectTransform> TutorialHint;
    Ref<Image> UpperHintArrow;
    Ref<Image> LowerHintArrow;
    Ref<Image> LeftHintArrow;
    Ref<Image> RightHintArrow;
    Ref<RectTransform> TutorialHintBackground;
    Ref<Text> TextHint;
    Ref<GameObject> RobotFrameRoot;
    Ref<GameObject> RobotImage;
    float DefaultHintTextLeftValue = 0.0f;
    float DefaultRobotFrameX = 0.0f;
    float DefaultRobotImageScaleX = 1.0f;
    Ref<Typewriter> typewriter;
    Vector2 initialHintSize;

    float currentFadeValue = 0.0f;
    float minFadeValue = 0.0f;
    float maxFadeValue = 0.7f;
    float animLength = 2.0f;
    ETutorialHintPortraitSide CurrentPortraitSide = ETutorialHintPortraitSide::HINT_PORTRAIT_SIDE_LEFT;
    std::function<void()> onFadeClicked;

    // The overlay of the loaded scenes (cached; looked up again once the cached one is gone).
    static TutorialManager* Instance();

    void HighlightUIElement(GameObject* TargetUIElement, bool interactable);
    void RemoveUIElementFromHightlight(GameObject* TargetUIElement);
    void RemoveAllUIElementsFromHightlight();
    // In lifting order; an element lifted twice is listed twice.
    std::vector<GameObject*> highlightedElements() const;

    void SetTutorialHand(GameObject* TargetUIElement);
    void SetTutorialHand(GameObject* TargetUIElement, Vector2 relativeOffset);
    // Switches the hand on and sends it to the target. It moves on real time: the screens that
    // point with it (results, chest panel) may sit over a frozen mission.
    void ShowTutorialHandOn(GameObject* TargetUIElement, Vector2 relativeOffset);
    void HideTutorialHand();
    // The scripted walks switch the hand's object and the hint box on and off themselves.
    void SetHandVisible(bool visible);
    void SetHintVisible(bool visible);

    void FadeBackgroundIn();
    void FadeBackgroundOut();
    void FadeBackgroundOutIn();
    void updateBackgroundFade(float value);

    void SetHintText(const std::string& text);
    void ScaleTutorialHint(Vector2 scale);
    void SetInitialTutorialHintScale();
    void SetPortraitSide(ETutorialHintPortraitSide Side);
    // The offset is measured in sizes of the hint box, not of the target.
    void SetTutorialHintRelativePosition(RectTransform* targetObject, Vector2 relativeOffset);
    void TweenTutorialHintRelativePosition(RectTransform* targetObject, Vector2 relativeOffset);
    void fadeClicked();

    // One walk shows on the overlay at a time: a walk that holds it lets go when it ends. A holder
    // that is gone or switched off holds nothing, so a walk cut short never blocks the next.
    bool HoldOverlay(const Behaviour* walk);
    void ReleaseOverlay(const Behaviour* walk);
    bool overlayHeldByOther(const Behaviour* walk) const;

    // Routines a tutorial starts on its own component.
    static Coroutine FadeIn(Ref<GameObject> target, float time);
    static Coroutine DelayedFadeOut(Ref<GameObject> target, float time, float delay);

protected:
    void awake() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    tween::TweenPtr fadeTo(float value);
    Vector3 hintPoint(RectTransform* targetObject, Vector2 relativeOffset) const;

    struct Lifted {
        Ref<GameObject> element;
        // The element had a canvas of its own before it was lifted: putting it back restores
        // that canvas's sorting instead of removing it.
        bool ownCanvas = false;
        bool overrideSorting = false;
        std::string sortingLayerName;
        bool ownRaycaster = false;
    };
    std::vector<Lifted> _lifted;
    Ref<Behaviour> _overlayHolder;
    static Ref<TutorialManager> _instance;
};

} // namespace hm::game
