/*
 * Runs coroutines on a Host component and compares the frame numbers they write to its log with
 * the frames the test has stepped. A routine runs up to its first wait inside startCoroutine;
 * after that it moves on while stepFrames advances the engine. One frame is 0.02 s here, so a wait
 * of 0.1 s takes five. The later tests cover the ways a routine ends early, and the Invoker does
 * the same for calls by name or by function.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/time/CoroutineScheduler.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

class Host : public Behaviour {
  HM_COMPONENT(Host)
 public:
  std::vector<std::string> log;
  // One wait object awaited several times by reuse(); each co_await has to measure its 0.1 s
  // afresh.
  WaitForSeconds shared{0.1f};

  Coroutine scaled(float s) {
    log.push_back("begin");
    co_await waitForSeconds(s);
    log.push_back("scaled@" + std::to_string(Time::frameCount()));
  }
  Coroutine realtime(float s) {
    co_await waitForSecondsRealtime(s);
    log.push_back("real@" + std::to_string(Time::frameCount()));
  }
  Coroutine zero() {
    co_await waitForSeconds(0);
    log.push_back("zero@" + std::to_string(Time::frameCount()));
  }
  Coroutine reuse() {
    for (int i = 0; i < 3; ++i) {
      // Awaits the member itself, not a copy made for each round.
      co_await shared;
      log.push_back("tick@" + std::to_string(Time::frameCount()));
    }
  }
  // The loop waits n frames, one per round. With n = 0 it would finish without suspending.
  Coroutine child(int n) {
    for (int i = 0; i < n; ++i) co_await nextFrame();
    log.push_back("child-done@" + std::to_string(Time::frameCount()));
  }
  Coroutine parent() {
    co_await child(2);
    log.push_back("parent-after@" + std::to_string(Time::frameCount()));
  }
  Coroutine endOfFrame() {
    co_await waitForEndOfFrame();
    log.push_back("eof@" + std::to_string(Time::frameCount()));
  }
  bool flag = false;
  // The predicate holds a counted reference: the wait must release exactly what it took.
  Coroutine untilHolding(std::shared_ptr<int> token) {
    // Keeping the wait in a local variable means the predicate, with its copy of token, lives in
    // the coroutine frame until the routine ends. until() below awaits a temporary instead.
    auto wait = waitUntil([this, token] { return flag; });
    co_await wait;
    log.push_back("held@" + std::to_string(token.use_count()));
  }
  Coroutine until() {
    co_await waitUntil([this] { return flag; });
    log.push_back("until@" + std::to_string(Time::frameCount()));
  }
  Coroutine thrower() {
    // Waits first so that the throw happens while a frame is being stepped and not inside
    // startCoroutine.
    co_await nextFrame();
    throw std::runtime_error("boom");
  }
  int ticks = 0;
  // Never ends by itself. It counts once at the start and once per resume, so a ticks value that
  // stands still shows that the routine was stopped.
  Coroutine forever() {
    while (true) {
      ++ticks;
      co_await nextFrame();
    }
  }
};

class Coroutines : public test::EngineFixture {
 protected:
  // Made anew for each test, so log, flag and ticks start from their initial values.
  Host* host = nullptr;
  void SetUp() override {
    EngineFixture::SetUp();
    host = GameObject::create("Host")->addComponent<Host>();
  }
};

TEST_F(Coroutines, RunsToFirstSuspensionAtOnce) {
  host->startCoroutine(host->scaled(0.1f));
  EXPECT_EQ(host->log, std::vector<std::string>{"begin"});
}

TEST_F(Coroutines, ScaledWaitHoldsAtTimeScaleZeroRealtimeGoesOn) {
  Time::setTimeScale(0);
  host->startCoroutine(host->scaled(0.05f));
  host->startCoroutine(host->realtime(0.05f));
  stepFrames(5);  // 0.1 s of real time
  // At 0.02 s per frame, 0.05 s of real time is passed in frame 3 (0.06 s). The scaled wait has
  // gathered nothing in the five frames.
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin", "real@3"}));
  Time::setTimeScale(1);
  stepFrames(3);
  // Scaled time starts to count in frame 6 and reaches 0.06 s in frame 8.
  EXPECT_EQ(host->log.back(), "scaled@8");
}

TEST_F(Coroutines, WaitForSecondsZeroResumesNextFrame) {
  stepFrames(1);
  host->startCoroutine(host->zero());
  EXPECT_TRUE(host->log.empty());
  stepFrames(1);
  EXPECT_EQ(host->log, std::vector<std::string>{"zero@2"});
}

TEST_F(Coroutines, SharedWaitInstanceCanBeReused) {
  host->startCoroutine(host->reuse());
  stepFrames(15);
  EXPECT_EQ(host->log, (std::vector<std::string>{"tick@5", "tick@10", "tick@15"}));
}

TEST_F(Coroutines, NestedRoutineResumesParentWhenDone) {
  host->startCoroutine(host->parent());
  stepFrames(4);
  ASSERT_EQ(host->log.size(), 2u);
  // Started before any frame, the child resumes in frames 1 and 2 and is then done. For the parent
  // just the text before the number is compared, which leaves its frame open.
  EXPECT_EQ(host->log[0], "child-done@2");
  EXPECT_EQ(host->log[1].substr(0, 13), "parent-after@");
}

TEST_F(Coroutines, EndOfFrameResumesSameFrame) {
  stepFrames(1);
  host->startCoroutine(host->endOfFrame());
  stepFrames(1);
  // Started after frame 1, it waits for the end of the next frame stepped and still reads that
  // frame's number.
  EXPECT_EQ(host->log, std::vector<std::string>{"eof@2"});
}

TEST_F(Coroutines, WaitUntilPolledEachFrame) {
  host->startCoroutine(host->until());
  stepFrames(3);
  EXPECT_TRUE(host->log.empty());
  host->flag = true;
  stepFrames(1);
  EXPECT_EQ(host->log, std::vector<std::string>{"until@4"});
}

TEST_F(Coroutines, APredicateHoldingAReferenceReleasesItOnceWhenTheWaitIsNamed) {
  auto token = std::make_shared<int>(7);
  host->startCoroutine(host->untilHolding(token));
  stepFrames(2);
  host->flag = true;
  stepFrames(2);
  // The wait is over by now. One more frame follows before the count is read, giving the finished
  // routine time to be released. One remaining owner is the test's own token: a higher count would
  // be a leak, a lower one a double release.
  ASSERT_EQ(host->log.size(), 1u);
  stepFrames(1);
  EXPECT_EQ(token.use_count(), 1) << "the routine and its wait have let go of the token";
}

TEST_F(Coroutines, DeactivationStopsRoutinesAndRestartIsPossible) {
  host->startCoroutine(host->forever());
  stepFrames(3);
  int before = host->ticks;
  host->gameObject()->setActive(false);
  stepFrames(3);
  EXPECT_EQ(host->ticks, before);
  host->gameObject()->setActive(true);
  host->startCoroutine(host->forever());
  stepFrames(2);
  // Holds even without the two frames, since starting the routine already adds a tick.
  EXPECT_GT(host->ticks, before);
}

TEST_F(Coroutines, StopByHandleAndStopAll) {
  auto h = host->startCoroutine(host->forever());
  EXPECT_TRUE(h.isRunning());
  host->stopCoroutine(h);
  EXPECT_FALSE(h.isRunning());
  int t = host->ticks;
  stepFrames(2);
  EXPECT_EQ(host->ticks, t);
  host->startCoroutine(host->forever());
  host->startCoroutine(host->forever());
  host->stopAllCoroutines();
  // Read after both starts, because each of them counts one tick at once.
  t = host->ticks;
  stepFrames(2);
  EXPECT_EQ(host->ticks, t);
}

TEST_F(Coroutines, ExceptionIsLoggedAndEndsRoutine) {
  host->startCoroutine(host->thrower());
  stepFrames(2);
  // Here log is the fixture's record of engine messages, not the Host's list of strings.
  EXPECT_TRUE(log->contains("boom", LogType::Exception) || log->containsError("boom"));
}

TEST_F(Coroutines, StartOnInactiveObjectIsRefused) {
  host->gameObject()->setActive(false);
  // A refused start still returns a handle, which reports that it is not running.
  auto h = host->startCoroutine(host->forever());
  EXPECT_FALSE(h.isRunning());
  EXPECT_TRUE(log->containsError("inactive"));
}

TEST_F(Coroutines, DestroyingHostEndsRoutines) {
  host->startCoroutine(host->forever());
  destroy(host->gameObject());
  // destroy() takes effect at the end of a frame, so frames must pass before the scheduler is
  // asked for its count.
  stepFrames(2);
  EXPECT_EQ(engine->coroutines().count(), 0u);
}

class Invoker : public Behaviour {
  HM_COMPONENT(Invoker)
 public:
  int calls = 0;
  // invoke() by name finds a function registered under that name. Registering in awake() makes it
  // available as soon as addComponent has returned.
  void awake() override { registerInvokable("Ping", [this] { ++calls; }); }
};

TEST_F(Coroutines, InvokeRunsInScaledTimeAndCanBeCancelled) {
  auto* inv = GameObject::create("I")->addComponent<Invoker>();
  inv->invoke("Ping", 0.1f);
  EXPECT_TRUE(inv->isInvoking("Ping"));
  Time::setTimeScale(0);
  stepFrames(10);
  EXPECT_EQ(inv->calls, 0);
  Time::setTimeScale(1);
  stepFrames(5);
  EXPECT_EQ(inv->calls, 1);
  inv->invoke("Ping", 0.1f);
  inv->cancelInvoke("Ping");
  stepFrames(10);
  EXPECT_EQ(inv->calls, 1);
  int fired = 0;
  inv->invoke(0.04f, [&fired] { ++fired; });
  // Adds 10 where the other adds 1, so the total tells which ran: 1 means just the first, 11 would
  // mean both. Both are due after two frames; three are stepped.
  int cancelled = inv->invoke(0.04f, [&fired] { fired += 10; });
  inv->cancelInvoke(cancelled);
  stepFrames(3);
  EXPECT_EQ(fired, 1);
  inv->invoke("Nope", 0);
  EXPECT_TRUE(log->containsError("Nope"));
}

}  // namespace
}  // namespace hm
