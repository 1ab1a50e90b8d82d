// A relay against what it stands for: a fresh tween per change that, once it starts, kills the
// tween made just before it. Both run side by side on two values, frame by frame, through
// schedules of changes (inside and outside frames, during delays, mid-run, after the end, several
// in one frame, a changed delay, a paused clock).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/RelayTweener.h"
#include "engine/tween/TweenPackage.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

using namespace hm::tween;

// One new end value. Frames count from 1, matching both the counter in Changer and the loop in the
// test, and entries with the same frame are applied in list order.
struct Change {
  int frame;
  float end;
  float delay;
  float duration = 0.2f;
  Ease ease = Ease::OutExpo;
  bool fixedFrom = false;  // from 3 instead of the value shown
};

// The value pair, changed from update() (inside a frame) or between frames.
struct Pair {
  // Both values must start equal, since the first tween on each side reads its start from them.
  float relayed = 1.0f;
  float chained = 1.0f;
  RelayTweenerPtr<float> relay;
  TweenPtr last;

  // Applies one change to both sides with the same end, duration, delay and ease, so a difference
  // between the two values can come from the relay or the chain alone.
  void change(const Change& c) {
    // A finished relay stays active and takes the next leg; a new one is made for the first change
    // or after a kill.
    if (!relay || !relay->IsActive()) {
      // The lambdas capture this, so the Pair must stay where it is for as long as the tweens can
      // run.
      relay = RelayTweener<float>::create([this] { return relayed; }, [this](const float& v) { relayed = v; });
    }
    if (c.fixedFrom)
      relay->retargetFrom(3.0f, c.end, c.duration, c.delay, c.ease);
    else
      relay->retarget(c.end, c.duration, c.delay, c.ease);

    TweenerPtr<float> t =
        c.fixedFrom ? Tweens::to<float>([this](const float& v) { chained = v; }, 3.0f, c.end, c.duration)
                    : Tweens::to<float>([this] { return chained; }, [this](const float& v) { chained = v; }, c.end,
                                        c.duration);
    // Without auto-kill a finished tween stays until its successor starts and kills it.
    t->SetEase(c.ease)->SetDelay(c.delay)->SetAutoKill(false);
    // Weak pointers, because the callback is stored in the tween: a strong self would keep the
    // tween alive through its own callback. The previous tween is taken before last is overwritten
    // below, or the new tween would see itself here.
    std::weak_ptr<Tween> previous = last, self = t;
    t->OnStart([previous, self] {
      auto p = previous.lock();
      // The lock gives null for the first change and for a previous tween that is already freed.
      if (p && p != self.lock()) p->Kill();
    });
    last = t;
  }
};

class Changer : public Behaviour {
  HM_COMPONENT(Changer)

 public:
  Pair* pair = nullptr;
  std::vector<Change> changes;
  int frame = 0;

 protected:
  void update() override {
    // Counts its own updates. The component exists before the first stepped frame, so this equals
    // f in the test loop.
    ++frame;
    for (const Change& c : changes)
      if (c.frame == frame) pair->change(c);
  }
};

struct Schedule {
  const char* name;
  std::vector<Change> changes;
  bool betweenFrames = false;
  int pauseFrom = 0;  // time scale 0 over frames pauseFrom .. pauseFrom + 4
};

class RelayTweening : public test::EngineFixture {};

TEST_F(RelayTweening, ShowsFrameForFrameWhatAChainOfTweensReplacingEachOtherOnStartShows) {
  const std::vector<Schedule> schedules = {
      {"one change", {{1, 0.5f, 0}}},
      {"a change while the first waits", {{1, 0.5f, 0.5f}, {10, 0.2f, 0.5f}}},
      {"a change mid-run", {{1, 0.5f, 0.1f}, {8, -2.0f, 0.1f}}},
      {"a change after the end", {{1, 0.5f, 0.3f}, {40, 4.0f, 0.3f}}},
      {"three changes in one frame", {{2, 0.5f, 0}, {2, 0.1f, 0}, {2, 0.9f, 0}, {5, 0.0f, 0}}},
      {"a change every frame", {}},
      {"a shorter delay overtaking a longer one", {{1, 0.5f, 0.6f}, {3, 0.2f, 0.1f}, {20, 0.7f, 0.0f}}},
      {"no duration and an unset ease", {{1, 0.5f, 0.1f, 0.0f}, {4, 2.0f, 0.0f, 0.3f, Ease::Unset}}},
      {"from a fixed value", {{1, 0.5f, 0, 0.2f, Ease::OutExpo, true}, {5, 2.0f, 0.1f, 0.2f, Ease::InOutBack, true}}},
      {"changes between frames", {{1, 0.5f, 0.5f}, {12, 0.25f, 0.5f}, {13, 0.75f, 0}}, true},
      {"a paused clock", {{1, 0.5f, 0.1f}, {6, 0.2f, 0.1f}}, false, 4},
  };
  // Taken by value because one schedule gets its list filled in below, while the table is const.
  for (Schedule s : schedules) {
    if (std::string(s.name) == "a change every frame")
      for (int f = 1; f <= 30; ++f) s.changes.push_back({f, 1.0f - 0.03f * static_cast<float>(f), 0.5f});
    Pair pair;
    GameObject* go = GameObject::create("Changer");
    auto* changer = go->addComponent<Changer>();
    changer->pair = &pair;
    // Left empty for changes between frames; the loop below then applies them itself, ahead of the
    // step.
    if (!s.betweenFrames) changer->changes = s.changes;
    for (int f = 1; f <= 70; ++f) {
      if (s.betweenFrames)
        for (const Change& c : s.changes)
          if (c.frame == f) pair.change(c);
      // A pauseFrom of 0 means no pause. With 4, frames 4 to 8 run at time scale 0. The scale is
      // set before the step so that it counts for that same frame.
      Time::setTimeScale(s.pauseFrom && f >= s.pauseFrom && f < s.pauseFrom + 5 ? 0.0f : 1.0f);
      stepFrames(1);
      // Exact equality, not a tolerance: the relay has to show the same float as the chain. ASSERT
      // stops at the first frame that differs, where the cause is.
      ASSERT_EQ(pair.relayed, pair.chained) << s.name << ", frame " << f;
    }
    Time::setTimeScale(1);
    // The last change comes in frame 30 and waits 0.5 s, about 25 frames of 0.02 s. Its leg has
    // therefore started well before frame 70, and the 29 before it should be gone.
    if (std::string(s.name) == "a change every frame") {
      EXPECT_EQ(pair.relay->legCount(), 1u) << "finished legs go once the next one starts";
    }
    // Must come before pair goes out of scope: tweens still alive hold setters that write into it.
    // The Changer, which points to it too, goes for the same reason.
    Tweens::killAll();
    destroyImmediate(go);
  }
}

TEST_F(RelayTweening, CompleteRunsEveryWaitingLegToItsEndInOrderAndKillEndsThemAll) {
  float value = 1.0f;
  std::vector<float> shown;
  auto relay = RelayTweener<float>::create([&] { return value; }, [&](const float& v) {
    value = v;
    shown.push_back(v);
  });
  // A delay of 0.5 s is 25 frames, so after the three frames stepped below neither leg has begun.
  relay->retarget(0.5f, 0.2f, 0.5f);
  relay->retarget(0.25f, 0.2f, 0.5f);
  stepFrames(3);
  EXPECT_TRUE(shown.empty()) << "both still wait";
  relay->Complete();
  // One write per leg, in the order they were added: a waiting leg is finished, not skipped.
  EXPECT_EQ(shown, (std::vector<float>{0.5f, 0.25f}));
  EXPECT_TRUE(relay->IsActive());
  EXPECT_TRUE(relay->IsComplete());

  relay->retarget(2.0f, 0.2f);
  EXPECT_FALSE(relay->IsComplete()) << "a new leg runs the relay again";
  stepFrames(20);
  EXPECT_EQ(value, 2.0f);
  relay->retarget(3.0f, 0.2f);
  // Two frames are 0.04 s of the 0.2 s leg, so Kill() catches it on the way.
  stepFrames(2);
  relay->Kill();
  const float stopped = value;
  EXPECT_LT(stopped, 3.0f);
  relay->retarget(5.0f, 0.2f);
  stepFrames(20);
  EXPECT_EQ(value, stopped) << "a killed relay takes no more legs";
  EXPECT_EQ(relay->legCount(), 0u);
}

TEST_F(RelayTweening, AGoneGuardEndsTheRelayBeforeItWritesAgain) {
  float value = 1.0f;
  GameObject* owner = GameObject::create("Owner");
  // Writes to a local that outlives the owner, so a write after the owner is gone would show up as
  // a changed value.
  auto relay = RelayTweener<float>::create([&] { return value; }, [&](const float& v) { value = v; });
  relay->guard = owner;
  relay->SetTarget(owner);
  relay->retarget(0.0f, 0.2f);
  stepFrames(2);
  const float midway = value;
  EXPECT_LT(midway, 1.0f);
  // Removes the owner at once, not at the end of a frame, so the very next step already finds it
  // gone.
  destroyImmediate(owner);
  stepFrames(20);
  EXPECT_EQ(value, midway);
  EXPECT_FALSE(relay->IsActive());
}

}  // namespace
}  // namespace hm
