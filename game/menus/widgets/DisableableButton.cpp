/*
 * Switches a button between a normal and a dimmed look by changing its canvas group, its Button
 * component and a list of images together. Waking looks up the components and stores the images'
 * colours, which enabling puts back later. A disable requested before waking is only remembered
 * and carried out as the last step of waking.
 */
#include "game/menus/widgets/DisableableButton.h"

#include "engine/core/GameObject.h"

namespace hm::game {

void DisableableButton::awake() {
    canvasGroup = getComponent<CanvasGroup>();
    button = getComponent<Button>();
    originalImagesColors.clear();
    // An empty slot gets a white placeholder, so that the same index means the same image in both
    // lists.
    for (const auto& image : Images) originalImagesColors.push_back(image ? image->color() : Color::white());
    _isInitialized = true;
    if (isDisableOnStart) disable();
}

void DisableableButton::SetState(bool enabled) {
    if (!_isInitialized) {
        isDisableOnStart = !enabled;
        return;
    }
    if (enabled) enable();
    else disable();
}

bool DisableableButton::GetState() const {
    const Button* b = button.get();
    return b && b->enabled();
}

void DisableableButton::disable() {
    if (CanvasGroup* group = canvasGroup.get()) group->setAlpha(alphaWhenDisabled);
    if (Button* b = button.get()) b->setEnabled(false);
    for (const auto& image : Images)
        if (Image* i = image.get()) i->setColor(colorWhenDisabled);
}

void DisableableButton::enable() {
    if (CanvasGroup* group = canvasGroup.get()) group->setAlpha(1.0f);
    if (Button* b = button.get()) b->setEnabled(true);
    // Images added to the list after waking have no stored colour; the index check leaves them as
    // they are.
    for (std::size_t k = 0; k < Images.size(); ++k)
        if (Image* i = Images[k].get(); i && k < originalImagesColors.size()) i->setColor(originalImagesColors[k]);
}

CanvasGroup* DisableableButton::findCanvasGroup() {
    // Looked up on demand, so the canvas group calls also work before awake has run.
    if (!canvasGroup) canvasGroup = getComponent<CanvasGroup>();
    return canvasGroup.get();
}

void DisableableButton::ChangeCanvasGroup(float alpha, bool interactable, bool blockRaycast) {
    CanvasGroup* group = findCanvasGroup();
    if (!group) return;
    group->setAlpha(alpha);
    group->interactable = interactable;
    group->blocksRaycasts = blockRaycast;
}

bool DisableableButton::IsAlphaZero() {
    CanvasGroup* group = findCanvasGroup();
    return group && group->alpha() == 0.0f;
}

float DisableableButton::GetAlpha() {
    CanvasGroup* group = findCanvasGroup();
    return group ? group->alpha() : 1.0f;
}

} // namespace hm::game
