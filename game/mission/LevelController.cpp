/*
 * Carries one mission from scene start to its booked outcome. At start it fills the skill slots,
 * builds the pools, sets the lights and opens the session; after that, other code calls in to
 * pause, end or reconnect. An ending runs in two steps: endGame freezes the hero and, after a
 * delay, the results screen is shown; endGameEvents is a separate call that reports and books the
 * result. The run's facts are read from GameData at each use, and most steps are skipped when it
 * or a scene reference is absent. Callbacks that outlive a call hold a Ref to the coordinator, so
 * they do nothing once it is destroyed.
 */
#include "game/mission/LevelController.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/combat/AmmoHandler.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/DefaultLoginService.h"
#include "game/backend/QUORManager.h"
#include "game/backend/SocialSDK.h"
#include "game/combat/AttackTarget.h"
#include "game/combat/SkillSlot.h"
#include "game/core/CharacterConfig.h"
#include "game/core/EnemyConfig.h"
#include "game/core/EquipmentConfig.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/PoolConfig.h"
#include "game/core/TransitionManager.h"
#include "game/core/Utils.h"
#include "game/core/WeaponConfig.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/devtools/GearConsoleCommands.h"
#include "game/mission/HeroKitAnalytics.h"
#include "game/mission/LevelInfo.h"
#include "game/mission/MovementHandler.h"
#include "game/mission/PlayerController.h"
#include "game/mission/TargetAimJoystickHandler.h"
#include "game/mission/ThirdPersonCharacter.h"
#include "game/mission/VirtualCameraShake.h"
#include "game/objectives/HelicopterEvacuationAnimationHandler.h"
#include "game/objectives/MissionController.h"
#include "game/presentation/IngameTextHandler.h"
#include "game/services/AppsFlyerIntegration.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

// Filled by Instance and reset in onDestroy, but only by the coordinator it points at, so a late
// teardown cannot wipe out the next scene's entry.
Ref<LevelController> g_cached;
// The coordinator whose handlers the console commands hold: a coordinator going away with its
// scene takes the commands along only while they are still its own.
const LevelController* g_commandOwner = nullptr;

// The one material property that the resets, the tween and its read-back share; 1.0 is its resting
// value.
const char* kScaleProperty = "_Scale";
// With the linear ease and the 2 s below, a swell from 1.0 to 1.25 grows by 0.125 per second.
constexpr float kScalableMaterialsUp = 1.25f;
constexpr float kScalableMaterialsTime = 2.0f;

} // namespace

// A failed lookup is not remembered: while the scene has no coordinator, each call searches again,
// so callers must expect null and the cost of the search.
LevelController* LevelController::Instance() {
    // Cached by Ref: a coordinator destroyed with its scene reads as gone and the next scene's is found.
    if (!g_cached) g_cached = findObjectOfType<LevelController>(true);
    return g_cached.get();
}

// ---------------------------------------------------------------------------------------------
// Creation and mission start

void LevelController::awake() {
    if (GameObject* hero = player.get()) {
        // The map builder places and shows the hero.
        hero->setActive(false);
        // Taken once here; the god mode, ending and booking code all work through this reference
        // and skip their health steps when it is null.
        _playerHealthHandler = hero->getComponent<HealthHandler>();
    }
    // The command handler can be called for as long as it stays registered, so it captures a Ref
    // that it can test instead of a bare this.
    Ref<LevelController> self(this);
    // Claims the commands as early as awake. If the previous scene's coordinator is destroyed
    // after this point, it sees another owner and leaves the registrations alone.
    g_commandOwner = this;
    ConsoleCommandManager::RegisterConsoleCommand(
        "spawner",
        [self](const std::string& args) {
            if (self) self->toggleSpawner(args);
        },
        "This command enables/disables enemy spawner around the player");
    _targetAimJoystickObject = GameObject::find("TargetAimJoystickActiveElement");
}

void LevelController::start() { missionStart(); }

// Code outside the _initDone block runs again on each call and has to tolerate that; the block
// holds what may happen only once per coordinator, such as pools, the session and the start event.
void LevelController::missionStart() {
    Input::setMultiTouchEnabled(true);
    if (tutorialMessageBox) tutorialMessageBox->setActive(false);

    populatePlayerSkills();

    GameData* gd = GameData::Instance();
    if (GameObject* hero = player.get()) {
        enemySpawner = hero->getComponent<EnemySpawner>();
        // The spawner runs only with a profile whose highest completed level is 0 or more. A value
        // of -1, or no profile at all, switches it off.
        if (enemySpawner) enemySpawner->SetSpawnerActive(gd && gd->getHighestCompletedLevel() >= 0);
    }

    if (gd) gd->ClearAllMultipliersBesidesFirstOne();

    // Puts the materials at rest before play, so that no scale left from earlier use shows at the
    // start.
    for (const Ref<Material>& m : uiScalableMaterials)
        if (m) m->setFloat(kScaleProperty, 1.0f);

    // The running flag and the clock are set inside this guard too, so a repeated missionStart
    // does not set a paused mission going.
    if (!_initDone) {
        _initDone = true;
        // The enemy table is set up for the current mission before createPools below uses it. The
        // mission passed here is null when there is no profile.
        EnemyConfig::initialize(currentMission());
        PoolConfig::initializeEnemiesExplosions();
        // A scene run without the tables (tools, tests) simply has no pools.
        if (EnemyConfig::hasInstance()) EnemyConfig::createPools();
        if (WeaponConfig::hasInstance()) WeaponConfig::createPools();
        if (PoolConfig::hasInstance()) PoolConfig::createPools();
        if (gd && EquipmentConfig::hasInstance()) {
            // Only gear that is really equipped gets pools: two items with a NONE between them
            // give a list of two.
            std::vector<EquipmentIds> equipped;
            for (EquipmentIds id : gd->getActiveSkills())
                if (id != EquipmentIds::NONE) equipped.push_back(id);
            EquipmentConfig::createPools(equipped);
        }
        if (resultsScreen) resultsScreen->hide();
        if (rewardProgressbar) rewardProgressbar->setActive(false);

        gameRunning = true;
        Time::setTimeScale(1.0f);
        if (gd) gd->sessionStarted();
        sendMissionStart();
    }

    registerMissionCommands();

    if (QUORManager* manager = QUORManager::Instance(); manager && manager->ConnectionService) {
        Ref<LevelController> self(this);
        // The service can call this long after the mission has started, hence the Ref test.
        // onDestroy replaces the handler with an empty one.
        manager->ConnectionService->LoginFromAnotherDevice = [self] {
            if (self) self->CheckInFromAnotherDeviceDelegate();
        };
    }
    if (gd) gd->FadeInGlobalVolume();
    adjustMissionLightning();
}

// Registers the commands that need a started mission; "spawner" is already there from awake. A
// command added here with a handler into this class also needs its name in onDestroy's list, or it
// stays registered after the scene has gone.
void LevelController::registerMissionCommands() {
    Ref<LevelController> self(this);
    g_commandOwner = this;
    GearConsoleCommands::registerCommands();
    ConsoleCommandManager::RegisterConsoleCommand(
        "debugendgame",
        [self](const std::string& args) {
            // Only the exact text "true" means success. An empty argument, "True" or "1" takes the
            // failure path and empties the hero's health.
            if (self) self->debugEndGame(args == "true");
        },
        "Ends game with a [true/false] success");
    ConsoleCommandManager::RegisterConsoleCommand(
        "debugcompletemissions",
        [self] {
            if (self) self->completeMission();
        },
        "Completes all missions");
    ConsoleCommandManager::RegisterConsoleCommand(
        "evacuate",
        [self] {
            if (self) self->evacuateEndGame();
        },
        "Completes all missions with evacuate animation");
}

void LevelController::populatePlayerSkills() {
    // Each slot takes the gear equipped at its index; an empty one hides. The base hides when no
    // gear is equipped at all.
    if (!skillSlotsBase) return;
    GameData* gd = GameData::Instance();
    GameObject* hero = player.get();
    // Clears the shared item-active state before the slots are set up again, since this method can
    // also run in the middle of a mission.
    SkillSlot::clearAnyItemActive();
    bool any = false;
    const std::vector<SkillSlot*> slots = SkillSlot::heroSlots();
    for (SkillSlot* slot : slots) {
        EquipmentIds id = EquipmentIds::NONE;
        // The sign is tested before the cast below, because -1 turned into an unsigned index would
        // be huge. With three active skills, index 2 is read and index 3 leaves the slot at NONE.
        if (gd && slot->skillIndex >= 0 && slot->skillIndex < static_cast<int>(gd->getActiveSkills().size()))
            id = gd->getActiveSkills()[static_cast<std::size_t>(slot->skillIndex)];
        // A null here has two causes, an empty slot or gear without a table row. The next check
        // tells them apart, so that only the second is logged.
        const EquipmentSpecs* specs =
            id != EquipmentIds::NONE && EquipmentConfig::hasInstance() ? EquipmentConfig::getSpecs(id) : nullptr;
        if (id != EquipmentIds::NONE && !specs)
            Debug::logError("LevelController: the equipped gear " + std::string(enumToName(id).value_or("?")) +
                            " has no row; its slot stays empty");
        slot->init(specs, hero);
        slot->gameObject()->setActive(specs != nullptr);
        any = any || specs != nullptr;
    }
    // Without any slot objects the loop above has decided nothing, so the profile alone does: one
    // entry other than NONE is enough to show the base.
    if (slots.empty() && gd)
        for (EquipmentIds id : gd->getActiveSkills()) any = any || id != EquipmentIds::NONE;
    skillSlotsBase->setActive(any);
}

// Applies the mission's day-time settings to the scene: ambient colours first, then one of the two
// lights, then rain. Without a mission or a config it returns early and the scene keeps the
// lighting it was built with.
void LevelController::adjustMissionLightning() {
    const Mission* mission = currentMission();
    const DayTimeConfig* config = mission ? mission->DayTimeConfig.get() : nullptr;
    if (!config) return;
    RenderSettings::setAmbientSkyColor(config->SkyColor);
    RenderSettings::setAmbientEquatorColor(config->EquatorColor);
    RenderSettings::setAmbientGroundColor(config->GroundColor);
    // The light that ends up on. The intensity and colour at the end go to it, whichever branch
    // chose it.
    GameObject* shown = nullptr;
    // A scene without a spot light keeps its directional light in the mission's colours rather
    // than leaving the hero in ambient light alone.
    const bool spot = config->LightType != LightType::DirectionalLight && spotLightObject;
    // This only reports. The flag above is already false in this case, so the directional branch
    // below takes over.
    if (config->LightType != LightType::DirectionalLight && !spotLightObject)
        Debug::logWarning("LevelController: the mission's lighting asks for a spot light and the scene has none; "
                          "the directional light stays on");
    if (!spot) {
        if (directionalLightObject) directionalLightObject->setActive(true);
        if (spotLightObject) spotLightObject->setActive(false);
        if (directionalLightObject) {
            // The configured rotation is applied only when the mission asked for a directional
            // light. Standing in for a missing spot light, it keeps the angle it has in the scene
            // and takes over just intensity and colour.
            if (config->LightType == LightType::DirectionalLight)
                directionalLightObject->transform()->setRotation(Quaternion::euler(config->Rotation));
            shown = directionalLightObject.get();
        }
    } else {
        if (spotLightObject) spotLightObject->setActive(true);
        if (directionalLightObject) directionalLightObject->setActive(false);
        if (spotLightObject) {
            if (Light* light = spotLightObject->getComponent<Light>()) {
                // Range and cone angle concern the spot light alone, so they are set here and not
                // with the shared values below.
                light->range = config->Range;
                light->spotAngle = config->SpotAngle;
            }
            shown = spotLightObject.get();
        }
    }
    if (shown)
        if (Light* light = shown->getComponent<Light>()) {
            light->intensity = config->Intensity;
            light->color = config->Color;
        }
    // Rain is only switched on here, never off, so for a dry mission both rain objects must
    // already be inactive in the scene.
    if (config->RainType == RainType::Heavy && heavyRainObject) heavyRainObject->setActive(true);
    if (config->RainType == RainType::Normal && rainObject) rainObject->setActive(true);
    if ((config->RainType == RainType::Heavy && !heavyRainObject) || (config->RainType == RainType::Normal && !rainObject))
        Debug::logWarning("LevelController: the mission's weather asks for rain and the scene has no rain object");
}

void LevelController::sendMissionStart() {
    GameData* gd = GameData::Instance();
    // Live event runs send no start event, and without a profile there is nothing to fill one
    // with.
    if (!gd || isLiveEventRun()) return;
    SWRVE::EventBuilder payload;
    payload.AddParam("playerLevel", gd->getPlayerLevel());
    // Levels count from 0 in the code and from 1 in the events: level 0 is sent as city 1.
    // sendMissionEnd uses the same shift, which keeps start and end events comparable.
    payload.AddParam("city", runLevelIndex() + 1);
    payload.AddParam("missionId", gd->getTotalMissionNo());
    SWRVE::SendEvent("mission.start", payload);
    SWRVE::SendUserAttributes(false);
}

void LevelController::onDestroy() {
    // Ownership decides, not mere existence: when a newer coordinator has already registered under
    // the same names, removing them here would take away its commands.
    if (g_commandOwner == this) {
        g_commandOwner = nullptr;
        for (const char* command : {"spawner", "debugendgame", "debugcompletemissions", "evacuate"})
            ConsoleCommandManager::UnregisterConsoleCommand(command);
    }
    if (QUORManager* manager = QUORManager::Instance(); manager && manager->ConnectionService)
        manager->ConnectionService->LoginFromAnotherDevice = [] {};
    // The scale tweens are registered with the material as their target, so they are stopped
    // through it. Left alone, they would go on writing to materials that are still alive after the
    // scene.
    for (const Ref<Material>& m : uiScalableMaterials)
        if (m) tween::Tweens::kill(m.get());
    // A mission left while paused must not leave the next scene with a stopped clock.
    if (Time::timeScale() == 0.0f) Time::setTimeScale(1.0f);
    if (g_cached.get() == this) g_cached = nullptr;
}

void LevelController::onApplicationPause(bool pause) {
    PauseScreenHandler* screen = pauseScreen.get();
    // Toggles only when the pause screen and the app disagree, so a second pause notice does not
    // reopen play. As pauseGame clears gameRunning, coming back to the app does not by itself
    // resume a mission paused that way; the player has to do it.
    if (screen && screen->isPaused() != pause && gameRunning) screen->togglePause();
}

// ---------------------------------------------------------------------------------------------
// Play state

void LevelController::pauseGame() {
    // Besides stopping movement, a time scale of 0 holds the waits that count game time, such as a
    // pending end of mission or a delayed activation. Work that must go on during a pause has to
    // wait on the real clock, as reconnectRoutine does.
    gameRunning = false;
    if (GameData* gd = GameData::Instance()) gd->FadeOutGlobalVolume();
    Time::setTimeScale(0.0f);
}

// Undoes all three steps of pauseGame: clock, running flag and volume.
void LevelController::resumeGame() {
    Time::setTimeScale(1.0f);
    gameRunning = true;
    if (GameData* gd = GameData::Instance()) gd->FadeInGlobalVolume();
}

// Drops the flag but leaves the clock and the volume alone, so animations and game-time waits
// carry on, unlike in pauseGame.
void LevelController::stopGame() { gameRunning = false; }

// Like resumeGame, but without touching the volume.
void LevelController::StartGame() {
    gameRunning = true;
    Time::setTimeScale(1.0f);
}

// ---------------------------------------------------------------------------------------------
// End of mission

void LevelController::endGame(float delay) {
    const Mission* mission = currentMission();
    // Only a known mission of another type is turned away; with no mission at all the end goes
    // ahead. The flag test makes the first cause win: if the hero dies while a completed mission
    // waits out its delay, no second routine starts.
    if ((mission && mission->MissionType != MissionType::Campaign) || EndResultsAlreadyActivated) return;
    gameRunning = false;
    if (GameObject* hero = player.get()) {
        if (auto* controller = hero->getComponent<PlayerController>()) controller->disablePlayer(false);
        if (auto* target = hero->getComponent<AttackTarget>()) target->defaultPriority = -1;
    }
    // The reference stays usable after this: displayEndResults still asks the same component
    // whether the hero is dead.
    if (HealthHandler* health = _playerHealthHandler.get()) health->setEnabled(false);
    // The flag is raised after the start, while the routine clears it after its wait. This order
    // relies on the routine not finishing inside startCoroutine, even for the delay of 0 that
    // completeMission passes.
    startCoroutine(delayedEndRoutine(delay));
    EndResultsAlreadyActivated = true;
}

Coroutine LevelController::delayedEndRoutine(float delay) {
    co_await waitForSeconds(delay);
    // The pending state ends before the results appear, so from here on endGame is accepted again.
    EndResultsAlreadyActivated = false;
    displayEndResults();
    // Hidden last, once the outcome has been read from the hero's health and handed over.
    if (GameObject* hero = player.get()) hero->setActive(false);
}

// Works out the outcome at the moment of showing, not when endGame was called. Death outranks the
// objectives: a hero who dies after completing them all still gets a failure. Without a health
// handler the objectives decide alone, and without a mission controller the result is a failure.
void LevelController::displayEndResults() {
    gameRunning = false;
    bool success;
    HealthHandler* health = _playerHealthHandler.get();
    if (health && health->isDead()) {
        if (GameData* gd = GameData::Instance()) recordDeath(*gd);
        success = false;
    } else {
        MissionController* missions = MissionController::Instance();
        success = missions ? missions->AreAllMandatoryObjectivesCompleted() : false;
    }
    if (resultsScreen) resultsScreen->showResults(success);
    else Debug::logError("LevelController: no results screen to show the outcome on");
}

// Shows the message and marks the lesson of the level just played; it does not end the mission.
// The text needs no profile, which is why it comes before the profile check.
void LevelController::AllObjectivesCompleted() {
    if (GameObject* hero = player.get())
        if (auto* text = hero->getComponentInChildren<IngameTextHandler>(true))
            text->showText(Localizer::text("PLAYER_ALL_COMPLETE"), 5.0f);
    GameData* gd = GameData::Instance();
    if (!gd) return;
    // Zero-based level: 0, 1 and 2 are the tutorial missions, and the third settles two lessons at
    // once. Later levels change nothing.
    switch (runLevelIndex()) {
    case 0: gd->tutorialFirstGameplayCompleted(true); break;
    case 1: gd->tutorialAbilityUpgradeCompleted(true); break;
    case 2:
        gd->tutorialGearUpgradeCompleted(true);
        gd->tutorialMedkitGameplayCompleted(true);
        break;
    default: break;
    }
}

// The objectives are completed first because the outcome is read from them when the results are
// shown. In a mission that is not a campaign one, endGame returns at once and only the objectives
// change.
void LevelController::completeMission() {
    if (MissionController* missions = MissionController::Instance()) missions->CompleteObjectives();
    endGame(0.0f);
}

void LevelController::debugEndGame(bool completed) {
    if (completed) {
        completeMission();
        return;
    }
    // Failure goes through the hero's health alone; this method starts no end of mission itself.
    if (HealthHandler* health = _playerHealthHandler.get()) health->setHealth(0.0f);
}

// Works out the outcome afresh from health and objectives instead of receiving it, so its rules
// must stay in step with displayEndResults. Each call counts, reports and books again, so the end
// screens should call it once per outcome.
void LevelController::endGameEvents() {
    ++_endGameEventsCount;
    GameData* gd = GameData::Instance();
    const float fps = 0.0f;  // no frame-rate counter in this build
    HealthHandler* health = _playerHealthHandler.get();
    if (gd) setEndHealth(*gd, health ? health->getHealthPercentage() : 0.0f);

    MissionController* missions = MissionController::Instance();
    std::string failReason;
    // Death is tested first, so a dead hero with unfinished objectives is reported as "death" and
    // not as "objectiveFailed".
    if (health && health->isDead()) failReason = "death";
    else if (!missions || !missions->AreAllMandatoryObjectivesCompleted()) failReason = "objectiveFailed";

    if (!failReason.empty()) {
        sendMissionEnd(false, failReason, fps);
    } else {
        // The event goes out before the booking, so it describes the profile as it was before this
        // success was entered.
        sendMissionEnd(true, {}, fps);
        if (gd) bookSuccess(*gd, missions);
    }
    cleanupRegistry();
}

// Ends the mission with the helicopter scene: control is taken away at once, and the actual end
// follows after 0.75 + 8.5 = 9.25 s of game time.
void LevelController::evacuateEndGame() {
    if (GameObject* hero = player.get())
        if (auto* controller = hero->getComponent<PlayerController>()) controller->disablePlayer(false);
    // Unlimited, because it has to cover both waits of the routine. It is requested under its own
    // id, separate from the one setPlayerGodMode uses.
    if (HealthHandler* health = _playerHealthHandler.get())
        health->SetGodMode(true, "Objective.CaptureAreaEvacuate", HealthHandler::kGodModeUnlimited);
    startCoroutine(evacuationRoutine());
}

Coroutine LevelController::evacuationRoutine() {
    co_await waitForSeconds(kEvacuationFirstWait);
    if (GameObject* hero = player.get()) hero->addComponent<HelicopterEvacuationAnimationHandler>();
    co_await waitForSeconds(kEvacuationSecondWait);
    // Takes the success path, which completes the objectives and then calls endGame with no
    // further delay.
    debugEndGame(true);
}

// ---------------------------------------------------------------------------------------------
// The hero

void LevelController::stopPlayer() {
    // Drops the movement target before stopping the character. Either half is skipped when the
    // hero lacks that component.
    GameObject* hero = player.get();
    if (!hero) return;
    if (auto* mover = hero->getComponent<MovementHandler>()) mover->clearTarget();
    if (auto* character = hero->getComponent<ThirdPersonCharacter>()) character->Stop();
}

void LevelController::setPlayerGodMode(bool on, float duration) {
    if (HealthHandler* health = _playerHealthHandler.get()) health->SetGodMode(on, kGodModeId, duration);
}

HealthHandler* LevelController::getPlayerHealthHandler() const { return _playerHealthHandler.get(); }

// Adding the same object twice has no effect. Entries whose object is gone are swept out first, so
// the list does not grow with destroyed objects.
void LevelController::registerPlayer(GameObject* object) {
    if (!object) return;
    std::erase_if(_players, [](const Ref<GameObject>& p) { return !p; });
    for (const Ref<GameObject>& p : _players)
        if (p.get() == object) return;
    _players.emplace_back(object);
}

// Returns the living objects in the order they registered. These are plain pointers, good for
// immediate use; a caller that keeps one across frames needs a Ref, since the object may be
// destroyed meanwhile.
std::vector<GameObject*> LevelController::getPlayers() const {
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& p : _players)
        if (GameObject* go = p.get()) out.push_back(go);
    return out;
}

void LevelController::activateObject(GameObject* object, float delay, std::function<Coroutine()> then) {
    // Ids start at 1 and are not reused. The entry is stored before the routine starts, so the
    // routine finds it whenever it wakes.
    const int id = ++_pendingActivations.lastId;
    _pendingActivations.items.push_back({id, Ref<GameObject>(object), std::move(then)});
    startCoroutine(activateObjectRoutine(id, delay));
}

Coroutine LevelController::activateObjectRoutine(int id, float delay) {
    co_await waitForSeconds(delay);
    auto& items = _pendingActivations.items;
    // Searched by id, not by position, because activations finish in order of delay: if id 1 waits
    // 5 s and id 2 waits 1 s, erasing id 2 first must not disturb id 1.
    auto it = std::find_if(items.begin(), items.end(), [id](const PendingActivation& p) { return p.id == id; });
    if (it == items.end()) co_return;
    GameObject* object = it->object.get();
    // Object and follow-up are taken out and the entry erased before either is used. Both may lead
    // to another activateObject call, whose push_back could invalidate the iterator.
    std::function<Coroutine()> then = std::move(it->then);
    items.erase(it);
    if (object) object->setActive(true);
    // Runs even when the object no longer exists. The factory stays in this frame until its
    // routine has finished, so a lambda's captures remain valid for as long as that routine uses
    // them.
    if (then) co_await then();
}

// Clones the template beside itself, under the same parent, and switches on the copy only, so the
// template can stay hidden. Returns null without a template.
HealthBarElement* LevelController::requestHealthElement() {
    HealthBarElement* tpl = healthBarElement.get();
    if (!tpl) return nullptr;
    HealthBarElement* copy = instantiate(tpl, tpl->transform()->parent());
    if (copy) copy->gameObject()->setActive(true);
    return copy;
}

// Works as requestHealthElement does, with the duration template; callers must handle null here
// too.
DurationElement* LevelController::RequestDurationElement() {
    DurationElement* tpl = durationElement.get();
    if (!tpl) return nullptr;
    DurationElement* copy = instantiate(tpl, tpl->transform()->parent());
    if (copy) copy->gameObject()->setActive(true);
    return copy;
}

// Compares each slot's own skillIndex and not its place in the list, so the order in which the
// slots are found does not matter.
SkillSlot* LevelController::getSlot(int index) const {
    for (SkillSlot* slot : SkillSlot::heroSlots())
        if (slot->skillIndex == index) return slot;
    return nullptr;
}

// The object was found by name in awake; the component is looked up on each call, and null means
// that either is absent.
TargetAimJoystickHandler* LevelController::GetTargetAimJoystickHandler() const {
    GameObject* go = _targetAimJoystickObject.get();
    return go ? go->getComponent<TargetAimJoystickHandler>() : nullptr;
}

void LevelController::SetCameraShake(float amplitude, float frequency, float time, bool fading) {
    // The shake is looked up for the main camera on each call, so the request goes to whichever
    // shake belongs to it at that moment.
    if (VirtualCameraShake* shake = VirtualCameraShake::forCamera(mainCamera.get()))
        shake->SetCameraShake(amplitude, frequency, time, fading);
}

void LevelController::StopCameraShake() {
    if (VirtualCameraShake* shake = VirtualCameraShake::forCamera(mainCamera.get())) shake->StopCameraShake();
}

// ---------------------------------------------------------------------------------------------
// Scalable HUD materials

void LevelController::animateScalableMaterials(float to) {
    // Moves each material from its current scale to the target in a fixed 2 s. Leaving an area at
    // 1.125 therefore shrinks by 0.125 over the full 2 s, at half the speed of a whole swell.
    for (const Ref<Material>& m : uiScalableMaterials) {
        Material* material = m.get();
        if (!material) continue;
        // Stops the earlier tween found through the target set below; otherwise the enter and exit
        // tweens would both write the scale in the same frame.
        tween::Tweens::kill(material);
        // The tween can outlast the material. Through this Ref, a destroyed one reads as 1.0 and
        // writes to it are dropped.
        Ref<Material> target = m;
        tween::Tweens::to<float>([target] { return target ? target->getFloat(kScaleProperty) : 1.0f; },
                                  [target](const float& v) {
                                      if (target) target->setFloat(kScaleProperty, v);
                                  },
                                  to, kScalableMaterialsTime)
            ->SetEase(tween::Ease::Linear)
            ->SetTarget(material);
    }
}

// Entering begins at 1.0 even if the last shrink had not finished, so the swell looks the same
// each time. Leaving has no such jump and starts from the current scale.
void LevelController::ScalableMaterialsOnTriggerEnter() {
    for (const Ref<Material>& m : uiScalableMaterials)
        if (m) m->setFloat(kScaleProperty, 1.0f);
    animateScalableMaterials(kScalableMaterialsUp);
}

void LevelController::ScalableMaterialsOnTriggerExit() { animateScalableMaterials(1.0f); }

void LevelController::RestartScalableMaterialsScale() {
    for (const Ref<Material>& m : uiScalableMaterials) {
        if (!m) continue;
        // The tween is stopped before the write, or its next step would overwrite the reset value.
        tween::Tweens::kill(m.get());
        m->setFloat(kScaleProperty, 1.0f);
    }
}

// ---------------------------------------------------------------------------------------------
// The run's state and the end-of-mission booking

const Mission* LevelController::currentMission() {
    GameData* gd = GameData::Instance();
    return gd ? gd->GetCurrentMission() : nullptr;
}

bool LevelController::isLiveEventRun() {
    GameData* gd = GameData::Instance();
    return gd && gd->isLiveEventSession();
}

bool LevelController::isCityMapRun() {
    GameData* gd = GameData::Instance();
    return gd && gd->IsSessionStartedByCityMap();
}

// Zero-based. Without a profile it gives 0, which callers cannot tell from the first level.
int LevelController::runLevelIndex() {
    GameData* gd = GameData::Instance();
    return gd ? gd->getSessionLevel() : 0;
}

void LevelController::recordDeath(GameData& gd) { gd.recordDeath(); }

void LevelController::setEndHealth(GameData& gd, float fraction) { gd.SetPlayerHealthAtTheEndOfMission(fraction); }

// Builds the "mission.end" event. The profile figures are left out when there is no profile, while
// result, city, fps and star count are sent regardless.
void LevelController::sendMissionEnd(bool success, const std::string& failReason, float fps) {
    GameData* gd = GameData::Instance();
    SWRVE::EventBuilder payload;
    payload.AddParam("result", std::string(success ? "success" : "fail"));
    payload.AddParam("city", runLevelIndex() + 1);
    if (gd) {
        const auto& skills = gd->getActiveSkills();
        // Three skills are reported however many are equipped, so the event keeps its shape;
        // missing ones go out as NONE. Names count from 1 ("skillNr1Name") while the profile is
        // asked with i from 0.
        for (int i = 0; i < 3; ++i) {
            const std::size_t at = static_cast<std::size_t>(i);
            const EquipmentIds id = at < skills.size() ? skills[at] : EquipmentIds::NONE;
            payload.AddParam("skillNr" + std::to_string(i + 1) + "Name", EquipmentConfig::idName(id));
            payload.AddParam("skillNr" + std::to_string(i + 1) + "Used", gd->getItemUsed(i));
        }
        payload.AddParam("lowestHp", gd->getLowestHealthPercentage());
        payload.AddParam("finalHp", gd->GetPlayerHealthPercentage());
        payload.AddParam("enemiesKilled", gd->getSessionKillCount());
        payload.AddParam("enemiesSpawned", gd->GetSessionEnemySpawnCount());
        addHeroKitAnalytics(payload, *gd, player.get());
        payload.AddParam("attackButtonUse", gd->getAttackButtonUse());
        payload.AddParam("numberOfRevives", gd->getRevives());
        payload.AddParam("time", gd->getSessionLength());
        payload.AddParam("playerLevel", gd->getPlayerLevel());
        payload.AddParam("missionId", gd->getTotalMissionNo());
    }
    payload.AddParam("fps", fps);
    payload.AddParam("typeMission", std::string("normal"));
    int stars = 0;
    // City map runs carry no per-star parameters and report 0 stars.
    if (!isCityMapRun()) {
        const int level = runLevelIndex();
        for (int i = 1; i <= 3; ++i) {
            std::string type = "n/a";
            std::string result = "n/a";
            // Star 1 in the event is entry 0 in the mission's list. Stars beyond the end of the
            // list, or without a script, are sent as "n/a".
            const std::size_t at = static_cast<std::size_t>(i - 1);
            const Mission* mission = currentMission();
            const StarConditionScript* script =
                mission && mission->StarsConditionsList.size() > at ? mission->StarsConditionsList[at].StarConditionScript.get()
                                                                    : nullptr;
            if (script) {
                type = script->conditionName();
                // A star held from before is "old" and is not counted again. With star 1 already
                // held, star 2 met now and star 3 missed, the results are "old", "yes" and "no",
                // and the count is 1.
                if (gd && gd->isMissionStarObtained(level, i - 1)) {
                    result = "old";
                } else if (script->getIsSuccess()) {
                    result = "yes";
                    ++stars;
                } else {
                    result = "no";
                }
            }
            payload.AddParam("starNr" + std::to_string(i) + "Type", type);
            payload.AddParam("starNr" + std::to_string(i) + "Result", result);
        }
    }
    payload.AddParam("stars", stars);
    if (!success) payload.AddParam("failReason", failReason);
    SWRVE::SendEvent("mission.end", payload);
    SWRVE::SendUserAttributes(false);
}

void LevelController::bookSuccess(GameData& gd, MissionController* missions) {
    const bool cityMap = isCityMapRun();
    const Mission* mission = currentMission();
    // Read once up front, so that all the entries below use the level that was played, whatever
    // the booking changes in the profile.
    const int level = runLevelIndex();
    // City map missions are booked by the mission itself, career missions by level index; the
    // optional objectives below follow the same split.
    if (cityMap) gd.SetLevelAsCompleted(mission);
    else gd.setLevelAsCompleted(level);
    if (missions) {
        for (Objective* objective : missions->getOptionalObjectives()) {
            if (!objective->IsObjectiveCompleted()) continue;
            // The profile stores an optional objective by the index the mission controller gives
            // its object, not by its position in this loop.
            const int index = missions->getOptionalObjectiveIndex(objective->gameObject());
            if (cityMap) gd.setOptionalObjectiveOnMissionAsCompleted(mission, index);
            else gd.setOptionalObjectiveOnMissionAsCompleted(level, index);
        }
    }
    if (crystalsCounter) crystalsCounter->AddCrystalsIfCollected();
    // The tracking events count from 1. Level 4 gives n = 5 and sends "planet_5" as well as the
    // career event; level 5 gives n = 6, which is no milestone, so only the career event goes out.
    const int n = level + 1;
    static constexpr int kPlanetMilestones[] = {5, 10, 25, 50, 100, 200};
    if (std::find(std::begin(kPlanetMilestones), std::end(kPlanetMilestones), n) != std::end(kPlanetMilestones))
        TWAppsFlyer::AppsFlyerIntegration::TrackEvent("planet_" + std::to_string(n));
    TWAppsFlyer::AppsFlyerIntegration::TrackEvent("gameplay_career", std::map<std::string, std::string>{{"planet", std::to_string(n)}});
    gd.levelCompleted();
}

void LevelController::cleanupRegistry() {
    if (LevelInfo* registry = LevelInfo::Instance()) registry->cleanup();
}

// ---------------------------------------------------------------------------------------------
// Back end and developer hooks

void LevelController::CheckInFromAnotherDeviceDelegate() {
    // The notice can arrive in another scene; only the "Game" scene has a mission to interrupt.
    if (SceneManager::getActiveScene().name() != "Game") return;
    pauseGame();
    PopupHandler* popup = popupScreen.get();
    if (!popup) {
        Debug::logError("LevelController: no popup to report the login from another device");
        return;
    }
    // A popup already on screen is closed first, because the same handler is reused for this
    // message.
    if (popup->IsOpened()) popup->ClosePopup();
    Ref<LevelController> self(this);
    popup->ShowPopup(Localizer::text("OTHER_ACCOUNT_LOGIN"), Localizer::text("OTHER_ACCOUNT_LOGIN_POPUP"),
                     "OTHER_ACCOUNT_LOGGEDIN", Localizer::text("RECONNECT"), Localizer::text("EXIT"), std::nullopt, "",
                     false, false, false,
                     PopupHandler::Action([self] {
                         if (self) self->ReconnectAfterOtherDevice();
                     }),
                     PopupHandler::Action([] { Utils::ForceQuit(); }), PopupHandler::Action());
    // It stays up while the reconnect runs; its outcome closes it or puts the retry in its place.
    popup->AutoCloseOnButtonClick = false;
}

void LevelController::ReconnectAfterOtherDevice() {
    // The popup stays open during an attempt, so its button can be pressed again; a second press
    // must not start a second attempt alongside the first.
    if (_reconnect.isRunning()) return;
    _reconnect = startCoroutine(reconnectRoutine());
}

// Chooses one way back according to the connection's state, then polls for the check-in whichever
// way was taken. Success resumes the mission or leaves the rest to the restart; a timeout leads to
// the retry popup, which can start this routine again.
Coroutine LevelController::reconnectRoutine() {
    QUORManager* manager = QUORManager::Instance();
    SocialSDK* sdk = SocialSDK::Instance();
    // Remembers that the restart path was taken, because success then leads to the menu and the
    // mission must not be resumed.
    bool restarting = false;
    if (!sdk) {
        Debug::logWarning("LevelController: there is no back-end client to reconnect");
    } else if (sdk->HasCriticalError() && sdk->ConnectionState() == EConnectionState::Disconnected && manager &&
               manager->LoginService) {
        // The library shut the connection: its restart logs in again and then goes to the menu.
        Ref<LevelController> self(this);
        manager->LoginService->Restart([self] {
            if (self) self->AfterRestart();
        });
        restarting = true;
    } else if (!sdk->IsCheckedIn()) {
        // The takeover notice checked this device out of a connection that is still up: only a
        // new check-in brings it back (the login service's restart does nothing without an error).
        if (sdk->ConnectionState() == EConnectionState::Connected) {
            GameData* gd = GameData::Instance();
            sdk->CheckIn(gd ? gd->getPlayerName() : std::string());
        } else if (manager) {
            manager->StartReconnect();
        }
    }
    // Game time stands still while paused: the wait runs on the real clock.
    float waited = 0.0f;
    // About 100 polls of 0.1 s make up the 10 s limit. The check comes before the wait, so a
    // client that is already checked in continues without delay.
    while (waited < kReconnectWaitSeconds) {
        // Fetched anew on each turn, since the client may be gone or replaced while the routine
        // was suspended.
        SocialSDK* client = SocialSDK::Instance();
        if (client && client->IsCheckedIn()) break;
        co_await waitForSecondsRealtime(0.1f);
        waited += 0.1f;
    }
    SocialSDK* client = SocialSDK::Instance();
    if (client && client->IsCheckedIn()) {
        // After a restart the menu comes next (its after-action); otherwise the mission goes on.
        if (!restarting) {
            // The popup does not close by itself on a button press, so it is closed here, before
            // play goes on.
            if (PopupHandler* popup = popupScreen.get(); popup && popup->IsOpened()) popup->ClosePopup();
            resumeGame();
        }
        co_return;
    }
    showReconnectFailedPopup();
}

void LevelController::showReconnectFailedPopup() {
    PopupHandler* popup = popupScreen.get();
    if (!popup) {
        // Nothing to ask with: the mission is not left paused behind an empty screen.
        Debug::logError("LevelController: the back end could not be reached again, and there is no popup to say so");
        resumeGame();
        return;
    }
    std::string message = Strings::toUpper(Localizer::text("SYS_NO_CONNECTION_MESSAGE"));
    // A message from the server takes precedence over the general text. It is cleared once taken,
    // so a later failure does not show an outdated reason.
    if (QUORManager* manager = QUORManager::Instance(); manager && manager->ConnectionService &&
                                                        !manager->ConnectionService->ServerErrorMessage.empty()) {
        message = manager->ConnectionService->ServerErrorMessage;
        manager->ConnectionService->ServerErrorMessage.clear();
    }
    if (popup->IsOpened()) popup->ClosePopup();
    Ref<LevelController> self(this);
    popup->ShowPopup(Localizer::text("INFO"), message + "\n(error: 2.100.0)", "QUOR_MAITANANCE",
                     Localizer::text("SYS_NO_CONNECTION_RETRY"), Localizer::text("EXIT"), std::nullopt, "", false, false,
                     false,
                     PopupHandler::Action([self] {
                         // Retry goes back through the guarded entry point. By then the routine
                         // that opened this popup has ended, so a new attempt can start.
                         if (self) self->ReconnectAfterOtherDevice();
                     }),
                     PopupHandler::Action([] { Utils::ForceQuit(); }), PopupHandler::Action());
    popup->AutoCloseOnButtonClick = false;
}

// The mission is given up, not resumed: play is still paused here, and onDestroy sets the stopped
// clock going again when the scene is left.
void LevelController::AfterRestart() {
    if (TransitionManager* transitions = TransitionManager::Instance()) transitions->transitionTo("MainMenu");
}

// The argument has no influence: each call flips the spawner, so "spawner true" turns a running
// one off.
void LevelController::toggleSpawner(const std::string& text) {
    (void)text;
    if (EnemySpawner* spawner = enemySpawner.get()) spawner->SetSpawnerActive(!spawner->IsSpawnerActive());
}

} // namespace hm::game
