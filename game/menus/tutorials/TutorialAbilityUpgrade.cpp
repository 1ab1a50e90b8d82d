/*
 * Each step's execute action prepares the overlay for one button and gives SetEndButton a callback
 * that executes the following step, so the player's presses carry the walk forward. start()
 * registers all five actions before it executes anything, because a resumed run enters at step 4
 * and passes over the first three. The later steps go through inherited helpers, and steps 3 and 4
 * name the step that comes next.
 */
#include "game/menus/tutorials/TutorialAbilityUpgrade.h"

#include "engine/ui/ScrollRect.h"
#include "game/core/GameData.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void TutorialAbilityUpgrade::start() {
    showFade(true);
    if (TutorialManager* o = overlay()) o->FadeBackgroundIn();
    Ref<TutorialAbilityUpgrade> self(this);
    // The Ref and aborted() are tested when the press arrives, not when the callback is built, so
    // a press after an abort does nothing.
    auto next = [self](TutorialStep TutorialAbilityUpgrade::*step) {
        return [self, step] {
            if (self && !self->aborted()) ((*self).*step).Execute();
        };
    };

    step1_ClickSkills.AddOnExecuteAction([this, next] {
        GameObject* section = SkillsSectionButton.get();
        if (!require(section, "the characters section's button")) return;
        TutorialStep::SetEndButton(buttonOf(section), nextAfterLayout(&step2_UpgradeToken));
        // The section opens on the taught card, whichever the player looked at last.
        if (::hm::game::SkillsPanelHandler* panel = SkillsPanelHandler.get(); panel && UpgradedSkill)
            panel->SkillIdToShow = UpgradedSkill->Id;
        showHand(true);
        handLater(section);
        lift(section, true);
        grantUpgradeCoins();
    });
    step2_UpgradeToken.AddOnExecuteAction([this, next] {
        GameObject* upgrade = AbilityUpgradeButton.get();
        if (!require(upgrade, "the character's upgrade button")) return;
        if (::hm::game::SkillsPanelHandler* panel = SkillsPanelHandler.get())
            if (ScrollRect* scroll = panel->gameObject()->getComponentInChildren<ScrollRect>(true)) scroll->setEnabled(false);
        SWRVE::SendEvent("tutorial.characterMenuOpen");
        if (TutorialManager* o = overlay()) o->FadeBackgroundOutIn();
        TutorialStep::SetEndButton(buttonOf(upgrade), next(&TutorialAbilityUpgrade::step3_ClickPlaySection));
        // The section button from step 1 goes back before the upgrade button is lifted, so lifted
        // elements do not pile up.
        putBackAll();
        handTo(upgrade);
        lift(upgrade, true);
        showHint(true);
        fadeHintIn(0.5f);
        hintText("UPGRADE_CHARACTER");
        if (TutorialManager* o = overlay())
            if (auto* rect = dynamic_cast<RectTransform*>(upgrade->transform()))
                o->SetTutorialHintRelativePosition(rect, Vector2(-0.9f, 1.5f));
    });
    step3_ClickPlaySection.AddOnExecuteAction(
        [this] { campaignSectionStep("tutorial.characterUpgrade", false, &step4_SelectPlanet); });
    step4_SelectPlanet.AddOnExecuteAction([this] { planetStep(kPlanet, &step5_ClickPlay); });
    step5_ClickPlay.AddOnExecuteAction([this] { playStep("tutorial.characterPlay", "tutorial.secondMissionStart"); });

    // This return also skips the token top-up, the skill status event and the save below.
    if (upgradeAlreadyDone()) {
        openCampaignSection();
        startCoroutine(afterLayout(&step4_SelectPlanet));
        return;
    }
    // Comes before savePlayerData, so what it changes in the profile goes into the same save.
    ensureUpgradeTokens();
    GameData* gd = GameData::Instance();
    if (gd) {
        gd->SendSkillStatusEvent();
        gd->setActiveSkill(2, EquipmentIds::HEALTH_PACK);
        gd->savePlayerData();
    }
    step1_ClickSkills.Execute();
}

} // namespace hm::game
