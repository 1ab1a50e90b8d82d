/*
 * Runs a particle effect as a small state machine: Playing emits and ages particles, Stopping ages
 * the ones left, Paused and Stopped stand still. advance() scales the frame time and hands it to
 * step(), which ages the living particles, moves the emission clock through delay, bursts and
 * rate, and ends in finishIfDone(). Births and deaths call emitAt() on sub emitters, and such a
 * chain can lead back to the system that began it. Random values come from one generator, seeded
 * in begin() or by emit() on an empty stopped system, so with a fixed seed the order of draws
 * shapes the result.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ParticleSystemManager.h"
#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace hm {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kFixedStep = 0.02f;
// Tolerance for comparing times in seconds, and the floor that keeps a zero duration from being
// divided by.
constexpr float kEps = 1e-5f;

// Curve results pass through here so that a NaN or infinity cannot spread into particle positions,
// times or counts.
float finiteOr(float v, float def) { return std::isfinite(v) ? v : def; }

}  // namespace

void ParticleSubEmittersModule::addSubEmitter(ParticleSystem* system, ParticleSystemSubEmitterType type,
                                              int emitCount) {
  ParticleSubEmitter e;
  e.system = system;
  e.type = type;
  e.emitCount = emitCount;
  emitters.push_back(std::move(e));
}

// ---- lifecycle ----

void ParticleSystem::awake() {}

void ParticleSystem::onEnable() {
  if (auto* e = Engine::tryInstance()) e->service<ParticleSystemManager>().add(this);
  // Sub emitters stay idle here because their parents trigger them through emitAt().
  if (main.playOnAwake && state_ == State::Stopped && !isSubEmitter()) play(false);
}

void ParticleSystem::onDisable() {
  if (auto* e = Engine::tryInstance())
    if (auto* m = e->findService<ParticleSystemManager>()) m->remove(this);
  // A pooled effect comes back clean, and plays again on enable if it plays on awake.
  particles_.clear();
  // onEnable() starts playback from Stopped alone, so a leftover Playing or Paused would keep a
  // reused object from replaying.
  state_ = State::Stopped;
  emitting_ = false;
}

// Leaves out this system itself. Callers pass withChildren = false to the entries, so the
// hierarchy is not walked again from each child.
std::vector<ParticleSystem*> ParticleSystem::children() const {
  std::vector<ParticleSystem*> out;
  if (!gameObject()) return out;
  for (auto* p : gameObject()->getComponentsInChildren<ParticleSystem>(false))
    if (p != this) out.push_back(p);
  return out;
}

// Looks upward through the ancestors, so a reference held by a sibling or a child does not count,
// nor does one in a disabled subEmitters module.
bool ParticleSystem::isSubEmitter() const {
  if (!gameObject()) return false;
  for (GameObject* g = gameObject()->parent(); g; g = g->parent())
    for (auto* ps : g->getComponents<ParticleSystem>()) {
      if (!ps->subEmitters.enabled) continue;
      for (const auto& s : ps->subEmitters.emitters)
        if (s.system.get() == this) return true;
    }
  return false;
}

// ---- control ----

void ParticleSystem::begin() {
  // The mask keeps a fixed seed within the non-negative int range: 0x80000005 becomes 5.
  int seed = useAutoRandomSeed ? ParticleSystemManager::nextAutoSeed()
                               : static_cast<int>(randomSeed_ & 0x7FFFFFFFu);
  // Seeding comes before the start delay is evaluated, since the delay itself takes a random draw
  // and must repeat with a fixed seed.
  rng_.initState(seed);
  time_ = 0;
  rateAccumulator_ = 0;
  burstCycles_.assign(emission.bursts.size(), 0);
  delayLeft_ = std::max(0.0f, finiteOr(main.startDelay.evaluate(0, rng_.value()), 0.0f));
  emitting_ = true;
}

void ParticleSystem::play(bool withChildren) {
  if (state_ == State::Paused) {
    // Resuming returns to the state before the pause, so a system paused while Stopping goes on
    // fading out and does not emit again.
    state_ = pausedFrom_ == State::Paused ? State::Playing : pausedFrom_;
    if (state_ == State::Stopped) {
      begin();
      state_ = State::Playing;
    }
  } else if (state_ == State::Stopped || state_ == State::Stopping) {
    // Particles still alive from an earlier run live on.
    begin();
    state_ = State::Playing;
  }
  if (withChildren)
    for (auto* c : children())
      if (!c->isSubEmitter()) c->play(false);
}

void ParticleSystem::pause(bool withChildren) {
  if (state_ != State::Paused && state_ != State::Stopped) {
    pausedFrom_ = state_;
    state_ = State::Paused;
  }
  if (withChildren)
    for (auto* c : children()) c->pause(false);
}

void ParticleSystem::stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
  emitting_ = false;
  // With particles left, Stopping lets them live out their time and finishIfDone() completes the
  // stop. This also ends a pause, so a paused system's particles age again.
  if (state_ != State::Stopped) state_ = particles_.empty() ? State::Stopped : State::Stopping;
  if (withChildren)
    for (auto* c : children()) c->stop(false, behavior);
}

void ParticleSystem::clear(bool withChildren) {
  particles_.clear();
  if (state_ == State::Stopping) state_ = State::Stopped;
  if (withChildren)
    for (auto* c : children()) c->clear(false);
}

void ParticleSystem::emit(int count) {
  if (count <= 0) return;
  if (state_ == State::Stopped) {
    // Explicit emits must replay too when the seed is fixed.
    if (particles_.empty())
      rng_.initState(useAutoRandomSeed ? ParticleSystemManager::nextAutoSeed()
                                       : static_cast<int>(randomSeed_ & 0x7FFFFFFFu));
    // Stopping makes advance() age these particles although emission is off; once they are gone,
    // finishIfDone() returns the system to Stopped.
    state_ = State::Stopping;
    emitting_ = false;
  }
  emitParticles(count, main.duration > 0 ? time_ / main.duration : 0.0f);
}

void ParticleSystem::simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
  if (!std::isfinite(t) || t < 0) {
    Debug::logError("ParticleSystem.simulate: the time must be a finite number >= 0");
    return;
  }
  if (restart) {
    particles_.clear();
    begin();
    state_ = State::Playing;
  } else if (state_ == State::Stopped) {
    begin();
    state_ = State::Playing;
  } else if (state_ == State::Paused) {
    // Lifts the pause for the steps below; a system paused while Stopping only ages its particles.
    state_ = pausedFrom_;
  }
  float left = t;
  if (fixedTimeStep) {
    // Bounded so that a huge fast-forward cannot hang the frame.
    int steps = 0;
    // A time of 0.05 runs as steps of 0.02, 0.02 and 0.01. The step limit covers about 2000
    // seconds, and a remainder under kEps is rounding noise.
    while (left > kEps && steps++ < 100000 && state_ != State::Stopped) {
      float dt = std::min(left, kFixedStep);
      step(dt);
      left -= dt;
    }
  } else if (state_ != State::Stopped) {
    step(left);
  }
  if (state_ != State::Stopped) {
    // Ending in a pause holds the simulated moment still, as advance() skips paused systems;
    // play() continues from the remembered state.
    pausedFrom_ = state_;
    state_ = State::Paused;
  }
  if (withChildren)
    for (auto* c : children()) c->simulate(t, false, restart, fixedTimeStep);
}

bool ParticleSystem::isAlive(bool withChildren) const {
  if (!particles_.empty() || isEmitting() || (state_ == State::Paused && (emitting_ || !particles_.empty())))
    return true;
  if (withChildren)
    for (auto* c : children())
      if (c->isAlive(false)) return true;
  return false;
}

void ParticleSystem::setTime(float t) {
  if (!std::isfinite(t) || t < 0) return;
  time_ = main.duration > 0 ? std::min(t, main.duration) : 0.0f;
  // Bursts before the new time count as done, those after it are still to come.
  burstCycles_.assign(emission.bursts.size(), 0);
  for (size_t i = 0; i < emission.bursts.size(); ++i) {
    const auto& b = emission.bursts[i];
    // A burst exactly at the new time is still to come, matching runBursts(), which fires bursts
    // up to and including its end time.
    if (time_ <= b.time) continue;
    // With a burst at 1 s repeating after 0.5 s, a new time of 2.2 gives floor(2.4) + 1 = 3 for
    // the firings at 1, 1.5 and 2; a cycleCount of 2 caps that at 2.
    int done = b.repeatInterval > 0 ? static_cast<int>(std::floor((time_ - b.time) / b.repeatInterval)) + 1 : 1;
    burstCycles_[i] = b.cycleCount > 0 ? std::min(done, b.cycleCount) : done;
  }
}

// ---- particles ----

int ParticleSystem::getParticles(std::span<Particle> out) const {
  // Copies as many particles as fit and returns that number; changes to the copies take effect
  // once they are given to setParticles().
  size_t n = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), n, out.begin());
  return static_cast<int>(n);
}

void ParticleSystem::setParticles(std::span<const Particle> in) {
  particles_.clear();
  const size_t cap = static_cast<size_t>(std::max(0, main.maxParticles));
  for (const auto& p : in) {
    if (particles_.size() >= cap) break;
    // Dead entries are dropped and take no room under the cap.
    if (p.remainingLifetime > 0) particles_.push_back(p);
  }
  // Stopping exists to wait for living particles, so with none left it ends at once.
  if (particles_.empty() && state_ == State::Stopping) state_ = State::Stopped;
}

Vector3 ParticleSystem::worldPosition(const Particle& p) const {
  if (main.simulationSpace == ParticleSystemSimulationSpace::World || !transform()) return p.position;
  return transform()->transformPoint(p.position);
}

float ParticleSystem::currentSize(const Particle& p) const {
  float s = p.startSize;
  // Computed from the age on request; startSize stays as it was at birth, so the curve does not
  // compound from frame to frame.
  if (sizeOverLifetime.enabled) s *= sizeOverLifetime.size.evaluate(p.normalizedAge());
  return s;
}

Color ParticleSystem::currentColor(const Particle& p) const {
  Color c = p.startColor;
  if (colorOverLifetime.enabled) c = c * colorOverLifetime.color.evaluate(p.normalizedAge());
  return c;
}

void ParticleSystem::emitParticles(int count, float normalizedTime) {
  const int cap = std::max(0, main.maxParticles);
  // With maxParticles 100 and 95 alive, a request for 10 yields 5. A negative count from a burst
  // curve ends at the check below.
  count = std::min(count, cap - static_cast<int>(particles_.size()));
  if (count <= 0) return;
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
  Transform* t = transform();
  const Quaternion shapeRot = Quaternion::euler(shape.rotation);
  for (int n = 0; n < count; ++n) {
    Vector3 pos{}, dir = Vector3::forward();
    if (shape.enabled) {
      const float radius = std::max(0.0f, shape.radius);
      const float thick = std::clamp(shape.radiusThickness, 0.0f, 1.0f);
      const float arc = std::clamp(shape.arc, 0.0f, 360.0f) * Mathf::Deg2Rad;
      switch (shape.shapeType) {
        case ParticleSystemShapeType::Cone: {
          // The square root spreads points evenly over the disc's area; a plain random radius
          // would crowd the centre.
          float f = std::sqrt(rng_.value());
          // Thickness 0 keeps r on the rim and 1 fills the disc. Radius 2, thickness 0.5 and f =
          // 0.5 give 2 * (1 - 0.25) = 1.5.
          float r = radius * (1.0f + (f - 1.0f) * thick);
          float theta = arc * rng_.value();
          float c = std::cos(theta), s = std::sin(theta);
          pos = {r * c, r * s, 0};
          // The spread grows toward the rim; a point-like cone spreads at random within its angle.
          float tilt = std::clamp(shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad * (radius > 0 ? r / radius : f);
          // A unit vector leaning outward from +z: with an angle of 30 degrees, a point halfway to
          // the rim leans by 15.
          dir = {c * std::sin(tilt), s * std::sin(tilt), std::cos(tilt)};
          break;
        }
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
          dir = rng_.onUnitSphere();
          // Mirroring the lower half keeps the directions evenly spread and needs no second draw.
          if (shape.shapeType == ParticleSystemShapeType::Hemisphere && dir.z < 0) dir.z = -dir.z;
          // The cube root does for a ball's volume what the square root does for a disc's area.
          float f = std::cbrt(rng_.value());
          pos = dir * (radius * (1.0f + (f - 1.0f) * thick));
          break;
        }
        case ParticleSystemShapeType::Box:
          // A unit cube around the origin; shape.scale below gives it its real size, and the
          // direction stays forward.
          pos = {rng_.range(-0.5f, 0.5f), rng_.range(-0.5f, 0.5f), rng_.range(-0.5f, 0.5f)};
          break;
        case ParticleSystemShapeType::Circle: {
          float f = std::sqrt(rng_.value());
          float r = radius * (1.0f + (f - 1.0f) * thick);
          float theta = arc * rng_.value();
          dir = {std::cos(theta), std::sin(theta), 0};
          pos = dir * r;
          break;
        }
        case ParticleSystemShapeType::Edge:
          pos = {rng_.range(-radius, radius), 0, 0};
          dir = Vector3::up();
          break;
      }
      if (shape.randomDirectionAmount > 0) {
        float a = std::clamp(shape.randomDirectionAmount, 0.0f, 1.0f);
        Vector3 mixed = Vector3::lerp(dir, rng_.onUnitSphere(), a);
        // Blending nearly opposite directions can cancel out to almost zero, which has no usable
        // direction, so the shape's own one is kept.
        dir = mixed.sqrMagnitude() > 1e-8f ? mixed.normalized() : dir;
      }
      // Scale, then rotation, then offset: the order makes scale act along the shape's own axes.
      // The direction is only rotated, so scaling does not alter the speed.
      pos = shape.position + shapeRot * Vector3::scale(shape.scale, pos);
      dir = shapeRot * dir;
    }
    Particle p;
    // A zero or negative lifetime becomes 0.0001 s, so the particle is born alive; a NaN or
    // infinite one becomes 1 s.
    p.startLifetime = std::max(1e-4f, finiteOr(main.startLifetime.evaluate(normalizedTime, rng_.value()), 1.0f));
    p.remainingLifetime = p.startLifetime;
    p.startSize = std::max(0.0f, finiteOr(main.startSize.evaluate(normalizedTime, rng_.value()), 1.0f));
    p.startColor = main.startColor.evaluate(rng_.value());
    p.rotation = finiteOr(main.startRotation.evaluate(normalizedTime, rng_.value()), 0.0f);
    if (rotationOverLifetime.enabled)
      p.angularVelocity = finiteOr(rotationOverLifetime.angularVelocity.evaluate(0, rng_.value()), 0.0f);
    const float speed = finiteOr(main.startSpeed.evaluate(normalizedTime, rng_.value()), 0.0f);
    // World-space particles take the transform's pose once, at birth, and do not follow it later;
    // local ones are stored untransformed.
    if (world && t) {
      p.position = t->transformPoint(pos);
      p.velocity = t->transformDirection(dir) * speed;
    } else {
      p.position = pos;
      p.velocity = dir * speed;
    }
    p.randomSeed = rng_.nextUInt();
    // Sub emitters get the colour from the local p, not from the stored element, because a chain
    // leading back here may grow particles_ and move its elements.
    particles_.push_back(p);
    if (subEmitters.enabled)
      for (const auto& s : subEmitters.emitters)
        if (s.type == ParticleSystemSubEmitterType::Birth && s.system && s.system.get() != this)
          s.system->emitAt(worldPosition(p), s.emitCount > 0 ? s.emitCount : s.system->subEmitCount(),
                           s.inheritColor ? &p.startColor : nullptr);
  }
}

int ParticleSystem::subEmitCount() const {
  int n = 0;
  for (const auto& b : emission.bursts)
    if (b.time <= kEps) n += std::max(0, static_cast<int>(std::lround(b.count.evaluate(0, 0.5f))));
  return n > 0 ? n : 1;
}

void ParticleSystem::emitAt(Vector3 worldPos, int count, const Color* tint) {
  // Sub emitters that feed each other would otherwise recurse without end.
  static thread_local int depth = 0;
  // The depth is shared by all systems on the thread: two that trigger each other get four nested
  // calls through, and the fifth returns.
  if (!isActiveAndEnabled() || depth >= 4) return;
  struct Depth {
    Depth() { ++depth; }
    ~Depth() { --depth; }
  } guard;
  // An index rather than an iterator, since emit() may reallocate the vector.
  const size_t first = particles_.size();
  emit(count);
  const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
  Transform* t = transform();
  // Move the new particles so that the sub emitter's origin sits where the trigger happened.
  Vector3 origin = world || !t ? worldPos : t->inverseTransformPoint(worldPos);
  // In world space the emitted positions already contain this transform's position, so it is taken
  // off first: a particle at x = 6 from a system at x = 5, triggered at x = 20, lands at 21.
  Vector3 base = world && t ? t->position() : Vector3{};
  for (size_t i = first; i < particles_.size(); ++i) {
    particles_[i].position = particles_[i].position - base + origin;
    if (tint) particles_[i].startColor = particles_[i].startColor * *tint;
  }
}

void ParticleSystem::updateParticles(float dt) {
  Transform* t = transform();
  Vector3 gravity = Vector3::down() * (kGravity * main.gravityModifier);
  // Turned into local axes so that particles still fall downward in the world when the object is
  // rotated.
  if (main.simulationSpace == ParticleSystemSimulationSpace::Local && t) gravity = t->inverseTransformDirection(gravity);
  const bool deathSubs =
      subEmitters.enabled && std::any_of(subEmitters.emitters.begin(), subEmitters.emitters.end(), [](const auto& s) {
        return s.type == ParticleSystemSubEmitterType::Death && s.system;
      });
  std::vector<std::pair<Vector3, Color>> deaths;
  size_t w = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.remainingLifetime -= dt;
    if (p.remainingLifetime <= 0) {
      // Recorded before this step's movement, so the death happens where the particle stood after
      // the previous step.
      if (deathSubs) deaths.emplace_back(worldPosition(p), p.startColor);
      continue;
    }
    // Velocity changes before position, so gravity already moves the particle in the same step.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    // Survivors slide down over the dead and keep their order: with the first of three dead, the
    // others move to slots 0 and 1 and the vector shrinks to 2.
    particles_[w++] = p;
  }
  particles_.resize(w);
  // Death emitters run after the compaction because a chain of them can add particles to this very
  // system, which would upset the loop above.
  for (const auto& [pos, color] : deaths)
    for (const auto& s : subEmitters.emitters)
      if (s.type == ParticleSystemSubEmitterType::Death && s.system && s.system.get() != this)
        s.system->emitAt(pos, s.emitCount > 0 ? s.emitCount : s.system->subEmitCount(), s.inheritColor ? &color : nullptr);
}

void ParticleSystem::runBursts(float to) {
  // The burst list may have changed size since begin(); added bursts start with no cycles done.
  if (burstCycles_.size() != emission.bursts.size()) burstCycles_.resize(emission.bursts.size(), 0);
  const float duration = std::max(main.duration, kEps);
  for (size_t i = 0; i < emission.bursts.size(); ++i) {
    const auto& b = emission.bursts[i];
    const bool endless = b.cycleCount <= 0;
    // An endless burst without an interval would fire forever in one step: it fires once.
    const float interval = b.repeatInterval > kEps ? b.repeatInterval : (endless ? duration : kEps);
    int& done = burstCycles_[i];
    while ((endless || done < b.cycleCount) && done < 100000) {
      float at = b.time + interval * static_cast<float>(done);
      // With a burst at 0, interval 0.5 and to = 0.6, firings at 0 and 0.5 run and the one at 1.0
      // waits for a later call. kEps absorbs rounding in the summed time.
      if (at > to + kEps || at >= duration + kEps) break;
      // Counted before the probability draw, so a burst that loses the draw is used up and not
      // tried again next step.
      ++done;
      if (b.probability < 1.0f && rng_.value() > b.probability) continue;
      int n = static_cast<int>(std::lround(finiteOr(b.count.evaluate(at / duration, rng_.value()), 0.0f)));
      emitParticles(n, at / duration);
    }
  }
}

void ParticleSystem::step(float dt) {
  // Written as a negation so that a NaN is caught too.
  if (!(dt > 0)) {
    // A zero step still lets a burst at time 0 fire (simulate(0) shows the first frame).
    if (state_ == State::Playing && emitting_ && emission.enabled && delayLeft_ <= 0 && !isSubEmitter())
      runBursts(time_);
    return;
  }
  // Ageing comes before emission, so particles born in this step keep their full lifetime and
  // first move in the next one.
  updateParticles(dt);
  if (state_ == State::Playing && emitting_) {
    float left = dt;
    if (delayLeft_ > 0) {
      // The delay uses up just its share of the step: 0.03 s of delay in a 0.05 s step leaves 0.02
      // s for emission.
      float d = std::min(delayLeft_, left);
      delayLeft_ -= d;
      left -= d;
    }
    // A sub emitter's clock runs on, but its own bursts and rate stay silent; its particles come
    // from emitAt() or explicit emits.
    const bool own = emission.enabled && !isSubEmitter();
    const float duration = std::max(main.duration, kEps);
    for (int wraps = 0; delayLeft_ <= 0;) {
      // Splits the step at the end of the loop: at time 0.9 of a 1 s duration, a 0.25 s step
      // covers 0.1, wraps, then covers 0.15.
      const float span = std::max(0.0f, std::min(left, duration - time_));
      const float from = time_;
      const float to = time_ + span;
      if (own) {
        runBursts(to);
        float rate = finiteOr(emission.rateOverTime.evaluate(from / duration, rng_.value()), 0.0f);
        // Carries fractions between steps: a rate of 10 over 0.02 s adds 0.2, so one particle
        // appears about every fifth step.
        rateAccumulator_ += std::max(0.0f, rate) * span;
        // Float sums of rate x dt land a hair under whole numbers (ten 0.1 steps make 0.99999994).
        int n = static_cast<int>(std::floor(rateAccumulator_ + 1e-4f));
        if (n > 0) {
          rateAccumulator_ -= static_cast<float>(n);
          emitParticles(n, to / duration);
        }
      }
      time_ = to;
      left -= span;
      if (time_ < duration - kEps) break;
      if (!main.loop || ++wraps > 1000) {
        time_ = duration;
        emitting_ = false;
        break;
      }
      time_ = 0;
      // Without this reset, bursts with a cycle limit would stay used up after the first loop.
      burstCycles_.assign(emission.bursts.size(), 0);
      // The next loop's bursts at time 0 fire on the next step when nothing is left of this one.
      if (left <= kEps) break;
    }
  }
  finishIfDone();
}

void ParticleSystem::finishIfDone() {
  if (!particles_.empty()) return;
  if (state_ == State::Playing && emitting_) return;
  if (state_ != State::Playing && state_ != State::Stopping) return;
  // Set before the stop action, so a callback that calls play() can start a new run without its
  // state being overwritten here.
  state_ = State::Stopped;
  switch (main.stopAction) {
    case ParticleSystemStopAction::None: break;
    case ParticleSystemStopAction::Disable:
      if (gameObject()) gameObject()->setActive(false);
      break;
    case ParticleSystemStopAction::Destroy:
      if (gameObject()) destroy(gameObject());
      break;
    case ParticleSystemStopAction::Callback:
      if (gameObject()) gameObject()->sendMessage("OnParticleSystemStopped");
      break;
  }
}

void ParticleSystem::advance(float deltaTime) {
  if (state_ != State::Playing && state_ != State::Stopping) return;
  if (!std::isfinite(deltaTime) || deltaTime < 0) deltaTime = 0;
  // A negative simulation speed counts as 0 and a non-finite one as 1, so time cannot run
  // backwards.
  step(deltaTime * std::max(0.0f, finiteOr(main.simulationSpeed, 1.0f)));
}

}  // namespace hm
