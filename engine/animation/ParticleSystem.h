#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/animation/Particle.h"
#include "engine/animation/ParticleSystemModules.h"
#include "engine/core/Behaviour.h"
#include "engine/math/RandomGenerator.h"

namespace hm {

// Simulates particles (no drawing: ParticleSystemRenderer hands them to the renderer). Each system
// draws from a generator of its own, seeded from randomSeed, so effects never disturb the game's
// global random sequence and a fixed seed replays exactly. Advanced once per frame after
// lateUpdate by ParticleSystemManager.
class ParticleSystem : public Behaviour {
  HM_COMPONENT(ParticleSystem)

 public:
  ParticleMainModule main;
  ParticleEmissionModule emission;
  ParticleShapeModule shape;
  ParticleColorOverLifetimeModule colorOverLifetime;
  ParticleSizeOverLifetimeModule sizeOverLifetime;
  ParticleRotationOverLifetimeModule rotationOverLifetime;
  ParticleSubEmittersModule subEmitters;

  // With useAutoRandomSeed off, every (re)start replays the same sequence from this seed.
  bool useAutoRandomSeed = true;
  std::uint32_t randomSeed() const { return randomSeed_; }
  void setRandomSeed(std::uint32_t seed) { randomSeed_ = seed; }

  // Starts (or resumes after pause or simulate) emitting; a stopped system starts from time 0.
  void play(bool withChildren = true);
  void pause(bool withChildren = true);
  // StopEmitting lets live particles finish their lives; StopEmittingAndClear removes them.
  void stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void clear(bool withChildren = true);
  // Emits at once, playing or not (a stopped system then simulates them until they die).
  void emit(int count);
  // Fast-forwards by t seconds (from time 0 with restart) and leaves the system paused; play()
  // goes on from there.
  void simulate(float t, bool withChildren = true, bool restart = false, bool fixedTimeStep = true);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isEmitting() const { return state_ == State::Playing && emitting_; }
  // Only once every particle has died: a system told to stop emitting is not stopped yet.
  bool isStopped() const { return state_ == State::Stopped; }
  bool isPaused() const { return state_ == State::Paused; }
  // Live particles, or more to come.
  bool isAlive(bool withChildren = true) const;

  // Seconds into the current loop.
  float time() const { return time_; }
  void setTime(float t);

  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Copies up to out.size() live particles; returns how many were copied.
  int getParticles(std::span<Particle> out) const;
  // Replaces the live particles (those with no lifetime left are dropped; at most maxParticles).
  void setParticles(std::span<const Particle> in);
  // A particle's place in the world, whichever space the system simulates in.
  Vector3 worldPosition(const Particle& p) const;
  float currentSize(const Particle& p) const;
  Color currentColor(const Particle& p) const;

  // One frame's advance (ParticleSystemManager calls it).
  void advance(float deltaTime);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  bool usesFrameUpdates() const override { return false; }

 private:
  enum class State { Stopped, Playing, Stopping, Paused };

  std::vector<ParticleSystem*> children() const;
  void begin();
  void step(float dt);
  void emitParticles(int count, float normalizedTime);
  void emitAt(Vector3 worldPosition, int count, const Color* tint);
  int subEmitCount() const;
  void updateParticles(float dt);
  void runBursts(float to);
  void finishIfDone();
  bool isSubEmitter() const;

  State state_ = State::Stopped;
  State pausedFrom_ = State::Playing;
  bool emitting_ = false;
  float time_ = 0;
  float delayLeft_ = 0;
  float rateAccumulator_ = 0;
  std::vector<int> burstCycles_;
  std::vector<Particle> particles_;
  RandomGenerator rng_;
  std::uint32_t randomSeed_ = 0;
};

}  // namespace hm
