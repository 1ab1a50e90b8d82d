/*
 * Provides the pieces from which an upgrade walk is built: helpers that read or top up coins and
 * cards through GameData, and step bodies leading from the campaign section over a planet to the
 * play button. A step body stops if its target is missing; otherwise it registers the end button's
 * click, puts earlier elements back and then lifts the new target. The campaign and planet steps
 * take the following step as a pointer that their click handlers use later, so it has to live as
 * long as the walk.
 */
#include "game/menus/tutorials/UpgradeTutorial.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/core/Debug.h"
#include "game/core/GameData.h"
#include "game/core/RarityConfig.h"
#include "game/progression/maps/PlanetUIHandler.h"
#include "game/services/Deeplink.h"
#include "game/services/SWRVE.h"

namespace hm::game {

// Level 0 is the card before its first upgrade. Without a skill or rarity row the price is 0, and
// grantUpgradeCoins() then adds nothing to a balance of 0 or more.
int UpgradeTutorial::firstUpgradePrice() const {
    const Skill* skill = UpgradedSkill.get();
    const RaritySpecs* rarity = skill ? RarityConfig::getSpecs(skill->UpgradePrices) : nullptr;
    return rarity ? rarity->getPriceAtLevel(0) : 0;
}

void UpgradeTutorial::grantUpgradeCoins() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    const int price = firstUpgradePrice();
    // With a price of 100, a player holding 60 ends up with 160, while one holding exactly 100
    // gets nothing.
    if (gd->getCoins() < price) gd->addCoins(price, kCoinsSource, true);
}

void UpgradeTutorial::ensureUpgradeTokens() {
    GameData* gd = GameData::Instance();
    const Skill* skill = UpgradedSkill.get();
    if (!gd || !skill) return;
    const RaritySpecs* rarity = RarityConfig::getSpecs(skill->UpgradePrices);
    // If the first upgrade takes 3 cards and the player holds 1, 2 are added. A missing row or a
    // requirement of 0 still counts as 1.
    const int needed = std::max(1, rarity ? rarity->getRequiredTokensAtLevel(0) : 1);
    const int held = gd->getTokenCount(skill->Id);
    if (held < needed) gd->addTokens(skill->Id, needed - held);
}

// Missing game data or a missing skill counts as not upgraded.
bool UpgradeTutorial::upgradeAlreadyDone() const {
    const GameData* gd = GameData::Instance();
    const Skill* skill = UpgradedSkill.get();
    return gd && skill && gd->getSkillLevel(skill->Id) != 0;
}

// Falls back on the fixed ChapterMap when there is no scroll view or it has no map at index 1.
ChapterMapUIHandler* UpgradeTutorial::shownChapterMap() const {
    if (const ::hm::game::ChaptersScrollView* scroll = ChaptersScroll.get())
        if (ChapterMapUIHandler* centre = scroll->map(1)) return centre;
    return ChapterMap.get();
}

void UpgradeTutorial::openCampaignSection() {
    if (Deeplink* deeplink = Deeplink::Instance()) deeplink->execute("menucampaign", false);
    else if (Button* button = buttonOf(PlaySectionButton.get())) button->onClick.invoke();
}

void UpgradeTutorial::campaignSectionStep(const char* event, bool hideHintFirst, TutorialStep* next) {
    GameObject* section = PlaySectionButton.get();
    if (!require(section, "the campaign section's button")) return;
    SWRVE::SendEvent(event);
    // Keeps the map from being dragged while the hand points the way.
    if (ScrollRect* scroll = GalaxyMapScroll.get()) scroll->setEnabled(false);
    showHand(true);
    Ref<UpgradeTutorial> self(this);
    // The map's planets exist once the section has started.
    TutorialStep::SetEndButton(buttonOf(section), [self, next] {
        if (self && !self->aborted()) self->startCoroutine(self->afterLayout(next));
    });
    // The hint ends up hidden either way; the flag only decides whether it goes before the button
    // is lifted or after.
    if (hideHintFirst) showHint(false);
    putBackAll();
    handLater(section);
    lift(section, true);
    if (TutorialManager* o = overlay()) o->FadeBackgroundOutIn();
    showHint(false);
}

void UpgradeTutorial::planetStep(int planetNumber, TutorialStep* next) {
    if (ScrollRect* scroll = GalaxyMapScroll.get()) scroll->setEnabled(false);
    showHand(true);
    ChapterMapUIHandler* map = shownChapterMap();
    if (!require(map, "the campaign's chapter map")) return;
    PlanetUIHandler* planet = map->GetPlanetHandler(planetNumber);
    Button* select = planet ? planet->PlanetSelectButton.get() : nullptr;
    if (!require(select, "planet " + std::to_string(planetNumber) + " of the chapter map")) return;
    Ref<UpgradeTutorial> self(this);
    TutorialStep::SetEndButton(select, [self, next] {
        if (self && !self->aborted()) next->Execute();
    });
    putBackAll();
    handLater(select->gameObject());
    // The whole planet is lifted, although the hand and the click handler use only its select
    // button.
    lift(planet->gameObject(), true);
    if (TutorialManager* o = overlay()) o->FadeBackgroundOutIn();
    showHint(false);
    // Takes away the popup's close button, so the player cannot leave the popup by it instead of
    // going on to play.
    if (GameObject* close = CloseMissionPopupButton.get()) close->setActive(false);
}

void UpgradeTutorial::playStep(const char* event, const char* playEvent) {
    GameObject* play = PlayButton.get();
    if (!require(play, "the mission popup's play button")) return;
    SWRVE::SendEvent(event);
    // Copied into a string because the handler runs long after this call, when the caller's
    // pointer may no longer be valid.
    const std::string sent = playEvent;
    // The last shared step: the click only reports an event and executes no further step.
    TutorialStep::SetEndButton(buttonOf(play), [sent] { SWRVE::SendEvent(sent); });
    putBackAll();
    handAfter(play, 0.3f);
    lift(play, true);
    if (TutorialManager* o = overlay()) o->FadeBackgroundOutIn();
}

} // namespace hm::game
