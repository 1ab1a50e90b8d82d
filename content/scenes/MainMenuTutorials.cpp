// The menu's tutorial overlay and the walks of the first play.
#include "content/scenes/MainMenuTutorials.h"

#include <string>

#include "content/scenes/SceneUi.h"
#include "content/scenes/MainMenuPanelTutorials.h"
#include "content/scenes/TutorialOverlay.h"
#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/combat/DrovanSkills.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/popups/PopupHandler.h"
#include "game/menus/scroll/ScrollToObjectHandler.h"
#include "game/menus/tutorials/TutorialAbilityUpgrade.h"
#include "game/menus/tutorials/TutorialDailyReward.h"
#include "game/menus/tutorials/TutorialGearUpgrade.h"
#include "game/menus/tutorials/TutorialHandHandler.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/menus/tutorials/TutorialMinefieldEquip.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/maps/GalaxyMapPanel.h"
#include "game/progression/maps/PlanetDetailsPopup.h"
#include "game/progression/ranks/RankUpPanelHandler.h"
#include "game/progression/skills/CharactersPanelHandler.h"
#include "game/progression/skills/EquipmentPanelHandler.h"
#include "game/progression/skills/SkillDetailsHandler.h"

namespace hm::content {

namespace {

// Searches from the menu root down, since the scene-wide searches see nothing yet. A null root
// gives null, as does a menu without a T, so callers test the result before using it.
template <class T>
T* below(const MainMenuNavigation& nav) {
    return nav.root ? nav.root->gameObject()->getComponentInChildren<T>(true) : nullptr;
}

// Depth-first search that counts `t` itself and returns the first match: a match deep under the
// first child wins over the second child itself. Null when `t` is null or nothing matches; unlike
// named(), it logs nothing.
GameObject* namedBelow(Transform* t, const std::string& name) {
    if (!t) return nullptr;
    if (t->gameObject()->name() == name) return t->gameObject();
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* found = namedBelow(t->getChild(i), name)) return found;
    return nullptr;
}

// Looks nothing up: it hands `go` back unchanged and only logs when it is null. The walk is still
// built then, with that field empty, so the log is the one sign of a navigation button that was
// not handed over.
GameObject* named(GameObject* go, const char* name) {
    if (!go) Debug::logError(std::string("Menu tutorials: no \"") + name + "\" in the menu");
    return go;
}

// Follows panel, details and button, and gives null at the first gap. It serves both the
// characters panel and the gear panel through their common base.
GameObject* upgradeButtonOf(const game::SkillsPanelHandler* panel) {
    const game::SkillDetailsHandler* details = panel ? panel->SkillDetailsHandlerRef.get() : nullptr;
    return details ? details->UpgradeButton.get() : nullptr;
}

// A walk's object under the tutorial canvas, switched off until the chain switches it on.
template <class Walk>
Walk* walkObject(Transform* parent, const char* name) {
    // The object goes inactive before the walk is added, so the walk does not wake with its fields
    // empty; buildMainMenuTutorials fills them after this returns.
    GameObject* go = GameObject::create(name, parent);
    go->setActive(false);
    return go->addComponent<Walk>();
}

// The mission controls both upgrade walks end on, gathered once and passed to each. Any of the
// three may stay null.
struct Campaign {
    game::ChaptersScrollView* chapters = nullptr;
    GameObject* play = nullptr;
    GameObject* close = nullptr;
};

// Only a missing galaxy map is logged. A missing popup, start button or close button just leaves
// its field null.
Campaign campaignParts(const MainMenuNavigation& nav) {
    Campaign c;
    game::GalaxyMapPanel* galaxy = below<game::GalaxyMapPanel>(nav);
    if (!galaxy) {
        Debug::logError("Menu tutorials: the menu has no galaxy map");
        return c;
    }
    c.chapters = galaxy->ChaptersScrollView.get();
    if (game::PlanetDetailsPopup* popup = galaxy->PlanetDetailsPopup.get()) {
        if (Button* play = popup->startMissionButton.get()) c.play = play->gameObject();
        // Found by path, so renaming "Window" or "CloseButton" in the planet popup would leave
        // `close` null without a message.
        if (Transform* close = popup->transform()->find("Window/CloseButton")) c.close = close->gameObject();
    }
    return c;
}

// Fills the part of an upgrade walk that lies in the common base: the way from the upgrade screen
// to the start of a mission. The section button, the panel and the upgrade button differ per walk,
// so the caller sets those.
void leadIntoMission(game::UpgradeTutorial* walk, const MainMenuNavigation& nav, const Campaign& campaign,
                     game::Skill* skill) {
    walk->PlaySectionButton = named(nav.campaign, "NavCampaign");
    walk->ChaptersScroll = campaign.chapters;
    // The map control and the scroll rect are read through the chapters view; without it these two
    // fields keep what the walk gave them.
    if (campaign.chapters) {
        walk->ChapterMap = campaign.chapters->ChapterUIControlTemplate.get();
        walk->GalaxyMapScroll = campaign.chapters->ScrollRect.get();
    }
    walk->CloseMissionPopupButton = campaign.close;
    walk->PlayButton = campaign.play;
    walk->UpgradedSkill = skill;
    // Matched by object name anywhere below the menu root, so the bar has to stand under exactly
    // this name before the walks are built.
    walk->TopBar = namedBelow(nav.root, "TopBar");
}

} // namespace

// Looks its targets up once, at the moment of the call. A panel, tile or popup added to the menu
// later would not be found, and the walk would keep a null in its place.
void buildMainMenuTutorials(game::MenuStateManager* state, const MainMenuNavigation& nav, Transform* shopPanel,
                            game::PopupHandler* dialog, game::ChestOpeningPanelHandler* chestOpening) {
    // One overlay for all the menu's walks: the panel walks use the same one.
    game::TutorialManager* overlay = mainMenuTutorialOverlay();
    // The walks become siblings of the overlay, under the canvas that holds it.
    Transform* canvas = overlay->transform()->parent();

    // May be null; each use below tests it and then hands the walk a null skill.
    game::DrovanSkills* skills = game::DrovanSkills::load();
    auto* characters = below<game::CharactersPanelHandler>(nav);
    auto* gear = below<game::EquipmentPanelHandler>(nav);
    const Campaign campaign = campaignParts(nav);

    auto* ability = walkObject<game::TutorialAbilityUpgrade>(canvas, "TutorialAbilityUpgrade");
    ability->SkillsSectionButton = named(nav.characters, "NavCharacters");
    ability->SkillsPanelHandler = characters;
    ability->AbilityUpgradeButton = upgradeButtonOf(characters);
    leadIntoMission(ability, nav, campaign, skills ? skills->CharacterAssaultRifle.get() : nullptr);

    auto* upgradeGear = walkObject<game::TutorialGearUpgrade>(canvas, "TutorialGearUpgrade");
    upgradeGear->GearSectionButton = named(nav.gear, "NavGear");
    upgradeGear->GearPanelHandler = gear;
    upgradeGear->GearUpgradeButton = upgradeButtonOf(gear);
    leadIntoMission(upgradeGear, nav, campaign, skills ? skills->HealthPack.get() : nullptr);

    auto* daily = walkObject<game::TutorialDailyReward>(canvas, "TutorialDailyReward");
    daily->StoreNavigationButton = named(nav.shop, "NavShop");
    daily->PlayNavigationButton = named(nav.campaign, "NavCampaign");
    // The chest is the slot numbered 0, found by path; without a shop panel or that slot the field
    // stays untouched.
    if (shopPanel)
        if (Transform* slot = shopPanel->find("FreeChests/FreeChestSlot0")) daily->FreeChestButton = slot->gameObject();
    if (chestOpening) {
        daily->TapToOpenButton = chestOpening->TapToOpen.get();
        if (Button* next = chestOpening->ContinueButton.get()) daily->ContinueButton = next->gameObject();
    }
    daily->PopupHandler = dialog;
    if (Transform* view = shopPanel ? shopPanel->find("ShopScrollView") : nullptr) {
        daily->ScrollHandler = view->gameObject()->getComponent<game::ScrollToObjectHandler>();
        // Takes whichever tile is the first child now, so the strip needs its tiles before this
        // runs. The cast gives null if that child is not a RectTransform.
        if (Transform* content = view->find("Content"); content && content->childCount() > 0)
            daily->FirstTile = dynamic_cast<RectTransform*>(content->getChild(0));
    }
    // The free chests stand in a row of their own under the strip: there is no tile to scroll to,
    // and the free chest view has no backdrop that would close it.

    // The minefield walk the gear panel and the rank-up panel already switch on.
    game::TutorialMinefieldEquip* minefield = gear ? gear->TutorialMinefieldEquipRef.get() : nullptr;
    // The gear panel's own walk is reused when it has one, so that the panel and the start-up
    // chain switch on the same object; a new one is made only when there is none.
    if (!minefield) minefield = walkObject<game::TutorialMinefieldEquip>(canvas, "TutorialMinefieldEquip");
    minefield->GearSectionButton = named(nav.gear, "NavGear");
    minefield->GearPanelHandler = gear;
    if (gear && gear->EquipButton) minefield->GearEquipButton = gear->EquipButton->gameObject();
    minefield->EquippedSkill = skills ? skills->Minefield.get() : nullptr;
    // Only an empty slot is filled: a walk the rank-up panel already holds is kept.
    if (auto* rankUp = below<game::RankUpPanelHandler>(nav); rankUp && !rankUp->TutorialMinefieldEquip)
        rankUp->TutorialMinefieldEquip = minefield->gameObject();

    // The controller gets the game objects, not the components, because a walk is started by
    // switching its object on. Without a controller the walks are still built, but not handed to
    // it.
    if (state) {
        state->TutorialAbilityUpgrade = ability->gameObject();
        state->TutorialUpgradeGear = upgradeGear->gameObject();
        state->TutorialDailyReward = daily->gameObject();
        state->TutorialEquipMinefield = minefield->gameObject();
    }
}

} // namespace hm::content
