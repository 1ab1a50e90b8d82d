/*
 * Plays the strike in step with a radius that its caller sets repeatedly. Once the radius is small
 * enough, two timed routines start side by side, one for the shot and one for the impact with its
 * camera shake and sound. The sequenceStarted flag is shared between the setter and the impact
 * routine and keeps further calls from starting a second pair.
 */
#include "game/presentation/VFX_laserBeamSize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/SoundIds.h"
#include "game/mission/CameraMain.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

namespace {

// Switches the whole game object of the effect; an unset reference is skipped, so each effect is
// optional.
void show(const Ref<ParticleSystem>& ps, bool on) {
    if (ps) ps->gameObject()->setActive(on);
}

} // namespace

void VFX_laserBeamSize::onEnable() {
    if (laserBeamEffect) {
        show(laserBeamEffect, true);
        beamShape = laserBeamEffect->shape;
        laserBeamEffect->shape.shapeType = ParticleSystemShapeType::Cone;
    }
    Camera* camera = CameraMain::main();
    // With no main camera the reference is null and the impact simply skips the shake.
    mainCamera = camera ? camera->gameObject()->getComponent<CameraFollow>() : nullptr;
}

void VFX_laserBeamSize::setRadiusOfEffect(float newRadius, float explosionDelay) {
    if (!laserBeamEffect) return;
    show(laserBeamEffect, true);
    laserBeamEffect->shape.radius = newRadius;
    // With radii of 0.6, 0.5 and 0.4 in successive calls, the second starts the sequence and the
    // third only resizes the beam.
    if (laserBeamEffect->shape.radius <= 0.5f && !sequenceStarted) {
        sequenceStarted = true;
        // The shot comes 0.35 s ahead of the impact: a delay of 1 s puts it at 0.65 s.
        startCoroutine(shotRoutine(explosionDelay - 0.35f));
        startCoroutine(impactRoutine(explosionDelay));
    }
}

Coroutine VFX_laserBeamSize::shotRoutine(float delay) {
    auto wait = waitForSeconds(delay);
    co_await wait;
    show(shootEffect, true);
}

Coroutine VFX_laserBeamSize::impactRoutine(float delay) {
    auto wait = waitForSeconds(delay);
    co_await wait;
    show(spikes, false);
    show(burnGround, true);
    show(impact, true);
    show(impactSmall, true);
    show(explosion, true);
    if (mainCamera) mainCamera->shake(0.1f, 1.0f);
    // The sequence may start again only after an impact that was heard: two strikes of one beam
    // close together share the first one's sound.
    const float now = Time::time();
    if (now - soundTimeStamp > playSoundDelay) {
        if (AudioManager* audio = AudioManager::Instance())
            audio->playSoundAtPosition(SoundIds::SOUND_ORBITAL_STRIKE_EXPLOSION, transform()->position(), 1000.0f,
                                       1000.0f);
        soundTimeStamp = now;
        sequenceStarted = false;
    }
}

void VFX_laserBeamSize::reset() {
    show(laserBeamEffect, false);
    show(burnGround, false);
    show(impact, false);
    show(impactSmall, false);
    show(explosion, false);
}

} // namespace hm::game
