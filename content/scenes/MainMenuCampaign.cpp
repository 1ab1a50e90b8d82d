/*
 * Builds the campaign part of the main menu: the galaxy map and the city map with their mission
 * popups, and the star reward widget on the home screen. buildCampaignScreens loads the enemy
 * portrait list once and passes the same pointer to the portrait studio and to both pages, so
 * portraits filmed by the studio reach the two popups. Each helper creates its objects, stores
 * pointers to them in a handler component and returns that handler or a template object for its
 * caller to wire up. The handlers fill in texts and choose what is visible later, which is why
 * many labels start empty and many objects start switched off. Creation order matters throughout,
 * since later siblings are drawn over earlier ones.
 */
#include "content/scenes/MainMenuCampaign.h"

#include <string>
#include <vector>

#include "content/scenes/SceneUi.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/EnemyConfig.h"
#include "game/core/GameData.h"
#include "game/menus/scenery/Map3DEffectsHandler.h"
#include "game/objectives/MissionsGenerator.h"
#include "game/progression/TokenCurrencyChest.h"
#include "game/progression/campaign/CityTileTypeSettings.h"
#include "game/progression/campaign/GalaxyCampaign.h"
#include "game/progression/chests/ChapterChestRewardUIHandler.h"
#include "game/progression/maps/CityMapPanel.h"
#include "game/progression/maps/CityTileDecorationView.h"
#include "game/progression/maps/CityTileEffectView.h"
#include "game/progression/maps/EnemyPreviewModel.h"
#include "game/progression/maps/GalaxyMapPanel.h"
#include "game/progression/maps/MapMaterials.h"
#include "game/progression/maps/ZombiePortraitStudio.h"
#include "game/progression/maps/Zombies3DPreview.h"
#include "game/core/Localizer.h"
#include "game/services/Deeplink.h"

namespace hm::content {

namespace {

const Color kInfested{0.45f, 0.62f, 0.25f, 1};
const Color kStarOn{1.0f, 0.84f, 0.3f, 1};
const Color kDimText{0.7f, 0.72f, 0.76f, 1};
const Color kPortraitBack{0.33f, 0.37f, 0.45f, 1};
// Where the enemies are filmed, in the menu's staging row below the offer views: the portrait
// booths, and the stage of the mission popup.
const Vector3 kPortraitStudio{0, -600, 0};
// The stage lies 100 units below the portrait booths. Its camera has a far clip plane of 30, so
// the booths cannot appear in the popup's picture; keep the gap larger than that when moving
// either place.
const Vector3 kEnemyStage{0, -700, 0};

// Puts a tinted panel on the rectangle and gives it a picture from the sprite atlas. Touches pass
// through unless raycast is set, so icons laid over a button do not swallow its presses. The
// callers that pass true are the planet hexagon and the city tile, the surfaces meant to be
// pressed.
Image* sprite(RectTransform* rect, const std::string& name, Color tint, bool raycast = false) {
    Image* image = ui::panel(rect, tint);
    image->setSprite(SpriteAtlas::get(name));
    image->raycastTarget = raycast;
    return image;
}

// Builds three star marks in one of two layouts and appends their handlers to `out`, which is not
// cleared first. A non-null `conditions` selects a vertical list with a condition text beside each
// star; null gives a plain horizontal row. The pointer serves purely as that switch: nothing is
// read or written through it, and the texts are reached through each handler's StarConditionText.
GameObject* starMarks(Transform* parent, std::vector<Ref<game::MissionStarUIHandler>>& out, Vector2 at, float size,
                      float step, Text** conditions = nullptr, float textWidth = 0) {
    RectTransform* row = ui::place("Stars", parent, Vector2(0.5f, 0.5f), at, Vector2(step * 3, size));
    for (int i = 0; i < 3; ++i) {
        const bool list = conditions != nullptr;
        // In the row form a step of 30 puts the stars at x -30, 0 and 30. In the list form a step
        // of 52 and a text width of 420 put them at x -210 and y 0, -52 and -104, so the list
        // grows downwards from the row's centre and leaves the space on the right to the texts.
        const Vector2 p = list ? Vector2(-textWidth / 2, -step * static_cast<float>(i)) : Vector2(step * static_cast<float>(i - 1), 0);
        RectTransform* mark = ui::place("Star " + std::to_string(i + 1), row, Vector2(0.5f, 0.5f), p, Vector2(size, size));
        auto* handler = mark->gameObject()->addComponent<game::MissionStarUIHandler>();
        // The index counts from 0 while the object names count from 1, so "Star 1" carries index
        // 0.
        handler->StarIndex = i;
        // Both pictures fill the same mark, the completed star over the empty one, and both are
        // left active here. Choosing between them is up to the handler.
        handler->EmptyStar = sprite(ui::stretch("EmptyStar", mark), "StarEmpty", Color::white())->gameObject();
        handler->CompletedStar = sprite(ui::stretch("CompletedStar", mark), "Star", kStarOn)->gameObject();
        if (list)
            handler->StarConditionText = ui::label(ui::place("Condition", mark, Vector2(1, 0.5f), Vector2(textWidth / 2 + 14, 0),
                                                             Vector2(textWidth, size)),
                                                   "", 22, TextAnchor::MiddleLeft, false);
        out.emplace_back(handler);
    }
    return row->gameObject();
}

// ---------------------------------------------------------------------------------------------
// The enemies of a mission: portraits filmed from their models, and the stage of models

// One booth per enemy of the portrait list, each filming its enemy once into the list's texture.
void portraitStudio(game::ZombieTextures* textures) {
    // The object is off while the component is added and its fields are set, and goes on last, so
    // the studio starts with its texture list and background colour in place. The list may be
    // null: the caller logs that case and still calls this.
    GameObject* root = GameObject::create("ZombiePortraitStudio");
    root->setActive(false);
    root->transform()->setPosition(kPortraitStudio);
    auto* studio = root->addComponent<game::ZombiePortraitStudio>();
    studio->textures = textures;
    studio->backgroundColor = kPortraitBack;
    root->setActive(true);
}

// A row of the enemies list: the portrait in a frame, the name under it (when given a size).
GameObject* enemyRowTemplate(Transform* parent, Vector2 at, Vector2 size, float portrait, int fontSize) {
    // Builds one inactive row to serve as a template, with its picture slot stored in the view
    // component. The texture is left unset here. A font size of 0 means no name label, and then
    // zombieText keeps its default, so code that fills a row has to allow for a row without text.
    RectTransform* row = ui::place("ZombieRow", parent, Vector2(0, 1), at, size);
    auto* view = row->gameObject()->addComponent<game::MissionDetailsZombiePreview>();
    // The frame is 6 larger than the portrait and the picture is inset by 3 on each side, which
    // gives the picture back its requested size. For a portrait of 54 the frame is 60 by 60 with
    // its centre 29 below the row's top edge; for 66 it is 72 by 72 and 35 below.
    RectTransform* frame = ui::place("Frame", row, Vector2(0.5f, 1), Vector2(0, -portrait / 2 - 2), Vector2(portrait + 6, portrait + 6));
    ui::panel(frame, Color(0.42f, 0.45f, 0.52f, 1))->raycastTarget = false;
    RectTransform* picture = ui::stretch("Portrait", frame, 3);
    auto* image = picture->gameObject()->addComponent<RawImage>();
    image->raycastTarget = false;
    view->zombieIcon = image;
    // A small row shows the picture alone.
    if (fontSize > 0)
        view->zombieText = ui::label(ui::place("Name", row, Vector2(0.5f, 0), Vector2(0, 12), Vector2(size.x, 24)), "",
                                     fontSize, TextAnchor::MiddleCenter, false);
    row->gameObject()->setActive(false);
    return row->gameObject();
}

// The enemies of the mission popup standing in a row, filmed into `view`: every enemy of the
// portrait list as a model of its own, hidden until a mission sends it. Their feet stand below
// the picture's lower edge, hidden by the popup's window in front of them.
game::Zombies3DPreview* enemyStage(const game::ZombieTextures* textures, RawImage* view) {
    GameObject* stage = GameObject::create("ZombiesStage");
    // Off while it is being assembled and, unlike the portrait studio, still off when this
    // returns. Zombies3DPreview receives the model parent and the picture object, and the picture
    // too has been switched off by the caller.
    stage->setActive(false);
    stage->transform()->setPosition(kEnemyStage);
    GameObject* models = GameObject::create("Objects", stage->transform());
    // The row runs along the models' +x; turned round, it reads from left to right as seen by the
    // camera in front of them.
    models->transform()->setLocalRotation(Quaternion::euler(0, 180, 0));
    // Without the enemy table the stage stays empty; the portrait studio has said why.
    if (textures && game::EnemyConfig::hasInstance())
        for (const game::ZombieTextureEntry& entry : textures->icons) {
            // An id without a name in the enum is skipped, because the name becomes the model
            // object's name.
            const auto name = enumToName(entry.id);
            if (!name) continue;
            GameObject* model = game::EnemyPreviewModel::create(entry.id, models->transform(), std::string(*name));
            // An enemy whose model cannot be created is left out and the loop goes on, so the
            // stage can hold fewer models than the list has entries.
            if (!model) continue;
            // Facing the camera, turned a little towards the light as in their portraits.
            model->transform()->setLocalRotation(Quaternion::euler(0, 165, 0));
            // Models stay hidden until chosen. Their own turn of 165 degrees adds to the parent's
            // 180, giving 345, which is 15 degrees short of looking straight along the stage's +z,
            // the side where the camera stands.
            model->setActive(false);
        }
    GameObject* camObject = GameObject::create("ZombiesStageCamera", stage->transform());
    camObject->transform()->setLocalPosition({0, 1.6f, 13.8f});
    // lookAt takes a world position, so the aim point is converted from the stage's own space: 0.7
    // above a stage at y -700 becomes y -699.3. The camera has to be placed first, since the
    // direction depends on where it stands.
    camObject->transform()->lookAt(stage->transform()->transformPoint({0, 0.7f, 0}));
    auto* camera = camObject->addComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.06f, 0.065f, 0.08f, 1);
    camera->fieldOfView = 18;
    camera->farClipPlane = 30;
    // The texture has the proportions of the picture that shows it: 936 by 264 is 1.2 times the
    // 780 by 220 of the mission popup's stage view. Change the two together, or the enemies will
    // look stretched.
    auto texture = RenderTexture::create(936, 264, 16);
    camera->setTargetTexture(texture);
    // The camera's target and the picture's texture are the same object, so whatever the camera
    // draws appears in the popup without copying.
    view->setTexture(texture);
    ui::pointLight(stage->transform(), "StageLight", {-3, 4, 5}, Color(1, 0.9f, 0.78f, 1), 16, 1.5f);
    auto* preview = stage->addComponent<game::Zombies3DPreview>();
    preview->objects = models->transform();
    preview->stageView = view->gameObject();
    preview->modelSpacing = 1.8f;
    preview->stageWidth = 10.5f;
    return preview;
}

// ---------------------------------------------------------------------------------------------
// The planet popup

game::PlanetDetailsPopup* planetPopup(Transform* dialogs, game::ZombieTextures* portraits) {
    // Builds the popup under the dialogs, with a backdrop over the full area and the window on top
    // of it. The component sits on the root, so switching the root off hides backdrop and window
    // together. It is returned switched off, with its texts empty for the popup to fill when a
    // planet is opened.
    RectTransform* root = ui::stretch("PlanetDetailsPopup", dialogs);
    ui::panel(root, ui::kBackdrop);
    RectTransform* window = ui::place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(860, 560));
    ui::panel(window, ui::kPanel);
    auto* popup = root->gameObject()->addComponent<game::PlanetDetailsPopup>();
    popup->HeaderText = ui::label(ui::place("Header", window, Vector2(0.5f, 1), Vector2(0, -42), Vector2(600, 56)), "", 40,
                                  TextAnchor::MiddleCenter, false, ui::kAccent);
    // Only the address of this variable matters: a non-null argument asks starMarks for the list
    // with condition texts. The variable itself stays null.
    Text* unused = nullptr;
    starMarks(window, popup->MissionStars, Vector2(-160, 190), 40, 52, &unused, 420);

    // The enemies the mission sends, beside its stars.
    RectTransform* enemies = ui::place("Enemies", window, Vector2(0.5f, 0.5f), Vector2(282, 122), Vector2(272, 172));
    ui::panel(enemies, Color(0.15f, 0.16f, 0.19f, 1));
    ui::label(ui::place("Title", enemies, Vector2(0.5f, 1), Vector2(0, -16), Vector2(260, 28)), "MISSION_ENEMIES", 20,
              TextAnchor::MiddleCenter, true, ui::kAccent);
    RectTransform* enemyRows = ui::place("Rows", enemies, Vector2(0.5f, 0), Vector2(0, 70), Vector2(272, 136));
    popup->zombiesContainer = enemyRows;
    // The template hangs beside the rows container and not inside it, so the container starts
    // empty and clearing its children cannot remove the template. The font size of 0 makes this
    // the small form, a portrait without a name.
    popup->zombiePreviewTemplate = enemyRowTemplate(enemies, Vector2(34, -32), Vector2(60, 60), 54, 0);
    popup->zombieTextures = portraits;

    RectTransform* hint = ui::place("Hint", window, Vector2(0.5f, 0.5f), Vector2(0, -50), Vector2(800, 150));
    ui::panel(hint, Color(0.15f, 0.16f, 0.19f, 1));
    RectTransform* art = ui::place("HintsPreview", hint, Vector2(0, 0.5f), Vector2(85, 0), Vector2(120, 120));
    auto* preview = art->gameObject()->addComponent<game::Hints3DPreview>();
    preview->ObjectsParent = art;
    // Collects the hint ids that need a picture. The generator's ids are copied, so the additions
    // below leave its own list untouched. Without game data, a campaign or a generator the list
    // starts empty and only the five character hints get pictures.
    std::vector<std::string> hints;
    if (game::GameData* gd = game::GameData::Instance())
        if (game::GalaxyCampaign* campaign = gd->getCampaign())
            if (game::MissionsGenerator* generator = campaign->MissionsGenerator.get()) hints = generator->HintsIds;
    for (const char* character : {"ASSAULT_RIFLE", "FLAMETHROWER", "SHOTGUN", "GRENADE_LAUNCHER", "MACHINE_GUN"})
        hints.push_back(std::string("HINT_CHARACTER_") + character);
    // The seven shapes are reused in turn: hint 0 gets "Energy", hint 6 "Heart" and hint 7
    // "Energy" again. Keep the modulus equal to the number of shapes when adding one.
    const char* shapes[] = {"Energy", "Medal", "Skull", "Card", "Star", "Trophy", "Heart"};
    for (std::size_t i = 0; i < hints.size(); ++i) {
        // Each picture is named after its hint id and lies under the preview's ObjectsParent. They
        // all fill the same square, so they start hidden and only the wanted one should be shown.
        Image* picture = sprite(ui::stretch(hints[i], art), shapes[i % 7], Color::white());
        picture->gameObject()->setActive(false);
    }
    popup->Hints3DPreview = preview;
    popup->HintHeaderText = ui::label(ui::place("HintHeader", hint, Vector2(0, 1), Vector2(420, -26), Vector2(500, 36)), "",
                                      26, TextAnchor::MiddleLeft, false, ui::kAccent);
    popup->HintDescriptionText = ui::label(ui::place("HintText", hint, Vector2(0, 0.5f), Vector2(420, -30), Vector2(500, 92)),
                                           "", 22, TextAnchor::UpperLeft, false, kDimText);

    // ui::button hands the label back through this pointer, which is what allows the larger font
    // to be set two lines further on.
    Text* playLabel = nullptr;
    RectTransform* playRect = ui::place("PlayButton", window, Vector2(0.5f, 0), Vector2(0, 62), Vector2(280, 84));
    Button* play = ui::button(playRect, "PLAY", true, ui::kAccent, &playLabel);
    playLabel->setFontSize(36);
    play->onClick.addListener(popup, &game::PlanetDetailsPopup::ButtonPlayPressed);
    popup->startMissionButton = play;
    // The cast is not checked at run time; it relies on ui::button giving the button an Image as
    // its target graphic. The same holds for the tab buttons of the mission popup.
    popup->PlayButtonSprite = static_cast<Image*>(play->targetGraphic());

    // The equip button and the buy button below occupy exactly the same rectangle. The popup gets
    // both objects and has to show at most one of them, or the later one would cover the other.
    Button* equip = ui::button(ui::place("EquipButton", window, Vector2(1, 0), Vector2(-110, 62), Vector2(170, 64)),
                               "EQUIP_CHARACTER", true, ui::kButton);
    equip->onClick.addListener(popup, &game::PlanetDetailsPopup::ButtonCharacterEquipPressed);
    popup->characterEquipButton = equip->gameObject();
    Button* buy = ui::button(ui::place("BuyCharacterButton", window, Vector2(1, 0), Vector2(-110, 62), Vector2(170, 64)),
                             "GET_CHARACTER", true, ui::kButton);
    buy->onClick.addListener(popup, &game::PlanetDetailsPopup::ButtonCharacterBuyPressed);
    popup->characterBuyButton = buy->gameObject();
    Button* close = ui::button(ui::place("CloseButton", window, Vector2(1, 1), Vector2(-34, -34), Vector2(52, 52)), "X",
                               false, ui::kButton);
    close->onClick.addListener(popup, &game::PlanetDetailsPopup::ButtonClosePopupPressed);
    root->gameObject()->setActive(false);
    return popup;
}

// ---------------------------------------------------------------------------------------------
// The galaxy map

GameObject* planetTemplate(Transform* parent) {
    // Builds the template for one mission on the galaxy map. The layers are created from back to
    // front: glows, hexagons, city miniature, number circles, number, and finally the stars above
    // the hexagon. The normal and infested variants are all present and active here, and
    // PlanetUIHandler holds a pointer to each so it can pick the ones that apply.
    RectTransform* rect = ui::place("Planet", parent, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(120, 120));
    auto* planet = rect->gameObject()->addComponent<game::PlanetUIHandler>();
    planet->InfestedColor = kInfested;
    planet->OverlayGlow = sprite(ui::place("OverlayGlow", rect, Vector2(0.5f, 0.5f), Vector2(), Vector2(170, 170)),
                                 "PlanetGlow", Color(0.4f, 0.7f, 1, 0.35f));
    planet->InfestedOverlayGlow = sprite(ui::place("InfestedOverlayGlow", rect, Vector2(0.5f, 0.5f), Vector2(),
                                                   Vector2(170, 170)),
                                         "PlanetGlow", Color(0.5f, 0.9f, 0.2f, 0.3f));
    planet->HexBase = sprite(ui::place("HexBase", rect, Vector2(0.5f, 0.5f), Vector2(), Vector2(120, 120)), "PlanetHex",
                             Color::white(), true);
    planet->InfestedHexBase = sprite(ui::place("InfestedHexBase", rect, Vector2(0.5f, 0.5f), Vector2(0, -4),
                                               Vector2(104, 104)),
                                     "PlanetHex", Color(0.25f, 0.35f, 0.12f, 0.7f));
    planet->CityMiniature = sprite(ui::place("CityMiniature", rect, Vector2(0.5f, 0.5f), Vector2(0, 6), Vector2(62, 62)),
                                   "CityMiniature_1", Color::white());
    RectTransform* circle = ui::place("NumberCircle", rect, Vector2(0.5f, 0), Vector2(0, 4), Vector2(46, 46));
    planet->MissionNumberInfestedCircle = sprite(ui::stretch("MissionNumberInfestedCircle", circle), "Circle", kInfested);
    planet->MissionNumberCircle = sprite(ui::stretch("MissionNumberCircle", circle), "Circle", Color::white());
    // The negative inset makes the ring reach 4 past the circle on each side, 54 across against
    // 46, so it frames the number circle and does not cover it.
    planet->MissionNumberFlawlessCircle = sprite(ui::stretch("MissionNumberFlawlessCircle", circle, -4), "Ring", kStarOn);
    planet->MissionNumberText = ui::label(ui::stretch("MissionNumber", circle), "", 26, TextAnchor::MiddleCenter, false);
    starMarks(rect, planet->MissionStars, Vector2(0, 78), 28, 30);
    // The button sits on the root, while the hexagon child is the part that accepts touches and
    // the graphic that shows the pressed state. The glows, circles and stars let touches through,
    // so a press on any of them over the hexagon still counts.
    auto* button = rect->gameObject()->addComponent<Button>();
    button->setTargetGraphic(planet->HexBase.get());
    planet->PlanetSelectButton = button;
    return rect->gameObject();
}

// Builds the template for one chapter: a link line, a planet and the notice for a locked chapter.
// The link is created before the planet so that lines run beneath planets, and the notice comes
// last so that it covers both. The handler keeps link and planet as templates, from which the
// chapter's real ones can be made.
GameObject* chapterMapTemplate(Transform* container) {
    RectTransform* rect = ui::place("ChapterMap", container, Vector2(0.5f, 0.5f), Vector2(0, -20), Vector2(560, 250));
    auto* map = rect->gameObject()->addComponent<game::ChapterMapUIHandler>();
    RectTransform* link = ui::place("PlanetLink", rect, Vector2(0.5f, 0.5f), Vector2(), Vector2(100, 8));
    auto* linkHandler = link->gameObject()->addComponent<game::PlanetLinkUIHandler>();
    linkHandler->LineImage = sprite(link, "LinkFull", Color(1, 1, 1, 0.8f));
    map->PlanetLinkTemplate = link->gameObject();
    map->PlanetTemplate = planetTemplate(rect);
    RectTransform* locked = ui::place("LockedChapterInfo", rect, Vector2(0.5f, 0.5f), Vector2(), Vector2(520, 120));
    ui::panel(locked, Color(0.05f, 0.05f, 0.07f, 0.85f));
    sprite(ui::place("Lock", locked, Vector2(0, 0.5f), Vector2(60, 0), Vector2(64, 64)), "Lock", Color::white());
    auto* lockedInfo = locked->gameObject()->addComponent<game::LockedChapterInfoHandler>();
    lockedInfo->DescriptionText = ui::label(ui::place("Description", locked, Vector2(0.5f, 0.5f), Vector2(40, 0),
                                                      Vector2(400, 80)),
                                            "", 34, TextAnchor::MiddleCenter, false, ui::kText);
    map->LockedChapterInfo = lockedInfo;
    return rect->gameObject();
}

// Builds the hint banner near the bottom of the galaxy page and returns it switched off. Its text
// is left empty for the hint component to fill.
game::NextPlanetToPlayHint* nextPlanetHint(Transform* page) {
    RectTransform* rect = ui::place("NextPlanetToPlayHint", page, Vector2(0.5f, 0), Vector2(0, 150), Vector2(620, 64));
    ui::panel(rect, Color(0.96f, 0.93f, 0.85f, 1))->raycastTarget = false;
    auto* hint = rect->gameObject()->addComponent<game::NextPlanetToPlayHint>();
    hint->HintText = ui::label(ui::stretch("Text", rect, 8), "", 26, TextAnchor::MiddleCenter, false,
                               Color(0.12f, 0.12f, 0.14f, 1));
    hint->CanvasGroup = rect->gameObject()->addComponent<CanvasGroup>();
    // Turning raycasts off for the group covers the label as well as the panel, so the banner
    // cannot block touches meant for the map behind it.
    hint->CanvasGroup->blocksRaycasts = false;
    rect->gameObject()->setActive(false);
    return hint;
}

// Builds the row of chapter dots with an arrow at each end. The row and the "..." label fill the
// same rectangle as two alternatives, and the label starts hidden. One dot is made as the
// template; the real ones appear when the component is initialised, and layOutDots then puts them
// in place.
game::ChaptersNavigationDots* navigationDots(Transform* page, game::ChaptersScrollView* scroll) {
    RectTransform* rect = ui::place("NavigationDots", page, Vector2(0.5f, 0), Vector2(0, 60), Vector2(400, 50));
    auto* dots = rect->gameObject()->addComponent<game::ChaptersNavigationDots>();
    RectTransform* group = ui::stretch("Dots", rect);
    dots->NavigationDots = group->gameObject();
    dots->DotsParent = group;
    RectTransform* dot = ui::place("Dot", group, Vector2(0.5f, 0.5f), Vector2(), Vector2(24, 24));
    auto* dotHandler = dot->gameObject()->addComponent<game::NavigationDot>();
    dotHandler->CircleIcon = sprite(dot, "Circle", Color(1, 1, 1, 0.5f));
    dotHandler->apply(0);
    dots->DotTemplate = dot->gameObject();
    RectTransform* endless = ui::stretch("Endless", rect);
    ui::label(endless, "...", 30, TextAnchor::MiddleCenter, false);
    endless->gameObject()->setActive(false);
    dots->NavigationEndless = endless->gameObject();
    Button* left = ui::button(ui::place("DotsLeftArrow", rect, Vector2(0, 0.5f), Vector2(-20, 0), Vector2(60, 50)), "<",
                              false, ui::kButton);
    Button* right = ui::button(ui::place("DotsRightArrow", rect, Vector2(1, 0.5f), Vector2(20, 0), Vector2(60, 50)), ">",
                               false, ui::kButton);
    // The arrows capture a Ref and test it at the moment of the press, so a press that comes after
    // the scroll view is gone does nothing. The left arrow scrolls by -1 chapter and the right one
    // by 1.
    Ref<game::ChaptersScrollView> view(scroll);
    left->onClick.addListener([view] {
        if (view) view->StartScroll(-1);
    });
    right->onClick.addListener([view] {
        if (view) view->StartScroll(1);
    });
    dots->DotsLeftArrow = left->gameObject();
    dots->DotsRightArrow = right->gameObject();
    return dots;
}

// Lays the dots out in a centred row once the map knows how many chapters there are.
void layOutDots(game::ChaptersNavigationDots* dots) {
    // Five dots give a first position of -72 and then -36, 0, 36 and 72; four give -54, -18, 18
    // and 54. With no dots, size() - 1 wraps round to a huge number, but the loop does not run and
    // the result goes unused. An entry that is null keeps its slot, which leaves a gap in the row.
    const float step = 36;
    const float first = -step * static_cast<float>(dots->dots.size() - 1) / 2;
    for (std::size_t i = 0; i < dots->dots.size(); ++i)
        if (game::NavigationDot* dot = dots->dots[i].get())
            if (auto* rect = dynamic_cast<RectTransform*>(dot->transform()))
                rect->setAnchoredPosition(Vector2(first + step * static_cast<float>(i), 0));
}

// Assembles the galaxy page: header, scrolling chapters, links, helicopter, hint, dots, and the
// welcome offer. The panel component is added first and its fields are filled as the parts are
// created. The planet popup is built under `dialogs` and not under the page, so hiding the page
// does not hide the popup with it.
game::GalaxyMapPanel* galaxyPage(RectTransform* page, Transform* dialogs, game::ZombieTextures* portraits) {
    auto* panel = page->gameObject()->addComponent<game::GalaxyMapPanel>();
    panel->ChapterHeaderText = ui::label(ui::place("ChapterHeader", page, Vector2(0.5f, 1), Vector2(0, -170), Vector2(500, 60)),
                                         "", 44, TextAnchor::MiddleCenter, false, ui::kText);

    RectTransform* view = ui::place("ChaptersScrollView", page, Vector2(0.5f, 0.5f), Vector2(0, -60), Vector2(1040, 470));
    // The panel is fully transparent but accepts touches, so a drag that begins between the
    // planets still reaches the scroll view.
    Image* touchArea = ui::panel(view, Color(0, 0, 0, 0));
    touchArea->raycastTarget = true;
    // Clips the content to the view, since the chapters on either side would otherwise be drawn
    // across the rest of the page.
    view->gameObject()->addComponent<RectMask2D>();
    RectTransform* content = ui::stretch("ScrollContent", view);
    auto* scrollRect = view->gameObject()->addComponent<ScrollRect>();
    scrollRect->setContent(content);
    scrollRect->setViewport(view);
    scrollRect->vertical = false;
    // Without inertia and with unrestricted movement the ScrollRect neither coasts after a drag
    // nor springs back at an edge. Where the content comes to rest is thus left to
    // ChaptersScrollView, which gets both the ScrollRect and the content.
    scrollRect->inertia = false;
    scrollRect->movementType = ScrollRect::MovementType::Unrestricted;

    // The links are created before the chapter containers in the same content, so they move with
    // the chapters and are drawn beneath them.
    RectTransform* linksRoot = ui::stretch("ChaptersLinks", content);
    RectTransform* chapterLink = ui::place("ChapterLink", linksRoot, Vector2(0.5f, 0.5f), Vector2(), Vector2(100, 8));
    auto* chapterLinkHandler = chapterLink->gameObject()->addComponent<game::PlanetLinkUIHandler>();
    chapterLinkHandler->LineImage = sprite(chapterLink, "LinkFull", Color(1, 1, 1, 0.6f));
    auto* links = linksRoot->gameObject()->addComponent<game::ChaptersLinksUIHandler>();
    links->ChaptersLinkTemplate = chapterLink->gameObject();

    auto* scroll = view->gameObject()->addComponent<game::ChaptersScrollView>();
    scroll->ScrollRect = scrollRect;
    scroll->ScrollContent = content;
    // The three containers are each as large as the view and all start at its centre. Spreading
    // them to the left and right is left to the scroll view, so do not rely on their positions
    // from here.
    scroll->ChapterContainerLeft = ui::place("ChapterContainerLeft", content, Vector2(0.5f, 0.5f), Vector2(), Vector2(1040, 470));
    scroll->ChapterContainerCenter = ui::place("ChapterContainerCenter", content, Vector2(0.5f, 0.5f), Vector2(), Vector2(1040, 470));
    scroll->ChapterContainerRight = ui::place("ChapterContainerRight", content, Vector2(0.5f, 0.5f), Vector2(), Vector2(1040, 470));
    // The template is built inside the centre container. The scroll view stores the handler
    // component and not the object, hence the getComponent call.
    scroll->ChapterUIControlTemplate =
        chapterMapTemplate(scroll->ChapterContainerCenter.get())->getComponent<game::ChapterMapUIHandler>();

    // The helicopter object marks a point on the map, and its icon hangs 40 to the right and 70
    // above. The panel can therefore move the object straight onto a planet while the picture
    // hovers beside it.
    RectTransform* helicopter = ui::place("Helicopter", page, Vector2(0.5f, 0.5f), Vector2(), Vector2(70, 70));
    sprite(ui::place("Icon", helicopter, Vector2(0.5f, 0.5f), Vector2(40, 70), Vector2(70, 70)), "Helicopter", Color::white());
    panel->Helicopter = helicopter->gameObject();
    panel->ChaptersScrollView = scroll;
    panel->ChaptersLinks = links;
    panel->NextPlanetToPlayHint = nextPlanetHint(page);
    panel->NavigationDots = navigationDots(page, scroll);
    panel->PlanetDetailsPopup = planetPopup(dialogs, portraits);
    // The welcome offer while it runs: a press opens the shop, whose strip starts with it.
    RectTransform* offer = ui::place("WelcomeOfferButton", page, Vector2(1, 1), Vector2(-120, -170), Vector2(180, 70));
    Button* openOffer = ui::button(offer, "SPECIAL_OFFER", true, ui::kAccent);
    // The deeplink service is looked up at each press and may be absent, in which case the press
    // does nothing.
    openOffer->onClick.addListener([] {
        if (game::Deeplink* deeplink = game::Deeplink::Instance()) deeplink->execute("menushop", false);
    });
    RectTransform* left = ui::place("Countdown", offer, Vector2(0.5f, 0), Vector2(0, -18), Vector2(170, 28));
    ui::panel(left, Color(0, 0, 0, 0.6f))->raycastTarget = false;
    panel->WelcomeOfferTimer = ui::maskTimer(left, "[d]d [HH]:[MM]:[SS]", 20, ui::kText);
    // The offer starts hidden. The panel receives both the button object and the timer, and the
    // countdown is a child of the button, so showing or hiding the button takes the countdown
    // along.
    offer->gameObject()->setActive(false);
    panel->WelcomeOfferButton = offer->gameObject();
    return panel;
}

// ---------------------------------------------------------------------------------------------
// The city map and its popup

game::MissionDetailsPaginationButton* tabButton(Transform* parent, const std::string& name, const char* textId, float x) {
    // Builds one tab of the mission popup. The press goes to the tab's own OnSelected and not to
    // the popup, which gets the returned tab and has to listen to it. With a width of 220, centres
    // at -115 and 115 leave a gap of 10 between the two tabs.
    RectTransform* rect = ui::place(name, parent, Vector2(0.5f, 1), Vector2(x, -110), Vector2(220, 52));
    Button* button = ui::button(rect, textId, true, ui::kButton);
    static_cast<Image*>(button->targetGraphic())->setSprite(SpriteAtlas::get("TabIdle"));
    // White replaces the button colour, which would otherwise tint the tab sprite.
    static_cast<Image*>(button->targetGraphic())->setColor(Color::white());
    auto* tab = rect->gameObject()->addComponent<game::MissionDetailsPaginationButton>();
    tab->button = button;
    button->onClick.addListener(tab, &game::MissionDetailsPaginationButton::OnSelected);
    return tab;
}

// Both lists of the mission popup come from here with the same place and size, so they lie exactly
// on top of each other and switching tabs does not shift the layout.
RectTransform* listPage(Transform* window, const std::string& name) {
    RectTransform* page = ui::place(name, window, Vector2(0.5f, 0.5f), Vector2(0, -8), Vector2(700, 230));
    ui::panel(page, Color(0.15f, 0.16f, 0.19f, 1));
    return page;
}

// Builds the mission popup of the city map: a stage picture of the enemies, the window with its
// two tabs and lists, the reward, and the play, paging and close buttons. The popup component
// receives every container together with the template for its rows, and fills them when a mission
// is shown. It is returned switched off.
game::MissionDetailsPopup* missionPopup(Transform* dialogs, game::ZombieTextures* textures) {
    RectTransform* root = ui::stretch("MissionDetailsPopup", dialogs);
    ui::panel(root, ui::kBackdrop);
    // The enemies stand behind the window in a dark band as wide as it, their upper bodies over
    // its top edge.
    RectTransform* stageRect = ui::place("ZombiesStageView", root, Vector2(0.5f, 0.5f), Vector2(0, 240), Vector2(780, 220));
    auto* stageView = stageRect->gameObject()->addComponent<RawImage>();
    stageView->raycastTarget = false;
    stageRect->gameObject()->setActive(false);
    RectTransform* window = ui::place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, -50), Vector2(780, 500));
    ui::panel(window, ui::kPanel);
    auto* popup = root->gameObject()->addComponent<game::MissionDetailsPopup>();
    popup->missionHeaderText = ui::label(ui::place("Header", window, Vector2(0.5f, 1), Vector2(0, -40), Vector2(600, 50)), "",
                                         36, TextAnchor::MiddleCenter, false, ui::kAccent);
    popup->missionMessageText = ui::label(ui::place("Message", window, Vector2(0.5f, 1), Vector2(0, -76), Vector2(700, 30)),
                                          "", 20, TextAnchor::MiddleCenter, false, kDimText);
    popup->objectivesButton = tabButton(window, "ObjectivesTab", "MISSION_OBJECTIVES", -115);
    popup->zombiesButton = tabButton(window, "ZombiesTab", "MISSION_ENEMIES", 115);

    RectTransform* objectives = listPage(window, "ObjectivesPanel");
    popup->objectivesPanel = objectives->gameObject();
    RectTransform* objectiveRows = ui::stretch("Rows", objectives, 12);
    popup->objectivesContainer = objectiveRows;
    // As with the enemy rows, the template is a child of the list panel and not of the "Rows"
    // container, so the container holds nothing but the rows made from it.
    RectTransform* row = ui::place("ObjectiveRow", objectives, Vector2(0.5f, 1), Vector2(0, -30), Vector2(660, 40));
    auto* rowView = row->gameObject()->addComponent<game::MissionDetailsObjective>();
    rowView->objectiveName = ui::label(ui::stretch("Name", row), "", 24, TextAnchor::MiddleLeft, false);
    row->gameObject()->setActive(false);
    popup->objectiveTemplate = row->gameObject();

    RectTransform* zombies = listPage(window, "ZombiesPanel");
    popup->zombiesPanel = zombies->gameObject();
    popup->zombiesContainer = ui::stretch("Rows", zombies, 12);
    // The larger form of the enemy row: a portrait of 66 with a name in size 18, where the planet
    // popup uses 54 and no name.
    popup->zombiePreviewTemplate = enemyRowTemplate(zombies, Vector2(72, -50), Vector2(124, 96), 66, 18);
    popup->zombieTextures = textures;
    // Creates the models and their camera far below the menu and connects them to the picture made
    // at the top. A null portrait list gives an empty stage, not a failure.
    popup->zombiePreviews = enemyStage(textures, stageView);

    RectTransform* rewards = ui::place("Rewards", window, Vector2(0, 0), Vector2(130, 62), Vector2(180, 60));
    popup->rewardsContainer = rewards;
    // The reward template has the same place and size as the rewards container but hangs on the
    // window, so it stays out of the container's children.
    RectTransform* reward = ui::place("HunterPoints", window, Vector2(0, 0), Vector2(130, 62), Vector2(180, 60));
    sprite(ui::place("Icon", reward, Vector2(0, 0.5f), Vector2(30, 0), Vector2(48, 48)), "Skull", Color::white());
    auto* rewardView = reward->gameObject()->addComponent<game::MissionDetailsPopupRewardIcon>();
    rewardView->countText = ui::label(ui::place("Count", reward, Vector2(0, 0.5f), Vector2(110, 0), Vector2(110, 48)), "",
                                      28, TextAnchor::MiddleLeft, false, kStarOn);
    reward->gameObject()->setActive(false);
    popup->rewardIconTemplate = reward->gameObject();

    Button* play = ui::button(ui::place("PlayButton", window, Vector2(0.5f, 0), Vector2(0, 62), Vector2(260, 80)), "PLAY",
                              true, ui::kAccent);
    play->onClick.addListener(popup, &game::MissionDetailsPopup::ButtonPlayPressed);
    popup->startMissionButton = play;
    // The two paging arrows lie on the window's side edges, level with the lists. The popup holds
    // both objects and can hide an arrow that has nowhere to go.
    Button* next = ui::button(ui::place("NextButton", window, Vector2(1, 0.5f), Vector2(-30, -20), Vector2(44, 90)), ">",
                              false, ui::kButton);
    next->onClick.addListener(popup, &game::MissionDetailsPopup::OnNextObjectivesPressed);
    popup->nextObjectivesButton = next->gameObject();
    Button* prev = ui::button(ui::place("PrevButton", window, Vector2(0, 0.5f), Vector2(30, -20), Vector2(44, 90)), "<",
                              false, ui::kButton);
    prev->onClick.addListener(popup, &game::MissionDetailsPopup::OnPrevObjectivesPressed);
    popup->prevObjectivesButton = prev->gameObject();
    Button* close = ui::button(ui::place("CloseButton", window, Vector2(1, 1), Vector2(-34, -34), Vector2(52, 52)), "X",
                               false, ui::kButton);
    close->onClick.addListener(popup, &game::MissionDetailsPopup::ButtonClosePopupPressed);
    root->gameObject()->setActive(false);
    return popup;
}

// Builds the template for one tile of the city map. The order of creation gives the depth:
// decorations behind the tile picture, effects in front of it. The view component also holds an
// inactive template for a single decoration and one for a single effect, along with the materials
// for the glowing and inactive states.
GameObject* cityTileTemplate(Transform* parent) {
    RectTransform* rect = ui::place("CityTile", parent, Vector2(0.5f, 0.5f), Vector2(), Vector2(220, 128));
    auto* view = rect->gameObject()->addComponent<game::CityTileView>();
    RectTransform* decorations = ui::stretch("Decorations", rect);
    view->decorations = decorations;
    Image* image = sprite(ui::place("Image", rect, Vector2(0.5f, 0.5f), Vector2(), Vector2(220, 128)), "CityTile_Park",
                          Color::white(), true);
    view->image = image;
    // The button goes on the picture, the only part of the tile that accepts touches, and not on
    // the tile's root. Effects drawn over the picture let presses through to it.
    auto* button = image->gameObject()->addComponent<Button>();
    button->setTargetGraphic(image);
    view->button = button;
    view->effects = ui::stretch("Effects", rect);
    view->glowRebuildMaterial = game::MapMaterials::colored();
    view->glowDestroyedMaterial = game::MapMaterials::colored();
    view->inactiveMaterial = game::MapMaterials::grayedOut();

    RectTransform* decoration = ui::place("Decoration", rect, Vector2(0.5f, 0.5f), Vector2(), Vector2(26, 26));
    decoration->gameObject()->addComponent<game::CityTileDecorationView>()->image =
        sprite(ui::stretch("Image", decoration), "CityDecoration_Tree", Color::white());
    decoration->gameObject()->setActive(false);
    view->decorationTemplate = decoration->gameObject();
    RectTransform* effect = ui::place("Effect", rect, Vector2(0.5f, 0.5f), Vector2(), Vector2(34, 34));
    effect->gameObject()->addComponent<game::CityTileEffectView>()->image =
        sprite(ui::stretch("Image", effect), "TileFlame", Color(1, 1, 1, 0.85f));
    effect->gameObject()->setActive(false);
    view->effectTemplate = effect->gameObject();
    rect->gameObject()->setActive(false);
    return rect->gameObject();
}

game::CityMapPanel* cityPage(RectTransform* page, Transform* dialogs, game::ZombieTextures* textures) {
    // Off before the panel component is added, so its fields are filled while the page is
    // inactive. The page also stays off, which makes the galaxy map the first of the two to be
    // seen; the map switch relies on that starting state.
    page->gameObject()->setActive(false);
    RectTransform* zoomRoot = ui::place("CityMapZoom", page, Vector2(0.5f, 0.5f), Vector2(0, -40), Vector2(900, 480));
    auto* zoom = zoomRoot->gameObject()->addComponent<game::CityMapZoom>();
    zoom->zoomTransform = zoomRoot;
    // The menu's layout is 16:9, where the map takes the smaller of its two scales.
    zoom->maxZoom = Vector3(1.0f, 1.0f, 1);
    zoom->minZoom = Vector3(0.85f, 0.85f, 1);
    Image* background = sprite(ui::place("Background", zoomRoot, Vector2(0.5f, 0.5f), Vector2(), Vector2(760, 460)),
                               "CityBackground_3x3", Color::white());
    // Created after the background so that the tiles placed in it are drawn on top. Both are
    // children of the zoomed object and scale together.
    RectTransform* container = ui::stretch("MapContainer", zoomRoot);
    RectTransform* templates = ui::stretch("Templates", page);
    // Anything under this holder is hidden by it, whatever its own active flag says.
    templates->gameObject()->setActive(false);

    auto* panel = page->gameObject()->addComponent<game::CityMapPanel>();
    panel->cityMapSettings = Resources::load<game::CityTileTypeSettings>(game::CityTileTypeSettings::kResourcePath);
    panel->cityTileViewTemplate = cityTileTemplate(templates);
    panel->chapterText = ui::label(ui::place("ChapterHeader", page, Vector2(0.5f, 1), Vector2(0, -170), Vector2(500, 60)), "",
                                   44, TextAnchor::MiddleCenter, false, ui::kText);
    panel->mapContainer = container;
    panel->background = background;
    panel->cityMapZoom = zoom;
    // The next and previous buttons share one rectangle, so the panel has to show only one at a
    // time: the way to the next zone, or the way back to the current one.
    Button* next = ui::button(ui::place("NextChapterButton", page, Vector2(1, 0), Vector2(-150, 70), Vector2(240, 64)),
                              "NEXT_ZONE", true, ui::kButton);
    next->onClick.addListener(panel, &game::CityMapPanel::OnShowNextMap);
    panel->nextChapterButton = next->gameObject();
    Button* prev = ui::button(ui::place("PrevChapterButton", page, Vector2(1, 0), Vector2(-150, 70), Vector2(240, 64)),
                              "CURRENT_ZONE", true, ui::kButton);
    prev->onClick.addListener(panel, &game::CityMapPanel::OnShowCurrentMap);
    panel->prevChapterButton = prev->gameObject();
    // Created last on the page, so the fade covers the map and the chapter buttons but not the
    // mission popup, which belongs to the dialogs. It starts both transparent and inactive, so it
    // takes no touches until it is used.
    Image* fade = ui::panel(ui::stretch("Fade", page), Color(0, 0, 0, 0));
    fade->gameObject()->setActive(false);
    panel->fade = fade;
    panel->missionDetailsPopup = missionPopup(dialogs, textures);
    return panel;
}

// ---------------------------------------------------------------------------------------------
// The star ladder

void starReward(Transform* home, game::ChestOpeningPanelHandler* chestOpening) {
    // Builds the star reward widget in the lower left corner of the home screen: chest pictures,
    // star counter, coin and card amounts, and a claim badge. The whole panel is one button that
    // leads to ClaimButtonClicked. The opening panel passed in is stored in the widget so that a
    // claim can use it.
    RectTransform* rect = ui::place("ChapterChestReward", home, Vector2(0, 0), Vector2(170, 150), Vector2(280, 200));
    ui::panel(rect, Color(0.12f, 0.13f, 0.16f, 0.92f));
    auto* widget = rect->gameObject()->addComponent<game::ChapterChestRewardUIHandler>();
    widget->ChestOpeningPanelHandler = chestOpening;
    ui::label(ui::place("Title", rect, Vector2(0.5f, 1), Vector2(0, -20), Vector2(260, 30)), "STAR_REWARD", 22,
              TextAnchor::MiddleCenter, true, ui::kAccent);
    RectTransform* chests = ui::place("ChestsPreviews", rect, Vector2(0, 0.5f), Vector2(70, 0), Vector2(110, 90));
    // The pictures are named after their chest ids and added in this order, lowest tier first. All
    // four fill the same spot and are left active, so the widget has to pick the one to show.
    for (const char* chest : {"COMMON_CHEST", "RARE_CHEST", "EPIC_CHEST", "GALACTIC_CHEST"}) {
        const std::string name = chest;
        // The tint follows from the name: "EPIC_CHEST" fails the first test and matches the
        // second, so it becomes purple, while "COMMON_CHEST" matches none and gets the bronze
        // colour at the end.
        const Color tint = name.find("GALACTIC") != std::string::npos ? Color(1.0f, 0.78f, 0.25f, 1)
                           : name.find("EPIC") != std::string::npos   ? Color(0.75f, 0.55f, 0.95f, 1)
                           : name.find("RARE") != std::string::npos   ? Color(0.55f, 0.75f, 0.95f, 1)
                                                                      : Color(0.75f, 0.55f, 0.35f, 1);
        Image* picture = sprite(ui::stretch(name, chests), "Chest", tint);
        widget->ChestsPreviews.emplace_back(picture->gameObject());
    }
    RectTransform* counter = ui::place("StarsCounter", rect, Vector2(1, 0.5f), Vector2(-75, 18), Vector2(140, 40));
    sprite(ui::place("Star", counter, Vector2(0, 0.5f), Vector2(14, 0), Vector2(30, 30)), "Star", kStarOn);
    widget->StarsAmountText = ui::label(ui::place("StarsAmount", counter, Vector2(0, 0.5f), Vector2(85, 0), Vector2(110, 40)),
                                        "", 28, TextAnchor::MiddleCenter, false);
    widget->StarsMissingText = ui::label(ui::place("StarsMissing", rect, Vector2(1, 0.5f), Vector2(-75, -16), Vector2(140, 28)),
                                         "", 18, TextAnchor::MiddleCenter, false, kDimText);
    RectTransform* amounts = ui::place("Amounts", rect, Vector2(0.5f, 0), Vector2(0, 24), Vector2(260, 32));
    sprite(ui::place("CoinIcon", amounts, Vector2(0, 0.5f), Vector2(30, 0), Vector2(26, 26)), "Coin", Color::white());
    widget->CoinsAmountText = ui::label(ui::place("Coins", amounts, Vector2(0, 0.5f), Vector2(85, 0), Vector2(80, 30)), "", 22,
                                        TextAnchor::MiddleLeft, false);
    sprite(ui::place("CardIcon", amounts, Vector2(0.5f, 0.5f), Vector2(20, 0), Vector2(26, 26)), "Card", Color::white());
    widget->CardsAmountText = ui::label(ui::place("Cards", amounts, Vector2(0.5f, 0.5f), Vector2(75, 0), Vector2(80, 30)), "",
                                        22, TextAnchor::MiddleLeft, false);
    // The badge has the same centre as the star counter and is created after it, so once shown it
    // covers the count. It takes no touches, which lets a tap on it reach the button of the panel
    // behind.
    RectTransform* badge = ui::place("ClaimNotification", rect, Vector2(1, 0.5f), Vector2(-75, 18), Vector2(130, 44));
    ui::panel(badge, ui::kAccent)->raycastTarget = false;
    ui::label(ui::stretch("Label", badge), "CLAIM", 26, TextAnchor::MiddleCenter, true);
    badge->gameObject()->setActive(false);
    widget->ClaimNotification = badge->gameObject();
    auto* button = rect->gameObject()->addComponent<Button>();
    // Picks up the Image that ui::panel put on this rectangle at the top, so that call has to stay
    // ahead of this one.
    button->setTargetGraphic(rect->gameObject()->getComponent<Image>());
    button->onClick.addListener(widget, &game::ChapterChestRewardUIHandler::ClaimButtonClicked);

    // The stars flying into the chest after a mission.
    RectTransform* anim = ui::place("StarsAnimation", rect, Vector2(0, 0.5f), Vector2(70, 0), Vector2(10, 10));
    auto* stars = anim->gameObject()->addComponent<game::ChapterChestStarsAnimation>();
    for (int i = 0; i < 3; ++i) {
        // The three pivots share one point and each star sits 120 above its pivot, so turning a
        // pivot swings its star along a circle of that radius. Pivots and icons are added in step,
        // and the same index in both lists means the same star.
        RectTransform* pivot = ui::place("StarPivot " + std::to_string(i + 1), anim, Vector2(0.5f, 0.5f), Vector2(), Vector2(10, 10));
        Image* icon = sprite(ui::place("Star", pivot, Vector2(0.5f, 0.5f), Vector2(0, 120), Vector2(44, 44)), "Star", kStarOn);
        stars->StarsParents.emplace_back(pivot);
        stars->StarsIcons.emplace_back(icon->transform());
    }
    // Despite the field names, Chest3D receives the container of the flat chest pictures, and
    // StarsAmountText receives the whole counter with its star icon, not just the number.
    stars->Chest3D = chests;
    stars->StarsAmountText = counter;
    anim->gameObject()->setActive(false);
    widget->ChapterChestStarsAnimation = stars;
    widget->ChestStarsGainedSound = game::SoundIds::SOUND_GALAXYMAP_CHEST_STARS;
}

} // namespace

// Builds both maps, the switch between them and the star reward widget, and ties the home screen's
// play button to the galaxy map. Only the galaxy panel is returned; the city panel lives on in its
// page. The game data should be set up beforehand, because the chapter count for the dots is read
// here once.
game::GalaxyMapPanel* buildCampaignScreens(Transform* campaignPanel, Transform* homePanel, Transform* dialogs,
                                           game::ChestOpeningPanelHandler* chestOpening) {
    RectTransform* galaxyRoot = ui::stretch("GalaxyMap", campaignPanel);
    RectTransform* cityRoot = ui::stretch("CityMap", campaignPanel);
    auto* portraits = Resources::load<game::ZombieTextures>(game::ZombieTextures::kResourcePath);
    // A missing list is reported but does not stop the build: the maps and popups are still
    // created, and enemyStage checks the pointer before it uses it.
    if (!portraits) Debug::logError(std::string("Enemy portrait list missing: ") + game::ZombieTextures::kResourcePath);
    portraitStudio(portraits);
    game::GalaxyMapPanel* galaxy = galaxyPage(galaxyRoot, dialogs, portraits);
    cityPage(cityRoot, dialogs, portraits);
    if (galaxy->NavigationDots) {
        // The dots need the number of chapters, so Initialize has to come before they are laid
        // out. Without game data or a campaign it is skipped, and layOutDots works with whatever
        // dots there are, possibly none.
        if (game::GameData* gd = game::GameData::Instance())
            if (game::GalaxyCampaign* campaign = gd->getCampaign())
                galaxy->NavigationDots->Initialize(campaign->GetDefinedChaptersAmount());
        layOutDots(galaxy->NavigationDots.get());
    }

    // The two screens share the panel; a switch in the corner flips between them and each keeps
    // its own state.
    Text* switchLabel = nullptr;
    Button* pageSwitch = ui::button(ui::place("MapSwitchButton", campaignPanel, Vector2(1, 1), Vector2(-150, -170),
                                              Vector2(220, 60)),
                                    "CITY_MAP", true, ui::kButton, &switchLabel);
    // The listeners below outlive this function, so they hold Refs that are tested at each press
    // and not raw pointers.
    Ref<GameObject> galaxyObject(galaxyRoot->gameObject());
    Ref<GameObject> cityObject(cityRoot->gameObject());
    Ref<Text> label(switchLabel);
    pageSwitch->onClick.addListener([galaxyObject, cityObject, label] {
        if (!galaxyObject || !cityObject) return;
        // The galaxy page's own active flag decides the direction. If it is on, toCity is true:
        // the galaxy goes off, the city goes on and the label becomes "GALACTIC_MAP" in spirit,
        // that is the text of GALAXY_MAP. The label thus names the page the next press will open,
        // which is why it starts as CITY_MAP.
        const bool toCity = galaxyObject->activeSelf();
        galaxyObject->setActive(!toCity);
        cityObject->setActive(toCity);
        if (label) label->setText(game::Localizer::text(toCity ? "GALAXY_MAP" : "CITY_MAP"));
    });

    starReward(homePanel, chestOpening);

    // Play on the home screen opens the galaxy map on the player's current chapter.
    if (Transform* playRect = homePanel->find("PlayButton"))
        if (auto* play = playRect->gameObject()->getComponent<Button>()) {
            // Reached only if the home panel already has a child named "PlayButton" with a Button
            // on it, so the home screen must be built before this function runs. Otherwise the
            // galaxy map is still available, but play does not lead to it.
            Ref<game::GalaxyMapPanel> map(galaxy);
            play->onClick.addListener([map, galaxyObject, cityObject, label] {
                if (game::Deeplink* deeplink = game::Deeplink::Instance()) deeplink->execute("menucampaign", false);
                // The player may have left the panel on the city map, so the galaxy is switched
                // on, the city off and the label reset to match. Leaving out the label would make
                // it name the page already on view. The chapter is chosen last, when the galaxy
                // page is active.
                if (galaxyObject) galaxyObject->setActive(true);
                if (cityObject) cityObject->setActive(false);
                if (label) label->setText(game::Localizer::text("CITY_MAP"));
                if (map) map->ShowCurrentMissionChapter();
            });
        }
    return galaxy;
}

} // namespace hm::content
