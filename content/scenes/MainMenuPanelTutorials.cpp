/*
 * Prepares the guided walks of the main menu. It first makes sure that the shared overlay with its
 * hint box and hand exists, then creates four inactive walk objects. Each walk gets the objects it
 * points at, and the screen or menu it belongs to gets a reference to the walk. Nothing here
 * starts a walk. The ranks walk comes last because the function returns early when its screen is
 * absent.
 */
#include "content/scenes/MainMenuPanelTutorials.h"

#include "content/scenes/SceneUi.h"
#include "content/scenes/TutorialOverlay.h"
#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "game/liveevents/LiveEventPopup.h"
#include "game/liveevents/LiveEventsPanel.h"
#include "game/menus/MenuStateManager.h"
#include "game/menus/navigation/MenuPanel.h"
#include "game/menus/tutorials/TutorialChestOpening.h"
#include "game/menus/tutorials/TutorialLiveEventsAfterPlay.h"
#include "game/menus/tutorials/TutorialLiveEventsUnlocked.h"
#include "game/menus/tutorials/TutorialManager.h"
#include "game/menus/tutorials/TutorialRankAchieved.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/ranks/RanksProgressionPanelHandler.h"
#include "game/progression/ranks/RanksProgressionScrollHandler.h"

namespace hm::content {

namespace {

// Above the popup canvas (100), below the fades that wait on ads and the store (900, 950).
constexpr int kOverlayOrder = 150;

// The walks place the hint box in multiples of its own size, some of them four and a half boxes
// from the screen's centre: the menu's box is low so that it stays on a 720-high screen.
TutorialHintLayout menuHintLayout() {
    TutorialHintLayout layout;
    // At four and a half boxes the centre is 4.5 × 66 = 297 from the screen's centre. Half the
    // 104-high background brings that to 349, inside the 360 of a 720-high screen.
    layout.hintSize = Vector2(540, 66);
    layout.backgroundSize = Vector2(540, 104);
    layout.textSize = Vector2(410, 96);
    // Inside the 540-wide box (±270) the text spans -155 to 255 and the robot -257 to -173, which
    // leaves 18 units between them. Change these offsets and sizes together.
    layout.textX = 50;
    layout.robotX = -215;
    layout.robotSize = 84;
    layout.robotImageSize = 70;
    layout.fontSize = 21;
    // "Tap anywhere" steps take the tap on the hint's text too.
    layout.textTakesPresses = false;
    return layout;
}

// Creates a walk on its own object. The object is switched off before the component goes on, so
// that the walk does not run while the caller is still filling its fields.
template <class T>
T* walk(Transform* parent, const char* name) {
    GameObject* go = GameObject::create(name, parent);
    go->setActive(false);
    return go->addComponent<T>();
}

} // namespace

// Returns the overlay already in the scene, or builds one, so repeated calls share it. The canvas
// is found by name and the search includes inactive children, since the overlay may be hidden.
game::TutorialManager* mainMenuTutorialOverlay() {
    if (GameObject* existing = GameObject::find("MenuTutorialCanvas"))
        if (auto* overlay = existing->getComponentInChildren<game::TutorialManager>(true)) return overlay;
    // The hand has a canvas on a sorting layer of its own. Layers are compared before orders, so
    // its 100 is not measured against the overlay's 150.
    Transform* handCanvas = ui::canvas("TutorialHandCanvas", 100);
    handCanvas->gameObject()->getComponent<Canvas>()->sortingLayerName = game::TutorialManager::kLiftedSortingLayer;
    game::TutorialHandHandler* hand = buildTutorialHand(handCanvas);
    handCanvas->gameObject()->setActive(false);
    Transform* canvas = ui::canvas("MenuTutorialCanvas", kOverlayOrder);
    return buildTutorialOverlay(canvas, hand, menuHintLayout());
}

// Targets may be null: a link to a null menu, panel or chest handler is skipped. The overlay is
// made before any walk.
void buildMainMenuPanelTutorials(const MainMenuPanelTutorialTargets& targets) {
    mainMenuTutorialOverlay();
    Transform* root = GameObject::create("MenuPanelTutorials")->transform();

    auto* unlocked = walk<game::TutorialLiveEventsUnlocked>(root, "TutorialLiveEventsUnlocked");
    unlocked->EventsSidebarSectionButton = targets.liveEventsNavigationButton;
    unlocked->LiveEventsPanel = targets.liveEventsPanel;
    if (targets.menu) targets.menu->TutorialEventsUnlocked = unlocked->gameObject();

    auto* afterPlay = walk<game::TutorialLiveEventsAfterPlay>(root, "TutorialLiveEventsAfterPlay");
    afterPlay->LiveEventsPanel = targets.liveEventsPanel;
    if (targets.liveEventsPanel) targets.liveEventsPanel->tutorialLiveEventsAfterPlay = afterPlay->gameObject();

    // On the chest panel, so that it goes with the panel.
    if (game::ChestOpeningPanelHandler* chest = targets.chestOpening) {
        auto* opening = walk<game::TutorialChestOpening>(chest->transform(), "TutorialChestOpening");
        // Without a continue button the walk is still created and registered, just without that
        // target.
        if (Button* button = chest->ContinueButton.get()) opening->ContinueButton = button->gameObject();
        chest->TutorialChestOpening = opening->gameObject();
    }

    auto* ranks = walk<game::TutorialRankAchieved>(root, "TutorialRankAchieved");
    auto* screen = targets.ranksPanel ? targets.ranksPanel->gameObject()->getComponent<game::RanksProgressionPanelHandler>()
                                      : nullptr;
    // Returning here leaves the ranks walk inactive and unlinked. Steps that do not depend on the
    // ranks screen belong above this test.
    if (!screen) {
        Debug::logError("MainMenuPanelTutorials: no ranks screen; its walk is left out");
        return;
    }
    screen->TutorialRankAchieved = ranks->gameObject();
    game::RanksProgressionScrollHandler* strip = screen->ProgressionScrollHandler.get();
    ranks->RanksProgressionScrollHandler = strip;
    if (strip) {
        ranks->RequirementsHighlightObjects.emplace_back(strip->gameObject());
        // The mask is looked up on the strip's child named "Viewport"; if there is no such child,
        // StripMask is left unset.
        if (Transform* viewport = strip->transform()->find("Viewport"))
            ranks->StripMask = viewport->gameObject()->getComponent<Mask>();
    }
    // The level text joins the strip in the list of highlighted objects, and either can be absent
    // without affecting the other.
    if (Text* level = screen->CurrentPlayerLevelValueTextRef.get())
        ranks->RequirementsHighlightObjects.emplace_back(level->gameObject());
}

} // namespace hm::content
