#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/menus/tutorials/TutorialStep.h"

namespace hm {
class Button;
}

namespace hm::game {

// What the scripted menu walks share: the scene's overlay, the moves of the hand and the hint box
// that wait for a panel's layout, and the way out when a step's target is not in the menu. A
// walk whose target is missing cannot go on; it puts the overlay away and logs why, so the menu
// under it stays usable and, with its flag still clear, the walk is offered again next time.
class ScriptedMenuTutorial : public Behaviour {
public:
    // The walk stopped at a missing target.
    bool aborted() const { return _aborted; }

protected:
    bool usesFrameUpdates() const override { return false; }

    static TutorialManager* overlay() { return TutorialManager::Instance(); }
    // The button of an "object with a button" field.
    static Button* buttonOf(GameObject* go);

    void showFade(bool on);
    void showHand(bool on);
    void showHint(bool on);
    void fadeHintIn(float time);
    void hintText(const std::string& textId);
    void lift(GameObject* element, bool interactable);
    void putBackAll();
    void handTo(GameObject* target);
    // The hand and the hint box move once the frame's layout is done, or after `delay` seconds.
    void handLater(GameObject* target);
    void handAfter(GameObject* target, float delay);
    void hintLater(GameObject* target, Vector2 relativeOffset);

    // False (and the walk ends) when `target` is missing.
    bool require(const void* target, const std::string& what);
    void abortWalk(const std::string& why);
    // What a walk hands back to the menu when it stops early (scroll views, back actions).
    virtual void onWalkAborted() {}
    // The end-of-walk tidy-up of the overlay: highlights back, fade, hand and hint off.
    void closeOverlay();

    // Runs `step` once a panel switched on in this frame has started and laid itself out (its
    // list buttons and map planets are made when it starts).
    Coroutine afterLayout(TutorialStep* step);
    // An end-button action that runs `step` after the layout, while this walk lives.
    TutorialStep::Action nextAfterLayout(TutorialStep* step);
    Coroutine delayedHandMovement(Ref<GameObject> target);
    Coroutine delayedHandMovementAfter(Ref<GameObject> target, float delay);
    Coroutine delayedTextHint(Ref<GameObject> target, Vector2 relativeOffset);

    bool _aborted = false;
};

} // namespace hm::game
