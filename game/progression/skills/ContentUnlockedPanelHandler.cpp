/*
 * Presents one unlocked skill with its model and texts. The preview is created once in awake and
 * refilled at each switch-on from the skill stored by SetSkill, so SetSkill has to come before
 * activation. Closing only switches the object off, which leaves the preview ready for the next
 * unlock.
 */
#include "game/progression/skills/ContentUnlockedPanelHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/text/Strings.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"

namespace hm::game {

void ContentUnlockedPanelHandler::awake() {
    if (GameObject* templ = PreviewTemplate.get()) {
        // Without a RewardParent the copy hangs under the panel itself.
        GameObject* copy = instantiate(templ, RewardParent ? RewardParent.get() : transform());
        copy->transform()->setLocalPosition(Vector3(0, 0, 0));
        copy->setActive(true);
        skillsParent = copy;
        skills3DPreview = copy->getComponent<Skills3DPreview>();
    }
}

void ContentUnlockedPanelHandler::onEnable() {
    // The button was left on by the previous showing, so it is hidden again before the delay
    // starts.
    if (GameObject* button = ContinueButton.get()) button->setActive(false);
    Skill* skill = displayedSkill.get();
    if (Skills3DPreview* preview = skills3DPreview.get()) preview->SetSkill(skill);
    const SkillCategory* category = skill ? skill->Category.get() : nullptr;
    // A skill without a category leaves the {0} place empty.
    if (Text* t = HeaderText.get())
        t->setText(Strings::replace(Localizer::text("UNLOCKED"), "{0}", category ? Localizer::text(category->CategoryNameId) : ""));
    if (Text* t = NameText.get()) t->setText(skill ? skill->GetName() : std::string());
    if (Text* t = DescriptionText.get()) t->setText(skill ? skill->GetDescription() : std::string());
    startCoroutine(showContinueLater());
    if (GameData* gd = GameData::Instance())
        gd->setAndroidBackButtonAction(Callback<>(this, &ContentUnlockedPanelHandler::ContinueButtonClicked));
}

Coroutine ContentUnlockedPanelHandler::showContinueLater() {
    co_await waitForSeconds(1.0f);
    if (GameObject* button = ContinueButton.get()) button->setActive(true);
}

void ContentUnlockedPanelHandler::ContinueButtonClicked() {
    gameObject()->setActive(false);
    // The empty callback replaces this panel's own, so the back key no longer calls a closed
    // panel.
    if (GameData* gd = GameData::Instance()) gd->setAndroidBackButtonAction(Callback<>());
}

} // namespace hm::game
