// The orbital beam's sequence, portals, particle pulls and pooled-effect resets.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/presentation/ParticleAttractor.h"
#include "game/presentation/PortalScript.h"
#include "game/presentation/ResetParticleSystem.h"
#include "game/presentation/SubemitterParticleDetector.h"
#include "game/presentation/VFX_laserBeamSize.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Shared builders for the effect tests: quiet particle systems and a fully wired beam.
class StrikeEffects : public test::EngineFixture {
protected:
    // The system neither plays on waking nor emits over time, so particles and switches seen in a
    // test come from the component under test. A null parent makes a root object. The active flag
    // is set before the component is added.
    ParticleSystem* system(GameObject* parent, const char* name, bool active) {
        GameObject* go = GameObject::create(name, parent ? parent->transform() : nullptr);
        go->setActive(active);
        auto* ps = go->addComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->emission.rateOverTime = 0.0f;
        return ps;
    }

    // Plain pointers to the parts a test watches. The scene owns the objects.
    struct Beam {
        VFX_laserBeamSize* vfx;
        ParticleSystem* shot;
        ParticleSystem* impact;
        ParticleSystem* spikes;
    };

    Beam makeBeam() {
        GameObject* root = GameObject::create("Orbital");
        // The root stays off until the references are filled, because the beam component uses them
        // as it wakes.
        root->setActive(false);
        Beam b;
        b.vfx = root->addComponent<VFX_laserBeamSize>();
        b.vfx->laserBeamEffect = system(root, "Beam", false);
        b.shot = system(root, "Shot", false);
        b.impact = system(root, "Impact", false);
        // The spikes start switched on, unlike the other parts, so a test can see the sequence
        // switch them off.
        b.spikes = system(root, "Spikes", true);
        b.vfx->shootEffect = b.shot;
        b.vfx->impact = b.impact;
        b.vfx->spikes = b.spikes;
        root->setActive(true);
        return b;
    }
};

TEST_F(StrikeEffects, TheBeamStartsItsSequenceOnceItIsThinEnough) {
    // A second apart from the engine's start, so the first impact is heard.
    stepSeconds(1.5f);
    Beam b = makeBeam();
    EXPECT_TRUE(b.vfx->laserBeamEffect->gameObject()->activeSelf());
    EXPECT_EQ(b.vfx->laserBeamEffect->shape.shapeType, ParticleSystemShapeType::Cone);

    // A radius of 0.6 is still too wide: the beam is resized but no sequence starts. At 0.5 the
    // sequence begins.
    b.vfx->setRadiusOfEffect(0.6f, 2.0f);
    EXPECT_FLOAT_EQ(b.vfx->laserBeamEffect->shape.radius, 0.6f);
    EXPECT_FALSE(b.vfx->sequenceStarted);

    const float start = Time::time();
    b.vfx->setRadiusOfEffect(0.5f, 2.0f);
    EXPECT_TRUE(b.vfx->sequenceStarted);
    // Minus one means "not seen yet", so a part that never comes on fails the time checks below.
    float shotAt = -1, impactAt = -1;
    // The step limit ends the loop even if the impact never comes.
    for (int i = 0; i < 150 && impactAt < 0; ++i) {
        // Later calls before the impact only resize.
        b.vfx->setRadiusOfEffect(0.4f, 2.0f);
        stepFrames(1);
        if (shotAt < 0 && b.shot->gameObject()->activeSelf()) shotAt = Time::time() - start;
        if (impactAt < 0 && b.impact->gameObject()->activeSelf()) impactAt = Time::time() - start;
    }
    // The second argument, 2.0, is the time to the impact. The shot comes on 0.35 s before it, at
    // 1.65.
    EXPECT_NEAR(shotAt, 1.65f, 0.03f);
    EXPECT_NEAR(impactAt, 2.0f, 0.03f);
    EXPECT_FALSE(b.spikes->gameObject()->activeSelf());
    // The width follows the latest call even though the sequence was started by an earlier one.
    EXPECT_FLOAT_EQ(b.vfx->laserBeamEffect->shape.radius, 0.4f);
    // The impact was heard: the sequence may start again.
    EXPECT_FALSE(b.vfx->sequenceStarted);
    // The stamp holds the time of the last impact that was heard. The next impact is measured
    // against it.
    EXPECT_NEAR(b.vfx->soundTimeStamp, Time::time(), 0.03f);
}

TEST_F(StrikeEffects, ASecondImpactWithinTheSoundDelayStaysSilentAndKeepsTheSequenceMarked) {
    stepSeconds(1.5f);
    Beam b = makeBeam();
    b.vfx->setRadiusOfEffect(0.5f, 0.4f);
    // The impact comes 0.4 s after the call, so half a second takes in the whole sequence.
    stepSeconds(0.5f);
    ASSERT_FALSE(b.vfx->sequenceStarted);
    const float heard = b.vfx->soundTimeStamp;
    // This sequence starts 0.5 s after the first, so its impact also falls 0.5 s after the first
    // one, too soon to be heard again.
    b.vfx->setRadiusOfEffect(0.5f, 0.4f);
    stepSeconds(0.5f);
    // The mark is cleared only when an impact is heard. A silent one leaves it set and the time
    // stamp unchanged.
    EXPECT_TRUE(b.vfx->sequenceStarted);
    EXPECT_FLOAT_EQ(b.vfx->soundTimeStamp, heard);
    // Marked as started, the beam does not start another sequence.
    b.impact->gameObject()->setActive(false);
    // Switching the impact off first makes a restart visible: a new sequence would turn it on
    // again within the next half second.
    b.vfx->setRadiusOfEffect(0.5f, 0.4f);
    stepSeconds(0.5f);
    EXPECT_FALSE(b.impact->gameObject()->activeSelf());
}

TEST_F(StrikeEffects, APortalOpensAfterItsSpawnFlashAndClosesWithABurst) {
    GameObject* root = GameObject::create("Portal");
    root->setActive(false);
    auto* portal = root->addComponent<PortalScript>();
    portal->spawnEffect = system(root, "Spawn", false);
    portal->portalEffect = system(root, "Open", false);
    portal->ExplosionParticles = system(root, "Burst", true);
    portal->portalEffect->emission.rateOverTime = 10.0f;
    root->setActive(true);
    EXPECT_TRUE(portal->spawnEffect->gameObject()->activeSelf());
    // The two steps bracket the opening, which falls between 2.1 and 2.3 s after the portal wakes.
    stepSeconds(2.1f);
    EXPECT_FALSE(portal->portalEffect->gameObject()->activeSelf());
    stepSeconds(0.2f);
    EXPECT_TRUE(portal->portalEffect->gameObject()->activeSelf());

    portal->TurnOffPortal();
    EXPECT_FALSE(portal->portalEffect->emission.enabled);
    EXPECT_FALSE(portal->ExplosionParticles->emission.enabled);
    // Its emission is off and its rate is zero, so the ten particles must have been emitted
    // directly in one burst.
    EXPECT_EQ(portal->ExplosionParticles->particleCount(), 10);

    root->setActive(false);
    // activeSelf is the object's own flag and does not follow the parent. The portal has to switch
    // both effects off itself, or they would show at once when the root comes back on.
    EXPECT_FALSE(portal->spawnEffect->gameObject()->activeSelf());
    EXPECT_FALSE(portal->portalEffect->gameObject()->activeSelf());
}

TEST_F(StrikeEffects, AnAttractedParticleArrivesAsItDies) {
    GameObject* go = GameObject::create("Coins");
    go->setActive(false);
    auto* ps = go->addComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    // In world space, particle positions can be compared directly with the target's position.
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->emission.rateOverTime = 0.0f;
    auto* attractor = go->addComponent<ParticleAttractor>();
    GameObject* target = GameObject::create("Counter");
    target->transform()->setPosition(Vector3(2, 0, 0));
    attractor->_attractorTransform = target->transform();
    go->setActive(true);
    // Lets the attractor start before the particle exists.
    stepFrames(1);
    ps->emit(1);
    std::vector<Particle> one(1);
    ASSERT_EQ(ps->getParticles(std::span<Particle>(one)), 1);
    one[0].position = Vector3::zero();
    one[0].velocity = Vector3::zero();
    one[0].remainingLifetime = 0.5f;
    // getParticles fills a copy, so the edits count only once they are written back. The position
    // is read again after the pull for the same reason.
    ps->setParticles(std::span<const Particle>(one));
    // Called by hand with a step of 0.1 s, so the move is exact: 4 units per second * 0.1 = 0.4.
    attractor->Attract(0.1f);
    ASSERT_EQ(ps->getParticles(std::span<Particle>(one)), 1);
    // 2 units away with half a second to live: 4 units per second.
    EXPECT_NEAR(one[0].position.x, 0.4f, 1e-4f);
}

TEST_F(StrikeEffects, APooledEffectRewindsWhenTakenAgain) {
    GameObject* go = GameObject::create("Spark");
    auto* ps = go->addComponent<ParticleSystem>();
    // Three seconds is longer than the one-second run, so the system is still in its first cycle
    // and its time has not wrapped to zero by itself.
    ps->main.duration = 3.0f;
    ps->play();
    stepSeconds(1.0f);
    ASSERT_GT(ps->time(), 0.5f);
    auto* reset = go->addComponent<ResetParticleSystem>();
    reset->reset();
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    // Nobody assigned the reference: the component found the system on its own object.
    EXPECT_EQ(reset->_particles.get(), ps);
}

TEST_F(StrikeEffects, TheSubEmitterDetectorListsEachSystemOnce) {
    GameObject* holder = GameObject::create("Fx");
    ParticleSystem* plain = system(holder, "Plain", true);
    ParticleSystem* nested = system(holder, "WithSparks", true);
    // This flag is the only difference between the two systems, and so what decides which one is
    // listed.
    nested->subEmitters.enabled = true;
    (void)plain;
    auto* detector = GameObject::create("Detector")->addComponent<SubemitterParticleDetector>();
    EXPECT_EQ(SubemitterParticleDetector::Instance(), detector);
    // Several frames give the detector the chance to meet the same system again, and the list must
    // still hold it once.
    stepFrames(3);
    ASSERT_EQ(detector->subemitterParticles.size(), 1u);
    EXPECT_EQ(detector->subemitterParticles[0].get(), nested);
    ASSERT_EQ(detector->subemitterStrings.size(), 1u);
    // The text contains the path from parent to child, so a system can be found in the hierarchy
    // by it.
    EXPECT_NE(detector->subemitterStrings[0].find("Fx/WithSparks"), std::string::npos);
    // A Ref turns false when its object is destroyed, which a plain pointer could not show.
    Ref<GameObject> second = GameObject::create("Detector2");
    second->addComponent<SubemitterParticleDetector>();
    // The second detector removes its whole object within a frame, and the first stays the
    // instance.
    stepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(SubemitterParticleDetector::Instance(), detector);
}

} // namespace
} // namespace hm::game
