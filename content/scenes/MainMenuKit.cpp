// The hero's kit in the menu: characters, gear and skills panels, and what they share.
#include "content/scenes/MainMenuKit.h"

#include <string>
#include <vector>

#include "content/scenes/SceneUi.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/combat/DrovanSkills.h"
#include "game/core/GameData.h"
#include "game/menus/navigation/MenuNavigationBar.h"
#include "game/menus/topbar/TopBarHandler.h"
#include "game/menus/tutorials/TutorialMinefieldEquip.h"
#include "game/menus/widgets/DisableableButton.h"
#include "game/menus/widgets/HelpBoxHandler.h"
#include "game/progression/SkillsNotificationHandler.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/skills/CharactersPanelHandler.h"
#include "game/progression/skills/ContentUnlockedPanelHandler.h"
#include "game/progression/skills/EquipmentPanelHandler.h"
#include "game/progression/skills/PopupSelectEquipSlot.h"
#include "game/progression/skills/SkillDetailsHandler.h"
#include "game/progression/skills/Skills3DPreview.h"
#include "game/progression/skills/SkillsPanelHandler.h"

namespace hm::content {

namespace {

const Color kCard{0.15f, 0.16f, 0.20f, 1};
const Color kGreen{0.25f, 0.65f, 0.2f, 1};
// Backdrop for the two full-screen dialogs built here; an alpha of 0.88 leaves the menu behind
// them faintly visible.
const Color kDim{0.02f, 0.03f, 0.05f, 0.88f};

// Scales only red, green and blue and leaves alpha alone, so a shaded part stays as opaque as its
// source. The suit (0.3, 0.42, 0.3, 1) at 0.7 becomes (0.21, 0.294, 0.21, 1). Nothing is clamped,
// so a factor above 1 could push a channel past 1.
Color shade(Color c, float s) { return Color(c.r * s, c.g * s, c.b * s, c.a); }

// The position is an offset from the parent's centre, so a model can be moved or resized as a
// whole without touching its parts. The graphic is taken out of raycasts because these shapes are
// decoration, often laid over something that must receive the click or drag itself.
Image* shape(Transform* parent, const std::string& name, const char* sprite, Vector2 pos, Vector2 size, Color tint) {
    Image* image = ui::panel(ui::place(name, parent, Vector2(0.5f, 0.5f), pos, size), tint);
    image->setSprite(SpriteAtlas::get(sprite));
    image->raycastTarget = false;
    return image;
}

// A hero standing with his gun: the suit colour and the gun's shape tell the characters apart.
void characterModel(Transform* root, const std::string& name, Color suit, Color accent, float gunLength, float gunWidth,
                    bool drum, bool tank) {
    // The name is what tells this model from its siblings: all of them sit at the same centre
    // under one preview root, and no list of them is kept.
    RectTransform* model = ui::place(name, root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(260, 320));
    shape(model, "Shadow", "Circle", Vector2(0, -150), Vector2(170, 36), Color(0, 0, 0, 0.35f));
    shape(model, "LegLeft", "UISprite", Vector2(-24, -100), Vector2(36, 100), shade(suit, 0.7f));
    shape(model, "LegRight", "UISprite", Vector2(24, -100), Vector2(36, 100), shade(suit, 0.7f));
    shape(model, "Torso", "UISprite", Vector2(0, 0), Vector2(110, 130), suit);
    shape(model, "Belt", "White", Vector2(0, -55), Vector2(110, 12), accent);
    shape(model, "Head", "Circle", Vector2(0, 100), Vector2(70, 70), Color(0.93f, 0.78f, 0.62f, 1));
    shape(model, "Helmet", "UISprite", Vector2(0, 122), Vector2(78, 34), shade(suit, 0.85f));
    shape(model, "Visor", "White", Vector2(0, 98), Vector2(54, 14), accent);
    if (tank) shape(model, "Tank", "UISprite", Vector2(-62, 10), Vector2(34, 100), Color(0.85f, 0.3f, 0.15f, 1));
    // The gun's centre moves with its length so that its near end stays at x = 30, by the hand. A
    // length of 90 gives a centre of 75 and a span of 30 to 120, and the muzzle is then centred on
    // the far end at 120. Changing the 30 here means changing it in the muzzle line too.
    shape(model, "Gun", "White", Vector2(30 + gunLength / 2, -10), Vector2(gunLength, gunWidth), Color(0.2f, 0.21f, 0.24f, 1));
    shape(model, "Muzzle", "White", Vector2(30 + gunLength, -10), Vector2(10, gunWidth + 6), accent);
    if (drum) shape(model, "Drum", "Circle", Vector2(50, -34), Vector2(38, 38), Color(0.3f, 0.31f, 0.34f, 1));
    shape(model, "Arm", "UISprite", Vector2(36, -4), Vector2(30, 70), shade(suit, 0.9f));
    // Hidden from the start, because the models of one preview are stacked on the same spot and
    // would show through each other if several were active.
    model->gameObject()->setActive(false);
}

// The root comes back still active and holding only its shadow. The caller adds the parts and then
// has to deactivate it, as each block of gearModels does.
RectTransform* gearRoot(Transform* root, const std::string& name) {
    RectTransform* model = ui::place(name, root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(260, 260));
    shape(model, "Shadow", "Circle", Vector2(0, -110), Vector2(180, 40), Color(0, 0, 0, 0.35f));
    return model;
}

// One variable is reused for all the models, so each block must hide its model before the next
// gearRoot call overwrites the pointer. A block added without that last step would leave its gear
// drawn over whichever model is being shown.
void gearModels(Transform* root) {
    const Color metal{0.55f, 0.58f, 0.62f, 1};
    const Color dark{0.2f, 0.21f, 0.24f, 1};
    RectTransform* m = gearRoot(root, "Grenade");
    shape(m, "Body", "Circle", Vector2(0, -10), Vector2(130, 150), Color(0.33f, 0.45f, 0.22f, 1));
    // The ridges are 40 apart and centred on the body's own centre at y = -10, so moving the body
    // means shifting these three values as well.
    for (float y : {-50.0f, -10.0f, 30.0f}) shape(m, "Ridge", "White", Vector2(0, y), Vector2(130, 6), dark);
    shape(m, "Cap", "UISprite", Vector2(0, 72), Vector2(50, 30), metal);
    shape(m, "Pin", "Ring", Vector2(34, 86), Vector2(34, 34), Color(0.9f, 0.8f, 0.3f, 1));
    m->gameObject()->setActive(false);

    m = gearRoot(root, "Turret");
    shape(m, "Legs", "UISprite", Vector2(0, -70), Vector2(170, 70), dark);
    shape(m, "Base", "UISprite", Vector2(0, -20), Vector2(90, 50), metal);
    shape(m, "Head", "UISprite", Vector2(0, 30), Vector2(120, 60), Color(0.45f, 0.55f, 0.75f, 1));
    shape(m, "Barrel", "White", Vector2(85, 36), Vector2(90, 16), dark);
    shape(m, "Sensor", "Circle", Vector2(-30, 34), Vector2(22, 22), Color(1, 0.3f, 0.2f, 1));
    m->gameObject()->setActive(false);

    m = gearRoot(root, "HealthPack");
    shape(m, "Box", "UISprite", Vector2(0, -10), Vector2(170, 130), Color(0.95f, 0.95f, 0.93f, 1));
    shape(m, "Handle", "UISprite", Vector2(0, 66), Vector2(70, 26), dark);
    shape(m, "CrossH", "White", Vector2(0, -10), Vector2(90, 28), Color(0.85f, 0.15f, 0.15f, 1));
    shape(m, "CrossV", "White", Vector2(0, -10), Vector2(28, 90), Color(0.85f, 0.15f, 0.15f, 1));
    m->gameObject()->setActive(false);

    m = gearRoot(root, "Minefield");
    for (int i = 0; i < 3; ++i) {
        // The three mines form a shallow triangle: (-70, -40), (0, 10) and (70, -40). Each light
        // sits 8 above the centre of its mine.
        const float x = -70.0f + 70.0f * i;
        const float y = i == 1 ? 10.0f : -40.0f;
        shape(m, "Mine", "Circle", Vector2(x, y), Vector2(70, 40), Color(0.4f, 0.38f, 0.3f, 1));
        shape(m, "Light", "Circle", Vector2(x, y + 8), Vector2(16, 16), Color(1, 0.2f, 0.15f, 1));
    }
    m->gameObject()->setActive(false);

    m = gearRoot(root, "OrbitalStrike");
    shape(m, "Beam", "White", Vector2(0, 10), Vector2(40, 220), Color(0.5f, 0.85f, 1, 0.6f));
    shape(m, "Ring", "Ring", Vector2(0, -100), Vector2(170, 50), Color(0.5f, 0.85f, 1, 1));
    shape(m, "Satellite", "UISprite", Vector2(0, 110), Vector2(60, 40), metal);
    shape(m, "PanelLeft", "White", Vector2(-70, 110), Vector2(70, 26), Color(0.2f, 0.35f, 0.7f, 1));
    shape(m, "PanelRight", "White", Vector2(70, 110), Vector2(70, 26), Color(0.2f, 0.35f, 0.7f, 1));
    m->gameObject()->setActive(false);

    m = gearRoot(root, "Stimpack");
    shape(m, "Barrel", "UISprite", Vector2(0, 0), Vector2(60, 150), Color(0.85f, 0.9f, 0.95f, 1));
    shape(m, "Fluid", "White", Vector2(0, -20), Vector2(44, 90), Color(0.3f, 0.9f, 0.4f, 1));
    shape(m, "Plunger", "White", Vector2(0, 95), Vector2(16, 50), dark);
    shape(m, "Grip", "White", Vector2(0, 120), Vector2(70, 12), dark);
    shape(m, "Needle", "White", Vector2(0, -95), Vector2(6, 45), metal);
    m->gameObject()->setActive(false);

    m = gearRoot(root, "Decoy");
    shape(m, "Emitter", "Circle", Vector2(0, -95), Vector2(110, 30), metal);
    shape(m, "Body", "UISprite", Vector2(0, 0), Vector2(80, 120), Color(0.4f, 0.8f, 1, 0.45f));
    shape(m, "Head", "Circle", Vector2(0, 85), Vector2(56, 56), Color(0.4f, 0.8f, 1, 0.45f));
    m->gameObject()->setActive(false);
}

// With localise set, id is a localisation key such as FIND_MORE_CARDS; otherwise it is the text
// itself, and an empty one marks a label that a handler fills in later. The label ignores
// raycasts, so text laid over a button does not swallow its clicks.
Text* text(Transform* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size, const std::string& id,
           int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter, bool localise = false, Color color = ui::kText) {
    Text* t = ui::label(ui::place(name, parent, anchor, pos, size), id, fontSize, alignment, localise, color);
    t->raycastTarget = false;
    return t;
}

// Adds a new component on each call, so call it once per button. The face is registered in Images
// because the component is given no other reference to the graphics it has to alter.
game::DisableableButton* disableable(Button* button, Image* face) {
    auto* d = button->gameObject()->addComponent<game::DisableableButton>();
    d->Images.emplace_back(face);
    return d;
}

// The template skill button, under the row's content.
game::SkillButtonHandler* skillButton(Transform* content) {
    // Anchored to the left edge of the row at mid height. With a width of 116, the centre at x =
    // 65 leaves a margin of 7 before the card.
    RectTransform* rect = ui::place("SkillButton", content, Vector2(0, 0.5f), Vector2(65, 0), Vector2(116, 140));
    Image* frame = ui::panel(rect, kCard);
    auto* button = rect->gameObject()->addComponent<Button>();
    button->setTargetGraphic(frame);
    auto* handler = rect->gameObject()->addComponent<game::SkillButtonHandler>();
    // One image serves both as the button's target graphic and as the rarity frame, so the
    // button's state tint and the rarity colour act on the same graphic.
    handler->RarityFrame = frame;
    // The icon, level, progress bar and lock hang under this container, while the upgrade mark and
    // equipped strip are children of the button itself. Anything done to the container therefore
    // leaves those two markers alone.
    RectTransform* center = ui::place("Center", rect, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(110, 134));
    handler->CenterContainer = center;
    Image* icon = ui::panel(ui::place("Icon", center, Vector2(0.5f, 0.5f), Vector2(0, 18), Vector2(76, 76)), Color::white());
    icon->raycastTarget = false;
    handler->IconImage = icon;
    handler->LevelText = text(center, "Level", Vector2(0.5f, 1), Vector2(0, -12), Vector2(110, 22), "", 16);
    RectTransform* bar = ui::place("ProgressBar", center, Vector2(0.5f, 0), Vector2(0, 16), Vector2(100, 20));
    ui::panel(bar, Color(0.05f, 0.05f, 0.07f, 1))->raycastTarget = false;
    Image* fill = ui::panel(ui::stretch("Fill", bar, 2), Color::white());
    // The fill amount only has an effect on an image of the Filled type. Horizontal makes the bar
    // grow sideways, inside the 2 unit border left by the stretch.
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    fill->raycastTarget = false;
    handler->ProgressBar = bar->gameObject();
    handler->ProgressBarFill = fill;
    handler->ProgressText = text(bar, "Progress", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(100, 20), "", 14);
    // The lock covers nearly the same strip as the progress bar, 7 to 37 above the bottom edge
    // against 6 to 26, so the two are readable only when one of them is hidden. Both are left
    // active here, and the handler gets a reference to each object to switch it.
    RectTransform* lock = ui::place("Lock", center, Vector2(0.5f, 0), Vector2(0, 22), Vector2(110, 30));
    shape(lock, "LockIcon", "Lock", Vector2(-36, 0), Vector2(24, 24), Color::white());
    handler->LockedText = text(lock, "LockedText", Vector2(0.5f, 0.5f), Vector2(12, 0), Vector2(80, 26), "", 16);
    handler->LockParent = lock->gameObject();
    RectTransform* mark = ui::place("UpgradeMark", rect, Vector2(1, 1), Vector2(-10, -10), Vector2(28, 28));
    shape(mark, "Arrow", "UISprite", Vector2(0, 0), Vector2(28, 28), Color(0.35f, 0.9f, 0.3f, 1));
    handler->UpgradeNotification = mark->gameObject();
    RectTransform* circle = ui::place("Equipped", rect, Vector2(0.5f, 0), Vector2(0, -14), Vector2(90, 16));
    ui::panel(circle, kGreen)->raycastTarget = false;
    // Starts hidden so that a fresh copy of the template does not claim to be equipped.
    circle->gameObject()->setActive(false);
    handler->EquippedCircle = circle->gameObject();
    // Persistent: the panel copies this template for every skill, and a copy keeps only these.
    button->onClick.addPersistentListener(handler, "Select");
    return handler;
}

// A null category means no filter, which is how the skills panel gets the full list. Otherwise
// categories are compared by pointer, so the argument has to come from this same registry and not
// from a copy of it. Null entries in the dictionary are skipped, a registry that fails to load
// gives an empty list, and the order is that of the dictionary.
std::vector<Ref<game::Skill>> skillsOf(const game::SkillCategory* category) {
    std::vector<Ref<game::Skill>> out;
    game::DrovanSkills* registry = game::DrovanSkills::load();
    if (!registry) return out;
    for (const auto& [id, skill] : registry->SkillsDictionary)
        if (skill && (!category || skill->Category.get() == category)) out.emplace_back(skill);
    return out;
}

// Carries what the caller still needs after kitPanel returns: the holder to activate and the
// preview area that takes the equip controls. Both objects belong to the scene tree, not to this
// struct. Each kitPanel call overwrites both pointers, so finish with one panel before building
// the next.
struct PanelParts {
    GameObject* holder = nullptr;
    RectTransform* left = nullptr;
};

// Everything the three panels share: the row, the model, the details and the locked block. The
// handler is added to an inactive holder so that its references are in place when it wakes.
template <class Handler>
Handler* kitPanel(Transform* panel, const std::vector<Ref<game::Skill>>& skills, game::MenuPanelsManager* panels,
                  game::MenuPanel* ranksPanel, GameObject* previewTemplate, PanelParts& parts) {
    RectTransform* holderRect = ui::stretch("Kit", panel);
    GameObject* holder = holderRect->gameObject();
    // Must come before addComponent: on an active object the handler would wake at once, with its
    // skills, template button and details still unset. The holder is still inactive on return, and
    // the caller activates it once the panel's remaining references are set.
    holder->setActive(false);
    auto* h = holder->addComponent<Handler>();
    // The listeners below name methods of SkillsPanelHandler, so they are bound through a pointer
    // of that type whichever Handler is being built. For the plain skills panel it is the same
    // pointer as h.
    game::SkillsPanelHandler* base = h;
    h->DisplayedSkills = skills;
    h->PanelsManager = panels;
    h->RanksPanel = ranksPanel;
    // Looked up by name in the scene, so the top bar has to exist before these panels are built.
    // If it is not found, the reference simply keeps its default.
    if (GameObject* bar = GameObject::find("TopBar")) h->TopBarHandlerRef = bar->getComponent<game::TopBarHandler>();

    // Row of skills along the bottom.
    RectTransform* scroll = ui::place("SkillsScroll", holderRect, Vector2(0.5f, 0), Vector2(0, 85), Vector2(1040, 150));
    ui::panel(scroll, Color(0.06f, 0.07f, 0.09f, 0.9f));
    RectTransform* viewport = ui::stretch("Viewport", scroll, 4);
    viewport->gameObject()->addComponent<Mask>();
    // The mask takes its shape from this graphic. The alpha of 0.01 keeps it from visibly tinting
    // the scroll's own background.
    ui::panel(viewport, Color(1, 1, 1, 0.01f));
    RectTransform* content = RectTransform::create("Content", viewport);
    // Pinned to the viewport's left edge and stretched over its height, with the pivot on the
    // left, so widening the row extends it to the right and leaves the first card in place. With
    // these anchors the size delta reads as a width of 100 and no height beyond the viewport's
    // own.
    content->setAnchors(Vector2(0, 0), Vector2(0, 1));
    content->setPivot(Vector2(0, 0.5f));
    content->setSizeDelta(Vector2(100, 0));
    auto* scrollRect = scroll->gameObject()->addComponent<ScrollRect>();
    scrollRect->setContent(content);
    scrollRect->vertical = false;
    h->ButtonTemplate = skillButton(content);

    // The model on the left, on its rarity disc, turned by a drag.
    RectTransform* left = ui::place("Preview", holderRect, Vector2(0.5f, 0.5f), Vector2(-260, 90), Vector2(420, 380));
    parts.left = left;
    Image* disc = shape(left, "Disc", "Circle", Vector2(0, -150), Vector2(300, 70), Color(0.4f, 0.4f, 0.45f, 1));
    auto* manager = left->gameObject()->addComponent<game::Skills3DPreviewManager>();
    manager->CircleSprite = disc;
    // All three panels receive this same inactive template object, so a lasting change made to it
    // for one panel would show up in the others too.
    manager->PreviewTemplate = previewTemplate;
    manager->SkillsParent = left;
    h->Skills3dManager = manager;
    // The arrows flank the preview with a gap of 2 units: the preview spans x from -470 to -50,
    // the left arrow ends at -472 and the right one begins at -48. Resize or move the three
    // together.
    Button* leftArrow = ui::button(ui::place("LeftArrow", holderRect, Vector2(0.5f, 0.5f), Vector2(-500, 90), Vector2(56, 90)),
                                   "<", false, ui::kButton);
    leftArrow->onClick.addListener(base, &game::SkillsPanelHandler::LeftArrowButtonClicked);
    Button* rightArrow = ui::button(ui::place("RightArrow", holderRect, Vector2(0.5f, 0.5f), Vector2(-20, 90), Vector2(56, 90)),
                                    ">", false, ui::kButton);
    rightArrow->onClick.addListener(base, &game::SkillsPanelHandler::RightArrowButtonClicked);

    // Locked block under the model.
    RectTransform* locked = ui::place("LockedSkillPanel", holderRect, Vector2(0.5f, 0.5f), Vector2(-260, -70), Vector2(420, 60));
    ui::panel(locked, Color(0.05f, 0.05f, 0.07f, 0.85f))->raycastTarget = false;
    h->LockedSkillPanel = locked->gameObject();
    // Info and unlock button share the 420 wide block: the text takes 5 to 215 from the left edge,
    // the button 235 to 415.
    h->LockedSkillInfo = text(locked, "Info", Vector2(0, 0.5f), Vector2(110, 0), Vector2(210, 50), "", 20);
    Text* unlockLabel = nullptr;
    Button* unlock = ui::button(ui::place("UnlockButton", locked, Vector2(1, 0.5f), Vector2(-95, 0), Vector2(180, 50)), "", false,
                                kGreen, &unlockLabel);
    // The button's own label stays blank because the price and its coin are separate children,
    // which lets the handler set the amount and the icon independently.
    unlockLabel->setText("");
    h->UnlockCostText = text(unlock->transform(), "Cost", Vector2(0.5f, 0.5f), Vector2(16, 0), Vector2(110, 40), "", 22);
    h->UnlockCostIcon = shape(unlock->transform(), "CostIcon", "Coin", Vector2(-56, 0), Vector2(30, 30), Color::white());
    unlock->onClick.addListener(base, &game::SkillsPanelHandler::UnlockSkillClicked);
    h->UnlockButton = unlock->gameObject();
    // Centred and 260 wide, it covers 80 to 340 of the block and so overlaps both the info text
    // and the unlock button. It is meant to stand in their place, not next to them, and all three
    // are handed to the handler as separate references.
    Button* claim = ui::button(ui::place("ClaimButton", locked, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(260, 50)), "BUTTON_CLAIM",
                               true, ui::kAccent);
    claim->onClick.addListener(base, &game::SkillsPanelHandler::ClaimSkillClicked);
    h->ClaimButton = claim->gameObject();

    // Details on the right.
    RectTransform* right = ui::place("Details", holderRect, Vector2(0.5f, 0.5f), Vector2(300, 15), Vector2(440, 420));
    ui::panel(right, kCard)->raycastTarget = false;
    RectTransform* detailsRect = ui::stretch("SkillDetails", right);
    auto* details = detailsRect->gameObject()->addComponent<game::SkillDetailsHandler>();
    // The two handlers point at each other, and both links are set while the holder is still
    // inactive, so neither can wake with only half of the pair.
    details->SkillsPanelHandlerRef = h;
    h->SkillDetailsHandlerRef = details;
    RectTransform* card = ui::place("Card", detailsRect, Vector2(0.5f, 1), Vector2(0, -100), Vector2(150, 190));
    details->SkillCardContainer = card;
    // The card template comes from the path the chest opening panel defines, so a skill is shown
    // here with the same card as in a chest, and moving that asset means changing one constant.
    details->SkillCardTemplate = Resources::load<GameObject>(game::ChestOpeningPanelHandler::kCardTemplatePath);
    RectTransform* help = ui::place("HelpBox", detailsRect, Vector2(0.5f, 1), Vector2(0, -200), Vector2(420, 120));
    ui::panel(help, Color(0.96f, 0.93f, 0.85f, 1));
    details->HelpBoxText = text(help, "Text", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(400, 110), "", 18, TextAnchor::MiddleCenter,
                                false, Color(0.1f, 0.1f, 0.12f, 1));
    details->HelpBox = help->gameObject()->addComponent<game::HelpBoxHandler>();
    // The help box stays closed until the info button calls DisplayHelpBox.
    help->gameObject()->setActive(false);
    Button* info = ui::button(ui::place("InfoButton", detailsRect, Vector2(1, 1), Vector2(-34, -34), Vector2(44, 44)), "i", false,
                              ui::kButton);
    info->onClick.addListener(details, &game::SkillDetailsHandler::DisplayHelpBox);
    // Rows are 36 high and 38 apart, so their centres run from -215 down to -329 below the top
    // edge, and their order in SkillUpgradeStats is top to bottom. There is no room for a fifth:
    // at -367 it would land on the upgrade button, which starts 346 below the top.
    for (int i = 0; i < 4; ++i) {
        RectTransform* row = ui::place("Stat" + std::to_string(i), detailsRect, Vector2(0.5f, 1), Vector2(0, -215 - 38.0f * i),
                                       Vector2(400, 36));
        auto* stats = row->gameObject()->addComponent<game::SkillUpgradeStatsHandler>();
        stats->SkillIcon = shape(row, "Icon", "Circle", Vector2(-180, 0), Vector2(30, 30), Color::white());
        stats->DescriptionText = text(row, "Description", Vector2(0.5f, 0.5f), Vector2(-60, 0), Vector2(200, 34), "", 18,
                                      TextAnchor::MiddleLeft);
        stats->ValueText = text(row, "Value", Vector2(0.5f, 0.5f), Vector2(95, 0), Vector2(90, 34), "", 20, TextAnchor::MiddleRight);
        stats->UpgradeBonusText = text(row, "Bonus", Vector2(0.5f, 0.5f), Vector2(170, 0), Vector2(60, 34), "", 20,
                                       TextAnchor::MiddleLeft, false, Color(0.4f, 0.95f, 0.35f, 1));
        details->SkillUpgradeStats.emplace_back(stats);
    }
    // Sits on the spot of the upgrade button, at 40 against 42 above the bottom edge, so only one
    // of the two should be visible at a time. The handler is given the object rather than the
    // Text, since it only needs to show or hide it.
    details->FindMoreCardsText = text(detailsRect, "FindMoreCards", Vector2(0.5f, 0), Vector2(0, 40), Vector2(400, 40),
                                      "FIND_MORE_CARDS", 20, TextAnchor::MiddleCenter, true, Color(0.7f, 0.72f, 0.78f, 1))
                                     ->gameObject();
    Text* upgradeLabel = nullptr;
    Button* upgrade = ui::button(ui::place("UpgradeButton", detailsRect, Vector2(0.5f, 0), Vector2(0, 42), Vector2(300, 64)),
                                 "BUTTON_UPGRADE", true, kGreen, &upgradeLabel);
    // Confines the label to the upper half of the button, leaving the lower half to the cost line
    // added below. Without it the caption would be centred on the whole button and run into the
    // price.
    if (auto* r = dynamic_cast<RectTransform*>(upgradeLabel->transform())) {
        r->setAnchors(Vector2(0, 0.5f), Vector2(1, 1));
        r->setOffsetMin(Vector2(0, 0));
    }
    details->UpgradeButtonText = upgradeLabel;
    RectTransform* cost = ui::place("Cost", upgrade->transform(), Vector2(0.5f, 0), Vector2(0, 18), Vector2(200, 30));
    shape(cost, "Coin", "Coin", Vector2(-40, 0), Vector2(24, 24), Color::white());
    details->UpgradeCostText = text(cost, "Amount", Vector2(0.5f, 0.5f), Vector2(20, 0), Vector2(100, 30), "", 20);
    details->UpgradeCostContainer = cost->gameObject();
    upgrade->onClick.addListener(details, &game::SkillDetailsHandler::UpgradeButtonClicked);
    details->UpgradeButton = upgrade->gameObject();
    // The upgrade button goes into the list in the shared handler, while the equip controls use
    // named fields of their own.
    h->DisableableButtons.emplace_back(disableable(upgrade, upgrade->gameObject()->getComponent<Image>()));
    parts.holder = holder;
    return h;
}

// Handler must offer EquipButtonClicked, EquipButton and EqippedIndicator, which is why this is
// used for characters and gear but not for the plain skills panel. Call it after kitPanel, which
// supplies parts.left, and before the holder is activated.
template <class Handler>
void equipControls(Handler* h, const PanelParts& parts) {
    Image* equipFace = nullptr;
    Button* equip = ui::button(ui::place("EquipButton", parts.left, Vector2(0.5f, 0), Vector2(0, -60), Vector2(240, 64)), "BUTTON_EQUIP",
                               true, ui::kAccent);
    equipFace = equip->gameObject()->getComponent<Image>();
    equip->onClick.addListener(h, &Handler::EquipButtonClicked);
    h->EquipButton = disableable(equip, equipFace);
    // Has exactly the same place and size as the equip button, so showing one means hiding the
    // other. It is a button only to match in looks: it takes no listener, is not interactable, and
    // starts hidden.
    Button* equipped = ui::button(ui::place("EquippedIndicator", parts.left, Vector2(0.5f, 0), Vector2(0, -60), Vector2(240, 64)),
                                  "EQUIPPED", true, kGreen);
    equipped->setInteractable(false);
    h->EqippedIndicator = disableable(equipped, equipped->gameObject()->getComponent<Image>());
    equipped->gameObject()->setActive(false);
}

game::PopupSelectEquipSlot* slotPopup(Transform* dialogs) {
    RectTransform* root = ui::stretch("PopupSelectEquipSlot", dialogs);
    ui::panel(root, kDim);
    GameObject* go = root->gameObject();
    // Inactive before the component is added, so the popup first wakes with its texts and slots
    // already in place. Nothing in this function opens it again; the returned pointer is how the
    // gear panel reaches it.
    go->setActive(false);
    auto* popup = go->addComponent<game::PopupSelectEquipSlot>();
    RectTransform* window = ui::place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(700, 380));
    ui::panel(window, ui::kPanel);
    popup->GearTitle = text(window, "GearTitle", Vector2(0.5f, 1), Vector2(0, -40), Vector2(600, 50), "", 34, TextAnchor::MiddleCenter,
                            false, ui::kAccent);
    popup->SelectSlotText = text(window, "SelectSlot", Vector2(0.5f, 1), Vector2(0, -90), Vector2(640, 40), "", 22);
    // The slots are centred at x = -200, 0 and 200, which leaves 40 between faces 160 wide. A
    // slot's position in EquipSlotButtons is its number from the left, so the order of insertion
    // matters.
    for (int i = 0; i < 3; ++i) {
        RectTransform* slot = ui::place("Slot" + std::to_string(i), window, Vector2(0.5f, 0.5f), Vector2(-200.0f + 200.0f * i, -40),
                                        Vector2(160, 160));
        Image* face = ui::panel(slot, kCard);
        auto* button = slot->gameObject()->addComponent<Button>();
        button->setTargetGraphic(face);
        auto* handler = slot->gameObject()->addComponent<game::EquipSlotButton>();
        // No click listener is added here; the slot component receives its Button through this
        // field instead.
        handler->SlotButton = button;
        handler->Icon = shape(slot, "Icon", "Circle", Vector2(0, 0), Vector2(110, 110), Color::white());
        popup->EquipSlotButtons.emplace_back(handler);
    }
    Button* close = ui::button(ui::place("Close", window, Vector2(1, 1), Vector2(-30, -30), Vector2(48, 48)), "X", false, ui::kButton);
    close->onClick.addListener(popup, &game::PopupSelectEquipSlot::ClosePopup);
    return popup;
}

void badge(Transform* navButton, const std::vector<Ref<game::SkillCategory>>& categories) {
    if (!navButton) return;
    game::MenuNavigationBar* bar = navButton->gameObject()->getComponentInParent<game::MenuNavigationBar>();
    // The handler lives on this holder and the visible dot on a child, so the badge can be
    // switched off while the object carrying the handler stays active.
    RectTransform* holder = ui::place("UpgradeBadgeHolder", navButton, Vector2(1, 1), Vector2(-30, -14), Vector2(34, 34));
    auto* handler = holder->gameObject()->addComponent<game::SkillsNotificationHandler>();
    RectTransform* b = ui::stretch("Badge", holder);
    Image* dot = ui::panel(b, Color(0.9f, 0.2f, 0.15f, 1));
    dot->setSprite(SpriteAtlas::get("Circle"));
    dot->raycastTarget = false;
    handler->SkillsCountText = text(b, "Count", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(34, 34), "", 18);
    handler->notificationBadge = b->gameObject();
    handler->skillCategory = categories;
    // Registering with the navigation bar lets it reach this badge later. Without a bar above the
    // button, the badge still gets the one update below.
    if (bar) bar->NotificationHandlers.emplace_back(handler);
    // Must come last, since it needs the categories, the count text and the badge object. It sets
    // the first state right away.
    handler->UpdateNotificationStatus();
}

} // namespace

// Returns an inactive template holding all the hero and gear models, each hidden in turn, so
// showing one takes both an active root and an active model. It is built twice: once for the three
// kit panels to share and once for the content unlocked panel.
GameObject* buildSkillsPreview(Transform* parent) {
    RectTransform* root = ui::place("SkillsPreview", parent, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(300, 340));
    root->gameObject()->setActive(false);
    // The component is given no references to the models, so their object names under this root
    // are all that identifies them. Renaming one here can break whatever looks it up.
    root->gameObject()->addComponent<game::Skills3DPreview>();
    characterModel(root, "CharacterAssaultRifle", Color(0.3f, 0.42f, 0.3f, 1), Color(0.95f, 0.75f, 0.2f, 1), 90, 16, false, false);
    characterModel(root, "CharacterShotgun", Color(0.55f, 0.35f, 0.2f, 1), Color(0.9f, 0.9f, 0.85f, 1), 70, 22, false, false);
    characterModel(root, "CharacterGrenadeLauncher", Color(0.35f, 0.35f, 0.55f, 1), Color(0.4f, 0.9f, 0.5f, 1), 64, 30, true, false);
    characterModel(root, "CharacterFlamethrower", Color(0.6f, 0.22f, 0.18f, 1), Color(1.0f, 0.55f, 0.1f, 1), 80, 20, false, true);
    characterModel(root, "CharacterMachineGun", Color(0.25f, 0.27f, 0.3f, 1), Color(0.9f, 0.3f, 0.3f, 1), 110, 24, true, false);
    gearModels(root);
    return root->gameObject();
}

void buildKitPanels(Transform* charactersPanel, Transform* gearPanel, Transform* skillsPanel, Transform* dialogs,
                    game::MenuPanelsManager* panels, game::MenuPanel* ranksPanel) {
    // The registry is the shared asset the profile hub also holds; the hub may start after the scene.
    game::DrovanSkills* registry = game::DrovanSkills::load();
    // Without the registry none of the three panels is built, nor the slot popup, the tutorial
    // object and the badges.
    if (!registry) return;
    GameObject* preview = buildSkillsPreview(dialogs);

    PanelParts parts;
    // The order for each panel is fixed: kitPanel builds it inactive, the extras are attached, and
    // only then is the holder activated. Activating earlier would wake the handler without its
    // equip button, and here also without its audio sources.
    auto* characters = kitPanel<game::CharactersPanelHandler>(charactersPanel, skillsOf(registry->CharacterSkill.get()), panels,
                                                              ranksPanel, preview, parts);
    equipControls(characters, parts);
    // Equipping a hero: his weapon's own handling sound (the weapon table's equipSound), and a
    // stinger over it on a source of its own so neither cuts the other short.
    for (const char* name : {"EquipAudio", "EquipStingerAudio"}) {
        auto* source = GameObject::create(name, parts.holder->transform())->addComponent<AudioSource>();
        // Otherwise the source would start by itself as soon as the holder is activated.
        source->playOnAwake = false;
        (std::string(name) == "EquipAudio" ? characters->WeaponEquipAudioSource : characters->WeaponEquipStingerAudioSource) = source;
    }
    // Only the stinger has a fixed clip; the other source is left without one, as its sound
    // depends on the weapon.
    characters->WeaponEquipStingerAudioClip = AudioClip::load("Audio/UI/EquipStinger");
    parts.holder->setActive(true);

    auto* gear = kitPanel<game::EquipmentPanelHandler>(gearPanel, skillsOf(registry->ActiveSkill.get()), panels, ranksPanel, preview,
                                                       parts);
    equipControls(gear, parts);
    gear->PopupSelectEquipSlotRef = slotPopup(dialogs);
    // Kept inactive while the component is added, so building the menu does not start the
    // tutorial. The gear handler holds the reference to it.
    GameObject* tutorial = GameObject::create("TutorialMinefieldEquip", dialogs);
    tutorial->setActive(false);
    gear->TutorialMinefieldEquipRef = tutorial->addComponent<game::TutorialMinefieldEquip>();
    parts.holder->setActive(true);

    // Uses the base handler with the unfiltered list and adds no equip controls, so the returned
    // pointer is not needed.
    kitPanel<game::SkillsPanelHandler>(skillsPanel, skillsOf(nullptr), panels, ranksPanel, preview, parts);
    parts.holder->setActive(true);

    // The first element spells out its pair type because the list's element type is deduced from
    // it; the second, in bare braces, is then converted to that type. A navigation button that is
    // not found just goes without a badge.
    for (const auto& [name, category] : {std::pair<const char*, game::SkillCategory*>{"NavCharacters", registry->CharacterSkill.get()},
                                          {"NavGear", registry->ActiveSkill.get()}})
        if (GameObject* nav = GameObject::find(name)) badge(nav->transform(), {Ref<game::SkillCategory>(category)});
}

game::ContentUnlockedPanelHandler* buildContentUnlockedPanel(Transform* dialogs) {
    RectTransform* root = ui::stretch("ContentUnlockedPanel", dialogs);
    ui::panel(root, kDim);
    GameObject* go = root->gameObject();
    // The panel is returned hidden, with header, name and description still empty, so whoever
    // opens it has to fill them first.
    go->setActive(false);
    auto* panel = go->addComponent<game::ContentUnlockedPanelHandler>();
    // At 320 by 340 this area has room for the 300 by 340 preview.
    RectTransform* parent = ui::place("RewardParent", root, Vector2(0.5f, 0.5f), Vector2(0, 40), Vector2(320, 340));
    panel->RewardParent = parent;
    // This panel has a preview template of its own, under its own root, so it does not depend on
    // buildKitPanels having run.
    panel->PreviewTemplate = buildSkillsPreview(root);
    panel->HeaderText = text(root, "Header", Vector2(0.5f, 1), Vector2(0, -80), Vector2(900, 60), "", 44, TextAnchor::MiddleCenter,
                             false, ui::kAccent);
    panel->NameText = text(root, "Name", Vector2(0.5f, 0), Vector2(0, 190), Vector2(700, 50), "", 36);
    panel->DescriptionText = text(root, "Description", Vector2(0.5f, 0), Vector2(0, 140), Vector2(800, 50), "", 22);
    Button* next = ui::button(ui::place("ContinueButton", root, Vector2(0.5f, 0), Vector2(0, 60), Vector2(280, 70)), "CONTINUE", true,
                              ui::kAccent);
    next->onClick.addListener(panel, &game::ContentUnlockedPanelHandler::ContinueButtonClicked);
    panel->ContinueButton = next->gameObject();
    return panel;
}

} // namespace hm::content
