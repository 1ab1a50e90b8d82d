/*
 * Builds interface objects from code in layers. stretch() and place() make bare rects, panel() and
 * label() dress a rect with a graphic, and button(), picture() and text() combine the two steps.
 * The dialogs are put together from these: popup() makes the root and its handler, popupWindow()
 * fills it, and consentPopup() adds the consent switches to a finished popup. Dialogs and fades
 * are left inactive, to be switched on through their handlers. The rest sets up scene basics such
 * as the camera, lights, the event system, coloured primitives and particle effects.
 */
#include "content/scenes/SceneUi.h"

#include <algorithm>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/core/LocalizeThis.h"
#include "game/menus/fades/AdFadeManager.h"
#include "game/menus/fades/FadeManager.h"
#include "game/menus/widgets/DisableableButton.h"
#include "game/menus/widgets/OnOffToggleHandler.h"
#include "game/services/ErrorReporting.h"

namespace hm::content::ui {

// Without a parent the canvas becomes an object of its own at the top of the scene.
Transform* canvas(const std::string& name, int sortingOrder, Transform* parent) {
    GameObject* go = parent ? GameObject::create(name, parent) : GameObject::create(name);
    auto* c = go->addComponent<Canvas>();
    c->setSortingOrder(sortingOrder);
    auto* scaler = go->addComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(1280, 720);
    // Width and height count equally in the scale. On a 2560 x 1440 screen both ratios to the
    // reference are 2, so one layout unit covers two pixels.
    scaler->matchWidthOrHeight = 0.5f;
    go->addComponent<GraphicRaycaster>();
    return go->transform();
}

// The offsets run from the parent's lower left and upper right corners, so the second is negated
// to move inwards. An inset of 10 in a 440 x 56 parent leaves 420 x 36.
RectTransform* stretch(const std::string& name, Transform* parent, float inset) {
    RectTransform* r = RectTransform::create(name, parent);
    r->setAnchors(Vector2(0, 0), Vector2(1, 1));
    r->setOffsetMin(Vector2(inset, inset));
    r->setOffsetMax(Vector2(-inset, -inset));
    return r;
}

// Both anchors are the same point, which makes the size delta the real size. Positions are for the
// rect's centre: anchored at (1, 1), position (-170, -50) and size 300 x 64 put the right edge 20
// units inside the parent and the top edge 18 below its top.
RectTransform* place(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* r = RectTransform::create(name, parent);
    r->setAnchors(anchor, anchor);
    r->setSizeDelta(size);
    r->setAnchoredPosition(position);
    return r;
}

// Leaves raycastTarget as Image sets it; picture() switches it off for images that must not take
// taps.
Image* panel(RectTransform* rect, Color color) {
    auto* image = rect->gameObject()->addComponent<Image>();
    image->setColor(color);
    return image;
}

Text* label(RectTransform* rect, const std::string& textOrId, int fontSize, TextAnchor alignment, bool localise,
            Color color) {
    auto* text = rect->gameObject()->addComponent<Text>();
    text->setText(textOrId);
    text->setFontSize(fontSize);
    text->setAlignment(alignment);
    text->setColor(color);
    // A label must not catch taps, or it would take them from the button it is stretched over.
    text->raycastTarget = false;
    // Added after setText(), so the id is already in the label when the localiser arrives.
    if (localise) rect->gameObject()->addComponent<game::LocalizeThis>();
    return text;
}

Image* picture(Transform* parent, const std::string& name, const std::string& sprite, Vector2 anchor, Vector2 position,
               Vector2 size, Color tint) {
    Image* image = panel(place(name, parent, anchor, position, size), tint);
    image->setSprite(SpriteAtlas::get(sprite));
    image->raycastTarget = false;
    return image;
}

Text* text(Transform* parent, const std::string& name, const std::string& textOrId, bool localise, Vector2 anchor,
           Vector2 position, Vector2 size, int fontSize, TextAnchor alignment, Color color) {
    return label(place(name, parent, anchor, position, size), textOrId, fontSize, alignment, localise, color);
}

// The layout group sets the widths of the parts and packs them without spreading, while their
// heights are left alone. `rect` needs its size before the call, because the parts copy its
// height; a rect from place() has it, but in a stretched one the size delta is not the real
// height.
game::LightweightMaskTimer* maskTimer(RectTransform* rect, const std::string& mask, int fontSize, Color color,
                                      TextAnchor alignment, float partWidth) {
    auto* row = rect->gameObject()->addComponent<HorizontalLayoutGroup>();
    row->childAlignment = alignment;
    row->childControlWidth = true;
    row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    auto* timer = rect->gameObject()->addComponent<game::LightweightMaskTimer>();
    game::TimerTextElements& e = timer->timerTextElements;
    // Runs in step with `names`: entry i of one belongs to entry i of the other, and the loop
    // expects ten in both. The order is also the order of the children, and so of the labels from
    // left to right.
    Ref<Text>* slots[] = {&e.DaysText,    &e.AfterDaysText,    &e.HoursText,        &e.AfterHoursText,
                          &e.MinutesText, &e.AfterMinutesText, &e.SecondsText,      &e.AfterSecondsText,
                          &e.MillisecondsText, &e.AfterMillisecondsText};
    const char* names[] = {"Days",    "AfterDays",    "Hours",   "AfterHours",   "Minutes",
                           "AfterMinutes", "Seconds", "AfterSeconds", "Hundredths", "AfterHundredths"};
    for (int i = 0; i < 10; ++i) {
        RectTransform* part = RectTransform::create(names[i], rect);
        part->setSizeDelta(Vector2(partWidth, rect->sizeDelta().y));
        *slots[i] = label(part, "", fontSize, TextAnchor::MiddleCenter, false, color);
    }
    // The mask is set once the ten labels are in their slots.
    timer->timerMask = mask;
    return timer;
}

// The background image is added first because the button needs it as its target graphic. The label
// is a child over the whole rect; its pointer is the only handle to the text, so callers that
// change the caption later pass `labelOut`.
Button* button(RectTransform* rect, const std::string& textOrId, bool localise, Color color, Text** labelOut) {
    Image* background = panel(rect, color);
    auto* b = rect->gameObject()->addComponent<Button>();
    b->setTargetGraphic(background);
    Text* text = label(stretch("Label", rect), textOrId, 26, TextAnchor::MiddleCenter, localise);
    if (labelOut) *labelOut = text;
    return b;
}

// Makes only the camera and the light; a scene that takes input also calls eventSystem().
void cameraAndLight(const std::string& prefix, Color background) {
    GameObject* cam = GameObject::create(prefix + "Camera");
    cam->setTag("MainCamera");
    auto* camera = cam->addComponent<Camera>();
    cam->addComponent<AudioListener>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    cam->transform()->setPosition({-10, 12, -10});
    // After setPosition(), since the direction to the origin depends on where the camera stands.
    cam->transform()->lookAt({0, 0, 0});
    GameObject* sun = GameObject::create(prefix + "Light");
    sun->addComponent<Light>();
    sun->transform()->setRotation(Quaternion::euler(50, -30, 0));
}

Light* pointLight(Transform* parent, const std::string& name, Vector3 localPosition, Color color, float range,
                  float intensity) {
    auto* light = GameObject::create(name, parent)->addComponent<Light>();
    light->type = LightType::Point;
    light->color = color;
    light->range = range;
    light->intensity = intensity;
    // Relative to the parent, so the light keeps its place when the parent moves.
    light->transform()->setLocalPosition(localPosition);
    return light;
}

// Does not look for an existing event system: a second call would make a second one, so call it
// once per scene.
void eventSystem() { GameObject::create("EventSystem")->addComponent<EventSystem>(); }

// The handler comes back on an inactive object, as popupWindow() closes it last.
game::PopupHandler* popup(Transform* canvasRoot, const std::string& name) {
    RectTransform* root = stretch(name, canvasRoot);
    auto* handler = root->gameObject()->addComponent<game::PopupHandler>();
    popupWindow(handler);
    return handler;
}

void popupWindow(game::PopupHandler* handler) {
    // The handler has to sit on an object with a RectTransform, as stretch() makes; the cast
    // result is used untested.
    auto* root = dynamic_cast<RectTransform*>(handler->transform());
    // The backdrop is on the root itself, so it lies behind the window and covers the screen
    // around it.
    Image* backdrop = panel(root, kBackdrop);
    handler->BackgroundImage = backdrop;

    RectTransform* window = place("Window", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(760, 420));
    panel(window, kPanel);
    // The callers hand over texts already localised: the labels do not localise themselves.
    handler->HeaderText = label(place("Header", window, Vector2(0.5f, 1), Vector2(0, -40), Vector2(700, 50)), "", 34,
                                TextAnchor::MiddleCenter, false, kAccent);
    handler->PopupText = label(place("Text", window, Vector2(0.5f, 0.5f), Vector2(0, 20), Vector2(680, 220)), "", 24,
                               TextAnchor::MiddleCenter, false);

    Text* okLabel = nullptr;
    Text* backLabel = nullptr;
    Text* additionalLabel = nullptr;
    // The three buttons stand at x = 220, 0 and -220 and are 200 wide, which leaves gaps of 20;
    // the row runs from -320 to 320 inside a window 760 wide. A wider button needs new positions.
    handler->OkButton = button(place("OkButton", window, Vector2(0.5f, 0), Vector2(220, 55), Vector2(200, 64)), "", false,
                               kAccent, &okLabel);
    handler->BackButton = button(place("BackButton", window, Vector2(0.5f, 0), Vector2(0, 55), Vector2(200, 64)), "",
                                 false, kButton, &backLabel);
    handler->AdditionalButton = button(
        place("AdditionalButton", window, Vector2(0.5f, 0), Vector2(-220, 55), Vector2(200, 64)), "", false, kButton,
        &additionalLabel);
    handler->AdditionalButton->gameObject()->addComponent<game::DisableableButton>();
    // The handler gets the labels apart from the buttons, so it can set captions; they are empty
    // until then.
    handler->OkButtonText = okLabel;
    handler->BackButtonText = backLabel;
    handler->AdditionalButtonText = additionalLabel;
    handler->OkButton->onClick.addListener(handler, &game::PopupHandler::OnOkClick);
    handler->BackButton->onClick.addListener(handler, &game::PopupHandler::OnBackClick);
    handler->AdditionalButton->onClick.addListener(handler, &game::PopupHandler::OnAdditionalClick);

    Button* close = button(place("CloseButton", window, Vector2(1, 1), Vector2(-30, -30), Vector2(44, 44)), "X", false,
                           kButton);
    close->onClick.addListener(handler, &game::PopupHandler::ClosePopup);
    handler->CloseButton = close->gameObject();

    // The text entry of the prompts that ask for one (the player name); hidden otherwise.
    RectTransform* field = place("InputField", window, Vector2(0.5f, 0.5f), Vector2(0, -80), Vector2(440, 56));
    panel(field, Color(0.95f, 0.95f, 0.92f, 1));
    // The typed text and the placeholder share one area, inset by 10 from the field, so they would
    // overlap if both were shown.
    Text* typed = label(stretch("Text", field, 10), "", 28, TextAnchor::MiddleCenter, false, Color(0.1f, 0.1f, 0.12f, 1));
    Text* hint = label(stretch("Placeholder", field, 10), "", 28, TextAnchor::MiddleCenter, false,
                       Color(0.45f, 0.45f, 0.48f, 1));
    auto* input = field->gameObject()->addComponent<InputField>();
    input->setTextComponent(typed);
    input->setPlaceholder(hint);
    // The lambda keeps a Ref rather than the raw pointer, so a change that arrives after the
    // dialog is destroyed is dropped. The new text is not passed on: UpdateField() takes no
    // argument.
    Ref<game::PopupHandler> handlerRef(handler);
    input->onValueChanged.addListener([handlerRef](std::string) {
        if (handlerRef) handlerRef->UpdateField();
    });
    handler->mainInputField = input;
    handler->mainInputFieldPlaceholder = hint;
    // Plain messages show no field; a prompt that needs one has to switch it on.
    field->gameObject()->setActive(false);

    root->gameObject()->addComponent<game::ErrorReporting>();
    // Closed only after the parts are in place. Whatever a caller adds afterwards, as
    // consentPopup() does, is added to a closed dialog.
    root->gameObject()->setActive(false);
}

namespace {

// One consent switch: a button that flips an on/off pair and tells the popup, and beside it the
// link to the privacy page of whoever the consent is for.
game::OnOffToggleHandler* consentSwitch(RectTransform* rect, const std::string& captionId, game::PopupHandlerGDPR* gdpr,
                                        void (game::PopupHandlerGDPR::*update)(), const std::string& linkName,
                                        void (game::PopupHandlerGDPR::*openLink)()) {
    // The offsets fit a row 640 wide: the caption covers 0 to 300, the link 320 to 490 and the
    // switch 510 to 630. A narrower row would push the link over the caption, as the link and
    // switch hang from the right edge.
    label(place("Caption", rect, Vector2(0, 0.5f), Vector2(150, 0), Vector2(300, 50)), captionId, 24,
          TextAnchor::MiddleLeft, true);
    Button* link = button(place(linkName, rect, Vector2(1, 0.5f), Vector2(-235, 0), Vector2(170, 44)), "GDPR_PRIVACY_LINK",
                          true, kButton);
    link->onClick.addListener(gdpr, openLink);
    RectTransform* switchRect = place("Switch", rect, Vector2(1, 0.5f), Vector2(-70, 0), Vector2(120, 50));
    Button* b = button(switchRect, "", false, kButton);
    auto* toggle = switchRect->gameObject()->addComponent<game::OnOffToggleHandler>();
    // Within the switch of 120 the "On" mark covers 65 to 115 and the "Off" mark 5 to 55, so they
    // sit at opposite ends without touching.
    RectTransform* on = place("On", switchRect, Vector2(1, 0.5f), Vector2(-30, 0), Vector2(50, 40));
    panel(on, kAccent);
    RectTransform* off = place("Off", switchRect, Vector2(0, 0.5f), Vector2(30, 0), Vector2(50, 40));
    panel(off, Color(0.5f, 0.5f, 0.5f, 1));
    toggle->ToggleOn = on->gameObject();
    toggle->ToggleOff = off->gameObject();
    // Keep this order: with listeners called in the order they were added, the flip comes first
    // and the popup's update reads the new state.
    b->onClick.addListener(toggle, &game::OnOffToggleHandler::Toggle);
    b->onClick.addListener(gdpr, update);
    return toggle;
}

} // namespace

// Puts a second handler on the same object as the plain one and links the two, so the consent
// dialog opens and closes as an ordinary popup.
game::PopupHandlerGDPR* consentPopup(Transform* canvasRoot) {
    game::PopupHandler* dialog = popup(canvasRoot, "Popup");
    GameObject* root = dialog->gameObject();
    auto* gdpr = root->addComponent<game::PopupHandlerGDPR>();
    gdpr->PopupHandler = dialog;

    // Relies on the child name popupWindow() gives; the two have to change together.
    Transform* window = root->transform()->find("Window");
    RectTransform* settings = place("PrivacyPolicySettings", window, Vector2(0.5f, 0.5f), Vector2(0, 20),
                                    Vector2(680, 200));
    gdpr->adsConsentToggle = consentSwitch(place("AdsConsent", settings, Vector2(0.5f, 1), Vector2(0, -40),
                                                 Vector2(640, 60)),
                                           "GDPR_PERSONALIZED_ADS", gdpr, &game::PopupHandlerGDPR::UpdateAdsConsent,
                                           "AdsPrivacyLink", &game::PopupHandlerGDPR::AdsPrivacyPolicyLink);
    // Measured from the top of the settings, the first row covers 10 to 70 and this one 90 to 150,
    // within a block 200 high.
    gdpr->analyticsConsentToggle = consentSwitch(
        place("AnalyticsConsent", settings, Vector2(0.5f, 1), Vector2(0, -120), Vector2(640, 60)),
        "GDPR_ANALYTICS_AND_SUPPORT", gdpr, &game::PopupHandlerGDPR::UpdateAnalyticsConsent, "AnalyticsPrivacyLink",
        &game::PopupHandlerGDPR::AnalyticsPrivacyPolicyLink);
    gdpr->PrivacyPolicySettings = settings->gameObject();
    // Hidden inside the closed dialog as well, so opening the popup alone does not show the
    // switches.
    settings->gameObject()->setActive(false);
    return gdpr;
}

void coloredPrimitive(PrimitiveType type, const std::string& name, Vector3 position, Vector3 scale, Color color) {
    GameObject* go = GameObject::createPrimitive(type);
    go->setName(name);
    go->transform()->setPosition(position);
    go->transform()->setLocalScale(scale);
    // A primitive without a mesh renderer is placed and scaled but keeps its look.
    if (auto* r = go->getComponent<MeshRenderer>()) r->material()->setColor(color);
}

namespace {

// The holder sits on the canvas root and only the child is switched off, so the holder stays
// active and can bring the fade up.
template <class Holder>
void fadeOverlay(const std::string& name, int sortingOrder, Color color) {
    Transform* root = canvas(name, sortingOrder);
    RectTransform* fade = stretch("Fade", root);
    panel(fade, color);
    fade->gameObject()->setActive(false);
    root->gameObject()->addComponent<Holder>()->Fade = fade->gameObject();
}

} // namespace

ParticleSystem* particles(Transform* parent, const std::string& name, Vector2 position, const ParticleLook& look) {
    RectTransform* rect = place(name, parent, Vector2(0.5f, 0.5f), position, Vector2(1, 1));
    GameObject* go = rect->gameObject();
    // Built inactive so that nothing plays on waking: the effect's handler plays it.
    const bool wasActive = go->activeSelf();
    // The system is set up while off and the earlier state is put back at the end.
    go->setActive(false);
    auto* ps = go->addComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = look.loop;
    // A looping effect runs in cycles of one second. A single one lasts as long as its
    // longest-lived particle, but at least 0.1 s: a lifetime of 0.8 gives 0.8, one of 0.05 gives
    // 0.1.
    ps->main.duration = look.loop ? 1.0f : std::max(0.1f, look.lifetime);
    // Lifetimes vary from 70% to 100% of the given one, 0.56 to 0.8 s for 0.8, so particles born
    // together do not vanish together.
    ps->main.startLifetime = MinMaxCurve(look.lifetime * 0.7f, look.lifetime);
    ps->main.startSpeed = MinMaxCurve(look.speed, look.speedMax);
    ps->main.startSize = MinMaxCurve(look.size, look.sizeMax);
    ps->main.startColor = MinMaxGradient(look.color, look.colorB);
    ps->main.startRotation = MinMaxCurve(0.0f, 360.0f);
    // A ceiling on live particles: a higher rate or burst in the look does not show more than
    // this.
    ps->main.maxParticles = 200;
    ps->emission.rateOverTime = look.rate;
    // A burst of 0 adds no entry, and the effect then lives on its rate alone.
    if (look.burst > 0) ps->emission.bursts.push_back(ParticleBurst(0.0f, static_cast<float>(look.burst)));
    // In the canvas plane: a circle in local XY (a cone would fly into the screen).
    ps->shape.shapeType = ParticleSystemShapeType::Circle;
    ps->shape.radius = look.radius;
    // A thickness of 1 fills the disc, while 0 leaves only the rim.
    ps->shape.radiusThickness = look.fromWholeDisc ? 1.0f : 0.0f;
    ps->colorOverLifetime.enabled = true;
    // Keys are alpha, then time as a share of the life: up to full at 15%, held until 60%, gone at
    // the end. A particle living 0.8 s is fully visible from 0.12 to 0.48 s.
    ps->colorOverLifetime.color.setAlphaKeys(
        {GradientAlphaKey{0.0f, 0.0f}, GradientAlphaKey{1.0f, 0.15f}, GradientAlphaKey{1.0f, 0.6f}, GradientAlphaKey{0.0f, 1.0f}});
    // An end size of exactly 1 means no change, so the module stays off.
    ps->sizeOverLifetime.enabled = look.endSize != 1.0f;
    ps->sizeOverLifetime.size = AnimationCurve::linear(0, 1, 1, look.endSize);
    if (look.spin != 0) {
        ps->rotationOverLifetime.enabled = true;
        // The range spans both signs, so particles turn either way: a spin of 90 gives -90 to 90
        // degrees per second.
        ps->rotationOverLifetime.angularVelocity = MinMaxCurve(-look.spin, look.spin);
    }
    // Waking the object here starts nothing, because playOnAwake was cleared above.
    go->setActive(wasActive);
    return ps;
}

// The ad fade sorts at 950, above the other at 900, so it covers that one when both are up. A
// canvas meant to stay under both needs an order below 900.
void fadeOverlays() {
    fadeOverlay<game::FadeManager>("FadeCanvas", 900, Color(0, 0, 0, 0.55f));
    fadeOverlay<game::AdFadeManager>("AdFadeCanvas", 950, Color(0, 0, 0, 0.85f));
}

} // namespace hm::content::ui
