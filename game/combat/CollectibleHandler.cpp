/*
 * Runs a dropped currency pick-up: it hops to a landing spot, waits until the hero is near, flies
 * to the hero and is credited to the game data. After reset, the first update calls initialize,
 * which starts the hop; the flight begins once the pick-up has both landed and been attracted, in
 * whichever order that happens. The attraction distance is a squared value that several steps
 * rescale, so their order matters. A static angle shared by all pick-ups turns each hop away from
 * the one before.
 */
#include "game/combat/CollectibleHandler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/mission/LevelController.h"
#include "game/objectives/MissionController.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/FloatingTextDisplayer.h"
#include "game/services/SWRVE.h"

namespace hm::game {

int CollectibleHandler::jumpAngle = 0;

void CollectibleHandler::awake() {
    if (SWRVE::GetResourceAttribute<bool>("Gameplay", "AutoCollectCoins", true)) baseAttractionSqrDistance *= 100.0f;
}

void CollectibleHandler::start() {
    if (MissionController* missions = MissionController::Instance()) {
        // Needs a matching removal in onDestroy, which _subscribed limits to components that
        // really registered.
        missions->ObjectivesStatusChanged.add(this, &CollectibleHandler::onObjectivesStatusChanged);
        _subscribed = true;
    }
}

void CollectibleHandler::onDestroy() {
    if (!_subscribed) return;
    if (MissionController* missions = MissionController::Instance())
        missions->ObjectivesStatusChanged.remove(this, &CollectibleHandler::onObjectivesStatusChanged);
}

void CollectibleHandler::onDisable() {
    // A pick-up going back to its pool must not be carried on by the rest of its hop.
    tween::Tweens::kill(transform());
}

void CollectibleHandler::reset() {
    isJumpEnded = false;
    isAttracted = false;
    wasInitialized = false;
    _collected = false;
    attractionPosition = Vector3::zero();
    LevelController* level = LevelController::Instance();
    player = level ? level->player.get() : nullptr;
    // Despite its name, the base value is squared here, so it acts as a plain distance: a base of
    // 3 gives 9, which update compares with a squared length.
    attractionSqrDistance = baseAttractionSqrDistance * baseAttractionSqrDistance;
}

void CollectibleHandler::onObjectivesStatusChanged() {
    MissionController* missions = MissionController::Instance();
    if (missions && missions->AreAllMandatoryObjectivesCompleted()) attractionSqrDistance = kAllObjectivesDoneSqrDistance;
}

// Runs from the first update and not from reset, so currency type, amount and source may still be
// set after the pick-up leaves its pool.
void CollectibleHandler::initialize() {
    wasInitialized = true;
    const std::string amount = " +" + std::to_string(currencyAmount);
    if (currencyType == GameCurrency::GEMS) {
        collectText = Localizer::text("GEMS") + amount;
        textColor = Color(0.08f, 0.82f, 0.18f, 1.0f);
    } else {
        collectText = Localizer::text("COINS_DROP") + amount;
        textColor = Color(1.0f, 0.93f, 0.0f, 1.0f);
    }
    startJump();
    // Must come after startJump, which halves the distance; this value therefore holds in full
    // during the hop and is doubled on landing.
    if (coinSource == CoinsSources::SOURCE_MANDATORY_OBJECTIVE) attractionSqrDistance = kMandatoryObjectiveSqrDistance;
    attractionDuration = Random::range(0.2f, 0.35f);
}

void CollectibleHandler::startJump() {
    Transform* t = transform();
    t->setRotation(Quaternion::euler(0.0f, Random::range(0.0f, 360.0f), 0.0f));
    const float a = static_cast<float>(jumpAngle) * Mathf::Deg2Rad;
    jumpAngle += Random::range(30, 120);
    // Attraction is weaker during the hop; onJumpEnded doubles the value again. Since it is
    // squared, half of it means about 0.71 of the reach.
    attractionSqrDistance *= 0.5f;
    const float reach = coinSource == CoinsSources::SOURCE_ENEMY ? 1.5f : 3.0f;
    Vector3 landing = t->position() + Vector3(std::cos(a), 0.0f, std::sin(a)) * reach;
    bool found = false;
    for (int i = 0; i < spreadTries && !found; ++i) {
        NavMeshHit hit;
        if (NavMesh::samplePosition(landing, hit, 1.25f, NavMesh::kAllAreas)) {
            landing = hit.position;
            found = true;
        }
    }
    // With no walkable point near the landing spot, the pick-up hops on the spot instead of ending
    // up out of reach.
    if (!found) landing = t->position();
    // The tween may finish after the component is gone, so the callback holds a Ref and tests it,
    // not a bare this.
    Ref<CollectibleHandler> self(this);
    tween::DOJump(t, Vector3(landing.x, kLandingHeight, landing.z), kHopHeight, 1, kHopTime)
        ->SetEase(tween::Ease::Linear)
        ->OnComplete([self] {
            if (self) self->onJumpEnded();
        });
}

void CollectibleHandler::onJumpEnded() {
    isJumpEnded = true;
    attractionSqrDistance *= 2.0f;
    // The hero came near during the hop, so the flight had to wait for the landing.
    if (isAttracted) startFlight();
}

void CollectibleHandler::startFlight() {
    attractionTimestamp = Time::time();
    attractionPosition = transform()->position();
}

void CollectibleHandler::update() {
    if (_collected) return;
    if (!wasInitialized) initialize();
    Transform* t = transform();
    t->rotate(Vector3(0.0f, kSpinSpeed * Time::deltaTime(), 0.0f));
    GameObject* hero = player.get();
    if (!hero) return;
    const Vector3 heroPosition = hero->transform()->position();
    if (!isAttracted) {
        if ((heroPosition - t->position()).sqrMagnitude() < attractionSqrDistance) {
            isAttracted = true;
            if (isJumpEnded) startFlight();
        }
        return;
    }
    if (!isJumpEnded) return;
    const float now = Time::time();
    // The start is fixed but the end is the hero's current position, so the pick-up follows a
    // moving hero. The divisor includes kFlightTail while collection needs only
    // attractionDuration: with a duration of 0.3 and a tail of 0.1, it would be collected at about
    // three quarters of the way.
    const float k = std::clamp((now - attractionTimestamp) / (attractionDuration + kFlightTail), 0.0f, 1.0f);
    t->setPosition(Vector3::lerp(attractionPosition, heroPosition + Vector3(0.0f, 0.5f, 0.0f), k));
    if (now > attractionTimestamp + attractionDuration) collect();
}

void CollectibleHandler::collect() {
    if (_collected) return;
    // Set before anything is credited, so a second call cannot count the same pick-up twice; reset
    // clears it for the next life.
    _collected = true;
    if (GameData* gd = GameData::Instance()) gd->recordCollectible(currencyType, currencyAmount, coinSource);
    if (pickupSoundId != SoundIds::SOUND_NONE)
        if (AudioManager* audio = AudioManager::Instance())
            audio->playSoundAtPosition(pickupSoundId, transform()->position(), AudioManager::kDefaultMaxVolumeDistance,
                                       AudioManager::kDefaultMinVolumeDistance);
    if (currencyType == GameCurrency::COINS)
        if (FloatingTextDisplayer* text = FloatingTextDisplayer::takeFromPool())
            text->ShowText(attractionPosition + Vector3(0.0f, 0.5f, 0.0f), collectText, textColor, true);
    if (DestroyInsteadOfDisabling) destroy(gameObject());
    else gameObject()->setActive(false);
}

} // namespace hm::game
