/*
 * Drives particle systems through fixed engine steps and compares their counts, positions and
 * state flags with values worked out by hand. Tests build a system through a shared helper that
 * turns off its steady emission and fixes its seed, change the settings under test, and then start
 * it with play(), emit(), simulate() or activation. One frame is 0.02 s, so frame counts stand for
 * ages: 5 frames are 0.1 s. After a direct emit() or simulate() the particles can be read at once,
 * without a step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

class Particles : public test::EngineFixture {
 protected:
  // A system that emits only what the test asks for, with long-lived particles.
  ParticleSystem* makeSystem(const std::string& name = "FX", bool playOnAwake = false) {
    GameObject* go = GameObject::create(name);
    // The object stays inactive while the component is added and set up. Activation is what
    // triggers playOnAwake, so the flag, duration and seed must be in place before the last
    // setActive.
    go->setActive(false);
    auto* ps = go->addComponent<ParticleSystem>();
    ps->main.playOnAwake = playOnAwake;
    ps->main.duration = 1.0f;
    // Ten seconds are 500 frames, far more than any test that keeps this value runs, so no
    // particle ages out there and counts show births. Looping is left at its default, which the
    // first burst test relies on.
    ps->main.startLifetime = 10.0f;
    ps->main.startSpeed = 1.0f;
    ps->emission.rateOverTime = 0.0f;
    ps->useAutoRandomSeed = false;
    ps->setRandomSeed(1234);
    go->setActive(true);
    return ps;
  }
};

// The first ten particles outlive the loop, so the second burst adds to them and gives 20. In
// total 1 + 48 + 2 frames reach 1.02 s, one step past the restart.
TEST_F(Particles, BurstOfTenEmitsTenOncePerLoop) {
  ParticleSystem* ps = makeSystem();
  ps->emission.bursts.push_back(ParticleBurst(0.0f, 10.0f));
  ps->play();
  EXPECT_TRUE(ps->isPlaying());
  stepFrames(1);
  EXPECT_EQ(ps->particleCount(), 10);
  stepFrames(48);  // up to 0.98 s: still the first loop
  EXPECT_EQ(ps->particleCount(), 10);
  stepFrames(2);  // the loop restarts at 1 s and its burst fires in the next step
  EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(Particles, RepeatedBurstAndRateOverTime) {
  ParticleSystem* ps = makeSystem();
  ps->main.loop = false;
  ps->emission.bursts.push_back(ParticleBurst(0.1f, 5.0f, 3, 0.2f));  // at 0.1, 0.3, 0.5
  ps->play();
  // The checks land on burst times: 5 frames reach 0.1 s and 15 reach 0.3 s. The last 40 run on to
  // 1.1 s, past the 1 s duration, so with looping off the total must stay at 3 x 5 = 15.
  stepFrames(5);
  EXPECT_EQ(ps->particleCount(), 5);
  stepFrames(10);
  EXPECT_EQ(ps->particleCount(), 10);
  stepFrames(40);
  EXPECT_EQ(ps->particleCount(), 15);

  ParticleSystem* rate = makeSystem("Rate");
  rate->emission.rateOverTime = 50.0f;  // one per 0.02 s frame
  rate->play();
  stepFrames(20);
  // 20 frames are 0.4 s, and 50 per second over that time gives 20. The margin of one absorbs
  // float rounding at the edge of a whole particle.
  EXPECT_NEAR(rate->particleCount(), 20, 1);
}

TEST_F(Particles, StopEmittingLetsLiveParticlesFinishTheirLives) {
  ParticleSystem* ps = makeSystem();
  ps->main.startLifetime = 0.5f;
  ps->emission.rateOverTime = 100.0f;
  ps->play();
  stepFrames(10);
  const int alive = ps->particleCount();
  ASSERT_GT(alive, 10);
  ps->stop();
  // After stop() a system is neither playing nor stopped until its last particle dies. Code that
  // waits for an effect to end has to ask isStopped() or isAlive(), because isPlaying() turns
  // false at once.
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isStopped()) << "not stopped while its particles live";
  EXPECT_TRUE(ps->isAlive());
  int last = alive;
  // A life of 0.5 s is 25 frames. After 24 of them (0.48 s) the last-born particles remain, and
  // the two steps after the loop take them to 0.52 s. With emission ended, the count can fall or
  // hold but not rise.
  for (int i = 0; i < 24; ++i) {
    stepFrames(1);
    EXPECT_LE(ps->particleCount(), last);
    last = ps->particleCount();
  }
  EXPECT_GT(ps->particleCount(), 0) << "the youngest were born 0.02 s before the stop";
  stepFrames(2);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_FALSE(ps->isAlive());
}

TEST_F(Particles, StopAndClearRemovesEverythingAtOnce) {
  ParticleSystem* ps = makeSystem();
  ps->emission.rateOverTime = 100.0f;
  ps->play();
  stepFrames(5);
  // The clear happens inside the call: both checks follow without a frame in between.
  ps->stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(Particles, FixedSeedReplaysExactlyAndLeavesTheGlobalRandomAlone) {
  Random::initState(99);
  // The state is taken after seeding and before either run, so a single draw from the global
  // generator during emission would make the last comparison fail.
  const RandomState before = Random::state();
  auto run = [&](const char* name) {
    ParticleSystem* ps = makeSystem(name);
    ps->main.startSpeed = MinMaxCurve(1.0f, 5.0f);
    ps->main.startSize = MinMaxCurve(0.2f, 0.8f);
    ps->shape.shapeType = ParticleSystemShapeType::Sphere;
    ps->emission.bursts.push_back(ParticleBurst(0.0f, 25.0f));
    ps->play();
    stepFrames(3);
    return ps->particles();
  };
  // Each result is held in its own vector. System A is still alive while B's three frames are
  // stepped, so reading A's particles afterwards would give older ones that have moved further.
  std::vector<Particle> a = run("A");
  std::vector<Particle> b = run("B");
  ASSERT_EQ(a.size(), 25u);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_FLOAT_EQ(a[i].startSize, b[i].startSize);
  }
  EXPECT_TRUE(Random::state() == before);
}

TEST_F(Particles, ShapesPlaceAndAimParticlesWhereTheySay) {
  ParticleSystem* cone = makeSystem("Cone");
  cone->shape.shapeType = ParticleSystemShapeType::Cone;
  cone->shape.angle = 20.0f;
  cone->shape.radius = 0.5f;
  // No frame is stepped, so positions are those at birth: on the base disc in x and y, with
  // velocities within 20 degrees of +Z. The small margins cover float error.
  cone->emit(200);
  for (const auto& p : cone->particles()) {
    Vector2 base(p.position.x, p.position.y);
    EXPECT_LE(base.magnitude(), 0.5f + 1e-4f);
    EXPECT_LE(Vector3::angle(p.velocity, Vector3::forward()), 20.0f + 1e-2f);
  }
  ParticleSystem* sphere = makeSystem("Sphere");
  sphere->shape.shapeType = ParticleSystemShapeType::Sphere;
  sphere->shape.radius = 2.0f;
  // Zero thickness leaves just the surface to emit from, so each distance equals the radius. A dot
  // product above 0.999 means the velocity points outwards within about 2.6 degrees.
  sphere->shape.radiusThickness = 0.0f;
  sphere->emit(100);
  for (const auto& p : sphere->particles()) {
    EXPECT_NEAR(p.position.magnitude(), 2.0f, 1e-4f);
    EXPECT_GT(Vector3::dot(p.position.normalized(), p.velocity.normalized()), 0.999f);
  }
  ParticleSystem* box = makeSystem("Box");
  box->shape.shapeType = ParticleSystemShapeType::Box;
  // Scale gives full edge lengths around the centre, so the limits are half of each: 1, 2 and 3.
  box->shape.scale = Vector3(2, 4, 6);
  box->emit(100);
  for (const auto& p : box->particles()) {
    EXPECT_LE(std::fabs(p.position.x), 1.0f);
    EXPECT_LE(std::fabs(p.position.y), 2.0f);
    EXPECT_LE(std::fabs(p.position.z), 3.0f);
  }
}

TEST_F(Particles, EmitOnAStoppedSystemSimulatesThoseParticlesUntilTheyDie) {
  ParticleSystem* ps = makeSystem();
  // A life of 0.1 s is 5 frames: after 2 the particles are alive and have moved, after 6 they are
  // gone. The system ages them even though play() was not called.
  ps->main.startLifetime = 0.1f;
  ps->emit(5);
  EXPECT_EQ(ps->particleCount(), 5);
  EXPECT_FALSE(ps->isPlaying());
  stepFrames(2);
  EXPECT_EQ(ps->particleCount(), 5);
  EXPECT_GT(ps->particles()[0].position.magnitude(), 0.0f) << "they move";
  stepFrames(4);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(Particles, SimulateFastForwardsThenPausesAndRestartReplays) {
  ParticleSystem* ps = makeSystem();
  ps->emission.rateOverTime = 10.0f;
  // Half a second at 10 per second gives 5 particles. The last argument restarts from time zero,
  // which also drops what was there: the second call yields 5 again, not 10.
  ps->simulate(0.5f, true, true);
  EXPECT_TRUE(ps->isPaused());
  EXPECT_NEAR(ps->time(), 0.5f, 1e-4f);
  EXPECT_EQ(ps->particleCount(), 5);
  const std::vector<Particle> first = ps->particles();
  stepFrames(10);
  EXPECT_EQ(ps->particleCount(), 5) << "paused after simulate";
  ps->simulate(0.5f, true, true);
  ASSERT_EQ(ps->particleCount(), 5);
  EXPECT_EQ(ps->particles()[0].position, first[0].position) << "restart replays the fixed seed";
  // play() resumes from the simulated state instead of starting over: 0.2 s more adds 2 particles
  // to the 5.
  ps->play();
  stepFrames(10);
  EXPECT_EQ(ps->particleCount(), 7);
  // Stepping by hand, as a menu does while the game is paused.
  Time::setTimeScale(0.0f);
  // Without a restart the step adds to the current state, 0.1 s for one more particle. It takes
  // its time from the argument, so a time scale of zero does not hold it back.
  ps->simulate(0.1f, true, false);
  EXPECT_EQ(ps->particleCount(), 8);
  Time::setTimeScale(1.0f);
}

TEST_F(Particles, OneShotSystemStopsByItselfAndRunsItsStopAction) {
  ParticleSystem* ps = makeSystem();
  ps->main.loop = false;
  ps->main.duration = 0.2f;
  ps->main.startLifetime = 0.3f;
  ps->main.stopAction = ParticleSystemStopAction::Destroy;
  ps->emission.bursts.push_back(ParticleBurst(0.0f, 3.0f));
  // The handle tests false once its object is destroyed, which a raw pointer could not show. After
  // that point ps must not be used either.
  Ref<GameObject> go = ps->gameObject();
  ps->play();
  // 12 frames are 0.24 s, between the end of emission at 0.2 s and the deaths at 0.3 s. Unlike
  // after stop(), isPlaying() stays true here while particles live. Six more frames reach 0.36 s.
  stepFrames(12);
  ASSERT_TRUE(go);
  EXPECT_TRUE(ps->isPlaying()) << "emission is over but its particles still live";
  EXPECT_FALSE(ps->isEmitting());
  stepFrames(6);
  EXPECT_FALSE(go) << "destroyed once the last particle died";

  ParticleSystem* d = makeSystem("Disabling");
  d->main.loop = false;
  d->main.duration = 0.1f;
  d->main.startLifetime = 0.1f;
  d->main.stopAction = ParticleSystemStopAction::Disable;
  d->emission.bursts.push_back(ParticleBurst(0.0f, 1.0f));
  d->play();
  stepFrames(10);
  EXPECT_FALSE(d->gameObject()->activeSelf());
}

TEST_F(Particles, ChildSystemsFollowPlayAndStop) {
  ParticleSystem* parent = makeSystem("Parent");
  GameObject* childGo = GameObject::create("Child", parent->transform());
  auto* child = childGo->addComponent<ParticleSystem>();
  child->main.playOnAwake = false;
  child->emission.rateOverTime = 50.0f;
  parent->play();
  EXPECT_TRUE(child->isPlaying());
  stepFrames(5);
  EXPECT_GT(child->particleCount(), 0);
  // The first argument decides whether children are included. The child has its own emission rate,
  // so it keeps running until the second stop reaches it.
  parent->stop(false);
  EXPECT_TRUE(child->isPlaying()) << "a stop without children leaves them alone";
  parent->stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(child->isStopped());
  EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(Particles, DeathSubEmitterEmitsWhereTheParticleDied) {
  ParticleSystem* parent = makeSystem("Rocket");
  parent->main.startLifetime = 0.1f;
  parent->main.startSpeed = 10.0f;
  parent->shape.enabled = false;  // straight along +Z
  GameObject* sparksGo = GameObject::create("Sparks", parent->transform());
  auto* sparks = sparksGo->addComponent<ParticleSystem>();
  sparks->main.playOnAwake = false;
  sparks->main.startSpeed = 0.0f;
  sparks->main.startLifetime = 5.0f;
  sparks->main.simulationSpace = ParticleSystemSimulationSpace::World;
  sparks->shape.enabled = false;
  sparks->emission.rateOverTime = 100.0f;  // a sub emitter does not emit on its own
  parent->subEmitters.enabled = true;
  // The rocket lives 5 frames at speed 10, so it dies near z = 1. Nothing has burst after 3
  // frames; after 6 there are exactly 4 sparks, which also shows that the sparks' own rate of 100
  // per second added none.
  parent->subEmitters.addSubEmitter(sparks, ParticleSystemSubEmitterType::Death, 4);
  parent->emit(1);
  parent->play();
  stepFrames(3);
  EXPECT_EQ(sparks->particleCount(), 0);
  stepFrames(3);
  ASSERT_EQ(sparks->particleCount(), 4);
  // World space and zero speed keep the sparks where they were born. The tolerance is a little
  // over one frame of rocket travel, 10 x 0.02 = 0.2.
  for (const auto& p : sparks->particles()) EXPECT_NEAR(p.position.z, 1.0f, 0.25f);
}

TEST_F(Particles, SubEmittersThatFeedEachOtherStopAfterAFewGenerations) {
  ParticleSystem* a = makeSystem("A");
  GameObject* bGo = GameObject::create("B", a->transform());
  auto* b = bGo->addComponent<ParticleSystem>();
  b->main.playOnAwake = false;
  // The caps are raised so that they cannot be what ends the chain. Each birth causes two more on
  // the other system: 1, 2, 4, 8, 16 and 32 add up to 63, and one further generation would reach
  // 127 and break the limit of 100.
  b->main.maxParticles = 100000;
  a->main.maxParticles = 100000;
  a->subEmitters.enabled = true;
  a->subEmitters.addSubEmitter(b, ParticleSystemSubEmitterType::Birth, 2);
  b->subEmitters.enabled = true;
  b->subEmitters.addSubEmitter(a, ParticleSystemSubEmitterType::Birth, 2);
  a->emit(1);
  EXPECT_GT(b->particleCount(), 0);
  EXPECT_LT(a->particleCount() + b->particleCount(), 100);
}

TEST_F(Particles, GetAndSetParticlesThroughABuffer) {
  ParticleSystem* ps = makeSystem();
  ps->emit(30);
  std::vector<Particle> buffer(250);
  int n = ps->getParticles(buffer);
  ASSERT_EQ(n, 30);
  for (int i = 0; i < n; ++i) buffer[static_cast<size_t>(i)].remainingLifetime = i < 10 ? 0.0f : 1.0f;
  // The span covers just the n entries that were filled, not the other 220 in the buffer. Ten of
  // the 30 have no life left, which leaves 20.
  ps->setParticles(std::span<const Particle>(buffer.data(), static_cast<size_t>(n)));
  EXPECT_EQ(ps->particleCount(), 20) << "particles with no life left are dropped";
  std::vector<Particle> small(5);
  EXPECT_EQ(ps->getParticles(small), 5);

  ps->main.maxParticles = 8;
  // Lowering the cap below the live count does not trim the 20 particles; it blocks new ones. Once
  // cleared, a request for 100 is cut to 8.
  ps->emit(100);
  EXPECT_EQ(ps->particleCount(), 20) << "full: nothing more is emitted";
  ps->clear();
  ps->emit(100);
  EXPECT_EQ(ps->particleCount(), 8);
}

TEST_F(Particles, LocalParticlesMoveWithTheEmitterWorldOnesStay) {
  ParticleSystem* local = makeSystem("Local");
  local->main.startSpeed = 0.0f;
  local->shape.enabled = false;
  ParticleSystem* world = makeSystem("World");
  world->main.startSpeed = 0.0f;
  world->shape.enabled = false;
  world->main.simulationSpace = ParticleSystemSimulationSpace::World;
  local->emit(1);
  world->emit(1);
  // The emitters move after the particles are born and no frame runs, so the difference comes from
  // worldPosition() alone: it applies the emitter's present transform to local particles.
  local->transform()->setPosition({5, 0, 0});
  world->transform()->setPosition({5, 0, 0});
  EXPECT_EQ(local->worldPosition(local->particles()[0]), Vector3(5, 0, 0));
  EXPECT_EQ(world->worldPosition(world->particles()[0]), Vector3(0, 0, 0));

  auto* r = local->gameObject()->addComponent<ParticleSystemRenderer>();
  std::vector<ParticleSystemRenderer::Billboard> quads;
  r->collectBillboards(quads);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].position, Vector3(5, 0, 0));
}

TEST_F(Particles, PlayOnAwakeReplaysOnEveryActivationAndDeactivationClears) {
  ParticleSystem* ps = makeSystem("Pooled", false);
  ps->main.playOnAwake = true;
  ps->emission.bursts.push_back(ParticleBurst(0.0f, 3.0f));
  GameObject* go = ps->gameObject();
  go->setActive(false);
  go->setActive(true);
  EXPECT_TRUE(ps->isPlaying());
  stepFrames(1);
  EXPECT_EQ(ps->particleCount(), 3);
  go->setActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  go->setActive(true);
  stepFrames(1);
  // Three rather than six shows that deactivation emptied the system and that activation began
  // again at time zero, where the burst fires.
  EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(Particles, TheRendererDrawsEachLiveParticleAsAQuadFacingTheCamera) {
  GameObject* camGo = GameObject::create("Cam");
  auto* cam = camGo->addComponent<Camera>();
  camGo->setTag("MainCamera");
  camGo->transform()->setPosition({0, 0, -10});
  ParticleSystem* ps = makeSystem("Sparks");
  ps->main.startSpeed = 0.0f;
  ps->main.startSize = 2.0f;
  ps->shape.enabled = false;
  auto* r = ps->gameObject()->addComponent<ParticleSystemRenderer>();
  r->setSharedMaterial(Material::create("Particles/Additive"));
  ps->emit(3);
  stepFrames(1);
  const Mesh* mesh = r->renderMesh();
  ASSERT_NE(mesh, nullptr);
  // Four vertices for each of the 3 particles. Indices 0 and 2 are opposite corners, so their
  // difference gives width and height together; the unrotated camera makes right and up the x and
  // y axes.
  EXPECT_EQ(mesh->vertexCount(), 12);
  // Quads span the particle's size across the camera's right and up.
  EXPECT_NEAR(mesh->vertices()[2].x - mesh->vertices()[0].x, 2.0f, 1e-4f);
  EXPECT_NEAR(mesh->vertices()[2].y - mesh->vertices()[0].y, 2.0f, 1e-4f);
  const ViewDrawList* view = engine->service<RenderSystem>().viewOf(cam);
  ASSERT_NE(view, nullptr);
  bool drawn = false;
  for (const DrawItem& item : view->items) drawn = drawn || item.renderer == r;
  EXPECT_TRUE(drawn);
  ps->clear();
  // The mesh is checked after a further frame, and having no particles leaves an empty mesh, not a
  // null one.
  stepFrames(1);
  EXPECT_EQ(r->renderMesh()->vertexCount(), 0);
}

}  // namespace
}  // namespace hm
