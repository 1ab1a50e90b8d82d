/*
 * Measures the per-frame cost of three systems that run during play: animators, particle systems
 * and the voice mixer. Each benchmark builds its objects and brings them to a typical load before
 * the timed loop. The loop then calls the system's own update, advance or mix function instead of
 * stepping the engine, so the rest of a frame stays out of the result.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Builds controller data with two states: Idle leaves for Attack on the trigger, and Attack
// returns on its exit time without any condition. Both layers share these states, so each animator
// evaluates them twice per update.
hm::AnimatorControllerData actorController() {
  using namespace hm;
  AnimatorControllerData d;
  for (const char* n : {"Forward", "Turn", "AttackSpeed"}) {
    AnimatorControllerParameter p;
    p.name = n;
    p.type = AnimatorControllerParameterType::Float;
    p.defaultFloat = 1;
    d.parameters.push_back(p);
  }
  AnimatorControllerParameter attack;
  attack.name = "Attack";
  attack.type = AnimatorControllerParameterType::Trigger;
  d.parameters.push_back(attack);
  auto bob = std::make_shared<AnimationClip>("Bob");
  // Both curves end on the value they start with (0 and -3), so the clip repeats without a jump.
  bob->setCurve("", AnimatedProperty::LocalPositionY, AnimationCurve{{0, 0}, {0.5f, 0.1f}, {1, 0}});
  bob->setCurve("", AnimatedProperty::LocalEulerAnglesZ, AnimationCurve{{0, -3}, {0.5f, 3}, {1, -3}});
  d.clips = {bob};
  AnimatorControllerLayer base;
  base.name = "FullBodyAnims";
  AnimatorState idle;
  idle.name = "Idle";
  // States refer to clips by name, so this must match the clip's "Bob" above.
  idle.motion = "Bob";
  AnimationEvent step;
  step.functionName = "Step";
  step.time = 0.5f;
  idle.events = {step};
  AnimatorStateTransition toAttack;
  toAttack.destinationState = "Attack";
  toAttack.conditions.push_back({AnimatorConditionMode::If, "Attack", 0});
  toAttack.duration = 0.1f;
  idle.transitions = {toAttack};
  AnimatorState attackState;
  attackState.name = "Attack";
  // Attack names no motion, so its length is given here rather than coming from a clip.
  attackState.length = 0.6f;
  attackState.loop = false;
  attackState.speedParameter = "AttackSpeed";
  AnimatorStateTransition back;
  back.destinationState = "Idle";
  back.hasExitTime = true;
  back.duration = 0.1f;
  attackState.transitions = {back};
  base.states = {idle, attackState};
  // A copy by value, made after the states are filled in; a state added to `base` later would be
  // missing from this layer. The weight of 0.5 makes it a partial layer.
  AnimatorControllerLayer hands = base;
  hands.name = "Hands";
  hands.defaultWeight = 0.5f;
  d.layers = {base, hands};
  return d;
}

// One frame's advance of 300 two-layer animators with a posing clip and an event (aim: well
// below 1 ms; a wave of enemies is about this size).
void BM_Animators300(benchmark::State& state) {
  hm::Engine::Options o;
  o.fixedFrameTime = true;
  hm::Engine engine(o);
  hm::AnimatorController controller("Actor");
  controller.build(actorController());
  std::vector<hm::Animator*> animators;
  for (int i = 0; i < 300; ++i) {
    auto* a = hm::GameObject::create("Actor")->addComponent<hm::Animator>();
    a->setRuntimeAnimatorController(&controller);
    animators.push_back(a);
  }
  int frame = 0;
  for (auto _ : state) {
    // Every 30th frame, half a second at 1/60 s, one animator in three is triggered: 100 of the
    // 300. This keeps transitions in the measured mix.
    if (++frame % 30 == 0)
      for (size_t i = 0; i < animators.size(); i += 3) animators[i]->setTrigger("Attack");
    for (auto* a : animators) a->update(1.0f / 60.0f);
  }
  // Items are animator updates, 300 per iteration, so the reported rate is per animator and not
  // per frame.
  state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_Animators300)->Unit(benchmark::kMicrosecond);

// 40 looping effects of about 100 live particles each, one frame (aim: below 0.5 ms).
void BM_Particles40Systems(benchmark::State& state) {
  hm::Engine::Options o;
  o.fixedFrameTime = true;
  hm::Engine engine(o);
  std::vector<hm::ParticleSystem*> systems;
  for (int i = 0; i < 40; ++i) {
    auto* ps = hm::GameObject::create("FX")->addComponent<hm::ParticleSystem>();
    ps->main.startLifetime = 1.0f;
    ps->main.gravityModifier = 0.5f;
    // 100 particles per second, each living 1 s, settle at about 100 alive.
    ps->emission.rateOverTime = 100.0f;
    ps->sizeOverLifetime.enabled = true;
    ps->play();
    // Runs one full lifetime ahead, so timing starts with the population already built up instead
    // of with empty systems.
    ps->simulate(1.0f, false, false);
    ps->play();
    systems.push_back(ps);
  }
  for (auto _ : state)
    for (auto* ps : systems) ps->advance(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_Particles40Systems)->Unit(benchmark::kMicrosecond);

// Mixing one 1024-frame device buffer with 32 voices (the device asks for one every 21 ms at
// 48 kHz; aim: below 0.5 ms so the audio thread never starves).
void BM_Mix32Voices(benchmark::State& state) {
  hm::VoiceMixer mixer;
  auto clip = hm::AudioSynth::noiseBurst("Noise", 2.0f, 0.5f, 0.0f, 1.0f, 3);
  hm::VoiceSettings s;
  // Looping keeps all 32 voices sounding however many iterations the benchmark runs.
  s.loop = true;
  s.gainLeft = 0.3f;
  s.gainRight = 0.2f;
  for (int i = 0; i < 32; ++i) {
    // Pitches run from 0.8 to 1.42, so the voices do not all read their samples at the same rate.
    s.pitch = 0.8f + 0.02f * i;
    mixer.play(clip->sampleData(), 0.05 * i, s);
  }
  // 1024 frames of two channels each.
  std::vector<float> out(2048);
  for (auto _ : state) {
    // The clearing is inside the timed loop, so its cost is part of the result.
    std::fill(out.begin(), out.end(), 0.0f);
    mixer.mix(out.data(), 1024, 48000);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_Mix32Voices)->Unit(benchmark::kMicrosecond);

}  // namespace
