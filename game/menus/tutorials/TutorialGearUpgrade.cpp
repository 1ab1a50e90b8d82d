/*
 * start() registers the actions of six steps and then executes the first, or, when the upgrade was
 * made in an earlier run, has the fifth follow through a coroutine. Each of the first three steps
 * checks its target with require before wiring and lifting it, since the press on that target is
 * what executes the next step. The last three go through inherited helpers.
 */
#include "game/menus/tutorials/TutorialGearUpgrade.h"

#include "engine/ui/ScrollRect.h"
#include "game/core/GameData.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void TutorialGearUpgrade::start() {
    showFade(true);
    if (TutorialManager* o = overlay()) o->FadeBackgroundIn();
    Ref<TutorialGearUpgrade> self(this);
    // Takes a pointer to member, so one lambda serves several steps; the step is reached through
    // the Ref only after both checks have passed.
    auto next = [self](TutorialStep TutorialGearUpgrade::*step) {
        return [self, step] {
            if (self && !self->aborted()) ((*self).*step).Execute();
        };
    };

    step1_ClickGear.AddOnExecuteAction([this, next] {
        GameObject* section = GearSectionButton.get();
        if (!require(section, "the gear section's button")) return;
        TutorialStep::SetEndButton(buttonOf(section), nextAfterLayout(&step2_SelectUpgrade));
        showHand(true);
        handLater(section);
        lift(section, true);
        grantUpgradeCoins();
    });
    step2_SelectUpgrade.AddOnExecuteAction([this, next] {
        // Sent before the item's button is looked up, so the opened section is counted even when
        // the item is missing from the list.
        SWRVE::SendEvent("tutorial.gearMenuOpen");
        SkillsPanelHandler* panel = GearPanelHandler.get();
        // A missing panel gives a null target, which require stops; this is why panel is used
        // below without a test of its own.
        GameObject* target = panel ? panel->GetSkillButton(UpgradedSkill.get()) : nullptr;
        if (!require(target, "the taught item's button in the gear list")) return;
        if (ScrollRect* scroll = panel->gameObject()->getComponentInChildren<ScrollRect>(true)) scroll->setEnabled(false);
        // The whole list entry is lifted and pointed at, while the press is taken from a Button
        // found inside it.
        TutorialStep::SetEndButton(target->getComponentInChildren<Button>(true), next(&TutorialGearUpgrade::step3_UpgradeToken));
        putBackAll();
        handLater(target);
        lift(target, true);
        if (TutorialManager* o = overlay()) o->FadeBackgroundOutIn();
    });
    step3_UpgradeToken.AddOnExecuteAction([this, next] {
        GameObject* upgrade = GearUpgradeButton.get();
        if (!require(upgrade, "the item's upgrade button")) return;
        TutorialStep::SetEndButton(buttonOf(upgrade), next(&TutorialGearUpgrade::step4_ClickPlaySection));
        putBackAll();
        handTo(upgrade);
        lift(upgrade, true);
        showHint(true);
        fadeHintIn(0.5f);
        hintText("UPGRADE_HEALTHPACK");
        if (TutorialManager* o = overlay())
            if (auto* rect = dynamic_cast<RectTransform*>(upgrade->transform()))
                o->SetTutorialHintRelativePosition(rect, Vector2(-0.9f, 1.5f));
    });
    step4_ClickPlaySection.AddOnExecuteAction(
        [this] { campaignSectionStep("tutorial.gearUpgrade", true, &step5_SelectPlanet); });
    step5_SelectPlanet.AddOnExecuteAction([this] { planetStep(kPlanet, &step6_ClickPlay); });
    step6_ClickPlay.AddOnExecuteAction([this] { playStep("tutorial.gearPlay", "tutorial.thirdMissionStart"); });

    // Tested after the registrations above, because step 5 needs its action by the time the
    // coroutine executes it.
    if (upgradeAlreadyDone()) {
        openCampaignSection();
        startCoroutine(afterLayout(&step5_SelectPlanet));
        return;
    }
    ensureUpgradeTokens();
    if (GameData* gd = GameData::Instance()) {
        gd->SendSkillStatusEvent();
        gd->savePlayerData();
    }
    step1_ClickGear.Execute();
}

} // namespace hm::game
