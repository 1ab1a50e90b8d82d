/*
 * Plays tweens and sequences through frames of 0.01 s and compares the animated values and the
 * order of callbacks with results worked out by hand. The ease curves come first, as plain
 * functions of progress from 0 to 1. After them come single tweens with their loops, delays,
 * pauses and kills, and finally sequences, which place tweens and callbacks on one timeline and
 * take over control of the tweens they hold. Most tweens are linear, so an expected value is
 * simply start plus distance times the share of time played.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenPackage.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

using namespace hm::tween;

// ---- eases ----

struct EaseCase {
  // An ease with its value at half progress. For InQuad that is 0.5 * 0.5 = 0.25, and for its
  // mirror OutQuad 1 - 0.25 = 0.75.
  Ease ease;
  float atHalf;
};

// Readable, stable test names.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << easeName(c.ease); }

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, StartsAtZeroEndsAtOneAndHitsTheKnownMidpoint) {
  const EaseCase c = GetParam();
  // The ends are held to a tighter tolerance than the middle. For the exponential eases this
  // matters: the bare formula 2^(10(t - 1)) gives about 0.001 at t = 0, which would fail here.
  EXPECT_NEAR(evaluateEase(c.ease, 0.0f), 0.0f, 1e-6f) << easeName(c.ease);
  EXPECT_NEAR(evaluateEase(c.ease, 1.0f), 1.0f, 1e-6f) << easeName(c.ease);
  EXPECT_NEAR(evaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f) << easeName(c.ease);
}

// The rows can be checked against each other: In and Out of a family add up to 1, even where they
// leave the 0 to 1 range (InBack -0.0876975, OutBack 1.0876975), and each InOut passes through
// 0.5. InExpo is 2^-5 = 0.03125, InCirc 1 - sqrt(0.75) = 0.1339746.
INSTANTIATE_TEST_SUITE_P(
    EveryEase, EaseTable,
    ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.2928932f},
                      EaseCase{Ease::OutSine, 0.7071068f}, EaseCase{Ease::InOutSine, 0.5f},
                      EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                      EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                      EaseCase{Ease::InOutCubic, 0.5f}, EaseCase{Ease::InQuart, 0.0625f},
                      EaseCase{Ease::OutQuart, 0.9375f}, EaseCase{Ease::InOutQuart, 0.5f},
                      EaseCase{Ease::InQuint, 0.03125f}, EaseCase{Ease::OutQuint, 0.96875f},
                      EaseCase{Ease::InOutQuint, 0.5f}, EaseCase{Ease::InExpo, 0.03125f},
                      EaseCase{Ease::OutExpo, 0.96875f}, EaseCase{Ease::InOutExpo, 0.5f},
                      EaseCase{Ease::InCirc, 0.1339746f}, EaseCase{Ease::OutCirc, 0.8660254f},
                      EaseCase{Ease::InOutCirc, 0.5f}, EaseCase{Ease::InElastic, -0.015625f},
                      EaseCase{Ease::OutElastic, 1.015625f}, EaseCase{Ease::InOutElastic, 0.5f},
                      EaseCase{Ease::InBack, -0.0876975f}, EaseCase{Ease::OutBack, 1.0876975f},
                      EaseCase{Ease::InOutBack, 0.5f}, EaseCase{Ease::InBounce, 0.234375f},
                      EaseCase{Ease::OutBounce, 0.765625f}, EaseCase{Ease::InOutBounce, 0.5f}));

// Each Out ease mirrors its In ease, and InOut runs In then Out at double speed: a wrong sign or
// exponent in any one formula breaks these.
TEST(Eases, OutMirrorsInAndInOutJoinsThem) {
  // The columns must stay in the order In, Out, InOut, since the checks pick them by index. Back
  // and Elastic have no row: in the widely used formulas their InOut form has other constants than
  // their In form, so it is not the two halves joined.
  const Ease families[][3] = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine},    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic}, {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint}, {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
  };
  for (auto& f : families) {
    for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
      // For InQuad at t = 0.3: 0.09, and OutQuad at 0.7 gives 0.91, together 1.
      EXPECT_NEAR(evaluateEase(f[0], t) + evaluateEase(f[1], 1 - t), 1.0f, 1e-4f) << easeName(f[0]) << " t=" << t;
      const float inOut = evaluateEase(f[2], t);
      // For t = 0.7 with the Quad family: OutQuad(0.4) = 0.64, so 0.5 + 0.64 * 0.5 = 0.82, which
      // equals 1 - 2 * 0.3 * 0.3 from InOutQuad.
      const float expected = t < 0.5f ? evaluateEase(f[0], 2 * t) * 0.5f : 0.5f + evaluateEase(f[1], 2 * t - 1) * 0.5f;
      EXPECT_NEAR(inOut, expected, 2e-3f) << easeName(f[2]) << " t=" << t;
    }
  }
}

TEST(Eases, NamesRoundTripAndUnknownNamesAreRefused) {
  EXPECT_EQ(parseEase("OutQuad"), Ease::OutQuad);
  EXPECT_EQ(parseEase(easeName(Ease::InOutBounce)), Ease::InOutBounce);
  // Names are matched with their exact case.
  EXPECT_FALSE(parseEase("outquad").has_value());
  EXPECT_FALSE(parseEase("Wobble").has_value());
  // An ease inserted ahead of OutBack would shift this number, and stored data would then select a
  // different curve.
  EXPECT_EQ(static_cast<int>(Ease::OutBack), 27);  // authored data stores the number
}

// ---- tweens over frames ----

// Frames of 0.01 s; play(s) runs exactly s / 0.01 frames.
class Tweening : public test::EngineFixture {
 protected:
  float frameTime() const override { return 0.01f; }
  // Rounded, not cut off: the float quotient can land just below a whole number, and a plain cast
  // would then lose a frame.
  void play(float seconds) { stepFrames(static_cast<int>(std::lround(seconds / 0.01f))); }
  float value = 0;
  // Animates the fixture's value at constant speed. The getter is passed along instead of a
  // number, so the start is read when the tween starts, not when it is made.
  TweenPtr linear(float end, float duration) {
    auto t = Tweens::to([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
    t->SetEase(Ease::Linear);
    return t;
  }
};

// Makes a tween from inside a frame's update, which a test body, running between frames, cannot
// do.
class Maker : public Behaviour {
  HM_COMPONENT(Maker)
 public:
  float* target = nullptr;
  TweenPtr made;
  void update() override {
    // One tween per Maker. The pointer stays set after the tween has ended, so no second one is
    // made.
    if (made) return;
    made = Tweens::to([this] { return *target; }, [this](const float& v) { *target = v; }, 1.0f, 0.1f);
    made->SetEase(Ease::Linear);
  }
};

TEST_F(Tweening, AdvancesFromTheFrameAfterItWasMadeAndLandsExactlyOnTheEnd) {
  auto* m = GameObject::create("Maker")->addComponent<Maker>();
  m->target = &value;
  stepFrames(1);  // made in this frame's update: not advanced yet
  ASSERT_TRUE(m->made);
  EXPECT_FLOAT_EQ(value, 0.0f);
  stepFrames(1);
  // A tween of 0.1 s takes ten frames of 0.01 s, so each adds 0.1. The nine frames below bring it
  // to the end.
  EXPECT_NEAR(value, 0.1f, 1e-5f);
  stepFrames(9);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_FALSE(m->made->IsActive());  // auto-killed once complete
}

struct LoopCase {
  LoopType type;
  std::vector<float> expected;  // value after each 0.25 s of a 1 s 0 -> 1 tween with 3 loops
};

// Lets a failing case be reported by its loop type instead of as raw bytes.
void PrintTo(const LoopCase& c, std::ostream* os) {
  *os << (c.type == LoopType::Restart ? "Restart" : c.type == LoopType::Yoyo ? "Yoyo" : "Incremental");
}

// A parameterised test needs a fixture with the parameter interface, so this is a class beside
// Tweening with the same frame length and play().
class TweenLoops : public test::EngineFixture, public ::testing::WithParamInterface<LoopCase> {
 protected:
  float frameTime() const override { return 0.01f; }
  void play(float seconds) { stepFrames(static_cast<int>(std::lround(seconds / 0.01f))); }
};

TEST_P(TweenLoops, FollowTheLoopType) {
  float v = 0;
  auto t = Tweens::to([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 1.0f);
  // The 3 counts all runs, not extra ones after the first: twelve expected values of 0.25 s each
  // make 3 s.
  t->SetEase(Ease::Linear)->SetLoops(3, GetParam().type);
  for (size_t i = 0; i < GetParam().expected.size(); ++i) {
    play(0.25f);
    // At a loop boundary the end of the finished loop is shown, not the start of the next: after 1
    // s Restart stands at 1, not at 0.
    EXPECT_NEAR(v, GetParam().expected[i], 1e-4f) << "after " << (i + 1) * 0.25f << " s";
  }
  EXPECT_FALSE(t->IsActive());
  // The loop count can still be read once the tween is dead.
  EXPECT_EQ(t->CompletedLoops(), 3);
}

// Yoyo turns round in the second loop, so an odd number of loops ends at 1. Incremental adds the
// whole distance with each loop: the second runs from 1 to 2 and the third from 2 to 3.
INSTANTIATE_TEST_SUITE_P(
    LoopTypes, TweenLoops,
    ::testing::Values(
        LoopCase{LoopType::Restart, {0.25f, 0.5f, 0.75f, 1.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        LoopCase{LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        LoopCase{LoopType::Incremental, {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f, 2.75f, 3.0f}}));

TEST_F(Tweening, KillStopsWhereItIsWithoutCompletingCompleteJumpsToTheEnd) {
  std::vector<std::string> events;
  float a = 0, b = 0;
  auto ta = Tweens::to([&] { return a; }, [&](const float& x) { a = x; }, 10.0f, 1.0f);
  ta->SetEase(Ease::Linear)->OnComplete([&] { events.push_back("a.complete"); })->OnKill([&] { events.push_back("a.kill"); });
  auto tb = Tweens::to([&] { return b; }, [&](const float& x) { b = x; }, 10.0f, 1.0f);
  tb->SetEase(Ease::Linear)->OnComplete([&] { events.push_back("b.complete"); })->OnKill([&] { events.push_back("b.kill"); });
  play(0.5f);
  ta->Kill();
  tb->Complete();
  EXPECT_NEAR(a, 5.0f, 1e-4f);
  EXPECT_FLOAT_EQ(b, 10.0f);
  // Kill() reports the kill but no completion. Complete() reports the completion first and then
  // the kill, because auto-kill is on. All of it happens inside the calls, with no frame in
  // between.
  EXPECT_EQ(events, (std::vector<std::string>{"a.kill", "b.complete", "b.kill"}));
  play(1.0f);
  EXPECT_NEAR(a, 5.0f, 1e-4f);  // a killed tween stays put
  EXPECT_FALSE(ta->IsActive());
  EXPECT_FALSE(tb->IsActive());
  ta->Complete();  // control calls on a dead tween do nothing
  EXPECT_NEAR(a, 5.0f, 1e-4f);
}

TEST_F(Tweening, KillWithCompleteFinishesFirst) {
  bool completed = false;
  auto t = linear(4.0f, 1.0f);
  t->OnComplete([&] { completed = true; });
  stepFrames(3);
  // Three frames have moved the value to about 0.12; passing true jumps to 4 and runs OnComplete
  // before the tween dies.
  t->Kill(true);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(Tweening, ATweenOnADestroyedTargetStopsQuietly) {
  GameObject* go = GameObject::create("Mover");
  bool anyCallback = false;
  auto t = DOMove(go->transform(), Vector3(10, 0, 0), 1.0f);
  t->OnUpdate([&] { anyCallback = true; })->OnComplete([&] { anyCallback = true; })->OnKill([&] { anyCallback = true; });
  stepFrames(5);
  destroy(go);
  stepFrames(1);  // destroyed at the end of this frame
  // The frames before the destruction have set this through OnUpdate. After the reset, just
  // callbacks that come later can set it again.
  anyCallback = false;
  play(2.0f);
  EXPECT_FALSE(t->IsActive());
  EXPECT_FALSE(anyCallback);
  EXPECT_EQ(log->count(LogType::Error), 0u);
  EXPECT_EQ(log->count(LogType::Exception), 0u);
  EXPECT_FALSE(Tweens::isTweening(go));  // the dead pointer is only compared, never read
}

TEST_F(Tweening, UnscaledTweensRunAtTimeScaleZeroScaledOnesWait) {
  float scaled = 0, unscaled = 0;
  auto ts = Tweens::to([&] { return scaled; }, [&](const float& x) { scaled = x; }, 1.0f, 1.0f);
  ts->SetEase(Ease::Linear);
  auto tu = Tweens::to([&] { return unscaled; }, [&](const float& x) { unscaled = x; }, 1.0f, 1.0f);
  // SetUpdate(true) puts this tween on unscaled time.
  tu->SetEase(Ease::Linear)->SetUpdate(true);
  Time::setTimeScale(0);
  play(0.5f);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
  Time::setTimeScale(1);
  play(0.5f);
  // Scaled time has run for the second half second alone, while the unscaled tween has had the
  // full second.
  EXPECT_NEAR(scaled, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(unscaled, 1.0f);
}

TEST_F(Tweening, DelayWaitsBeforeStartAndStartValueIsReadWhenItStarts) {
  bool started = false;
  auto t = linear(10.0f, 1.0f);
  t->SetDelay(0.5f)->OnStart([&] { started = true; });
  play(0.25f);
  value = 4;  // moved by someone else during the delay: the tween starts from here
  play(0.25f);
  // Exactly 0.5 s have gone by, the whole delay, and the tween has not started yet; it begins with
  // time beyond the delay.
  EXPECT_FALSE(started);
  EXPECT_FLOAT_EQ(value, 4.0f);
  play(0.5f);
  EXPECT_TRUE(started);
  // Half-way from the 4 read at the start to 10: 4 + 6 * 0.5 = 7.
  EXPECT_NEAR(value, 7.0f, 1e-3f);
}

TEST_F(Tweening, RelativeEndsAnOffsetAwayAndFromJumpsAtOnce) {
  value = 3;
  auto rel = linear(2.0f, 1.0f);
  // Turns the end into an offset from the start value: 3 + 2 = 5.
  rel->SetRelative();
  play(1.0f);
  EXPECT_FLOAT_EQ(value, 5.0f);

  value = 1;
  auto from = linear(9.0f, 1.0f);
  // Swaps the direction: the value jumps to 9 and runs back to the 1 it had. Half-way is 5.
  from->From();
  EXPECT_FLOAT_EQ(value, 9.0f);  // before any frame
  play(0.5f);
  EXPECT_NEAR(value, 5.0f, 1e-3f);
  play(0.5f);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(Tweening, DelayedCallOfZeroRunsInTheNextFrameAndIgnoresTimeScaleByDefault) {
  int calls = 0;
  Tweens::delayedCall(0, [&] { ++calls; });
  // A delay of 0 does not call straight away from delayedCall; the call belongs to the next frame
  // and comes once.
  EXPECT_EQ(calls, 0);
  stepFrames(1);
  EXPECT_EQ(calls, 1);
  stepFrames(3);
  EXPECT_EQ(calls, 1);

  Time::setTimeScale(0);
  int unscaled = 0, scaled = 0;
  Tweens::delayedCall(0.1f, [&] { ++unscaled; });
  // The last argument picks the clock: false ties the call to scaled time, which stands still
  // here.
  Tweens::delayedCall(0.1f, [&] { ++scaled; }, false);
  play(0.2f);
  EXPECT_EQ(unscaled, 1);
  EXPECT_EQ(scaled, 0);
  Time::setTimeScale(1);
}

TEST_F(Tweening, CallbacksMayKillTheirOwnTweenOrStartOthers) {
  TweenPtr self;
  int updates = 0;
  TweenPtr spawned;
  self = linear(1.0f, 1.0f);
  // Captures by reference, so the callback holds no owning pointer to its own tween. The captured
  // variables must outlive the tween's callbacks.
  self->OnUpdate([&] {
    if (++updates == 2) {
      // Ends one tween and adds another while the tweens are being stepped, so the stepping must
      // cope with its list changing. No third update may follow in the remaining frames.
      self->Kill();
      spawned = Tweens::to([] { return 0.0f; }, [](const float&) {}, 1.0f, 1.0f);
    }
  });
  stepFrames(5);
  EXPECT_EQ(updates, 2);
  EXPECT_FALSE(self->IsActive());
  ASSERT_TRUE(spawned);
  EXPECT_TRUE(spawned->IsActive());
}

TEST_F(Tweening, ControlByTargetAndId) {
  GameObject* a = GameObject::create("A");
  GameObject* b = GameObject::create("B");
  auto ta = DOMoveX(a->transform(), 5, 1);
  auto tb = DOMoveX(b->transform(), 5, 1);
  // Has an id but no target, so the calls by transform pass it by.
  auto byId = linear(1.0f, 1.0f);
  byId->SetId("pulse");
  EXPECT_TRUE(Tweens::isTweening(a->transform()));
  EXPECT_FALSE(Tweens::isTweening(a));  // the target is the transform, not its object
  EXPECT_EQ(Tweens::kill(a->transform()), 1);
  EXPECT_FALSE(ta->IsActive());
  EXPECT_TRUE(tb->IsActive());
  // Completing also ends the tween through auto-kill, which is why the total below comes to 0. The
  // return value is the number of tweens reached.
  EXPECT_EQ(Tweens::complete(b->transform()), 1);
  EXPECT_FLOAT_EQ(b->transform()->position().x, 5.0f);
  EXPECT_TRUE(Tweens::isTweening(std::string("pulse")));
  EXPECT_EQ(Tweens::kill(std::string("pulse")), 1);
  EXPECT_EQ(Tweens::totalActiveTweens(), 0);
}

TEST_F(Tweening, PauseHoldsPlayResumesRestartGoesBack) {
  auto t = linear(1.0f, 1.0f);
  // With auto-kill on, the tween would be dead after its full second, and Restart() would then do
  // nothing.
  t->SetAutoKill(false);
  play(0.5f);
  t->Pause();
  EXPECT_FALSE(t->IsPlaying());
  play(0.5f);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  t->Play();
  play(0.5f);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_TRUE(t->IsActive());  // auto-kill off: stays for a restart
  EXPECT_TRUE(t->IsComplete());
  t->Restart();
  EXPECT_FLOAT_EQ(value, 0.0f);
  play(0.25f);
  EXPECT_NEAR(value, 0.25f, 1e-4f);
  // Jumps straight to that point of the timeline and leaves the tween paused there.
  t->Goto(0.75f);
  EXPECT_NEAR(value, 0.75f, 1e-4f);
  EXPECT_FALSE(t->IsPlaying());
}

TEST_F(Tweening, RotateFastTakesTheShortWayBeyond360SpinsFully) {
  GameObject* go = GameObject::create("Turret");
  go->transform()->setEulerAngles(Vector3(0, 350, 0));
  auto t = DORotate(go->transform(), Vector3(0, 10, 0), 1.0f);
  t->SetEase(Ease::Linear);
  // From 350 to 10 the short way is 20 degrees up, so half-way is 360, which reads as 0. The long
  // way would pass 180.
  play(0.5f);
  EXPECT_NEAR(go->transform()->eulerAngles().y, 0.0f, 0.05f);  // through 0, not back through 180

  GameObject* spinner = GameObject::create("Spinner");
  std::vector<float> seen;
  // Takes the angle as a distance to travel: two full turns in 1 s, so a quarter of the time makes
  // 180 degrees.
  auto s = DORotate(spinner->transform(), Vector3(0, 720, 0), 1.0f, RotateMode::FastBeyond360);
  s->SetEase(Ease::Linear);
  play(0.25f);
  EXPECT_NEAR(spinner->transform()->eulerAngles().y, 180.0f, 0.05f);
  play(0.75f);
  // After 720 degrees the rotation is the starting one again. The angle between the two rotations
  // is compared because an Euler angle may read near 0 or near 360.
  EXPECT_NEAR(Quaternion::angle(spinner->transform()->rotation(), Quaternion::identity()), 0.0f, 0.05f);
}

TEST_F(Tweening, PunchAndShakeEndExactlyWhereTheyStartedAndMoveInBetween) {
  GameObject* go = GameObject::create("Hit");
  go->transform()->setLocalScale(Vector3(1, 1, 1));
  auto p = DOPunchScale(go->transform(), Vector3(0.5f, 0.5f, 0.5f), 0.5f, 10, 1);
  float widest = 1, narrowest = 1;
  // 49 frames are 0.49 s, one frame short of the punch's 0.5 s, so the samples cover nearly the
  // whole swing while it is still running.
  for (int i = 0; i < 49; ++i) {
    stepFrames(1);
    widest = std::max(widest, go->transform()->localScale().x);
    narrowest = std::min(narrowest, go->transform()->localScale().x);
  }
  EXPECT_GT(widest, 1.2f);     // out by the punch
  EXPECT_LT(narrowest, 0.95f);  // and swinging back past the start (elasticity 1)
  play(0.1f);
  // Compared exactly: the last write must be the start value itself, with no remainder of the
  // swing.
  EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));

  GameObject* cam = GameObject::create("Cam");
  cam->transform()->setLocalPosition(Vector3(2, 3, 4));
  auto s = DOShakePosition(cam->transform(), 0.5f, 1.0f);
  float moved = 0;
  // Samples the first 0.1 s of the 0.5 s shake and keeps the largest distance from the start,
  // because the offset of one given frame may be small.
  for (int i = 0; i < 10; ++i) {
    stepFrames(1);
    moved = std::max(moved, Vector3::distance(cam->transform()->localPosition(), Vector3(2, 3, 4)));
  }
  EXPECT_GT(moved, 0.05f);
  play(0.5f);
  EXPECT_EQ(cam->transform()->localPosition(), Vector3(2, 3, 4));
}

TEST_F(Tweening, JumpArrivesAndRisesOnTheWay) {
  GameObject* go = GameObject::create("Jumper");
  auto t = DOJump(go->transform(), Vector3(4, 0, 0), 2.0f, 1, 1.0f);
  play(0.5f);
  // The way across is even in time, 4 * 0.5 = 2, while the height follows an arc that is back at 0
  // on arrival.
  EXPECT_NEAR(go->transform()->position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(go->transform()->position().y, 2.0f, 1e-3f);  // the top of the arc
  play(0.5f);
  EXPECT_EQ(go->transform()->position(), Vector3(4, 0, 0));
}

TEST_F(Tweening, CustomEaseFunctionAndCurveEaseAreUsed) {
  auto t = linear(1.0f, 1.0f);
  // A step: nothing until half of the duration, then the end value. Time arrives in seconds and
  // has to be divided by the duration. The samples at 0.4 s and 0.6 s lie on either side of the
  // step.
  t->SetEase([](float time, float duration, float, float) { return time / duration < 0.5f ? 0.0f : 1.0f; });
  play(0.4f);
  EXPECT_FLOAT_EQ(value, 0.0f);
  play(0.2f);
  EXPECT_FLOAT_EQ(value, 1.0f);

  float w = 0;
  auto c = Tweens::to([&] { return w; }, [&](const float& x) { w = x; }, 10.0f, 1.0f);
  // The tween's progress is stretched over the span of the curve. At the end the curve is read at
  // time 2, giving 0.5 and a value of 10 * 0.5 = 5. Read at time 1 it would give 0.25 and 2.5.
  c->SetEase(AnimationCurve::linear(0, 0, 2, 0.5f));  // over its own 0..2 span: ends at half
  play(1.0f);
  EXPECT_NEAR(w, 5.0f, 1e-3f);
}

TEST_F(Tweening, GenericTweensCoverIntVectorsAndColour) {
  int i = 0;
  Vector3 v;
  Color col = Color::black();
  // The returned pointers are dropped at once and the tweens still run, so a caller need not hold
  // on to them.
  Tweens::to([&] { return i; }, [&](const int& x) { i = x; }, 10, 1.0f)->SetEase(Ease::Linear);
  Tweens::to([&] { return v; }, [&](const Vector3& x) { v = x; }, Vector3(2, 4, 6), 1.0f)->SetEase(Ease::Linear);
  Tweens::to([&] { return col; }, [&](const Color& x) { col = x; }, Color::white(), 1.0f)->SetEase(Ease::Linear);
  play(0.5f);
  EXPECT_EQ(i, 5);
  EXPECT_EQ(v, Vector3(1, 2, 3));
  EXPECT_NEAR(col.r, 0.5f, 1e-4f);
  float seen = -1;
  // This form has no getter: the start of 100 is given, and the setter alone receives the values.
  Tweens::to([&](const float& x) { seen = x; }, 100.0f, 200.0f, 1.0f)->SetEase(Ease::Linear);
  play(0.5f);
  EXPECT_NEAR(seen, 150.0f, 1e-2f);
}

TEST_F(Tweening, NullTargetsAreRefusedWithALoggedErrorAndChainingStillWorks) {
  auto t = DOMove(nullptr, Vector3(1, 1, 1), 1.0f);
  // A refused tween is an inactive object and not a null pointer, so calls chained onto it have
  // something to work on.
  ASSERT_TRUE(t);
  t->SetEase(Ease::OutBack)->SetLoops(2)->OnComplete([] {});
  EXPECT_TRUE(log->containsError("DOMove"));
  EXPECT_FALSE(t->IsActive());
}

// ---- sequences ----

TEST_F(Tweening, SequenceFiresEverythingInTimeOrderEvenWithinOneLongFrame) {
  std::vector<std::string> events;
  float x = 0, y = 0;
  auto a = Tweens::to([&] { return x; }, [&](const float& v) { x = v; }, 1.0f, 1.0f);
  // Writes down x at the start, as c does below: c has to find the 1 that a left behind even when
  // both run within one step.
  a->OnStart([&] { events.push_back("a.start@" + std::to_string(x)); })->OnComplete([&] { events.push_back("a.end"); });
  auto b = Tweens::to([&] { return y; }, [&](const float& v) { y = v; }, 1.0f, 0.5f);
  b->OnStart([&] { events.push_back("b.start"); })->OnComplete([&] { events.push_back("b.end"); });
  auto c = Tweens::to([&] { return x; }, [&](const float& v) { x = v; }, 3.0f, 1.0f);
  c->OnStart([&] { events.push_back("c.start@" + std::to_string(x)); })->OnComplete([&] { events.push_back("c.end"); });
  // The timeline becomes: a from 0 to 1, b from 0 to 0.5, c from 1 to 2, with callbacks at 0.25, 1
  // and 1.5. Join starts b together with a, and the Insert calls name their times outright, so the
  // order of the calls is not the order of events.
  auto s = Tweens::sequence();
  s->Append(a)
      ->Join(b)
      ->AppendCallback([&] { events.push_back("cb@1"); })
      ->Append(c)
      ->InsertCallback(0.25f, [&] { events.push_back("cb@0.25"); })
      ->InsertCallback(1.5f, [&] { events.push_back("cb@1.5"); })
      ->OnComplete([&] { events.push_back("seq.end"); });
  EXPECT_FLOAT_EQ(s->Duration(), 2.0f);
  // One step of the whole length: still in timeline order.
  TweenManager::get().stepAll(5.0f, 5.0f);
  // b ends at 0.5 and so ahead of a. At 1 s three things meet: a ends, then the callback runs,
  // then c starts. The step of 5 s is longer than the sequence, and the end of the whole comes
  // last.
  const std::vector<std::string> expected = {"a.start@0.000000", "b.start", "cb@0.25", "b.end",  "a.end",
                                             "cb@1",             "c.start@1.000000",   "cb@1.5", "c.end", "seq.end"};
  EXPECT_EQ(events, expected);
  EXPECT_FLOAT_EQ(x, 3.0f);
  EXPECT_FLOAT_EQ(y, 1.0f);
  EXPECT_FALSE(s->IsActive());
}

TEST_F(Tweening, SequenceStepsFrameByFrameThroughAppendJoinAndInsert) {
  float x = 0, y = 0;
  auto s = Tweens::sequence();
  // Append and Join fill 0 to 1 s and Insert fills 1.5 to 2 s. The gap between them leaves x at
  // its last value.
  s->Append(Tweens::to([&] { return x; }, [&](const float& v) { x = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear))
      ->Join(Tweens::to([&] { return y; }, [&](const float& v) { y = v; }, 2.0f, 1.0f)->SetEase(Ease::Linear))
      ->Insert(1.5f, Tweens::to([&] { return x; }, [&](const float& v) { x = v; }, 0.0f, 0.5f)->SetEase(Ease::Linear));
  play(0.5f);
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  EXPECT_NEAR(y, 1.0f, 1e-4f);
  play(0.75f);  // 1.25: between the two
  EXPECT_FLOAT_EQ(x, 1.0f);
  play(0.5f);  // 1.75: the inserted tween half-way back
  // The inserted tween read 1 as its start when it began, and half-way to 0 is 0.5.
  EXPECT_NEAR(x, 0.5f, 1e-4f);
  play(0.5f);
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_FALSE(s->IsActive());
}

TEST_F(Tweening, SequenceRestartLoopsReplayFromTheFirstStartAndYoyoComesBack) {
  float x = 0;
  auto s = Tweens::sequence();
  // One loop lasts 1 s: x goes from 0 to 1 and then from 1 to 3.
  s->Append(Tweens::to([&] { return x; }, [&](const float& v) { x = v; }, 1.0f, 0.5f)->SetEase(Ease::Linear))
      ->Append(Tweens::to([&] { return x; }, [&](const float& v) { x = v; }, 3.0f, 0.5f)->SetEase(Ease::Linear))
      ->SetLoops(2, LoopType::Restart);
  play(1.25f);
  // The second loop reuses the start read in the first. Had it read x again, it would run from 3
  // to 1 and stand at 2 here.
  EXPECT_NEAR(x, 0.5f, 1e-4f);  // second loop, first tween half-way from 0 again
  play(0.75f);
  EXPECT_FLOAT_EQ(x, 3.0f);

  float y = 0;
  auto yo = Tweens::sequence();
  yo->Append(Tweens::to([&] { return y; }, [&](const float& v) { y = v; }, 4.0f, 1.0f)->SetEase(Ease::Linear))
      ->SetLoops(2, LoopType::Yoyo);
  play(1.5f);
  // The second loop runs backwards, so 0.5 s into it the value is half-way from 4 down to 0.
  EXPECT_NEAR(y, 2.0f, 1e-4f);
  play(0.5f);
  EXPECT_FLOAT_EQ(y, 0.0f);
}

TEST_F(Tweening, SequenceCanBeReturnedAndExtendedUntilItStartsButNotAfter) {
  // A new sequence does not start until a frame is stepped, so the caller can go on adding to what
  // a function returns.
  auto build = [this] {
    auto s = Tweens::sequence();
    s->Append(linear(1.0f, 0.5f));
    return s;
  };
  auto s = build();
  s->AppendInterval(0.5f)->AppendCallback([] {});
  // 0.5 s of tween and 0.5 s of interval; the callback takes no time.
  EXPECT_FLOAT_EQ(s->Duration(), 1.0f);
  stepFrames(1);
  s->Append(linear(2.0f, 0.5f));
  EXPECT_TRUE(log->containsError("already started"));
  // The late tween was refused, so the length is unchanged.
  EXPECT_FLOAT_EQ(s->Duration(), 1.0f);
}

TEST_F(Tweening, NestedTweensAreControlledByTheirSequenceOnly) {
  auto inner = linear(1.0f, 1.0f);
  auto s = Tweens::sequence();
  s->Append(inner);
  // Does no more than log a warning: a part that ended alone would leave a hole in the timeline
  // its sequence controls.
  inner->Kill();
  EXPECT_TRUE(inner->IsActive());
  EXPECT_TRUE(log->contains("nested in a sequence", LogType::Warning));
  s->Append(inner);  // the same tween twice
  EXPECT_TRUE(log->containsError("already in a sequence"));
  // Killing the sequence is what ends the tweens inside it.
  s->Kill();
  EXPECT_FALSE(inner->IsActive());
}

TEST_F(Tweening, KillByTargetStopsASequenceThatAnimatesTheTargetAndCompleteFinishesIt) {
  GameObject* go = GameObject::create("Panel");
  int completions = 0;
  auto s = Tweens::sequence();
  // The sequence gets no target of its own. It is found by way of the tweens inside it, which have
  // the transform as their target.
  s->Append(DOMoveX(go->transform(), 3.0f, 1.0f))->Append(DOScale(go->transform(), 2.0f, 1.0f))->OnComplete([&] {
    ++completions;
  });
  EXPECT_TRUE(Tweens::isTweening(go->transform()));
  // Counts the sequence once, not its two parts, and takes both parts to their ends.
  EXPECT_EQ(Tweens::complete(go->transform()), 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 3.0f);
  EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));

  auto s2 = Tweens::sequence();
  s2->Append(DOMoveX(go->transform(), 0.0f, 1.0f));
  play(0.5f);
  // Half-way through, so x lies between 3 and 0; the check after another second shows that nothing
  // went on moving it.
  EXPECT_EQ(Tweens::kill(go->transform()), 1);
  const float x = go->transform()->position().x;
  play(1.0f);
  EXPECT_FLOAT_EQ(go->transform()->position().x, x);
}

TEST_F(Tweening, ByTargetLookupsFollowRetargetingNestingPausesAndMakingOrder) {
  GameObject* a = GameObject::create("A");
  GameObject* b = GameObject::create("B");
  auto early = linear(1.0f, 1.0f);  // made first, given its target last
  auto t1 = DOMoveX(a->transform(), 1.0f, 1.0f);
  auto t2 = DOMoveX(b->transform(), 1.0f, 1.0f);
  auto moved = linear(1.0f, 1.0f);
  moved->SetTarget(a->transform());
  moved->SetTarget(b->transform());  // the later target is the one it has
  auto s = Tweens::sequence();
  s->Append(DOScale(a->transform(), 2.0f, 1.0f));
  auto t4 = DOMoveZ(a->transform(), 1.0f, 1.0f);
  t4->SetTarget(a->transform());  // set twice: still found once
  early->SetTarget(a->transform());
  // The lists follow the order of making, not the order in which targets were set: early comes
  // first on a although it got that target last. The sequence stands in for the scale tween nested
  // in it.
  const std::vector<TweenPtr> onA{early, t1, s, t4}, onB{t2, moved};
  EXPECT_EQ(Tweens::tweensByTarget(a->transform()), onA);
  EXPECT_EQ(Tweens::tweensByTarget(b->transform()), onB);

  t4->Pause();
  // Passing true leaves out paused tweens. Without it t4 is listed again below, and kill() reaches
  // it as well: early, s and t4 make 3.
  EXPECT_EQ(Tweens::tweensByTarget(a->transform(), true), (std::vector<TweenPtr>{early, t1, s}));
  t1->Kill();
  EXPECT_EQ(Tweens::tweensByTarget(a->transform()), (std::vector<TweenPtr>{early, s, t4}));
  EXPECT_EQ(Tweens::kill(a->transform()), 3);
  EXPECT_FALSE(Tweens::isTweening(a->transform()));
  EXPECT_EQ(Tweens::tweensByTarget(b->transform()), onB);
}

TEST_F(Tweening, KillByTargetStaysExactAmongManyShortLivedTargets) {
  // Many targets come and go (damage numbers, bars): each kill reaches its own tweens only.
  std::vector<GameObject*> objects;
  // Gathers three rounds of 400. Those of the first two rounds are killed as soon as they are
  // made, so the survivors are at index 800 to 1199, and 800 + i belongs to object i.
  std::vector<TweenPtr> tweens;
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < 400; ++i) {
      // The objects are made in the first round and used again later, so the same target gets a
      // new tween after its old one was killed.
      if (round == 0) objects.push_back(GameObject::create("Item"));
      tweens.push_back(DOMoveX(objects[static_cast<size_t>(i)]->transform(), 1.0f, 1.0f));
      if (round < 2) {
        // Exactly 1: a leftover from an earlier round, or another object's tween, would change the
        // count.
        EXPECT_EQ(Tweens::kill(objects[static_cast<size_t>(i)]->transform()), 1);
      }
    }
  EXPECT_EQ(Tweens::totalActiveTweens(), 400);
  for (size_t i = 0; i < objects.size(); ++i) {
    ASSERT_EQ(Tweens::tweensByTarget(objects[i]->transform()), std::vector<TweenPtr>{tweens[800 + i]}) << i;
  }
  EXPECT_EQ(Tweens::kill(objects[7]->transform()), 1);
  EXPECT_EQ(Tweens::totalActiveTweens(), 399);
}

TEST_F(Tweening, ADestroyedTargetInsideASequenceOnlyStopsItsOwnPart) {
  GameObject* a = GameObject::create("A");
  GameObject* b = GameObject::create("B");
  auto s = Tweens::sequence();
  // Both moves run side by side from 0 to 1 s, so the loss of a falls in the middle of both.
  s->Append(DOMoveX(a->transform(), 1.0f, 1.0f))->Join(DOMoveX(b->transform(), 1.0f, 1.0f));
  play(0.2f);
  destroy(a);
  play(1.0f);
  // Played for 1.2 s in all, past the end, so b has finished its move although its neighbour's
  // target went away.
  EXPECT_FLOAT_EQ(b->transform()->position().x, 1.0f);
  EXPECT_EQ(log->count(LogType::Error), 0u);
}

}  // namespace
}  // namespace hm
