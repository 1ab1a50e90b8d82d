/*
 * Runs what live-event modes have in common: reward sets with score thresholds, the rewards
 * indicator, a tick timer and enemy spawn points around the map. On waking, objectiveAwake loads
 * the sets from the tournament's remote resource, with built-in values as fallback, and subscribes
 * to the completion and map events. Modes move through the sets with changeRewardSet, and
 * previousThresholdSum and currentThresholdSum mark the stretch being played. When the objective
 * is completed, updateRewards copies the reached set into rewards. Spawn points are worked out
 * only once the map has been generated.
 */
#include "game/liveevents/LiveEventMode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/text/Strings.h"
#include "game/citymap/MapGenerator.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/enemies/EnemySpawner.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/liveevents/LiveEventRewardsIndicator.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {

// For session tournament 12 this gives "Tournament12"; without a session the number is 0.
std::string tournamentResource() {
    const GameData* gd = GameData::Instance();
    const Tournament* tournament = gd ? gd->getSessionTournament() : nullptr;
    return "Tournament" + std::to_string(tournament ? tournament->tournamentId : 0);
}

// Accepts a whole number with blanks around it: " 42 " gives 42, while "42x", "+42" and an empty
// text fail. On "42x" from_chars has already written 42 into out, so callers must not use out
// after a false result.
bool parseInt(const std::string& text, std::int32_t& out) {
    const std::string t = Strings::trim(text);
    if (t.empty()) return false;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), out);
    return error == std::errc() && end == t.data() + t.size();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Waking

void LiveEventMode::awake() {
    // Registered before the base class wakes, so the message can already be received by name while
    // Objective::awake runs.
    registerMessage("LiveEventEndObjectiveCallback", [this](const std::string&) { LiveEventEndObjectiveCallback(); });
    Objective::awake();
}

void LiveEventMode::objectiveAwake() {
    rewards = Rewards{};
    initializeRewards();
    timerUpdateTime = 0;
    timerFrameCount = 0;
    ObjectiveCompletedEvent.add(this, &LiveEventMode::updateRewards);
    // Spawn points depend on the map's rectangle and walkable ground, so their calculation waits
    // for the generator's callback. The generator is remembered because onDestroy must unsubscribe
    // from this very one.
    if (MapGenerator* generator = mapGenerator()) {
        generator->MapGeneratedCallback.add(this, &LiveEventMode::calculateSpawnerSpawnPoints);
        _subscribedGenerator = generator;
    } else {
        Debug::logWarning("LiveEventMode: no map generator in the scene; the spawners keep their authored origins");
    }
}

void LiveEventMode::onDestroy() {
    // Uses the remembered generator and not a new search, which might find none or a different
    // one. If the generator is already gone, there is nothing to unsubscribe from.
    if (MapGenerator* generator = _subscribedGenerator.get())
        generator->MapGeneratedCallback.remove(this, &LiveEventMode::calculateSpawnerSpawnPoints);
    Objective::onDestroy();
}

Transform* LiveEventMode::controllerCanvas() {
    LiveEventModeController* controller = LiveEventModeController::Instance();
    return controller ? controller->CanvasTransform.get() : nullptr;
}

MapGenerator* LiveEventMode::mapGenerator() const {
    if (LiveEventModeController* controller = LiveEventModeController::Instance())
        if (MapGenerator* generator = controller->MapGenerator.get()) return generator;
    return findObjectOfType<MapGenerator>();
}

// Returns null only when there is no template, so callers must check. Without a canvas the widget
// is still created, with no parent; with one it becomes the first child, ahead of the siblings
// already there.
GameObject* LiveEventMode::spawnOnCanvas(const GameObject* tpl, const char* what) {
    if (!tpl) {
        Debug::logError(std::string("LiveEventMode: no template for the ") + what + "; it is left out");
        return nullptr;
    }
    Transform* canvas = controllerCanvas();
    if (!canvas) Debug::logWarning(std::string("LiveEventMode: no run canvas; the ") + what + " stands at the root");
    GameObject* widget = instantiate(tpl, canvas);
    widget->setActive(true);
    if (canvas) widget->transform()->setAsFirstSibling();
    return widget;
}

// ---------------------------------------------------------------------------------------------
// Reward sets

void LiveEventMode::initializeRewards() {
    // Loads the sets, then the thresholds, then the indicator, in that order because the indicator
    // shows values taken from both. A missing or invalid remote count leaves rewardSetCount at its
    // built-in value, and a missing threshold list falls back to rewardSetsThresholdsString.
    const std::string resource = tournamentResource();
    const std::string count = SWRVE::GetResourceAttribute(resource, "RewardSetsCount", std::string());
    std::int32_t parsed = 0;
    if (count.empty())
        Debug::logError("Missing SWRVE attribute RewardSetsCount in " + resource + " resource. Defaulting to build value.");
    else if (!parseInt(count, parsed) || parsed < 0)
        Debug::logError("SWRVE attribute " + count + " RewardSetsCount in " + resource +
                        " resource is invalid. Defaulting to build value.");
    else
        rewardSetCount = parsed;
    if (rewardSetCount < 0) rewardSetCount = 0;

    // With no sets this is -1.
    maxRewardIndex = rewardSetCount - 1;
    customRewards.clear();
    for (int i = 0; i < rewardSetCount; ++i) {
        // The empty row has to exist first, because processOneSetOfRewards writes into
        // customRewards at this index.
        customRewards.emplace_back();
        processOneSetOfRewards(resource, i);
    }
    rewardSetIndex = 0;

    std::string list = SWRVE::GetResourceAttribute(resource, "RewardSetsThresholds", std::string());
    if (list.empty()) {
        Debug::logError("SWRVE attribute " + list + " RewardSetsThresholds in " + resource +
                        " resource is invalid. Defaulting to build value.");
        list = rewardSetsThresholdsString;
    }
    list.erase(std::remove(list.begin(), list.end(), ' '), list.end());
    // Thresholds are the extra amount each set needs, not running totals: "10,20,30" means the
    // sets are reached at 10, 30 and 60.
    rewardSetsThresholds.clear();
    for (const std::string& piece : Strings::split(list, ',')) {
        std::int32_t value = 0;
        if (!parseInt(piece, value)) {
            // A broken piece would shift every later threshold onto the wrong set: it counts as 0.
            Debug::logError("LiveEventMode: threshold '" + piece + "' in " + resource + " is not a whole number; it counts as 0");
            value = 0;
        }
        rewardSetsThresholds.push_back(value);
    }
    if (static_cast<int>(rewardSetsThresholds.size()) < rewardSetCount)
        Debug::logError("LiveEventMode: " + std::to_string(rewardSetsThresholds.size()) + " thresholds for " +
                        std::to_string(rewardSetCount) + " reward sets in " + resource);
    // The first stretch runs from 0 to the first threshold; changeRewardSet moves both ends on.
    previousThresholdSum = 0;
    currentThresholdSum = rewardSetsThresholds.empty() ? 0 : rewardSetsThresholds.front();

    if (GameObject* widget = spawnOnCanvas(rewardIndicatorToSpawn.get(), "rewards indicator")) {
        rewardIndicator = widget->getComponent<LiveEventRewardsIndicator>();
        if (!rewardIndicator) Debug::logError("LiveEventMode: the rewards indicator template has no LiveEventRewardsIndicator");
    }
    if (rewardIndicator) {
        updateRewardIndicatorDescription();
        updateRewardsIndicator();
        rewardIndicator->SetRewardProgress(getRewardProgress(), true);
    }
}

void LiveEventMode::processOneSetOfRewards(const std::string& resource, int setIndex) {
    const GameData* gd = GameData::Instance();
    const Tournament* tournament = gd ? gd->getSessionTournament() : nullptr;
    // A negative league index becomes 0, so the loop below tries at least one attribute.
    const int league = gd && tournament ? std::max(0, gd->getTournamentLeagueIndex(tournament->gameMode)) : 0;
    const LiveEventsController* schedule = LiveEventsController::Instance();
    std::string text;
    std::string attribute;
    // Looks for the player's league first and then each lower one, taking the first text that is
    // not empty. For league 2 and set 3 it tries the names of leagues 2, 1 and 0, each between
    // "GameplayRewards" and "_3".
    for (int l = league; l >= 0; --l) {
        attribute = "GameplayRewards" + (schedule ? schedule->GetLeagueName(l) : std::string()) + "_" + std::to_string(setIndex);
        text = SWRVE::GetResourceAttribute(resource, attribute, std::string());
        if (!text.empty()) break;
    }
    std::vector<CustomReward>& set = customRewards[static_cast<std::size_t>(setIndex)];
    if (!text.empty()) {
        for (const CustomReward& reward : CustomReward::ConvertToCustomRewards(text)) set.push_back(reward);
        return;
    }
    Debug::logError("SWRVE attribute " + text + " (" + attribute + ") in " + resource +
                    " resource is invalid. Defaulting to build value.");
    // No league had a text, so the built-in row with the same index is used; without such a row
    // the set stays empty and the index remains valid.
    if (setIndex < static_cast<int>(liveEventRewards.size()))
        for (const CustomReward& reward : liveEventRewards[static_cast<std::size_t>(setIndex)]) set.push_back(reward);
    else
        Debug::logError("LiveEventMode: no built-in reward row " + std::to_string(setIndex) + "; that set pays nothing");
}

// Moves to the next stretch. With thresholds 10, 20, 30 the sums go from 0 and 10 to 10 and 30,
// then to 30 and 60. The third call finds no further threshold: currentThresholdSum stays at 60
// and the indicator is told that the final reward is reached.
void LiveEventMode::changeRewardSet() {
    const int count = static_cast<int>(rewardSetsThresholds.size());
    if (rewardSetIndex >= 0 && rewardSetIndex < count)
        previousThresholdSum += rewardSetsThresholds[static_cast<std::size_t>(rewardSetIndex)];
    ++rewardSetIndex;
    if (rewardSetIndex < count) {
        currentThresholdSum += rewardSetsThresholds[static_cast<std::size_t>(rewardSetIndex)];
        updateRewardsIndicator();
    } else if (LiveEventRewardsIndicator* indicator = rewardIndicator.get()) {
        indicator->FinalRewardAchieved();
    }
}

void LiveEventMode::updateRewards() {
    const int sets = static_cast<int>(customRewards.size());
    if (sets == 0) return;
    // An index past the end pays the last set and a negative one the first, so the lookup stays
    // within customRewards.
    const int index = std::clamp(getRewardIndex(), 0, sets - 1);
    for (const CustomReward& reward : customRewards[static_cast<std::size_t>(index)]) {
        switch (reward.rewardType) {
        // Amounts are assigned, not added, so repeated completion events do not pay the set twice.
        case RewardType::REWARD_GEMS: rewards.GemsAmount = reward.amount; break;
        case RewardType::REWARD_COINS: rewards.CoinsAmount = reward.amount; break;
        case RewardType::REWARD_TROPHIES: rewards.EventTrophiesAmount = reward.amount; break;
        case RewardType::REWARD_KEYS: rewards.KeyAmount = reward.amount; break;
        default:
            Debug::logWarning("LiveEventMode: reward '" + reward.rewardName + "' of set " + std::to_string(index) +
                              " is not paid by a live-event run");
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Per frame, completion and the timer

void LiveEventMode::objectiveUpdate() {
    // Once the objective is inactive or completed, this stops sending progress to the indicator.
    if (IsObjectiveActive() && !IsObjectiveCompleted())
        if (LiveEventRewardsIndicator* indicator = rewardIndicator.get()) indicator->SetRewardProgress(getRewardProgress(), false);
}

void LiveEventMode::finishObjective() {
    if (objectiveCompletedCallback.getPersistentEventCount() == 0) {
        // A template without its completion entry would never end the run.
        Debug::logWarning("LiveEventMode: the template names no completion; the run ends the live-event way");
        LiveEventEndObjectiveCallback();
        return;
    }
    Objective::finishObjective();
}

void LiveEventMode::LiveEventEndObjectiveCallback() {
    // The completed event goes out while the objective is still active; only then is it switched
    // off, which also stops the updates in objectiveUpdate.
    callObjectiveCompletedEvent();
    IsObjectiveActive(false);
}

void LiveEventMode::updateTimer(float deltaTime, int component) {
    // Written as a negated comparison so that NaN is refused along with zero and negative times;
    // the second test refuses infinity, which could not be converted to a tick count.
    if (!(deltaTime > 0.0f) || !std::isfinite(deltaTime)) return;
    // Whole microseconds: a frame of 0.02 s is always two ticks, never one lost to float rounding.
    timerUpdateTime += std::llround(static_cast<double>(deltaTime) * 1.0e6);
    // Time short of a tick is carried over. At 10,000 microseconds a tick, a frame of 0.016 s
    // gives one tick and leaves 6,000; the next such frame makes 22,000, giving two ticks and
    // leaving 2,000.
    while (timerUpdateTime >= kMicrosecondsPerTick) {
        timerUpdateTime -= kMicrosecondsPerTick;
        // Computed in a signed 64-bit type, so component -1 at count 0 gives -1 and is clamped to
        // 0; in the unsigned counter it would wrap to a huge value.
        const long long next = static_cast<long long>(timerFrameCount) + component;
        timerFrameCount = static_cast<std::uint32_t>(std::clamp<long long>(next, 0, kMaxTimerCount));
    }
}

// ---------------------------------------------------------------------------------------------
// Spawn points

void LiveEventMode::calculateSpawnerSpawnPoints() {
    // The points are kept in _spawnPoints, and the spawners on this object all get the same list.
    _spawnPoints = getSpawnPoints();
    for (EnemySpawner* spawner : gameObject()->getComponents<EnemySpawner>()) spawner->AttachSpawnPoints(_spawnPoints);
}

std::vector<Vector3> LiveEventMode::getSpawnPoints() {
    const int n = spawnPointsCount;
    if (n <= 0) return {};
    const int start = Random::range(0, 359);
    MapGenerator* generator = mapGenerator();
    const Rect rect = generator ? generator->GetMapRect() : Rect();
    // Moves a candidate onto walkable ground within 15 units. The candidate's height is 0, so the
    // result takes its height from the hit; with no ground in reach the candidate fails.
    const GroundSample sample = [](Vector3 point, Vector3& onGround) {
        NavMeshHit hit;
        if (!NavMesh::samplePosition(point, hit, 15.0f, NavMesh::kAllAreas)) return false;
        onGround = hit.position;
        return true;
    };
    // The allowance for failed samples grows with the request, to 4 for each wanted point, but is
    // never below kMinFailedSpawnSamples.
    std::vector<Vector3> points = spreadSpawnPoints(rect, n, start, sample, std::max(kMinFailedSpawnSamples, 4 * n));
    if (static_cast<int>(points.size()) < n)
        Debug::logWarning("LiveEventMode: found " + std::to_string(points.size()) + " of " + std::to_string(n) +
                          " spawn points on the walkable ground; the waves use those");
    return points;
}

// Spreads points around the centre at even angles with a little noise. For n = 4 and start = 30
// the bearings are 30, 120, 210 and 300 degrees, each shifted by up to 11.25. Fewer than n points
// come back when the failures run out.
std::vector<Vector3> LiveEventMode::spreadSpawnPoints(Rect rect, int n, int start, const GroundSample& sample,
                                                      int maxFailures) {
    std::vector<Vector3> points;
    if (n <= 0 || !sample) return points;
    const float step = 360.0f / static_cast<float>(n);
    const Vector2 centre = rect.center();
    int failures = 0;
    // Each failure extends the loop by one turn, so it runs until n points are found or
    // maxFailures is exceeded. With n = 4, turn 4 comes back to the first bearing with new random
    // values, so a retry tests a different spot.
    for (int i = 0; i < n + failures; ++i) {
        float a = step * static_cast<float>(i) + static_cast<float>(start) + Random::range(-step / 8.0f, step / 8.0f);
        a = std::fmod(a, 360.0f);
        // fmod keeps the sign, so a negative bearing such as -5 becomes 355.
        if (a < 0.0f) a += 360.0f;
        const Vector2 edge = projectToRectEdgeRad(rect, a);
        const Vector2 d(edge.x - centre.x, edge.y - centre.y);
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        const float r = Random::range(1.25f, 1.5f);
        const float s = Random::range(-1.0f, 1.0f);
        Vector3 onGround;
        bool found = false;
        // An empty rect can give a length of zero or NaN. Such a turn counts as a failure without
        // dividing by the length, and the loop still ends.
        if (length > 0.0f && std::isfinite(length)) {
            const Vector2 u(d.x / length, d.y / length);
            // Keeps the point between the centre and the edge. For an edge 40 away, the first term
            // lies between about 26.7 and 32 and the second adds or takes up to 5, so the point
            // lands roughly 21.7 to 37 from the centre.
            const float along = length / r + (length / 8.0f) * s;
            found = sample(Vector3(centre.x + u.x * along, 0.0f, centre.y + u.y * along), onGround);
        }
        if (found) {
            points.push_back(onGround);
        } else if (++failures > maxFailures) {
            break;
        }
    }
    return points;
}

// Finds where a ray from the centre leaves the rect; angle is in degrees and is converted here.
// alpha is the angle to the upper right corner, so comparing with it picks the side. In a 100 by
// 60 rect centred on 0, alpha is about 31 degrees, so 45 degrees meets the upper side at (30, 30)
// and 180 the left side at (-50, 0).
Vector2 LiveEventMode::projectToRectEdgeRad(Rect rect, float angle) {
    constexpr float pi = std::numbers::pi_v<float>;
    float rad = angle * pi / 180.0f;
    // Brings the angle into -pi to pi, the range the side tests expect: 270 degrees becomes -90
    // and selects the lower side.
    rad = std::remainder(rad, 2.0f * pi);
    const float t = std::tan(rad);
    const float w = rect.width;
    const float h = rect.height;
    const float alpha = std::atan2(h, w);
    const Vector2 c = rect.center();
    if (-alpha < rad && rad <= alpha) return {c.x + w / 2.0f, c.y + t * w / 2.0f};
    if (alpha < rad && rad <= pi - alpha) return {c.x + (h / 2.0f) / t, c.y + h / 2.0f};
    if (rad > pi - alpha || rad <= -(pi - alpha)) return {c.x - w / 2.0f, c.y - t * w / 2.0f};
    return {c.x - (h / 2.0f) / t, c.y - h / 2.0f};
}

// Uses the running total, so with thresholds 10 and 20 the second set's condition reads 30, not
// 20.
std::string LiveEventMode::countedRewardCondition(const std::string& unitTextId) const {
    return std::to_string(currentThresholdSum) + " " + Localizer::text(unitTextId);
}

void LiveEventMode::describeCountedRewardUnit(const std::string& unitTextId) {
    if (LiveEventRewardsIndicator* indicator = rewardIndicator.get())
        indicator->SetRightSideDescription(Localizer::text(unitTextId));
}

void LiveEventMode::showCountedReward() {
    LiveEventRewardsIndicator* indicator = rewardIndicator.get();
    if (!indicator) return;
    indicator->SetLeftSideValue(std::to_string(currentThresholdSum));
    indicator->SetChestIndex(rewardSetIndex);
}

// Share of the current stretch that is done: between 10 and 30, a count of 15 gives 0.25. It is
// not limited to 1, so 35 gives 1.25. An empty stretch, as a threshold of 0 produces, returns 0
// and avoids the division.
float LiveEventMode::countedRewardProgress(std::int32_t done) const {
    const float span = static_cast<float>(currentThresholdSum - previousThresholdSum);
    if (!(span > 0.0f)) return 0.0f;
    return static_cast<float>(done - previousThresholdSum) / span;
}

// Takes the text under the element's last child, so the order of children in the template matters.
// An element without children is searched itself, and null comes back when there is no element or
// no text.
Text* LiveEventMode::countLabel(GameObject* element) {
    if (!element) return nullptr;
    Transform* t = element->transform();
    if (t->childCount() == 0) return element->getComponentInChildren<Text>(true);
    return t->getChild(t->childCount() - 1)->gameObject()->getComponentInChildren<Text>(true);
}

} // namespace hm::game
