/*
 * Runs a challenge rush inside a live event run: a fixed number of slots shows challenges from a
 * list in turn, and one that ends keeps its slot for a short end look before the next takes it.
 * The fixture builds the mode with scripted challenges which the tests end by name, then steps
 * time and reads slots, score, reward index and enemy health. The usual order is `begin`, `rush`,
 * `untilActive`, because challenges are placed at the start but only started with the mode.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/liveevents/ChallengeDisplay.h"
#include "game/liveevents/ChallengeRushLiveEvent.h"
#include "tests/game/liveevents/LiveEventRunSupport.h"

namespace hm::game::test {
namespace {

// A challenge the test finishes by hand, named by its text.
class ScriptedChallenge : public SingleChallenge {
public:
    explicit ScriptedChallenge(std::string name) : name(std::move(name)) {}
    // The copy carries the name along, so a cloned challenge can still be found by `challenge` and
    // listed by `shown`.
    std::unique_ptr<SingleChallenge> clone() const override { return std::make_unique<ScriptedChallenge>(*this); }
    void finish() {
        // Progress is filled first, so whatever completeChallenge sets off already finds it at 1.
        progress = 1.0f;
        completeChallenge();
    }
    void fail() { failChallenge(); }
    std::string name;

protected:
    std::string getChallengeTranslatedText() override { return name; }
};

// A slot line with a circle, a text, a fill, and a tick and a cross for the end looks.
GameObject* slotPanel(int colours) {
    // The panel is inactive while its line is put together, so the display is not active in the
    // scene before its references are set.
    GameObject* panel = RectTransform::create("SlotsTemplate")->gameObject();
    panel->setActive(false);
    GameObject* line = RectTransform::create("Line", panel->transform())->gameObject();
    auto* display = line->addComponent<ChallengeDisplay>();
    display->circleIcon = RectTransform::create("Circle", line->transform())->gameObject()->addComponent<Image>();
    display->challengeProgressImage = RectTransform::create("Fill", line->transform())->gameObject()->addComponent<Image>();
    display->challengeText = RectTransform::create("Text", line->transform())->gameObject()->addComponent<Text>();
    GameObject* tick = RectTransform::create("Tick", line->transform())->gameObject();
    // Tick and cross start hidden; a later activeSelf on one of them therefore proves that the
    // display showed it.
    tick->setActive(false);
    display->completeObjects.emplace_back(tick);
    GameObject* cross = RectTransform::create("Cross", line->transform())->gameObject();
    cross->setActive(false);
    display->failObjects.emplace_back(cross);
    // The colours differ only in red (0, 0.1, 0.2 for three), which gives each palette index a
    // colour of its own.
    for (int i = 0; i < colours; ++i) display->challengesColorsToUse.push_back(Color(0.1f * static_cast<float>(i), 0, 0, 1));
    return panel;
}

class ChallengeRush : public LiveEventRunFixture {
protected:
    // The default event time of 1000 is far beyond what the slot tests use, about 21 seconds for
    // ten finished challenges, so the countdown ends only in the test that passes a shorter one.
    ChallengeRushLiveEvent* rush(std::vector<std::string> names, int slots = 2, float eventTime = 1000.0f,
                                 const std::string& thresholds = "3, 3, 4") {
        controller();
        GameObject* panel = slotPanel(3);
        ChallengeRushLiveEvent* m = mode<ChallengeRushLiveEvent>([&](ChallengeRushLiveEvent& r) {
            r.eventTime = eventTime;
            r.challengesCountAtATime = slots;
            r.challengesTracker = panel;
            r.rewardSetCount = 3;
            r.rewardSetsThresholdsString = thresholds;
            // The curve rises from 1 at none done to 2 at ten done, so each finished challenge
            // adds 0.1 to the health multiplier.
            r.challengeMultipliers.HealthForWaveMultiplier = AnimationCurve::linear(0.0f, 1.0f, 10.0f, 2.0f);
            for (const std::string& n : names) r.challenges.emplace_back(std::make_unique<ScriptedChallenge>(n), nullptr);
        });
        // After one frame the first challenges are in their slots, so callers can read `shown` at
        // once.
        stepFrames(1);
        return m;
    }

    // What each slot shows: its challenge's name, "-" when free.
    static std::vector<std::string> shown(const ChallengeRushLiveEvent* m) {
        // The cast holds because `rush` puts nothing but ScriptedChallenge objects in the list.
        std::vector<std::string> out;
        for (const ChallengeDisplayContainer& s : m->slots())
            out.push_back(s.Challenge ? static_cast<ScriptedChallenge*>(s.Challenge)->name : "-");
        return out;
    }

    // Gives null for a name that is not in the list; `finish` checks for that, the tests that call
    // it directly use names they passed to `rush`.
    static ScriptedChallenge* challenge(const ChallengeRushLiveEvent* m, const std::string& name) {
        for (const ChallengeContainer& c : m->containers())
            if (auto* s = static_cast<ScriptedChallenge*>(c.Challenge); s->name == name) return s;
        return nullptr;
    }

    // The limit of 400 frames turns a mode that never becomes active into a failure instead of a
    // hang. The ASSERT leaves only this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void untilActive(ChallengeRushLiveEvent* m) {
        for (int i = 0; i < 400 && !m->IsObjectiveActive(); ++i) stepFrames(1);
        ASSERT_TRUE(m->IsObjectiveActive());
    }

    // Finishes `name` and waits out its slot's end look.
    void finish(ChallengeRushLiveEvent* m, const std::string& name) {
        ScriptedChallenge* c = challenge(m, name);
        ASSERT_NE(c, nullptr);
        c->finish();
        // Waits 0.1 longer than the end look, so the freed slot has been refilled by the time this
        // returns.
        stepSeconds(ChallengeDisplay::kEndLookSeconds + 0.1f);
    }
};

using Slots = std::vector<std::string>;

TEST_F(ChallengeRush, FiveChallengesInTwoSlotsCycleInListOrderRefillingTheFreedSlot) {
    ASSERT_NO_FATAL_FAILURE(begin({}, TournamentGameMode::CHALLENGE_RUSH));
    ChallengeRushLiveEvent* m = rush({"A", "B", "C", "D", "E"});
    EXPECT_EQ(shown(m), (Slots{"A", "B"}));
    EXPECT_FALSE(challenge(m, "A")->isStarted()) << "placed at the scene's start, started with the mode";
    EXPECT_EQ(m->slots()[0].ChallengeDisplay->challengeText->text(), "A");
    ASSERT_NO_FATAL_FAILURE(untilActive(m));
    EXPECT_TRUE(challenge(m, "A")->isStarted());
    EXPECT_TRUE(challenge(m, "B")->isStarted());

    // B ends before A on purpose: the next challenge in the list, C, must go to the slot that was
    // freed, slot 1, and not to the first slot.
    finish(m, "B");
    EXPECT_EQ(shown(m), (Slots{"A", "C"}));
    EXPECT_TRUE(challenge(m, "C")->isStarted()) << "a refill starts at once";
    finish(m, "A");
    EXPECT_EQ(shown(m), (Slots{"D", "C"}));
    finish(m, "C");
    EXPECT_EQ(shown(m), (Slots{"D", "E"}));
    // E was the last in the list, so the cycle wraps round to A, which has already been completed
    // once and must come back as new.
    finish(m, "D");
    EXPECT_EQ(shown(m), (Slots{"A", "E"}));
    ScriptedChallenge* a = challenge(m, "A");
    EXPECT_FALSE(a->isCompleted()) << "placed again: reset";
    EXPECT_FLOAT_EQ(a->Progress(), 0.0f);
    EXPECT_EQ(m->getChallengesDone(), 4);
    EXPECT_EQ(m->doneText(), nullptr) << "no top element in this run";
}

TEST_F(ChallengeRush, AChallengeStillPlacedIsSkippedNeverShownTwice) {
    ASSERT_NO_FATAL_FAILURE(begin({}, TournamentGameMode::CHALLENGE_RUSH));
    ChallengeRushLiveEvent* m = rush({"A", "B", "C"});
    ASSERT_NO_FATAL_FAILURE(untilActive(m));
    finish(m, "B");
    EXPECT_EQ(shown(m), (Slots{"A", "C"}));
    // The list wraps here and A would be next, but it still sits in slot 0. B, which ended
    // earlier, takes the slot instead.
    finish(m, "C");
    EXPECT_EQ(shown(m), (Slots{"A", "B"})) << "A is still placed: the cycle goes on with B";
    // With no free slot an extra update must leave the placement alone.
    m->updateChallenges(0.0f, true);
    EXPECT_EQ(shown(m), (Slots{"A", "B"}));
    EXPECT_EQ(m->getCurrentActiveChallenges(), 2);
}

TEST_F(ChallengeRush, NothingIsPlacedWhileBothSlotsPlayTheirEndLook) {
    ASSERT_NO_FATAL_FAILURE(begin({}, TournamentGameMode::CHALLENGE_RUSH));
    ChallengeRushLiveEvent* m = rush({"A", "B", "C", "D", "E"});
    ASSERT_NO_FATAL_FAILURE(untilActive(m));
    // Ended directly and not through the fixture's `finish`, which would wait out the first end
    // look before the second could begin.
    challenge(m, "A")->finish();
    challenge(m, "B")->fail();
    // Ended challenges stop counting as active at once, although their slots go on showing them.
    EXPECT_EQ(m->getCurrentActiveChallenges(), 0);
    EXPECT_TRUE(m->slots()[0].ChallengeDisplay->isShowingEndLook());
    EXPECT_TRUE(m->slots()[0].ChallengeDisplay->completeObjects[0]->activeSelf());
    EXPECT_TRUE(m->slots()[1].ChallengeDisplay->failObjects[0]->activeSelf());
    m->updateChallenges(0.0f, true);
    // 1.9 seconds is still inside the end look and 1.9 + 0.2 = 2.1 is past it. Both slots are then
    // refilled in list order, C and D.
    stepSeconds(1.9f);
    EXPECT_EQ(shown(m), (Slots{"A", "B"})) << "still the end looks";
    EXPECT_EQ(m->getCurrentActiveChallenges(), 0);
    stepSeconds(0.2f);
    EXPECT_EQ(shown(m), (Slots{"C", "D"}));
    EXPECT_FALSE(m->slots()[0].ChallengeDisplay->completeObjects[0]->activeSelf());
    EXPECT_EQ(m->getChallengesDone(), 1) << "a failed challenge does not count";
}

TEST_F(ChallengeRush, ThresholdsThreeThreeFourGiveRewardIndexByChallengesDone) {
    ASSERT_NO_FATAL_FAILURE(begin({}, TournamentGameMode::CHALLENGE_RUSH));
    ChallengeRushLiveEvent* m = rush({"A", "B", "C", "D", "E"});
    ASSERT_NO_FATAL_FAILURE(untilActive(m));
    // Read with none done, where the curve gives 1, so the ratio further down is the curve's value
    // alone, for example 1.3 at three done.
    const float health0 = gd->getHealthDifficultyMultiplier();
    // The thresholds are sizes of successive reward sets and add up: 3, 3, 4 are reached at 3, 6
    // and 10 done. Below the first sum the index is -1.
    const struct {
        int done;
        int rewardIndex;
    } steps[] = {{2, -1}, {3, 0}, {6, 1}, {10, 2}};
    // The steps must rise, since the number done carries over from one to the next. Slot 0 is
    // always filled again when `finish` returns, so its name can be finished next.
    for (const auto& s : steps) {
        while (m->getChallengesDone() < s.done) finish(m, shown(m)[0]);
        stepFrames(3);
        EXPECT_EQ(m->GetScore(), s.done);
        EXPECT_EQ(m->GetRewardIndex(), s.rewardIndex) << s.done << " done";
        EXPECT_NEAR(gd->getHealthDifficultyMultiplier() / health0, 1.0f + 0.1f * static_cast<float>(s.done), 1e-4f)
            << "the enemies' health follows the curve at the number done";
    }
}

TEST_F(ChallengeRush, ThirtySecondsOfATwoMinuteRushIsAQuarterOfItsProgressAndItsEndIsASuccess) {
    ASSERT_NO_FATAL_FAILURE(begin({}, TournamentGameMode::CHALLENGE_RUSH));
    ChallengeRushLiveEvent* m = rush({"A", "B"}, 2, 120.0f);
    ASSERT_NO_FATAL_FAILURE(untilActive(m));
    // 30 of 120 seconds is 0.25. The next step brings the total to 120.1, just past the end.
    stepSeconds(30.0f);
    EXPECT_NEAR(m->ObjectiveProgress(), 0.25f, 0.001f);
    stepSeconds(90.1f);
    EXPECT_TRUE(m->IsObjectiveCompleted());
    EXPECT_TRUE(success->isShown());
    const int done = m->getChallengesDone();
    // The completion is triggered after the countdown has ended, so the count must stay where it
    // was.
    challenge(m, "A")->finish();
    EXPECT_EQ(m->getChallengesDone(), done) << "nothing counts after the countdown";
}

TEST_F(ChallengeRush, AListShorterThanTheSlotsFillsWhatItCanAndLeavesTheRestEmpty) {
    ASSERT_NO_FATAL_FAILURE(begin({}, TournamentGameMode::CHALLENGE_RUSH));
    ChallengeRushLiveEvent* m = rush({"A"}, 3);
    EXPECT_EQ(shown(m), (Slots{"A", "-", "-"}));
    ASSERT_NO_FATAL_FAILURE(untilActive(m));
    // A is the only entry, so it is also its own successor; with slots to spare it still appears
    // just once.
    finish(m, "A");
    EXPECT_EQ(shown(m), (Slots{"A", "-", "-"})) << "placed again in the first free slot";
    EXPECT_EQ(m->getChallengesDone(), 1);
}

TEST_F(ChallengeRush, ASlotTakesItsSiblingPlacesColourAndNeverThePalettesLastOnAReset) {
    ASSERT_NO_FATAL_FAILURE(begin({}, TournamentGameMode::CHALLENGE_RUSH));
    GameObject* panel = slotPanel(3);
    for (int i = 0; i < 5; ++i) RectTransform::create("Spacer", panel->transform());
    // The pointer is taken while the line is child 0; after the move that place belongs to a
    // spacer.
    Transform* line = panel->transform()->getChild(0);
    // With five spacers the line ends up at place 5. The panel is activated only after this, so
    // the display first becomes active in its final place, and 5 is clamped to the last index of a
    // three-colour palette, 2.
    line->setAsLastSibling();
    panel->setActive(true);
    ChallengeDisplay* display = line->gameObject()->getComponent<ChallengeDisplay>();
    EXPECT_EQ(display->colorIndex(), 2) << "place 5, clamped to the palette";
    std::set<int> drawn;
    int ready = 0;
    display->DisplayReadyForNextUse.add([&] { ++ready; });
    // Each round outlasts the end look, so the ready event fires once per completion. Thirty
    // rounds make it very unlikely that a random pick between 0 and 1 misses one of them, and 2
    // must never turn up.
    for (int i = 0; i < 30; ++i) {
        display->CompleteChallenge();
        stepSeconds(2.05f);
        drawn.insert(display->colorIndex());
    }
    EXPECT_EQ(ready, 30);
    EXPECT_EQ(drawn, (std::set<int>{0, 1}));
}

} // namespace
} // namespace hm::game::test
