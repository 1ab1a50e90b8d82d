#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"

namespace hm {

class ParticleSystem;

enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };
enum class ParticleSystemGradientMode { Color = 0, TwoColors = 2 };
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemShapeType { Sphere = 0, Hemisphere = 2, Cone = 4, Box = 5, Circle = 10, Edge = 12 };
enum class ParticleSystemSubEmitterType { Birth = 0, Collision = 1, Death = 2 };

// A value that is a constant, a random pick between two constants, or a curve over a 0..1 time
// (system time over its duration, or a particle's age over its lifetime) times a multiplier.
struct MinMaxCurve {
  ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
  float constant = 0.0f;
  float constantMin = 0.0f;
  float constantMax = 0.0f;
  AnimationCurve curveMin;
  AnimationCurve curve;  // the curve, or the upper curve of TwoCurves
  float curveMultiplier = 1.0f;

  MinMaxCurve() = default;
  MinMaxCurve(float value) : constant(value), constantMin(value), constantMax(value) {}
  MinMaxCurve(float min, float max)
      : mode(ParticleSystemCurveMode::TwoConstants), constant(max), constantMin(min), constantMax(max) {}
  MinMaxCurve(float multiplier, AnimationCurve c)
      : mode(ParticleSystemCurveMode::Curve), curve(std::move(c)), curveMultiplier(multiplier) {}

  // `random` in 0..1 picks between the two constants or curves.
  float evaluate(float time, float random = 0.0f) const {
    switch (mode) {
      case ParticleSystemCurveMode::Constant: return constant;
      case ParticleSystemCurveMode::TwoConstants: return constantMin + (constantMax - constantMin) * random;
      case ParticleSystemCurveMode::Curve: return curve.evaluate(time) * curveMultiplier;
      case ParticleSystemCurveMode::TwoCurves: {
        float a = curveMin.evaluate(time), b = curve.evaluate(time);
        return (a + (b - a) * random) * curveMultiplier;
      }
    }
    return constant;
  }
};

struct MinMaxGradient {
  ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
  Color color = Color::white();
  Color colorMin = Color::white();
  Color colorMax = Color::white();

  MinMaxGradient() = default;
  MinMaxGradient(Color c) : color(c), colorMin(c), colorMax(c) {}
  MinMaxGradient(Color min, Color max) : mode(ParticleSystemGradientMode::TwoColors), color(max), colorMin(min), colorMax(max) {}

  Color evaluate(float random = 0.0f) const {
    return mode == ParticleSystemGradientMode::TwoColors ? Color::lerp(colorMin, colorMax, random) : color;
  }
};

struct ParticleMainModule {
  float duration = 5.0f;
  bool loop = true;
  MinMaxCurve startDelay = 0.0f;
  MinMaxCurve startLifetime = 5.0f;
  MinMaxCurve startSpeed = 5.0f;
  MinMaxCurve startSize = 1.0f;
  MinMaxCurve startRotation = 0.0f;  // degrees
  MinMaxGradient startColor;
  float gravityModifier = 0.0f;
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;
  bool playOnAwake = true;
  int maxParticles = 1000;
  ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
};

// `count` particles at `time` seconds into each loop, repeated `cycleCount` times (0: for as long
// as the system emits) every `repeatInterval` seconds, each time with `probability`.
struct ParticleBurst {
  float time = 0.0f;
  MinMaxCurve count = 30.0f;
  int cycleCount = 1;
  float repeatInterval = 0.01f;
  float probability = 1.0f;

  ParticleBurst() = default;
  ParticleBurst(float t, float n) : time(t), count(n) {}
  ParticleBurst(float t, float n, int cycles, float interval) : time(t), count(n), cycleCount(cycles), repeatInterval(interval) {}
};

struct ParticleEmissionModule {
  bool enabled = true;
  MinMaxCurve rateOverTime = 10.0f;  // particles per second
  std::vector<ParticleBurst> bursts;
};

// Where particles are born and which way they set off. Cones open along the local +Z axis.
struct ParticleShapeModule {
  bool enabled = true;
  ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
  float angle = 25.0f;  // cone half-angle, degrees
  float radius = 1.0f;
  // 0: only from the surface / rim, 1: from the whole volume / area.
  float radiusThickness = 1.0f;
  float arc = 360.0f;  // degrees of a circle or cone base
  Vector3 position;
  Vector3 rotation;  // euler degrees
  Vector3 scale = Vector3::one();  // the box's size
  float randomDirectionAmount = 0.0f;
};

struct ParticleColorOverLifetimeModule {
  bool enabled = false;
  Gradient color;  // multiplies the start colour by normalized age
};

struct ParticleSizeOverLifetimeModule {
  bool enabled = false;
  AnimationCurve size = AnimationCurve::linear(0, 1, 1, 1);  // multiplies the start size by normalized age
};

struct ParticleRotationOverLifetimeModule {
  bool enabled = false;
  MinMaxCurve angularVelocity = 0.0f;  // degrees per second
};

// Other systems that emit where this one's particles are born or die. A system used as a sub
// emitter does not emit on its own.
struct ParticleSubEmitter {
  Ref<ParticleSystem> system;
  ParticleSystemSubEmitterType type = ParticleSystemSubEmitterType::Death;
  // Particles emitted per trigger; 0: the sub system's own first-loop bursts (or 1 without any).
  int emitCount = 0;
  bool inheritColor = false;
};

struct ParticleSubEmittersModule {
  bool enabled = false;
  std::vector<ParticleSubEmitter> emitters;
  void addSubEmitter(ParticleSystem* system, ParticleSystemSubEmitterType type, int emitCount = 0);
};

}  // namespace hm
