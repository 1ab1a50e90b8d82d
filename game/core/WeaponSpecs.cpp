/*
 * Handles what a weapon row needs beyond its plain fields. Paths in the row become loaded clips
 * and a spread asset, and the fields that its kind of weapon does not use are overwritten with
 * fixed values. The shot interval is worked out from the finished row without changing it.
 */
#include "game/core/WeaponSpecs.h"

#include <cmath>

#include "engine/core/Resources.h"
#include "game/core/ConfigJson.h"

namespace hm::game {

namespace {

void readClip(const JsonValue& row, const char* key, Ref<AudioClip>& out, const std::string& where) {
    // A missing key keeps the clip the row already has, while a key with an empty path removes it.
    if (!row.contains(key)) return;
    const std::string path = ConfigJson::readPath(row, key, where);
    out = path.empty() ? nullptr : AudioClip::load(path);
}

} // namespace

void WeaponSpecs::readResources(const JsonValue& row, const std::string& where) {
    readClip(row, "equipSound", equipSound, where);
    readClip(row, "ingameSwitchToSound", ingameSwitchToSound, where);
    readClip(row, "ingameClipInSound", ingameClipInSound, where);
    if (row.contains("meleeAttackAudioClips") && row["meleeAttackAudioClips"].is_array()) {
        // The list in the row replaces the old one; a bad entry is logged and left out, and the
        // rest keep their order.
        meleeAttackAudioClips.clear();
        for (const JsonValue& entry : row["meleeAttackAudioClips"]) {
            if (!entry.is_string()) {
                Debug::logError(where + ": a melee swing clip is not a resource path");
                continue;
            }
            if (Ref<AudioClip> clip = AudioClip::load(entry.get<std::string>())) meleeAttackAudioClips.push_back(clip);
            else Debug::logError(where + ": no melee swing clip at '" + entry.get<std::string>() + "'");
        }
    }
    if (row.contains("spreadOfFire")) {
        const std::string path = ConfigJson::readPath(row, "spreadOfFire", where);
        spreadOfFire = path.empty() ? nullptr : WeaponsAttributes::load(path);
        if (!path.empty() && !spreadOfFire) Debug::logError(where + ": no spread asset at '" + path + "'");
    }
}

// Running it again changes nothing, since it only writes fixed values chosen by isMeleeAttack.
void WeaponSpecs::validate() {
    if (isMeleeAttack) {
        projectileSpeed = -1;
        reloadTime = -1;
        muzzleFlashTime = -1;
        isWeaponWithMuzzleFlash = false;
        clipSize = -1;
        bulletForce = 1;
        resourcePath.clear();
        muzzleFlashPath.clear();
        nrOfBullets = 0;
        spreadOfFire = nullptr;
    } else {
        meleeAttackAngle = 0;
        meleeHitFx = PoolIds::POOLED_UNNASSIGNED;
        meleeKnockbackForce = 0;
        meleeContactDelay = 0;
    }
}

float WeaponSpecs::GetCorrectedFireRate(float fireRateModifier) const {
    const float burst = fireBurstTime;
    const float rate = firerate;
    float modifier = fireRateModifier;
    if (!std::isfinite(modifier)) modifier = 1.0f;
    // No interval, or a modifier that removes it: nothing to fit into a burst.
    if (!(rate > 0.0f) || !std::isfinite(rate) || modifier <= 0.0f) return 0.0f;
    // No burst (the default): the dividing steps below would be 0 / 0.
    if (!(burst > 0.0f) || !std::isfinite(burst)) return rate * modifier;
    // With a burst of 1 s, an interval of 0.3 and a modifier of 0.9, 4 shots fit, the scaled
    // interval is 0.225, and rounding 4.44 up to 5 shots gives 0.2 s.
    const float shots = std::ceil(burst / rate);
    const float scaledInterval = burst / shots * modifier;
    const float correctedShots = std::ceil(burst / scaledInterval);
    if (!(correctedShots >= 1.0f) || !std::isfinite(correctedShots)) return rate * modifier;
    return burst / correctedShots;
}

} // namespace hm::game
