/*
 * Runs a step's single replaceable body and wires a button so that its first click runs an action
 * and takes that action off again.
 */
#include "game/menus/tutorials/TutorialStep.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/Debug.h"

namespace hm::game {

void TutorialStep::AddOnExecuteAction(Action action) { onExecuteAction = std::move(action); }

// Does nothing while no body is set.
void TutorialStep::Execute() {
    if (onExecuteAction) onExecuteAction();
}

void TutorialStep::SetEndButton(Button* button, Action onClickAction) {
    if (!button) {
        Debug::logError("TutorialStep: an end button is missing; the step cannot be left by a click");
        return;
    }
    const int id = button->onClick.addListener(std::move(onClickAction));
    // Held as a Ref because the click's action may destroy the button.
    Ref<Button> ref(button);
    button->onClick.addListener([ref, id] {
        if (Button* b = ref.get()) b->onClick.removeListener(id);
    });
}

} // namespace hm::game
