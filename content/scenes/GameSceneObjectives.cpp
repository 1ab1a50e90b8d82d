/*
 * Builds what points the player to the objectives: the tracker list, a top counter, a completion
 * banner, the helicopter panel, and the arrows and footprints in the world. The helpers create the
 * objects, add the game components and hand those components pointers to the pictures and texts
 * they drive. buildObjectivePanels runs the helpers under one layer stretched over the canvas and,
 * at the end, gives the mission controller the panels it shares. The counter, the banner and the
 * moving part of the helicopter panel are left switched off. Object names matter here, since the
 * tutorial builder finds the tracker by its path.
 */
#include <string>

#include "content/scenes/GameSceneParts.h"
#include "content/scenes/SceneUi.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/LocalizeThis.h"
#include "game/menus/widgets/Typewriter.h"
#include "game/objectives/HeliObjectivePanelHandler.h"
#include "game/objectives/MissionController.h"
#include "game/objectives/StarConditionHandler.h"
#include "game/presentation/IndicatePosition.h"
#include "game/presentation/ObjectiveDisplay.h"
#include "game/presentation/ObjectivePopup.h"
#include "game/presentation/ObjectivesTracker.h"
#include "game/presentation/PathToObjectiveIndicatorHandler.h"
#include "game/presentation/PathToObjectivesArrowsHandler.h"

namespace hm::content::game_scene {

namespace {

// Shared by the tracker's root, its rows and the progress strip. The label and caption sizes are
// separate fixed numbers, so a new width means adjusting those by hand.
constexpr float kTrackerWidth = 330.0f;
// Sets both the template row's rectangle and the two maximum heights given to its display; they
// have to agree for the row to unfold to its full size.
constexpr float kRowHeight = 46.0f;

// Square picture hung from the middle of the parent's left edge, so position.x is the distance
// from that edge to the picture's centre. It takes no presses, and active sets whether it shows at
// the start, which lets several pictures share one spot.
Image* icon(Transform* parent, const std::string& name, const char* sprite, Vector2 position, float size, Color color,
            bool active) {
    Image* image = ui::panel(ui::place(name, parent, Vector2(0, 0.5f), position, Vector2(size, size)), color);
    image->setSprite(SpriteAtlas::get(sprite));
    image->raycastTarget = false;
    image->gameObject()->setActive(active);
    return image;
}

// A row of the list, as wide as the tracker: its first child holds everything it shows, so the
// row folds by shrinking both.
RectTransform* row(Transform* tracker, const std::string& name, float height) {
    // The position is that of the centre, hence the halves: a row 46 high sits at (165, -23) and
    // covers 0 to 330 across and 0 to 46 down from the tracker's top left corner.
    RectTransform* rect = ui::place(name, tracker, Vector2(0, 1), Vector2(kTrackerWidth / 2, -height / 2),
                                    Vector2(kTrackerWidth, height));
    // Clips whatever sticks out of the row, so that the content doesn't spill over its neighbours
    // while the height shrinks.
    rect->gameObject()->addComponent<RectMask2D>();
    // Callers get the content, not the row, and go through parent() when a component belongs on
    // the row itself.
    return ui::stretch("Content", rect);
}

// The template of a row that serves both an objective and a star condition: the objective's colour
// mark, check mark and progress strip, and the star's empty, filling and earned pictures around
// one typed label.
GameObject* rowTemplate(Transform* tracker) {
    RectTransform* content = row(tracker, "ObjectiveRow", kRowHeight);
    GameObject* go = content->parent()->gameObject();
    ui::panel(content, Color(0.07f, 0.08f, 0.1f, 0.88f))->raycastTarget = false;
    // Lets presses through for the whole row at once, whichever of its pictures are switched on.
    go->addComponent<CanvasGroup>()->blocksRaycasts = false;
    auto* display = go->addComponent<game::ObjectiveDisplay>();
    auto* star = go->addComponent<game::StarConditionHandler>();
    display->_maxHeight = kRowHeight;
    display->_maxHeightChild = kRowHeight;

    // The mark, the check and the three stars share the centre x = 20. The widest are 28, so they
    // end at 34 and stay clear of the label, which starts at 42. Of these, the colour mark alone
    // starts switched on.
    display->ObjectiveColor = icon(content, "ColorMark", "Dot", Vector2(20, 0), 18, Color::white(), true);
    display->Checkmark = icon(content, "Check", "Checkmark", Vector2(20, 0), 24, Color::white(), false);
    star->starIconBg = icon(content, "StarEmpty", "StarEmpty", Vector2(20, 0), 28, Color(0.35f, 0.36f, 0.4f, 1), false);
    // Created after the empty star and so drawn over it; the vertical fill shows none of the star
    // at 0 and the whole of it at 1.
    Image* fill = icon(content, "StarFill", "Star", Vector2(20, 0), 28, Color(0.95f, 0.75f, 0.2f, 0.6f), false);
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Vertical);
    fill->setFillAmount(0.0f);
    star->starProgressFill = fill;
    star->starIcon = icon(content, "Star", "Star", Vector2(20, 0), 28, Color(1.0f, 0.8f, 0.2f, 1), false);
    // The star handler shares the objective's mark, because the dot occupies the same place as the
    // star.
    star->colorDot = display->ObjectiveColor;

    // Centre 180 and width 276 make the label run from 42 to 318, which leaves 12 units free at
    // the row's right end.
    RectTransform* labelRect = ui::place("Label", content, Vector2(0, 0.5f), Vector2(42 + 138, 1), Vector2(276, 40));
    Text* label = ui::label(labelRect, "", 21, TextAnchor::MiddleLeft, false);
    // One text serves both roles: the star handler holds it directly, while the objective display
    // reaches it through the typewriter. Replacing the label means changing both links.
    star->description = label;
    auto* typewriter = go->addComponent<game::Typewriter>();
    typewriter->targetText = label;
    display->ObjectiveNameTypeWriter = typewriter;

    // The progress strip along the row's lower edge.
    RectTransform* strip = ui::place("Progress", content, Vector2(0.5f, 0), Vector2(0, 3), Vector2(kTrackerWidth - 8, 4));
    // The strip's centre is 3 above the lower edge and it is 4 high, so it covers heights 1 to 5;
    // its width of 322 leaves 4 units on either side. Progress changes the fill amount, not the
    // rectangle.
    Image* progress = ui::panel(strip, ui::kAccent);
    progress->setType(Image::Type::Filled);
    progress->setFillMethod(Image::FillMethod::Horizontal);
    progress->raycastTarget = false;
    display->ObjectiveProgress = progress;

    // A golden glow over the row when its objective is done.
    Image* glow = ui::panel(ui::stretch("CompleteEffect", content), Color(1.0f, 0.78f, 0.2f, 0.22f));
    // As the content's last child the glow is drawn over the label and the pictures; its low alpha
    // keeps them readable.
    glow->raycastTarget = false;
    glow->gameObject()->setActive(false);
    display->ObjectiveCompleteEffect = glow->gameObject();
    return go;
}

// A header row: a caption in the accent colour on a darker strip.
RectTransform* header(Transform* tracker, const std::string& name, const char* captionId) {
    RectTransform* content = row(tracker, name, 32);
    ui::panel(content, Color(0.04f, 0.05f, 0.06f, 0.92f))->raycastTarget = false;
    // Centred at 152 and 280 wide, the caption ends at 292, exactly where the fold arrow's press
    // area begins in the mandatory header (330 - 20 - 18).
    ui::label(ui::place("Caption", content, Vector2(0, 0.5f), Vector2(12 + 140, 0), Vector2(280, 30)), captionId, 19,
              TextAnchor::MiddleLeft, true, ui::kAccent);
    return content;
}

// The layout stacks the children in the order they are created here: the mandatory header, the
// optional header, the star header and then the row template. Moving one of these calls moves its
// place in the list.
game::ObjectivesTracker* objectivesTracker(Transform* hud) {
    RectTransform* root = ui::place("ObjectivesTracker", hud, Vector2(0, 1), Vector2(16, -16), Vector2(kTrackerWidth, 300));
    // With the pivot in the top left corner, the position means that corner: 16 in from the left
    // and 16 down from the top. It is therefore set again after the pivot, and a change of height
    // then leaves the top edge in place.
    root->setPivot(Vector2(0, 1));
    root->setAnchoredPosition(Vector2(16, -16));
    auto* layout = root->gameObject()->addComponent<VerticalLayoutGroup>();
    layout->spacing = 4;
    // The layout just positions the children and leaves their sizes alone; if it controlled the
    // height, it would override the heights by which the rows fold.
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    layout->childControlWidth = false;
    layout->childForceExpandWidth = false;
    auto* tracker = root->gameObject()->addComponent<game::ObjectivesTracker>();

    RectTransform* mandatory = header(root, "MandatoryObjectivesHeader", "TRACKER_OBJECTIVES");
    // The display goes on the header's row object, not on its content, as in the row template. The
    // star header further down is handed over as a plain object instead.
    tracker->MandatoryObjectivesHeader = mandatory->parent()->gameObject()->addComponent<game::ObjectiveDisplay>();
    // The fold arrow at the header's right end; it points up while the list is open.
    RectTransform* arrow = ui::place("HideArrow", mandatory, Vector2(1, 0.5f), Vector2(-20, 0), Vector2(36, 30));
    // An almost invisible image gives the button a press area of 36 by 30, larger than the 18 by
    // 14 picture inside it.
    Image* arrowHit = ui::panel(arrow, Color(0, 0, 0, 0.01f));
    auto* arrowButton = arrow->gameObject()->addComponent<Button>();
    arrowButton->setTargetGraphic(arrowHit);
    arrowButton->onClick.addListener(tracker, &game::ObjectivesTracker::ToggleHidingObjectives);
    Image* arrowPicture = ui::panel(ui::place("Picture", arrow, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(18, 14)),
                                    ui::kText);
    arrowPicture->setSprite(SpriteAtlas::get("ObjectiveArrow"));
    arrowPicture->raycastTarget = false;
    // The picture points down; the arrow turns it up while the list is open.
    arrowPicture->transform()->setLocalEulerAngles(Vector3(0, 0, 180));
    // The two half turns add up to 360 degrees, so the sprite shows as drawn, tip up. With the
    // arrow at 0, the picture's own 180 remains and the tip points down, so turning this one
    // object is enough to flip it.
    arrow->setLocalEulerAngles(Vector3(0, 0, 180));
    tracker->HideArrow = arrow;

    RectTransform* optional = header(root, "OptionalObjectivesHeader", "TRACKER_OPTIONAL");
    tracker->OptionalObjectivesHeader = optional->parent()->gameObject()->addComponent<game::ObjectiveDisplay>();
    RectTransform* stars = header(root, "StarConditionsHeader", "TRACKER_STARS");
    tracker->StarConditionsHeader = stars->parent()->gameObject();
    tracker->TemplateDisplay = rowTemplate(root);
    return tracker;
}

// The guidance to the active objectives: arrows around the hero, or footprints along the route
// when the remote setting asks for them. Each handler switches itself off when the other is used.
void guidance(GameObject* hero) {
    // Both kinds of guidance are created on each call, as objects outside the canvas because they
    // belong to the world.
    GameObject* arrowsGo = GameObject::create("PathToObjectivesArrows");
    auto* arrows = arrowsGo->addComponent<game::PathToObjectivesArrowsHandler>();
    arrows->playerObject = hero;
    GameObject* arrowGo = GameObject::create("ObjectiveArrow", arrowsGo->transform());
    arrowGo->setTag("Objective Indicator");
    // The component sits on the arrow and the picture is its child, so the arrow can turn toward a
    // target without losing the picture's flat tilt.
    auto* indicate = arrowGo->addComponent<game::IndicatePosition>();
    // The picture lies flat on the ground, its tip along the arrow's forward.
    GameObject* picture = GameObject::create("Picture", arrowGo->transform());
    // A quarter turn about x lays the sprite's up axis along the parent's forward axis; without it
    // the arrow would stand upright.
    picture->transform()->setLocalEulerAngles(Vector3(90, 0, 0));
    picture->transform()->setLocalScale(Vector3(1.3f, 1.3f, 1.3f));
    auto* sprite = picture->addComponent<SpriteRenderer>();
    sprite->setSprite(SpriteAtlas::get("ObjectiveArrow"));
    indicate->arrowImage = sprite;
    arrows->indicatePositionArrow = indicate;

    GameObject* footsGo = GameObject::create("PathToObjectiveFootprints");
    auto* foots = footsGo->addComponent<game::PathToObjectiveIndicatorHandler>();
    foots->playerObject = hero;
    foots->footParticle = Resources::load<GameObject>("Effects/Particles/FootPrint");
}

// The helicopter objectives' panel at the top of the screen: delivered items (bar and count) and
// the time left. Its moving part waits above the screen, switched off, until an objective shows it.
game::HeliObjectivePanelHandler* heliObjectivePanel(Transform* hud) {
    // The root is centred on the screen's top edge and stays active because it carries the
    // handler. Elements is the part that moves and is switched on and off; switching off the root
    // would stop the handler with it.
    RectTransform* root = ui::place("HeliObjectivePanel", hud, Vector2(0.5f, 1), Vector2(0, 0), Vector2(420, 100));
    auto* handler = root->gameObject()->addComponent<game::HeliObjectivePanelHandler>();
    RectTransform* elements = ui::place("Elements", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(420, 100));
    ui::panel(elements, Color(0.07f, 0.08f, 0.1f, 0.9f))->raycastTarget = false;
    icon(elements, "HeliIcon", "Helicopter", Vector2(46, 0), 64, Color::white(), true);

    // Across the 420 units the icon covers 14 to 78, the bar and the count 86 to 306 (centre 196,
    // width 220) and the time 314 to 414. A change to one width has to keep these gaps.
    RectTransform* bar = ui::place("ProgressBar", elements, Vector2(0, 0.5f), Vector2(86 + 110, 18), Vector2(220, 22));
    ui::panel(bar, Color(0, 0, 0, 0.6f))->raycastTarget = false;
    Image* fill = ui::panel(ui::stretch("Fill", bar, 3), Color(1.0f, 0.79f, 0.3f, 1));
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    fill->setFillAmount(0.0f);
    fill->raycastTarget = false;
    Text* count = ui::label(ui::place("Count", elements, Vector2(0, 0.5f), Vector2(86 + 110, -18), Vector2(220, 34)),
                            "0/0", 26, TextAnchor::MiddleCenter, false);
    Text* timeLeft = ui::label(ui::place("TimeLeft", elements, Vector2(1, 0.5f), Vector2(-56, 0), Vector2(100, 50)),
                               "00:00", 30, TextAnchor::MiddleCenter, false, Color(1.0f, 0.85f, 0.4f, 1));

    handler->ElementsWrapperRef = elements->gameObject();
    handler->ProgressImageRef = fill;
    handler->ProgressTextRef = count;
    handler->TimeLeftTextRef = timeLeft;
    auto* tick = root->gameObject()->addComponent<AudioSource>();
    // The tick must not sound when the scene starts, and a spatial blend of 0 makes its volume
    // independent of where the listener is.
    tick->playOnAwake = false;
    tick->setSpatialBlend(0.0f);
    handler->TickSoundAudioSource = tick;
    handler->TickSound = AudioClip::load("Audio/Sounds/SOUND_BUTTONS");
    // The offset is read from the handler, so the starting place matches the hidden position the
    // handler itself works with. This has to come after the component is added.
    elements->setLocalPosition(Vector3(0, handler->HiddenPosition, 0));
    elements->gameObject()->setActive(false);
    return handler;
}

} // namespace

// With missions null the panels and the guidance are still built, and just the links at the end
// are skipped. Call this before buildGameplayTutorial, which looks for
// "ObjectivePanels/ObjectivesTracker" under the same canvas.
void buildObjectivePanels(game::MissionController* missions, Transform* canvas, GameObject* hero) {
    RectTransform* hud = ui::stretch("ObjectivePanels", canvas);
    canvas->gameObject()->setTag("UICanvas");

    objectivesTracker(hud);

    // The top counter panel: the label's parent, scaled in when an objective with a counter runs.
    RectTransform* panel = ui::place("TopObjectiveCounterPanel", hud, Vector2(0.5f, 1), Vector2(0, -140), Vector2(320, 50));
    // Created before the counter text so that it lies behind it. It is an object of its own, so
    // the controller can size it apart from the text.
    RectTransform* background = ui::place("Background", panel, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(80, 50));
    ui::panel(background, Color(0, 0, 0, 0.5f));
    Text* counter = ui::label(ui::stretch("Counter", panel), "", 30, TextAnchor::MiddleCenter, false);
    // Scale 0 is where the scaling in begins; without it the panel would appear at full size the
    // moment it is switched on.
    panel->setLocalScale(Vector3(0, 0, 0));
    panel->gameObject()->setActive(false);

    // The objective-complete banner; it moves onto the canvas when first shown.
    RectTransform* popupRect = ui::place("ObjectivePopupComplete", hud, Vector2(0.5f, 0.5f), Vector2(0, -250), Vector2(560, 96));
    ui::panel(popupRect, Color(0.07f, 0.08f, 0.1f, 0.95f));
    ui::panel(ui::place("Accent", popupRect, Vector2(0.5f, 1), Vector2(0, -2), Vector2(560, 4)), Color(1.0f, 0.78f, 0.2f, 1));
    // Inside the banner's 96 units the title covers 8 to 44 from the top and the name 48 to 88.
    // The title is given as a text id; the name stays empty for the popup to fill.
    Text* head = ui::label(ui::place("Title", popupRect, Vector2(0.5f, 1), Vector2(0, -26), Vector2(520, 36)),
                           "OBJECTIVE_COMPLETE_1", 26, TextAnchor::MiddleCenter, true, Color(1.0f, 0.8f, 0.25f, 1));
    Text* name = ui::label(ui::place("Name", popupRect, Vector2(0.5f, 0), Vector2(0, 28), Vector2(520, 40)), "", 28,
                           TextAnchor::MiddleCenter, false);
    auto* popup = popupRect->gameObject()->addComponent<game::ObjectivePopup>();
    popup->objectiveName = name;
    popup->textHead = head;
    popupRect->gameObject()->setActive(false);

    game::HeliObjectivePanelHandler* heliPanel = heliObjectivePanel(hud);

    guidance(hero);

    if (!missions) return;
    missions->HeliObjectivePanelHandlerRef = heliPanel;
    // The panel itself isn't passed on, so the label has to remain its direct child for the
    // controller to reach it.
    missions->TopObjectiveCounter = counter;
    missions->TopObjectiveCounterBackground = background;
    missions->ObjectivePopupComplete = popupRect->gameObject();
}

} // namespace hm::content::game_scene
