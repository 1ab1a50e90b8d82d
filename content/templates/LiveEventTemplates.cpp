// The live-event run's mode objectives and the HUD widgets the modes make on the run canvas.
#include <string>
#include <vector>

#include "content/scenes/SceneUi.h"
#include "content/templates/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/core/CustomReward.h"
#include "game/core/EnemyIds.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/liveevents/CenterInfoHandler.h"
#include "game/liveevents/HordeEnemySpawner.h"
#include "game/liveevents/HordeLiveEvent.h"
#include "game/liveevents/HordeWaveEnemiesIndicator.h"
#include "game/liveevents/LiveEventRewardsIndicator.h"

namespace hm::content {

namespace {

const Color kHudPanel{0.07f, 0.08f, 0.10f, 0.78f};
const Color kGold{1.0f, 0.82f, 0.25f, 1};
const Color kRed{0.92f, 0.30f, 0.22f, 1};

RectTransform* placed(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* r = RectTransform::create(name, parent);
    r->setAnchors(anchor, anchor);
    r->setAnchoredPosition(position);
    r->setSizeDelta(size);
    return r;
}

Image* picture(RectTransform* rect, const std::string& sprite, Color tint) {
    auto* img = rect->gameObject()->addComponent<Image>();
    if (!sprite.empty()) img->setSprite(SpriteAtlas::get(sprite));
    img->setColor(tint);
    img->raycastTarget = false;
    return img;
}

// A widget root anchored at `anchor` of the run canvas.
RectTransform* widgetRoot(const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* root = RectTransform::create(name);
    root->setAnchors(anchor, anchor);
    root->setAnchoredPosition(position);
    root->setSizeDelta(size);
    return root;
}

// The chest being played for, the next threshold (a description and a value) and a fill toward it;
// on the left under the wave counters, clear of the gun's ammunition strip on the right.
GameObject* buildRewardsIndicator() {
    RectTransform* root = widgetRoot("LiveEventRewardsIndicator", Vector2(0, 1), Vector2(150, -320), Vector2(260, 150));
    ui::panel(root, kHudPanel)->raycastTarget = false;
    auto* indicator = root->gameObject()->addComponent<game::LiveEventRewardsIndicator>();
    indicator->TopHeader =
        ui::label(placed("TopHeader", root, Vector2(0.5f, 1), Vector2(0, -18), Vector2(240, 30)), "LE_HUD_NEXT_CHEST", 20,
                  TextAnchor::MiddleCenter, true, kGold);
    indicator->ChestImage = picture(placed("Chest", root, Vector2(0, 0.5f), Vector2(50, -4), Vector2(70, 70)), "ChestCommon",
                                    Color(1, 1, 1, 1));
    indicator->LeftSideDescription = ui::label(placed("LeftDescription", root, Vector2(0.5f, 0.5f), Vector2(40, 18), Vector2(160, 30)),
                                               "", 20, TextAnchor::MiddleCenter, false);
    indicator->LeftSideValue = ui::label(placed("LeftValue", root, Vector2(0.5f, 0.5f), Vector2(40, 4), Vector2(160, 40)), "",
                                         24, TextAnchor::MiddleCenter, false, kGold);
    indicator->RightSideValue = ui::label(placed("RightValue", root, Vector2(0.5f, 0.5f), Vector2(40, -16), Vector2(160, 40)),
                                          "", 26, TextAnchor::MiddleCenter, false, kGold);
    indicator->RightSideDescription = ui::label(
        placed("RightDescription", root, Vector2(0.5f, 0.5f), Vector2(40, 18), Vector2(160, 30)), "", 20,
        TextAnchor::MiddleCenter, false);
    indicator->LeftSideValue->gameObject()->setActive(false);
    indicator->RightSideDescription->gameObject()->setActive(false);
    RectTransform* track = placed("ProgressTrack", root, Vector2(0.5f, 0), Vector2(0, 18), Vector2(236, 14));
    picture(track, "White", Color(0.02f, 0.02f, 0.03f, 1));
    Image* fill = picture(placed("ProgressFill", track, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(232, 10)), "White", kGold);
    fill->setType(Image::Type::Filled);
    fill->setFillMethod(Image::FillMethod::Horizontal);
    fill->setFillAmount(0.0f);
    indicator->RewardProgressImage = fill;
    // The best chest last: the horde counts down from it as thresholds pass.
    for (const char* chest : {"ChestCommon", "ChestRare", "ChestEpic", "ChestLegendary"})
        indicator->ChestImages.push_back(SpriteAtlas::get(chest));
    root->gameObject()->setActive(false);
    return root->gameObject();
}

// The run time at the top centre.
GameObject* buildHordeTopIndicator() {
    RectTransform* root = widgetRoot("HordeTopIndicator", Vector2(0.5f, 1), Vector2(0, -44), Vector2(240, 64));
    ui::panel(root, kHudPanel)->raycastTarget = false;
    RectTransform* row = placed("Time", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 56));
    auto* layout = row->gameObject()->addComponent<HorizontalLayoutGroup>();
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->childControlWidth = true;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    auto* timer = row->gameObject()->addComponent<game::LightweightMaskTimer>();
    game::TimerTextElements& e = timer->timerTextElements;
    Ref<Text>* slots[] = {&e.MinutesText, &e.AfterMinutesText, &e.SecondsText, &e.AfterSecondsText, &e.MillisecondsText,
                          &e.AfterMillisecondsText};
    const char* names[] = {"Minutes", "AfterMinutes", "Seconds", "AfterSeconds", "Hundredths", "AfterHundredths"};
    for (int i = 0; i < 6; ++i) {
        RectTransform* part = RectTransform::create(names[i], row);
        part->setSizeDelta(Vector2(24, 56));
        *slots[i] = ui::label(part, "", 40, TextAnchor::MiddleCenter, false, ui::kText);
    }
    timer->timerMask = "[MM]:[SS].[LL]";
    root->gameObject()->setActive(false);
    return root->gameObject();
}

// The wave number and the enemies left, on the left under the currency counters.
GameObject* buildHordeWaveEnemiesIndicator() {
    RectTransform* root = widgetRoot("HordeWaveEnemiesIndicator", Vector2(0, 1), Vector2(120, -170), Vector2(200, 110));
    ui::panel(root, kHudPanel)->raycastTarget = false;
    auto* indicator = root->gameObject()->addComponent<game::HordeWaveEnemiesIndicator>();
    ui::label(placed("WaveLabel", root, Vector2(0, 1), Vector2(62, -28), Vector2(110, 30)), "LE_HUD_WAVE", 22,
              TextAnchor::MiddleLeft, true);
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
    group->blocksRaycasts = false;
    Image* band = picture(placed("Background", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(900, 150)), "White",
                          Color(0.05f, 0.05f, 0.07f, 0.0f));
    RectTransform* textRect = placed("Text", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(860, 140));
    Text* text = ui::label(textRect, "", 40, TextAnchor::MiddleCenter, false, kGold);
    auto* handler = root->gameObject()->addComponent<game::CenterInfoHandler>();
    handler->textTransform = textRect;
    handler->backgroundImage = band;
    handler->plainText = text;
    handler->parentCanvasGroup = group;
    root->gameObject()->setActive(false);
    return root->gameObject();
}

game::Enemy enemy(game::EnemyIds id, int count, float range, game::EnemyMode mode = game::EnemyMode::Normal) {
    game::Enemy e;
    e.EnemyId = id;
    e.EnemyCount = count;
    e.EnemySpawnRange = range;
    e.EnemyMode = mode;
    return e;
}

game::HordeWave wave(std::vector<std::vector<game::Enemy>> groups) {
    game::HordeWave w;
    for (auto& g : groups) {
        game::SingleSpawn s;
        s.Enemies = std::move(g);
        w.SingleSpawns.push_back(std::move(s));
    }
    return w;
}

// The horde: five waves from the map's edges, growing, with elites from the third and chasers in
// the last two; the enemies get tougher wave by wave.
GameObject* buildHorde() {
    using game::EnemyIds;
    using game::EnemyMode;
    GameObject* root = GameObject::create("HORDE");
    auto* horde = root->addComponent<game::HordeLiveEvent>();
    game::ObjectiveGeneralData& general = horde->objectiveGeneralData;
    general.ObjectiveName = "HORDE";
    general.ObjectiveCompletedText = "LE_RUN_COMPLETE";
    general.CanSpawnAnywhere = true;
    horde->objectiveCompletedCallback.addPersistentListener(horde, "LiveEventEndObjectiveCallback");
    // Three sets: under 4 min the best chest, under 5 min the middle one, else the last.
    horde->rewardSetCount = 3;
    horde->rewardSetsThresholdsString = "240, 60, 60";
    horde->liveEventRewards = {game::CustomReward::ConvertToCustomRewards("100 COINS, 5 TROPHIES, 1 KEYS"),
                               game::CustomReward::ConvertToCustomRewards("200 COINS, 10 TROPHIES, 2 KEYS"),
                               game::CustomReward::ConvertToCustomRewards("300 COINS, 5 GEMS, 20 TROPHIES, 3 KEYS")};
    horde->spawnPointsCount = 4;
    horde->rewardIndicatorToSpawn = Resources::load<GameObject>("Prefabs/UI/LiveEvents/RewardsIndicator");
    horde->topIndicator = Resources::load<GameObject>("Prefabs/UI/LiveEvents/HordeTopIndicator");
    horde->leftWaveEnemiesIndicator = Resources::load<GameObject>("Prefabs/UI/LiveEvents/HordeWaveEnemiesIndicator");

    auto* spawner = root->addComponent<game::HordeEnemySpawner>();
    spawner->spawnerSettings = {18, 0, 0.0f};
    spawner->objective = horde;
    horde->hordeEnemySpawner = spawner;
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
    spawner->waveMultipliers.HealthForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 4.0f, 1.6f);
    spawner->waveMultipliers.EliteHealthForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 4.0f, 1.4f);
    spawner->waveMultipliers.DamageForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 4.0f, 1.3f);
    spawner->waveMultipliers.EliteDamageForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 4.0f, 1.2f);
    return root;
}

} // namespace

void registerLiveEventTemplates() {
    Resources::registerTemplate("Prefabs/UI/LiveEvents/RewardsIndicator", [] { return buildRewardsIndicator(); });
    Resources::registerTemplate("Prefabs/UI/LiveEvents/HordeTopIndicator", [] { return buildHordeTopIndicator(); });
    Resources::registerTemplate("Prefabs/UI/LiveEvents/HordeWaveEnemiesIndicator",
                                [] { return buildHordeWaveEnemiesIndicator(); });
    Resources::registerTemplate("Prefabs/UI/LiveEvents/CenterInfo", [] { return buildCenterInfo(); });
    Resources::registerTemplate("Objectives/LiveEvents/Horde", [] { return buildHorde(); });
}

} // namespace hm::content
