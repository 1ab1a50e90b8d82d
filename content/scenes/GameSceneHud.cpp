#include <string>

#include "content/scenes/GameSceneParts.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/AmmoHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/PlayerMeleeHandler.h"
#include "game/combat/PlayerShootingHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/mission/TargetAimJoystickHandler.h"
#include "game/mission/WeaponSwitchHandler.h"
#include "game/mission/LevelController.h"
#include "game/presentation/CrystalsGameplayHandler.h"
#include "game/presentation/CoinsGameplayDisplayer.h"
#include "game/presentation/GemsGameplayHandler.h"
#include "game/presentation/UsableRevivesGameplayHandler.h"
#include "game/presentation/FailureScreenHandler.h"
#include "game/presentation/FullScreenCountDownHandler.h"
#include "game/presentation/TextBoxHandler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "game/presentation/DurationElement.h"
#include "game/presentation/HealthBar.h"
#include "game/presentation/HealthBarElement.h"
#include "game/presentation/IngameTextHandler.h"
#include "game/presentation/PauseScreenHandler.h"
#include "game/presentation/ResultsScreenHandler.h"

namespace hm::content::game_scene {

namespace {

// A currency counter hanging from the top edge: a dark plate with the currency's icon (the child
// "Icon") and its number. `pivot` decides what its anchored y means (see the counters).
Image* currencyPlate(Transform* parent, const std::string& name, float x, const char* icon, Vector2 pivot, Text** amount) {
    RectTransform* rect = ui::place(name, parent, Vector2(0.5f, 1), Vector2(x, 0), Vector2(168, 56));
    rect->setPivot(pivot);
    Image* plate = ui::panel(rect, Color(0.07f, 0.08f, 0.1f, 0.92f));
    plate->raycastTarget = false;
    // The orange rule along its lower edge ties the counters to the rest of the interface.
    ui::panel(ui::place("Accent", rect, Vector2(0.5f, 0), Vector2(0, 2), Vector2(168, 4)), ui::kAccent)->raycastTarget = false;
    Image* image = ui::panel(ui::place("Icon", rect, Vector2(0, 0.5f), Vector2(32, 0), Vector2(40, 40)), Color::white());
    image->setSprite(SpriteAtlas::get(icon));
    image->raycastTarget = false;
    *amount = ui::label(ui::place("Amount", rect, Vector2(0, 0.5f), Vector2(110, 0), Vector2(100, 48)), "0", 32,
                        TextAnchor::MiddleLeft, false);
    return plate;
}

// A filled image that empties from the right.
Image* filled(RectTransform* rect, Color color) {
    Image* image = ui::panel(rect, color);
    image->setType(Image::Type::Filled);
    image->setFillMethod(Image::FillMethod::Horizontal);
    image->setFillAmount(1.0f);
    return image;
}

// The hero's ammunition: a segmented bar at the bottom of the screen, its count beside it, and in
// the same place the machine gun's spin-up bar (the machine gun shows one or the other).
void ammunitionBars(Transform* hud, GameObject* hero) {
    auto* ammo = hero ? hero->getComponent<game::AmmoHandler>() : nullptr;
    if (!ammo) return;
    // Over the aim stick, where the thumb that fires is.
    RectTransform* root = ui::place("AmmoBarRoot", hud, Vector2(1, 0), Vector2(-215, 505), Vector2(360, 34));
    RectTransform* bar = ui::place("AmmoBar", root, Vector2(0.5f, 0.5f), Vector2(-30, 0), Vector2(300, 26));
    ui::panel(bar, Color(0.05f, 0.06f, 0.07f, 0.75f))->raycastTarget = false;
    Image* fill = filled(ui::stretch("Fill", bar, 3), Color(0.98f, 0.76f, 0.25f, 1));
    fill->raycastTarget = false;
    // The authored divider sits at the bar's left edge; the handler moves it and its copies onto
    // the segment boundaries.
    RectTransform* divider = ui::place("Divider", bar, Vector2(0, 0.5f), Vector2(0, 0), Vector2(4, 26));
    ui::panel(divider, Color(0.05f, 0.06f, 0.07f, 1))->raycastTarget = false;
    Text* count = ui::label(ui::place("AmmoText", root, Vector2(1, 0.5f), Vector2(-26, 0), Vector2(60, 34)), "0", 26,
                            TextAnchor::MiddleCenter, false, ui::kText);
    ammo->ammoBarRectTransform = bar;
    ammo->segmentsFillImage = fill;
    ammo->dividerImage = divider->gameObject()->getComponent<Image>();
    ammo->ammoText = count;

    if (auto* gun = hero->getComponent<game::PlayerShootingHandler>()) {
        RectTransform* spin = ui::place("MachineGunWarmUpBar", hud, Vector2(1, 0), Vector2(-245, 505), Vector2(300, 26));
        ui::panel(spin, Color(0.05f, 0.06f, 0.07f, 0.75f))->raycastTarget = false;
        auto* warmUp = spin->gameObject()->addComponent<game::HealthBar>();
        // The bar sizes its fill by width, from the left end.
        RectTransform* spinFill = ui::place("Fill", spin, Vector2(0, 0.5f), Vector2(3, 0), Vector2(294, 20));
        spinFill->setPivot(Vector2(0, 0.5f));
        spinFill->setAnchoredPosition(Vector2(3, 0));
        warmUp->fillImage = ui::panel(spinFill, Color(0.45f, 0.8f, 1.0f, 1));
        warmUp->fillImage->raycastTarget = false;
        warmUp->healthText = ui::label(ui::place("Shots", spin, Vector2(1, 0.5f), Vector2(34, 0), Vector2(60, 34)), "",
                                       24, TextAnchor::MiddleCenter, false, ui::kText);
        spin->gameObject()->setActive(false);
        gun->machineGunWarmUpBar = warmUp;
    }
}

// The weapon switch: a round button beside the aim stick showing the weapon it switches to; the
// stick's knob shows the weapon in hand.
void weaponSwitch(Transform* hud, GameObject* hero) {
    if (!hero || !hero->getComponent<game::PlayerMeleeHandler>()) return;
    RectTransform* rect = ui::place("WeaponSwitchButton", hud, Vector2(1, 0), Vector2(-375, 95), Vector2(120, 120));
    Button* button = ui::button(rect, "", false, Color::white());
    Image* icon = rect->gameObject()->getComponent<Image>();
    auto* handler = rect->gameObject()->addComponent<game::WeaponSwitchHandler>();
    handler->switchButton = button;
    handler->switchButtonImage = icon;
    handler->shootingWeaponSwitchIcon = SpriteAtlas::get("SwitchToGun");
    handler->meleeWeaponSwitchIcon = SpriteAtlas::get("SwitchToMelee");
    if (game::TargetAimJoystickHandler* stick = game::TargetAimJoystickHandler::Instance()) {
        handler->aimJoystickHandler = stick;
        handler->attackButtonImage = stick->InnerElement.get();
    }
    handler->shootingWeaponAttackIcon = SpriteAtlas::get("TargetCircle");
    handler->meleeWeaponAttackIcon = SpriteAtlas::get("AttackMelee");
    auto* source = rect->gameObject()->addComponent<AudioSource>();
    source->playOnAwake = false;
    source->setSpatialBlend(0.0f);
    handler->WeaponSwitchAudioSource = source;
    button->onClick.addListener(handler, &game::WeaponSwitchHandler::SwitchWeapon);
    if (icon) icon->setSprite(handler->meleeWeaponSwitchIcon);
}

} // namespace

namespace {

// A bar that shrinks toward its left end: anchored and pivoted at the left of its parent.
Image* leftBar(const std::string& name, Transform* parent, Vector2 size, Color color) {
    RectTransform* rect = RectTransform::create(name, parent);
    rect->setAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
    rect->setPivot(Vector2(0, 0.5f));
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(Vector2(2, 0));
    Image* image = ui::panel(rect, color);
    image->raycastTarget = false;
    return image;
}

} // namespace

game::HealthBarElement* worldHealthBar(Transform* parent, const std::string& name, Vector2 size, Color fill,
                                       GameObject* owner) {
    // The element sits at the screen centre of its parent and is moved over its owner every frame.
    RectTransform* root = ui::place(name, parent, Vector2(0.5f, 0.5f), Vector2(0, -4000), Vector2(size.x, size.y));
    auto* element = root->gameObject()->addComponent<game::HealthBarElement>();
    const Vector2 inner(size.x - 4, size.y - 4);

    RectTransform* health = ui::stretch("HealthBase", root);
    ui::panel(health, Color(0.05f, 0.05f, 0.06f, 0.8f))->raycastTarget = false;
    auto* bar = health->gameObject()->addComponent<game::HealthBar>();
    bar->decreasedHealthImage = leftBar("Decrease", health, inner, Color(0.98f, 0.92f, 0.75f, 1));
    bar->fillImage = leftBar("Fill", health, inner, fill);
    // A number over the bar, outlined by a shadow so it reads on any fill.
    ui::label(ui::place("ValueShadow", health, Vector2(0.5f, 0.5f), Vector2(1.5f, -1.5f), Vector2(size.x, size.y + 6)), "",
              static_cast<int>(size.y * 0.85f), TextAnchor::MiddleCenter, false, Color(0, 0, 0, 0.85f));
    bar->healthText = ui::label(ui::place("Value", health, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(size.x, size.y + 6)),
                                "", static_cast<int>(size.y * 0.85f), TextAnchor::MiddleCenter, false);
    element->healthBase = health->gameObject();
    element->healthFill = bar->fillImage;
    element->healthBar = bar;

    // The reload and gear-timer strips below the health bar, off until something shows them.
    RectTransform* reload = ui::place("ReloadBase", root, Vector2(0.5f, 0), Vector2(0, -5), Vector2(size.x, 6));
    ui::panel(reload, Color(0.05f, 0.05f, 0.06f, 0.8f))->raycastTarget = false;
    element->reloadBase = reload->gameObject();
    element->reloadFill = leftBar("Fill", reload, Vector2(size.x - 2, 4), Color(0.95f, 0.8f, 0.3f, 1));
    reload->gameObject()->setActive(false);
    RectTransform* timer = ui::place("TimerBase", root, Vector2(0.5f, 0), Vector2(0, -13), Vector2(size.x, 6));
    ui::panel(timer, Color(0.05f, 0.05f, 0.06f, 0.8f))->raycastTarget = false;
    Image* timerFill = ui::panel(ui::stretch("Fill", timer, 1), Color(0.4f, 0.8f, 1, 1));
    timerFill->setType(Image::Type::Filled);
    timerFill->setFillMethod(Image::FillMethod::Horizontal);
    timerFill->raycastTarget = false;
    element->timerBase = timer->gameObject();
    element->timerFill = timerFill;
    timer->gameObject()->setActive(false);

    // The text box above the bar, as wide as its text.
    RectTransform* box = ui::place("TextBase", root, Vector2(0.5f, 1), Vector2(0, 20), Vector2(60, 28));
    ui::panel(box, Color(0.05f, 0.05f, 0.06f, 0.85f))->raycastTarget = false;
    RectTransform* textRect = ui::place("Text", box, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(50, 28));
    element->text = ui::label(textRect, "", 20, TextAnchor::MiddleCenter, false);
    textRect->gameObject()->addComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    element->textBase = box;

    if (owner) element->assignOwner(owner);
    return element;
}

namespace {

game::DurationElement* durationTemplate(Transform* parent) {
    RectTransform* root = ui::place("DurationElement", parent, Vector2(0.5f, 0.5f), Vector2(0, -4000), Vector2(90, 12));
    ui::panel(root, Color(0.05f, 0.05f, 0.06f, 0.8f))->raycastTarget = false;
    auto* element = root->gameObject()->addComponent<game::DurationElement>();
    element->TimerFill = filled(ui::stretch("Fill", root, 2), Color(0.55f, 0.85f, 1, 1));
    element->TimerFill->raycastTarget = false;
    // Below the frozen hero's feet, clear of his health bar.
    element->OffsetY = -20.0f;
    root->gameObject()->setActive(false);
    return element;
}

} // namespace

void buildMissionHud(game::LevelController* level, Transform* canvas, GameObject* hero, Transform* worldBars) {
    Transform* hud = ui::stretch("Hud", canvas);

    // The currency counters wait above the top edge until something happens to their currency;
    // they hang right of the objectives list and left of the pause button.
    Transform* counters = ui::stretch("CurrencyCounters", hud);
    Text* amount = nullptr;
    Image* coinsPlate = currencyPlate(counters, "CoinsCounter", -80, "Coin", Vector2(0.5f, 1), &amount);
    auto* coins = coinsPlate->gameObject()->addComponent<game::CoinsGameplayDisplayer>();
    coins->amountText = amount;
    coins->rectTransform = dynamic_cast<RectTransform*>(coinsPlate->transform());
    // Hidden just above the edge; the counter slides down to 0 on a pick-up.
    coins->rectTransform->setAnchoredPosition(Vector2(-80, 62));

    Image* gemsPlate = currencyPlate(counters, "GemsCounter", 96, "Gem", Vector2(0.5f, 0.5f), &amount);
    auto* gems = gemsPlate->gameObject()->addComponent<game::GemsGameplayHandler>();
    gems->counter = gemsPlate;
    gems->countText = amount;
    Image* revivesPlate = currencyPlate(counters, "RevivesCounter", 272, "Revive", Vector2(0.5f, 0.5f), &amount);
    auto* revives = revivesPlate->gameObject()->addComponent<game::UsableRevivesGameplayHandler>();
    revives->counter = revivesPlate;
    revives->countText = amount;
    Image* crystalsPlate = currencyPlate(counters, "CrystalsCounter", 448, "Crystal", Vector2(0.5f, 0.5f), &amount);
    auto* crystals = crystalsPlate->gameObject()->addComponent<game::CrystalsGameplayHandler>();
    crystals->counter = crystalsPlate;
    crystals->countText = amount;
    Image* flying = ui::panel(ui::place("CrystalFlying", counters, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(44, 44)),
                              Color::white());
    flying->setSprite(SpriteAtlas::get("Crystal"));
    flying->raycastTarget = false;
    crystals->crystalsTween = flying;
    flying->gameObject()->setActive(false);

    // The hero's message box: a dark strip that widens with the typed text.
    RectTransform* messageBase = ui::place("HeroMessageBase", hud, Vector2(0.5f, 0.5f), Vector2(0, 140), Vector2(0, 56));
    ui::panel(messageBase, Color(0.04f, 0.05f, 0.06f, 0.6f));
    Text* message = ui::label(ui::place("HeroMessage", messageBase, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(900, 56)),
                              "", 34, TextAnchor::MiddleCenter, false, ui::kText);
    messageBase->gameObject()->setActive(false);

    if (hero) {
        auto* text = hero->getComponent<game::IngameTextHandler>();
        if (!text) text = hero->addComponent<game::IngameTextHandler>();
        text->targetText = message;
        text->textBase = messageBase;
        // The hero's bar rides above him like every actor's, so it never covers a target's bar.
        if (auto* health = hero->getComponent<game::HealthHandler>(); health && !health->healthBar) {
            game::HealthBarElement* element =
                worldHealthBar(worldBars, "PlayerHealthBar", Vector2(150, 22), Color(0.3f, 0.85f, 0.35f, 1), hero);
            // Clear of his head: his position is at his feet.
            element->offsetY = 95.0f;
            health->healthBar = element->healthBar;
            health->healthBarRoot = element->healthBase;
        }
        ammunitionBars(hud, hero);
        weaponSwitch(hud, hero);
    }

    // The big count-down numbers, driven by interface and animation events: a shadowed outline
    // behind the number, invisible until a count starts.
    RectTransform* countRoot = ui::place("FullScreenCountDown", hud, Vector2(0.5f, 0.5f), Vector2(0, 40), Vector2(400, 260));
    auto* countGroup = countRoot->gameObject()->addComponent<CanvasGroup>();
    countGroup->setAlpha(0);
    countGroup->blocksRaycasts = false;
    Text* countOutline = ui::label(ui::place("Outline", countRoot, Vector2(0.5f, 0.5f), Vector2(4, -4), Vector2(400, 260)), "",
                                   180, TextAnchor::MiddleCenter, false, Color(0, 0, 0, 0.55f));
    Text* countText = ui::label(ui::place("Number", countRoot, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(400, 260)), "", 180,
                                TextAnchor::MiddleCenter, false, ui::kAccent);
    auto* countDown = countRoot->gameObject()->addComponent<game::FullScreenCountDownHandler>();
    countDown->CanvasGroupForAlphaAndScaleChange = countGroup;
    countDown->TextElement = countText;
    countDown->TextElementOutline = countOutline;

    // A text box that slides in from the left edge with a hint and away again on its button.
    GameObject* textBoxHolder = ui::stretch("TextBoxHolder", hud)->gameObject();
    RectTransform* box = ui::place("TextBox", textBoxHolder->transform(), Vector2(0, 0.5f), Vector2(0, -120), Vector2(520, 150));
    box->setPivot(Vector2(0, 0.5f));
    ui::panel(box, Color(0.06f, 0.07f, 0.09f, 0.85f));
    Text* boxText = ui::label(ui::place("Text", box, Vector2(0.5f, 0.5f), Vector2(0, 18), Vector2(480, 90)), "", 26,
                              TextAnchor::MiddleLeft, false, ui::kText);
    Button* boxButton = ui::button(ui::place("Confirm", box, Vector2(0.5f, 0), Vector2(0, 32), Vector2(180, 48)), "OK", false,
                                   ui::kAccent, nullptr);
    auto* textBox = textBoxHolder->addComponent<game::TextBoxHandler>();
    textBox->textBoxObj = box->gameObject();
    textBox->textBoxText = boxText;
    textBox->confirmButton = boxButton;
    boxButton->onClick.addListener(textBox, &game::TextBoxHandler::dismissText);

    buildEndScreens(level, canvas);

    if (level) {
        // The templates the coordinator copies for actors that need a bar (spawned enemies, gear
        // with a timer): kept switched off beside the live bars.
        game::HealthBarElement* healthTemplate =
            worldHealthBar(worldBars, "HealthBarElement", Vector2(110, 16), Color(0.9f, 0.25f, 0.2f, 1), nullptr);
        healthTemplate->gameObject()->setActive(false);
        level->healthBarElement = healthTemplate;
        level->durationElement = durationTemplate(worldBars);
        level->hcCounter = gems;
        level->usableRevivesCounter = revives;
        level->crystalsCounter = crystals;
    }
}

} // namespace hm::content::game_scene
