// The live-event run's mode objectives and the HUD widgets the modes make on the run canvas.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/SceneUi.h"
#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/core/CustomReward.h"
#include "game/core/EnemyIds.h"
#include "game/core/InGameMaskTimer.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/liveevents/CenterInfoHandler.h"
#include "game/liveevents/ChallengeDisplay.h"
#include "game/liveevents/ChallengeEnemySpawner.h"
#include "game/liveevents/ChallengeRushLiveEvent.h"
#include "game/liveevents/KeepHpAboveAmountChallenge.h"
#include "game/liveevents/KillEliteChallenge.h"
#include "game/liveevents/KillEnemiesChallenge.h"
#include "game/liveevents/KillEnemiesWithGearChallenge.h"
#include "game/liveevents/KillingFeastEnemySpawner.h"
#include "game/liveevents/KillingFeastLiveEvent.h"
#include "game/liveevents/PickupItemsChallenge.h"
#include "game/objectives/CollectHandler.h"
#include "game/liveevents/HordeEnemySpawner.h"
#include "game/liveevents/HordeLiveEvent.h"
#include "game/liveevents/HordeWaveEnemiesIndicator.h"
#include "game/liveevents/LiveEventRewardsIndicator.h"

namespace hm::content {

namespace {

// Slightly see-through, so the game stays visible behind the widgets.
const Color kHudPanel{0.07f, 0.08f, 0.10f, 0.78f};
const Color kGold{1.0f, 0.82f, 0.25f, 1};
const Color kRed{0.92f, 0.30f, 0.22f, 1};

// Both anchors sit on the same point of the parent, so `size` is the real size whatever the parent
// measures, and `position` counts from that point. With anchor (0, 1) and position (62, -28) the
// rect lies right of and below the parent's top left corner.
RectTransform* placed(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* r = RectTransform::create(name, parent);
    r->setAnchors(anchor, anchor);
    r->setAnchoredPosition(position);
    r->setSizeDelta(size);
    return r;
}

// An empty sprite name skips the lookup and leaves a plain tinted rectangle. The picture never
// takes taps, so they reach what lies behind it.
Image* picture(RectTransform* rect, const std::string& sprite, Color tint) {
    auto* img = rect->gameObject()->addComponent<Image>();
    if (!sprite.empty()) img->setSprite(SpriteAtlas::get(sprite));
    img->setColor(tint);
    img->raycastTarget = false;
    return img;
}

// A widget root anchored at `anchor` of the run canvas.
RectTransform* widgetRoot(const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    // Made without a parent: the anchors take effect once the code that uses the widget puts it
    // under the canvas.
    RectTransform* root = RectTransform::create(name);
    root->setAnchors(anchor, anchor);
    root->setAnchoredPosition(position);
    root->setSizeDelta(size);
    return root;
}

// The chest being played for, the next threshold (a description and a value) and a fill toward it;
// on the left under the wave counters, clear of the gun's ammunition strip on the right.
// `counted`: the modes that count (kills, challenges) show "20 Kills"; the horde shows "Under 04:00".
GameObject* buildRewardsIndicator(bool counted = false) {
    RectTransform* root = widgetRoot("LiveEventRewardsIndicator", Vector2(0, 1), Vector2(150, counted ? -330 : -320),
                                     Vector2(260, 150));
    // The panel is only a backdrop; without this it would swallow taps meant for the game under
    // it.
    ui::panel(root, kHudPanel)->raycastTarget = false;
    auto* indicator = root->gameObject()->addComponent<game::LiveEventRewardsIndicator>();
    // The flag after the alignment is true where the text is a key such as this one, and false
    // where it is literal or starts empty to be filled in later.
    indicator->TopHeader =
        ui::label(placed("TopHeader", root, Vector2(0.5f, 1), Vector2(0, -18), Vector2(240, 30)), "LE_HUD_NEXT_CHEST", 20,
                  TextAnchor::MiddleCenter, true, kGold);
    indicator->ChestImage = picture(placed("Chest", root, Vector2(0, 0.5f), Vector2(50, -4), Vector2(70, 70)), "ChestCommon",
                                    Color(1, 1, 1, 1));
    // The two descriptions share one place, and so nearly do the two values. That is fine because
    // the branch below leaves one description and one value showing.
    indicator->LeftSideDescription = ui::label(placed("LeftDescription", root, Vector2(0.5f, 0.5f), Vector2(40, 18), Vector2(160, 30)),
                                               "", 20, TextAnchor::MiddleCenter, false);
    indicator->LeftSideValue = ui::label(placed("LeftValue", root, Vector2(0.5f, 0.5f), Vector2(40, 4), Vector2(160, 40)), "",
                                         24, TextAnchor::MiddleCenter, false, kGold);
    indicator->RightSideValue = ui::label(placed("RightValue", root, Vector2(0.5f, 0.5f), Vector2(40, -16), Vector2(160, 40)),
                                          "", 26, TextAnchor::MiddleCenter, false, kGold);
    indicator->RightSideDescription = ui::label(
        placed("RightDescription", root, Vector2(0.5f, 0.5f), Vector2(40, 18), Vector2(160, 30)), "", 20,
        TextAnchor::MiddleCenter, false);
    // The counting modes keep the left value above the right description, so the number comes
    // before its word. The horde keeps the left description above the right value, so the word
    // comes before the time. The hidden labels still exist, so the indicator's references stay set
    // in both forms.
    if (counted) {
        indicator->LeftSideValue->rectTransform()->setAnchoredPosition(Vector2(40, 14));
        indicator->RightSideDescription->rectTransform()->setAnchoredPosition(Vector2(40, -18));
        indicator->LeftSideDescription->gameObject()->setActive(false);
        indicator->RightSideValue->gameObject()->setActive(false);
    } else {
        indicator->LeftSideValue->gameObject()->setActive(false);
        indicator->RightSideDescription->gameObject()->setActive(false);
    }
    // Two units larger than the fill on each side, which leaves a dark border around the gold.
    RectTransform* track = placed("ProgressTrack", root, Vector2(0.5f, 0), Vector2(0, 18), Vector2(236, 14));
    picture(track, "White", Color(0.02f, 0.02f, 0.03f, 1));
    Image* fill = picture(placed("ProgressFill", track, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(232, 10)), "White", kGold);
    // The fill grows by changing the filled share of the picture, not its size, so the rect stays
    // centred in the track.
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    fill->setFillAmount(0.0f);
    // The indicator keeps the fill image itself and moves the bar through it.
    indicator->RewardProgressImage = fill;
    // The best chest last: the horde counts down from it as thresholds pass.
    for (const char* chest : {"ChestCommon", "ChestRare", "ChestEpic", "ChestLegendary"})
        indicator->ChestImages.push_back(SpriteAtlas::get(chest));
    // Starts hidden; the code that uses the widget has to switch it on.
    root->gameObject()->setActive(false);
    return root->gameObject();
}

// The run time at the top centre.
GameObject* buildHordeTopIndicator() {
    RectTransform* root = widgetRoot("HordeTopIndicator", Vector2(0.5f, 1), Vector2(0, -44), Vector2(240, 64));
    ui::panel(root, kHudPanel)->raycastTarget = false;
    RectTransform* row = placed("Time", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 56));
    // The mask names the parts to show; unlike the countdown's mask further down, this one also
    // has a part after the seconds.
    ui::maskTimer(row, "[MM]:[SS].[LL]", 40, ui::kText, TextAnchor::MiddleCenter, 24);
    root->gameObject()->setActive(false);
    return root->gameObject();
}

// The wave number and the enemies left, on the left under the currency counters.
GameObject* buildHordeWaveEnemiesIndicator() {
    RectTransform* root = widgetRoot("HordeWaveEnemiesIndicator", Vector2(0, 1), Vector2(120, -170), Vector2(200, 110));
    ui::panel(root, kHudPanel)->raycastTarget = false;
    // The indicator is handed only the two numbers that change; the captions and the skull are
    // fixed, so they are not wired to it.
    auto* indicator = root->gameObject()->addComponent<game::HordeWaveEnemiesIndicator>();
    ui::label(placed("WaveLabel", root, Vector2(0, 1), Vector2(62, -28), Vector2(110, 30)), "LE_HUD_WAVE", 22,
              TextAnchor::MiddleLeft, true);
    // The "1" stands here only until the indicator writes the real wave number.
    indicator->WaveNumber = ui::label(placed("WaveNumber", root, Vector2(1, 1), Vector2(-40, -28), Vector2(70, 40)), "1", 32,
                                      TextAnchor::MiddleCenter, false, kGold);
    picture(placed("SkullIcon", root, Vector2(0, 0), Vector2(26, 30), Vector2(30, 30)), "Skull", kRed);
    ui::label(placed("EnemiesLabel", root, Vector2(0, 0), Vector2(95, 30), Vector2(100, 30)), "LE_HUD_ENEMIES_LEFT", 18,
              TextAnchor::MiddleLeft, true);
    indicator->EnemiesNumber = ui::label(placed("EnemiesNumber", root, Vector2(1, 0), Vector2(-32, 30), Vector2(60, 40)),
                                         "0", 30, TextAnchor::MiddleCenter, false, kRed);
    root->gameObject()->setActive(false);
    return root->gameObject();
}

// The centre text with its dark band: the mode's start description and the wave texts.
GameObject* buildCenterInfo() {
    RectTransform* root = widgetRoot("CenterInfo", Vector2(0.5f, 0.5f), Vector2(0, 110), Vector2(900, 150));
    auto* group = root->gameObject()->addComponent<CanvasGroup>();
    // Set on the group, so the whole widget lets taps through, although it covers the middle of
    // the screen.
    group->blocksRaycasts = false;
    // Made before the text so that it is drawn behind it. Its alpha is 0, so the band is unseen
    // until something raises it.
    Image* band = picture(placed("Background", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(900, 150)), "White",
                          Color(0.05f, 0.05f, 0.07f, 0.0f));
    RectTransform* textRect = placed("Text", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(860, 140));
    Text* text = ui::label(textRect, "", 40, TextAnchor::MiddleCenter, false, kGold);
    // Added once the band and the text exist, because its references point at them.
    auto* handler = root->gameObject()->addComponent<game::CenterInfoHandler>();
    handler->textTransform = textRect;
    handler->backgroundImage = band;
    handler->plainText = text;
    handler->parentCanvasGroup = group;
    root->gameObject()->setActive(false);
    return root->gameObject();
}

// Shorthand for one row of a spawn group: a kind, how many of it, and how far they spread. Leaving
// out the mode gives normal enemies.
game::Enemy enemy(game::EnemyIds id, int count, float range, game::EnemyMode mode = game::EnemyMode::Normal) {
    game::Enemy e;
    e.EnemyId = id;
    e.EnemyCount = count;
    e.EnemySpawnRange = range;
    e.EnemyMode = mode;
    return e;
}

// Turns nested lists into a wave: each inner list becomes one spawn, in the order given. The
// horde's first wave, two lists of four plain zombies, becomes two spawns of four. An empty list
// gives a wave without spawns. The lists are taken by value so that they can be moved into the
// wave.
game::HordeWave wave(std::vector<std::vector<game::Enemy>> groups) {
    game::HordeWave w;
    for (auto& g : groups) {
        game::SingleSpawn s;
        s.Enemies = std::move(g);
        w.SingleSpawns.push_back(std::move(s));
    }
    return w;
}

// What every mode's template sets alike: its names, the run's end callback, three reward sets
// (the same rows in each mode; the thresholds are the mode's own) and four spawn rays.
void setUpMode(game::LiveEventMode& mode, const char* name, const char* completedText, const char* thresholds) {
    game::ObjectiveGeneralData& general = mode.objectiveGeneralData;
    general.ObjectiveName = name;
    general.ObjectiveCompletedText = completedText;
    general.CanSpawnAnywhere = true;
    // The method is found by its name as text, on this same component. Renaming the method without
    // changing this string would still compile, but the end of the run would no longer reach it.
    mode.objectiveCompletedCallback.addPersistentListener(&mode, "LiveEventEndObjectiveCallback");
    // Has to agree with the three numbers in `thresholds` and the three reward lists below; a
    // fourth set means changing all of them, in each mode.
    mode.rewardSetCount = 3;
    mode.rewardSetsThresholdsString = thresholds;
    // The rewards are written as text and converted here, so a row's amounts and names must be in
    // the form the converter reads. The third set is the only one with gems.
    mode.liveEventRewards = {game::CustomReward::ConvertToCustomRewards("100 COINS, 5 TROPHIES, 1 KEYS"),
                             game::CustomReward::ConvertToCustomRewards("200 COINS, 10 TROPHIES, 2 KEYS"),
                             game::CustomReward::ConvertToCustomRewards("300 COINS, 5 GEMS, 20 TROPHIES, 3 KEYS")};
    mode.spawnPointsCount = 4;
}

// The horde: five waves from the map's edges, growing, with elites from the third and chasers in
// the last two; the enemies get tougher wave by wave.
GameObject* buildHorde() {
    using game::EnemyIds;
    using game::EnemyMode;
    // From here on the builder makes one object that carries both the mode and its spawner.
    GameObject* root = GameObject::create("HORDE");
    auto* horde = root->addComponent<game::HordeLiveEvent>();
    // Three sets: under 4 min the best chest, under 5 min the middle one, else the last.
    setUpMode(*horde, "HORDE", "LE_RUN_COMPLETE", "240, 60, 60");
    // These paths must match the registrations at the end of the file. They are looked up when
    // this builder runs, not when it is registered, so the order of the registrations does not
    // matter as long as they are done before a horde is loaded.
    horde->rewardIndicatorToSpawn = Resources::load<GameObject>("Prefabs/UI/LiveEvents/RewardsIndicator");
    horde->topIndicator = Resources::load<GameObject>("Prefabs/UI/LiveEvents/HordeTopIndicator");
    horde->leftWaveEnemiesIndicator = Resources::load<GameObject>("Prefabs/UI/LiveEvents/HordeWaveEnemiesIndicator");

    auto* spawner = root->addComponent<game::HordeEnemySpawner>();
    // The first value is the cap, the one `challengeSpawner` takes as a parameter. The fifth wave
    // lists 26 enemies, more than the 18 allowed here, while the earlier waves stay below it.
    spawner->spawnerSettings = {18, 0, 0.0f};
    // The mode and the spawner point at each other, so both links must be set; they live on the
    // same object and go together.
    spawner->objective = horde;
    horde->hordeEnemySpawner = spawner;
    // The outer level is the waves, the next the spawns inside a wave, and the innermost the rows
    // of one spawn. The waves add up to 8, 12, 12, 15 and 26 enemies. Elites spread over 4 units,
    // less than the crowds around them.
    spawner->hordeWaves = {
        wave({{enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 4, 5.0f)}, {enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 4, 5.0f)}}),
        wave({{enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 5, 5.0f), enemy(EnemyIds::ENEMY_ZOMBIE_ANARCHIST, 2, 5.0f)},
              {enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 5, 5.0f)}}),
        wave({{enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 6, 6.0f), enemy(EnemyIds::ENEMY_ZOMBIE_HOUSEWIFE, 2, 6.0f)},
              {enemy(EnemyIds::ENEMY_ZOMBIE_ANARCHIST, 3, 6.0f)},
              {enemy(EnemyIds::ENEMY_ZOMBIE_FIREFIGHTER, 1, 4.0f, EnemyMode::Elite)}}),
        wave({{enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 6, 6.0f), enemy(EnemyIds::ENEMY_ZOMBIE_PUNK, 2, 6.0f, EnemyMode::Chase)},
              {enemy(EnemyIds::ENEMY_ZOMBIE_HOUSEWIFE, 3, 6.0f)},
              {enemy(EnemyIds::ENEMY_ZOMBIE_ANARCHIST, 4, 6.0f)}}),
        wave({{enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 8, 7.0f), enemy(EnemyIds::ENEMY_ZOMBIE_PUNK, 3, 7.0f, EnemyMode::Chase)},
              {enemy(EnemyIds::ENEMY_ZOMBIE_FIREFIGHTER, 1, 4.0f, EnemyMode::Elite),
               enemy(EnemyIds::ENEMY_ZOMBIE_ANARCHIST, 4, 6.0f)},
              {enemy(EnemyIds::ENEMY_ZOMBIE_HOUSEWIFE, 4, 6.0f)},
              {enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 6, 6.0f)}}),
    };
    // The curves run from 0 to 4, the indexes of the five waves, and rise evenly: health is 1.0 at
    // 0, 1.3 at 2 and 1.6 at 4. A change in the number of waves calls for a new end point in the
    // four curves.
    spawner->waveMultipliers.HealthForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 4.0f, 1.6f);
    spawner->waveMultipliers.EliteHealthForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 4.0f, 1.4f);
    // Damage rises more slowly than health, and elites gain less than normal enemies in both, as
    // they start out stronger.
    spawner->waveMultipliers.DamageForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 4.0f, 1.3f);
    spawner->waveMultipliers.EliteDamageForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 4.0f, 1.2f);
    return root;
}


// ---------------------------------------------------------------------------------------------
// The killing feast and the challenge rush

const Color kGreen{0.36f, 0.82f, 0.36f, 1};

// The countdown at the top centre: minutes and seconds, blinking red for its last five seconds.
GameObject* buildCountdown() {
    // Left of the centre, to leave room for the count that stands beside it.
    RectTransform* root = widgetRoot("LiveEventCountdown", Vector2(0.5f, 1), Vector2(-40, -44), Vector2(200, 64));
    ui::panel(root, kHudPanel)->raycastTarget = false;
    RectTransform* row = placed("Time", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(170, 56));
    // The parts of the time are separate texts, so a layout group sets them side by side. It
    // controls their widths but not their heights, and stretches neither, so the time stays
    // together in the middle of the row.
    auto* layout = row->gameObject()->addComponent<HorizontalLayoutGroup>();
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->childControlWidth = true;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    auto* timer = row->gameObject()->addComponent<game::InGameMaskTimer>();
    // A reference, not a copy: the slots filled below must be the timer's own.
    game::TimerTextElements& e = timer->timerTextElements;
    // Pointers to the timer's six text references, in the same order as `names`. The two arrays
    // are walked together, so an entry added or moved in one must be added or moved in the other,
    // and the loop's 6 must follow.
    Ref<Text>* slots[] = {&e.MinutesText, &e.AfterMinutesText, &e.SecondsText, &e.AfterSecondsText, &e.MillisecondsText,
                          &e.AfterMillisecondsText};
    const char* names[] = {"Minutes", "AfterMinutes", "Seconds", "AfterSeconds", "Hundredths", "AfterHundredths"};
    for (int i = 0; i < 6; ++i) {
        RectTransform* part = RectTransform::create(names[i], row);
        // The height counts as given; the width is only a start, since the layout group sets it.
        part->setSizeDelta(Vector2(24, 56));
        *slots[i] = ui::label(part, "", 42, TextAnchor::MiddleCenter, false, ui::kText);
    }
    // Shows minutes and seconds only. The two parts after the seconds are still made, so that none
    // of the timer's references is left unset.
    timer->timerMask = "[MM]:[SS]";
    root->gameObject()->setActive(false);
    return root->gameObject();
}

// A count beside the countdown: an icon, and the number in the last child.
GameObject* buildTopCount(const std::string& name, const std::string& icon, Color tint) {
    RectTransform* root = widgetRoot(name, Vector2(0.5f, 1), Vector2(120, -44), Vector2(130, 64));
    ui::panel(root, kHudPanel)->raycastTarget = false;
    // Made before the number on purpose: the number has to remain the last child, so any new part
    // belongs above that line too.
    picture(placed("Icon", root, Vector2(0, 0.5f), Vector2(34, 0), Vector2(40, 40)), icon, tint);
    RectTransform* count = placed("Count", root, Vector2(1, 0.5f), Vector2(-42, 0), Vector2(80, 56));
    // The label goes straight onto the last child, so code that takes that child finds the text on
    // it.
    ui::label(count, "0", 40, TextAnchor::MiddleCenter, false, kGold);
    root->gameObject()->setActive(false);
    return root->gameObject();
}

// A gold hourglass: two glass bulbs point to point between dark caps, a little sand in each.
GameObject* buildHourglass() {
    GameObject* root = GameObject::create("Hourglass");
    auto* collect = root->addComponent<game::CollectHandler>();
    collect->CollectedSound = game::SoundIds::SOUND_ITEM_COLLECT;
    // Tells the handler to leave the object in existence when it is picked up, so hiding or
    // reusing it is up to the code that dropped it.
    collect->ShouldDestroyOnCollect = false;
    const Color gold = colorFromHex("#FFC94D");
    const Color cap = colorFromHex("#6D4C2F");
    // The glass is mirrored about the height 0.48: the caps at 0.03 and 0.93 and the bulbs at 0.27
    // and 0.69 lie evenly around it, and the posts are centred on it. Moving one part means moving
    // its partner.
    addShape(root, PrimitiveType::Cylinder, cap, {0.62f, 0.06f, 0.62f}, {0, 0.03f, 0}, Quaternion::identity(), "BaseCap");
    addShape(root, PrimitiveType::Cone, gold, {0.5f, 0.42f, 0.5f}, {0, 0.27f, 0}, Quaternion::identity(), "LowerBulb");
    // The same cone turned over by a half turn, so its point meets the lower one's.
    addShape(root, PrimitiveType::Cone, gold, {0.5f, 0.42f, 0.5f}, {0, 0.69f, 0}, Quaternion::euler(180, 0, 0),
             "UpperBulb");
    addShape(root, PrimitiveType::Cylinder, cap, {0.62f, 0.06f, 0.62f}, {0, 0.93f, 0}, Quaternion::identity(), "TopCap");
    for (int i = 0; i < 3; ++i) {
        // The step is a third of a full circle in radians, so the posts stand evenly around the
        // glass: at (0.27, 0), (-0.135, 0.234) and (-0.135, -0.234) in x and z.
        const float a = 2.0943951f * static_cast<float>(i);
        addShape(root, PrimitiveType::Cylinder, cap, {0.05f, 0.45f, 0.05f}, {0.27f * std::cos(a), 0.48f, 0.27f * std::sin(a)},
                 Quaternion::identity(), "Post");
    }
    addShape(root, PrimitiveType::Sphere, colorFromHex("#FFF1B8"), {0.22f, 0.1f, 0.22f}, {0, 0.1f, 0},
             Quaternion::identity(), "Sand");
    // The object starts hidden, so a fresh one is not seen or picked up before it is placed and
    // switched on.
    root->setActive(false);
    return root;
}

// The challenge rush's pick-up: a glowing blue energy cell.
GameObject* buildEnergyCell() {
    GameObject* root = GameObject::create("EnergyCell");
    auto* collect = root->addComponent<game::CollectHandler>();
    collect->CollectedSound = game::SoundIds::SOUND_ITEM_COLLECT;
    // As with the hourglass, the cell is not destroyed when it is collected.
    collect->ShouldDestroyOnCollect = false;
    // The parts are stacked by their centres: the bottom rim at 0.02, the cell at 0.3, the top rim
    // at 0.6 and the pole just above at 0.66.
    addShape(root, PrimitiveType::Cylinder, colorFromHex("#4FC3F7"), {0.3f, 0.3f, 0.3f}, {0, 0.3f, 0},
             Quaternion::identity(), "Cell");
    addShape(root, PrimitiveType::Cylinder, colorFromHex("#263238"), {0.34f, 0.05f, 0.34f}, {0, 0.02f, 0},
             Quaternion::identity(), "Bottom");
    addShape(root, PrimitiveType::Cylinder, colorFromHex("#263238"), {0.34f, 0.05f, 0.34f}, {0, 0.6f, 0},
             Quaternion::identity(), "Top");
    addShape(root, PrimitiveType::Cylinder, colorFromHex("#FFC94D"), {0.12f, 0.06f, 0.12f}, {0, 0.66f, 0},
             Quaternion::identity(), "Pole");
    root->setActive(false);
    return root;
}

// One challenge line: a coloured dot, the text, a thin fill under it, and a tick or a cross when
// it ends.
RectTransform* buildChallengeLine(Transform* parent) {
    // The position matters little inside the tracker, whose layout group places the line; the size
    // does matter, since the layout leaves it alone.
    RectTransform* line = placed("ChallengeDisplay", parent, Vector2(0.5f, 1), Vector2(0, -30), Vector2(340, 58));
    ui::panel(line, kHudPanel)->raycastTarget = false;
    auto* display = line->gameObject()->addComponent<game::ChallengeDisplay>();
    // White, because the display is given its own list of colours further down.
    display->circleIcon = picture(placed("Circle", line, Vector2(0, 0.5f), Vector2(24, 4), Vector2(26, 26)), "Circle",
                                  Color::white());
    display->challengeText = ui::label(placed("Text", line, Vector2(0.5f, 0.5f), Vector2(22, 6), Vector2(280, 40)), "", 22,
                                       TextAnchor::MiddleLeft, false, ui::kText);
    // One unit larger than the fill on each side, a thinner border than the reward bar's.
    RectTransform* track = placed("ProgressTrack", line, Vector2(0.5f, 0), Vector2(0, 8), Vector2(320, 8));
    picture(track, "White", Color(0.02f, 0.02f, 0.03f, 1));
    Image* fill = picture(placed("ProgressFill", track, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(318, 6)), "White", kGold);
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    fill->setFillAmount(0.0f);
    display->challengeProgressImage = fill;
    // Shares the dot's centre and is larger, 34 against 26, so the tick covers the dot when it
    // appears.
    RectTransform* done = placed("Completed", line, Vector2(0, 0.5f), Vector2(24, 4), Vector2(34, 34));
    picture(done, "Checkmark", kGreen);
    done->gameObject()->setActive(false);
    // The tick and the green band go into one list, so a finished challenge can show both
    // together; a failed one has only the cross.
    display->completeObjects.emplace_back(done->gameObject());
    // Made after the text, so it lies over the whole line; at a quarter strength it tints the line
    // and leaves the text readable.
    RectTransform* doneBand = placed("CompletedBand", line, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(340, 58));
    picture(doneBand, "White", Color(0.36f, 0.82f, 0.36f, 0.25f));
    doneBand->gameObject()->setActive(false);
    display->completeObjects.emplace_back(doneBand->gameObject());
    // Same centre as the tick. Both start hidden, so a running challenge shows just the dot.
    RectTransform* failed = placed("Failed", line, Vector2(0, 0.5f), Vector2(24, 4), Vector2(30, 30));
    picture(failed, "Close", kRed);
    failed->gameObject()->setActive(false);
    display->failObjects.emplace_back(failed->gameObject());
    // Four colours are on offer while the rush runs two challenges at a time, so lines on screen
    // together need not look alike.
    display->challengesColorsToUse = {colorFromHex("#4FC3F7"), colorFromHex("#FF8A65"), colorFromHex("#BA68C8"),
                                      colorFromHex("#FFD54F")};
    return line;
}

// The slot panel on the left under the currency counters; the rush copies its one line per slot.
GameObject* buildChallengesTracker() {
    RectTransform* root = widgetRoot("ChallengesTracker", Vector2(0, 1), Vector2(200, -180), Vector2(340, 130));
    // Stacks the lines from the top at their own size, since it controls neither width nor height.
    // Two lines of 58 and the gap of 8 take 124 of the root's 130 units, so a third slot would
    // need a taller root.
    auto* layout = root->gameObject()->addComponent<VerticalLayoutGroup>();
    layout->childAlignment = TextAnchor::UpperCenter;
    layout->spacing = 8;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    // This single line is the pattern for the others, so a change to the look of a line is made
    // once, in its builder.
    buildChallengeLine(root);
    root->gameObject()->setActive(false);
    return root->gameObject();
}

// A wave with two more facts: whether it may be repeated, and the pause that goes with it before
// the next.
game::LoopableWave loopWave(bool loopable, float interval, std::vector<std::vector<game::Enemy>> groups) {
    game::LoopableWave w;
    // Assigns only the part inherited from the plain wave, so `wave` can be reused to build the
    // spawns; the two fields of the loopable wave are set right after.
    static_cast<game::HordeWave&>(w) = wave(std::move(groups));
    w.IsLoopable = loopable;
    w.NextWaveInterval = interval;
    return w;
}

// The killing feast: a minute on the clock, a steady stream from the map's edges with an elite in
// every loop (its hourglass buys time), tougher wave by wave.
GameObject* buildKillingFeast() {
    using game::EnemyIds;
    using game::EnemyMode;
    GameObject* root = GameObject::create("KILLING_FEAST");
    // The mode goes onto the object first, because the shared set-up and the spawner's link need
    // it.
    auto* feast = root->addComponent<game::KillingFeastLiveEvent>();
    setUpMode(*feast, "KILLING_FEAST", "LE_TIME_IS_UP", "25, 25, 50");
    // The counting form of the reward widget, which puts the number before its word, as this mode
    // counts kills.
    feast->rewardIndicatorToSpawn = Resources::load<GameObject>("Prefabs/UI/LiveEvents/CountRewardsIndicator");
    feast->timerTemplate = Resources::load<GameObject>("Prefabs/UI/LiveEvents/Countdown");
    feast->topIndicator = Resources::load<GameObject>("Prefabs/UI/LiveEvents/KillsCount");
    // The template registered in this file, which starts hidden and is not destroyed when
    // collected.
    feast->hourGlassTemplate = Resources::load<GameObject>("Prefabs/LiveEvents/Hourglass");
    // One elite a loop of about ten seconds, three seconds an hourglass: a flawless run lasts about a
    // minute and a half.
    feast->killingFeastLiveEventConfiguration = {60.0f, 3.0f, 6.0f, 2.0f};

    auto* spawner = root->addComponent<game::KillingFeastEnemySpawner>();
    // A higher cap than the horde's 18, for a thicker crowd.
    spawner->spawnerSettings = {24, 0, 0.0f};
    spawner->objective = feast;
    // The flag says whether a wave may loop, and the number is its pause. The first and third
    // waves are played once, as an opening and a change of pace; the second and fourth may repeat.
    // They bring 10, 11, 7 and 14 enemies.
    spawner->loopableWaves = {
        loopWave(false, 0.5f, {{enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 5, 5.0f)}, {enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 5, 5.0f)}}),
        loopWave(true, 4.0f,
                 {{enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 5, 6.0f), enemy(EnemyIds::ENEMY_ZOMBIE_ANARCHIST, 2, 6.0f)},
                  {enemy(EnemyIds::ENEMY_ZOMBIE_FIREFIGHTER, 1, 4.0f, EnemyMode::Elite),
                   enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 3, 5.0f)}}),
        loopWave(false, 4.0f,
                 {{enemy(EnemyIds::ENEMY_ZOMBIE_HOUSEWIFE, 4, 6.0f)},
                  {enemy(EnemyIds::ENEMY_ZOMBIE_PUNK, 3, 6.0f, EnemyMode::Chase)}}),
        loopWave(true, 5.0f,
                 {{enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 6, 6.0f), enemy(EnemyIds::ENEMY_ZOMBIE_PUNK, 2, 6.0f, EnemyMode::Chase)},
                  {enemy(EnemyIds::ENEMY_ZOMBIE_ANARCHIST, 3, 6.0f)},
                  {enemy(EnemyIds::ENEMY_ZOMBIE_HOUSEWIFE, 3, 5.0f)}}),
    };
    // The curves reach to 12 although four waves are listed, which leaves room for repeated waves
    // to go on getting harder. Health is 1.5 at 6 and 2.0 at 12.
    spawner->waveMultipliers.HealthForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 12.0f, 2.0f);
    spawner->waveMultipliers.EliteHealthForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 12.0f, 1.6f);
    spawner->waveMultipliers.DamageForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 12.0f, 1.5f);
    spawner->waveMultipliers.EliteDamageForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 12.0f, 1.3f);
    return root;
}

// A challenge's own spawner on the rush's object, endless over `waves`.
game::ChallengeEnemySpawner* challengeSpawner(GameObject* root, int cap, std::vector<game::LoopableWave> waves) {
    // Each call adds another spawner of the same type to the one object, so looking one up by type
    // cannot tell them apart. The returned pointer is what ties a spawner to its challenge.
    auto* s = root->addComponent<game::ChallengeEnemySpawner>();
    s->spawnerSettings = {cap, 0, 0.0f};
    // Unlike the horde and the feast, no objective is set on the spawner here.
    s->loopableWaves = std::move(waves);
    return s;
}

// The challenge rush: two minutes, two challenges at a time from a list of seven covering every
// kind, each bringing its own enemies; every challenge done makes the enemies tougher.
GameObject* buildChallengeRush() {
    using game::EnemyIds;
    using game::EnemyMode;
    GameObject* root = GameObject::create("CHALLENGE_RUSH");
    auto* rush = root->addComponent<game::ChallengeRushLiveEvent>();
    setUpMode(*rush, "CHALLENGE_RUSH", "LE_TIME_IS_UP", "3, 3, 4");
    rush->eventTime = 120.0f;
    // The tracker has the height for this many lines, so raise the two together.
    rush->challengesCountAtATime = 2;
    // Uses the same counting widget as the feast, here for finished challenges.
    rush->rewardIndicatorToSpawn = Resources::load<GameObject>("Prefabs/UI/LiveEvents/CountRewardsIndicator");
    rush->timerTemplate = Resources::load<GameObject>("Prefabs/UI/LiveEvents/Countdown");
    rush->topIndicator = Resources::load<GameObject>("Prefabs/UI/LiveEvents/ChallengesCount");
    rush->challengesTracker = Resources::load<GameObject>("Prefabs/UI/LiveEvents/ChallengesTracker");
    // Here the curves run over finished challenges instead of waves: health is 1.4 times as high
    // at 5 and 1.8 times at 10.
    rush->challengeMultipliers.HealthForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 10.0f, 1.8f);
    rush->challengeMultipliers.EliteHealthForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 10.0f, 1.5f);
    rush->challengeMultipliers.DamageForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 10.0f, 1.4f);
    rush->challengeMultipliers.EliteDamageForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 10.0f, 1.3f);
    // Loaded once and shared by the two pick-up challenges below, so a change made to it would
    // show in both.
    GameObject* cell = Resources::load<GameObject>("Prefabs/LiveEvents/EnergyCell");

    // This pattern repeats below: the challenge is set up first and then moved into the list
    // together with its spawner. After the move the local pointer is null, so settings must come
    // before it.
    auto kill15 = std::make_unique<game::KillEnemiesChallenge>();
    kill15->enemiesToKill = 15;
    // One round of this wave brings 7 enemies, so 15 kills take at least three rounds.
    rush->challenges.emplace_back(
        std::move(kill15),
        challengeSpawner(root, 12,
                         {loopWave(true, 3.0f, {{enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 4, 5.0f)},
                                                {enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 3, 5.0f)}})}));

    auto keepHp = std::make_unique<game::KeepHpAboveAmountChallenge>();
    // The hero has to stay above half health for 20 s. The progress is set to start over on a drop
    // below it, so a hit at 19 s costs the whole wait.
    keepHp->hpPercentageToKeep = 50.0f;
    keepHp->timeNeededToComplete = 20.0f;
    keepHp->resetProgressWhenHpBelowAmount = true;
    // Chasers make it hard simply to run away, and the low cap of 8 keeps the task within reach.
    rush->challenges.emplace_back(
        std::move(keepHp),
        challengeSpawner(root, 8,
                         {loopWave(true, 4.0f, {{enemy(EnemyIds::ENEMY_ZOMBIE_PUNK, 2, 5.0f, EnemyMode::Chase)},
                                                {enemy(EnemyIds::ENEMY_ZOMBIE_ANARCHIST, 2, 5.0f)}})}));

    // Needs no settings, so it is made in place. The first wave sends an elite with three plain
    // zombies once; the looping one then sends a lone elite at each turn, so there is a target
    // even if the first is lost.
    rush->challenges.emplace_back(
        std::make_unique<game::KillEliteChallenge>(),
        challengeSpawner(root, 8,
                         {loopWave(false, 0.5f, {{enemy(EnemyIds::ENEMY_ZOMBIE_FIREFIGHTER, 1, 4.0f, EnemyMode::Elite),
                                                  enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 3, 5.0f)}}),
                          loopWave(true, 8.0f, {{enemy(EnemyIds::ENEMY_ZOMBIE_FIREFIGHTER, 1, 4.0f, EnemyMode::Elite)}})}));

    auto pickup = std::make_unique<game::PickupItemsChallenge>();
    pickup->itemsToPickup = 4;
    // At 60 in 100, four items take between six and seven kills on average. A round brings 5
    // enemies, so the challenge usually needs more than one.
    pickup->percentageDropChance = 60;
    pickup->droppableItemTemplate = cell;
    rush->challenges.emplace_back(
        std::move(pickup),
        challengeSpawner(root, 10,
                         {loopWave(true, 3.0f, {{enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 3, 5.0f),
                                                 enemy(EnemyIds::ENEMY_ZOMBIE_HOUSEWIFE, 2, 5.0f)}})}));

    // The five zombies of a round spread over only 3 units, less than in the other challenges,
    // which keeps them close enough together for one piece of gear to hit several.
    auto gear = std::make_unique<game::KillEnemiesWithGearChallenge>();
    gear->enemiesToKill = 5;
    rush->challenges.emplace_back(
        std::move(gear),
        challengeSpawner(root, 10,
                         {loopWave(true, 3.0f, {{enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 5, 3.0f)}})}));

    // The longer form of the first challenge, with the highest cap in the rush. A round brings 8
    // enemies, so three rounds give 24, one short of the goal, and a fourth is needed.
    auto kill25 = std::make_unique<game::KillEnemiesChallenge>();
    kill25->enemiesToKill = 25;
    rush->challenges.emplace_back(
        std::move(kill25),
        challengeSpawner(root, 14,
                         {loopWave(true, 3.0f, {{enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 4, 6.0f)},
                                                {enemy(EnemyIds::ENEMY_ZOMBIE_ANARCHIST, 2, 6.0f)},
                                                {enemy(EnemyIds::ENEMY_ZOMBIE_PUNK, 2, 6.0f, EnemyMode::Chase)}})}));

    auto elitePickup = std::make_unique<game::PickupItemsChallenge>();
    elitePickup->itemsToPickup = 2;
    // Almost certain, because each round has a single elite and only elites drop the item: two
    // items take at least two rounds, and a missed drop costs another one.
    elitePickup->percentageDropChance = 99;
    elitePickup->isDroppingOnlyFromElite = true;
    elitePickup->droppableItemTemplate = cell;
    rush->challenges.emplace_back(
        std::move(elitePickup),
        challengeSpawner(root, 8,
                         {loopWave(true, 5.0f, {{enemy(EnemyIds::ENEMY_ZOMBIE_HOUSEWIFE, 1, 4.0f, EnemyMode::Elite),
                                                 enemy(EnemyIds::ENEMY_ZOMBIE_PLAIN, 2, 5.0f)}})}));
    return root;
}

} // namespace

// Ties each builder to the path it is loaded by. The modes above load their widgets and items by
// these same paths, so a renamed path must be changed in both places, and the whole list should be
// registered before a mode is loaded.
void registerLiveEventTemplates() {
    Resources::registerTemplate("Prefabs/UI/LiveEvents/RewardsIndicator", [] { return buildRewardsIndicator(); });
    Resources::registerTemplate("Prefabs/UI/LiveEvents/HordeTopIndicator", [] { return buildHordeTopIndicator(); });
    Resources::registerTemplate("Prefabs/UI/LiveEvents/HordeWaveEnemiesIndicator",
                                [] { return buildHordeWaveEnemiesIndicator(); });
    Resources::registerTemplate("Prefabs/UI/LiveEvents/CenterInfo", [] { return buildCenterInfo(); });
    Resources::registerTemplate("Objectives/LiveEvents/Horde", [] { return buildHorde(); });
    // The same builder as for the horde's widget, with the counting layout chosen; the lambdas fix
    // such arguments, as a template's builder is called without any.
    Resources::registerTemplate("Prefabs/UI/LiveEvents/CountRewardsIndicator", [] { return buildRewardsIndicator(true); });
    Resources::registerTemplate("Prefabs/UI/LiveEvents/Countdown", [] { return buildCountdown(); });
    // The two counts differ only in name, icon and tint, so they share a builder as well.
    Resources::registerTemplate("Prefabs/UI/LiveEvents/KillsCount",
                                [] { return buildTopCount("KillsCount", "Skull", kRed); });
    Resources::registerTemplate("Prefabs/UI/LiveEvents/ChallengesCount",
                                [] { return buildTopCount("ChallengesCount", "Star", kGold); });
    Resources::registerTemplate("Prefabs/UI/LiveEvents/ChallengesTracker", [] { return buildChallengesTracker(); });
    Resources::registerTemplate("Prefabs/LiveEvents/Hourglass", [] { return buildHourglass(); });
    Resources::registerTemplate("Prefabs/LiveEvents/EnergyCell", [] { return buildEnergyCell(); });
    Resources::registerTemplate("Objectives/LiveEvents/KillingFeast", [] { return buildKillingFeast(); });
    Resources::registerTemplate("Objectives/LiveEvents/ChallengeRush", [] { return buildChallengeRush(); });
}

} // namespace hm::content
