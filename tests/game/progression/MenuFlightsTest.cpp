// Icons that fly to the menu's counters, the key burst, and the live-event chest popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/AndroidBackButtonManager.h"
#include "game/core/SoundConfig.h"
#include "game/core/SoundIds.h"
#include "game/core/Utils.h"
#include "game/core/LightweightMaskTimer.h"
#include "game/liveevents/LeaderboardController.h"
#include "game/liveevents/LiveEventEndTimer.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/progression/KeysToLeftbarTransportHandler.h"
#include "game/progression/LiveEventChestPopupHandler.h"
#include "game/progression/ResourceFlyToTargetInMenuHandler.h"
#include "tests/game/core/LedgerTestSupport.h"
#include "tests/support/SoundServiceFixture.h"

namespace hm::game {
namespace {

// Each icon carries the whole-number quotient and the last one adds the remainder, so the shares
// sum to the amount: 25 over 10 gives nine shares of 2 and a last one of 25 - 18 = 7. With more
// icons than units, as in 5 over 10, the early icons carry 0.
TEST(FlightShares, TheLastIconCarriesTheRest) {
    struct Case {
        int amount, count;
        std::vector<int> shares;
    };
    // A count of zero or less must give an empty list rather than a division by zero, which the
    // last two rows pin down.
    const std::vector<Case> cases = {
        {25, 10, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7}},
        {5, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5}},
        {10, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {3, 2, {1, 2}},
        {7, 1, {7}},
        {7, 0, {}},
        {7, -3, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResourceFlyToTargetInMenuHandler::splitShares(c.amount, c.count), c.shares) << c.amount << "/" << c.count;
}

// Builds one icon and one counter per test and gathers what the icons report in reports, so a test
// can check both the amount and how many times it arrived.
class Flights : public hm::test::SoundServiceFixture {
protected:
    ResourceFlyToTargetInMenuHandler* icon(int amount, GameObject* target) {
        GameObject* go = GameObject::create("Icon");
        // The icon starts switched off because Animate is what switches it on; a test can then
        // tell a started flight from a refused one.
        go->setActive(false);
        go->transform()->setPosition(Vector3(100, 100, 0));
        auto* flight = go->addComponent<ResourceFlyToTargetInMenuHandler>();
        flight->SetCurrencyFlyTarget(target);
        flight->SetNumberOfTransportedResource(amount);
        // The callback writes into the fixture, so the amounts stay readable after the icon has
        // been destroyed.
        flight->OnTrasportCompleteAction.add([this](int a) { reports.push_back(a); });
        return flight;
    }
    GameObject* target() {
        GameObject* t = GameObject::create("Counter");
        t->transform()->setPosition(Vector3(600, 650, 0));
        return t;
    }
    std::vector<int> reports;
};

TEST_F(Flights, AnIconPopsFliesToItsTargetReportsOnceAndGoes) {
    GameObject* counter = target();
    // The Ref turns false once the icon is destroyed, which lets the test ask about it after its
    // removal.
    Ref<ResourceFlyToTargetInMenuHandler> flight(icon(12, counter));
    // Taken as a baseline, so sounds played before the flight do not count.
    const std::size_t sounds = playedSounds();
    flight->Animate();
    EXPECT_TRUE(flight->gameObject()->activeSelf());
    EXPECT_TRUE(flight->IsAnimating);
    // No frame has run yet, so the scale of 0 is set by Animate itself and the icon does not flash
    // at full size.
    EXPECT_FLOAT_EQ(flight->transform()->localScale().x, 0);
    stepSeconds(0.5f);
    EXPECT_NEAR(flight->transform()->localScale().x, 3, 0.1f) << "stage 1 grows to 3";
    // This brings the total to 1.44 s, just before arrival; the next step ends at 1.54 s, just
    // after it. A change to the stage lengths moves this window.
    stepSeconds(0.94f);
    EXPECT_TRUE(reports.empty());
    stepSeconds(0.1f);
    EXPECT_EQ(reports, std::vector<int>{12});
    EXPECT_FALSE(flight->IsAnimating);
    EXPECT_EQ(playedSounds(), sounds + 1) << "the collect sound on arrival";
    EXPECT_EQ(flight->transform()->position(), Vector3(-1000, -1000, 0)) << "parked out of view";
    stepSeconds(2.1f);
    EXPECT_FALSE(flight) << "removed 2 s after arriving";
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Flights, WithoutATargetNothingHappens) {
    Ref<ResourceFlyToTargetInMenuHandler> flight(icon(5, nullptr));
    flight->Animate();
    // Longer than a full flight of about 1.5 s, so a late report would be caught.
    stepSeconds(2.0f);
    EXPECT_TRUE(flight);
    EXPECT_FALSE(flight->gameObject()->activeSelf());
    EXPECT_FALSE(flight->IsAnimating);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Flights, AnIconSwitchedOffMidFlightReportsItsAmountOnceAndIsDestroyed) {
    Ref<ResourceFlyToTargetInMenuHandler> flight(icon(9, target()));
    flight->Animate();
    stepSeconds(0.7f);
    // Switching off reports at once, within the call, so the amount is not lost when the menu
    // closes mid-flight. The destruction itself shows up by the next frame.
    flight->gameObject()->setActive(false);
    EXPECT_EQ(reports, std::vector<int>{9});
    stepFrames(1);
    EXPECT_FALSE(flight);
    // Runs past the normal arrival time to show that the cut-short flight does not report a second
    // time.
    stepSeconds(2.0f);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Flights, TheFlightSoundLeavesTheSharedRowsPitchAlone) {
    // The specs are held by pointer, so the comparison at the end sees any change the flight's
    // sound made to the shared row.
    SoundSpecs* specs = SoundConfig::getSpecs(SoundIds::SOUND_COLLECT_COIN);
    ASSERT_NE(specs, nullptr);
    const float pitch = specs->Pitch;
    icon(1, target())->Animate();
    stepSeconds(1.6f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(specs->Pitch, pitch) << "a mission's coin pick-ups must not sound an octave up";
}

TEST_F(Flights, KeysBurstSplitsTheAmountLeavesATenthApartAndSparklesOnLanding) {
    GameObject* bar = target();
    auto* sparkle = GameObject::create("Sparkle", bar->transform())->addComponent<ParticleSystem>();
    // With its own emission off, the system's particle count comes only from the bursts fired when
    // keys land.
    sparkle->emission.enabled = false;
    GameObject* key = GameObject::create("KeyIcon");
    // The key serves as a template and stays switched off; the flying icons appear as children of
    // the target bar.
    key->setActive(false);
    key->addComponent<ResourceFlyToTargetInMenuHandler>();
    GameObject* tile = GameObject::create("Tile");
    tile->transform()->setPosition(Vector3(500, 300, 0));
    auto* burst = GameObject::create("KeysTransport")->addComponent<KeysToLeftbarTransportHandler>();
    burst->SetFlyingPrefabs({Ref<GameObject>(key)});
    burst->SetTransportSourcePosition(tile->transform());
    burst->TransportTargetPosition = bar->transform();
    burst->ReachTargetParticleVFXToEmit = sparkle;
    // Two icons share 3 keys, so one of them has to carry more than one key.
    burst->SetNumberOfElements(2);
    burst->Animate(3);
    // The sparkle is already a child of the bar, so the count starts at 1 and reaches 2 with the
    // first icon. At 0.15 s the second icon, due at 0.1 s, has joined.
    stepSeconds(0.05f);
    EXPECT_EQ(bar->transform()->childCount(), 2) << "the sparkle and the first icon";
    stepSeconds(0.1f);
    EXPECT_EQ(bar->transform()->childCount(), 3) << "the second icon 0.1 s later";
    stepSeconds(2.0f);
    EXPECT_EQ(burst->keysLanded(), 3);
    // Particles follow the keys, not the icons: 3 keys times 2 gives 6, where two icons would give
    // 4.
    EXPECT_EQ(sparkle->particleCount(), 6) << "two particles per key";
}

// Common start time of the records below; the tests write their times as offsets from it.
constexpr std::int64_t S = 1'700'000'000;

// Runs the popup against a real LiveEventsController whose server clock reads now, so a test moves
// through an event by assigning that field.
class ChestPopup : public test::LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        Utils::resetGameClockForTests();
        // The clock lambda captures this fixture, so TearDown has to reset it before the fixture
        // goes away.
        Utils::setServerClockForTests({[this](bool) { return static_cast<std::uint64_t>(now); }, [] { return true; }});
        start();
        GameObject::create("AndroidBackButtonManager")->addComponent<AndroidBackButtonManager>();
        live = GameObject::create("LiveEventsController")->addComponent<LiveEventsController>();
        LiveEventConfig horde;
        horde.gameModeString = "HORDE_1";
        horde.gameMode = TournamentGameMode::HORDE;
        live->eventConfigs = {horde};
    }
    void TearDown() override {
        Utils::resetGameClockForTests();
        LedgerFixture::TearDown();
    }
    // The records share the start time S, so the place of an event in the schedule comes from the
    // durations and not from differing starts.
    static TournamentData record(std::int32_t id, std::int32_t eventId, std::int64_t duration, const std::string& mode) {
        TournamentData t;
        t.tournamentId = id;
        t.eventId = eventId;
        t.duration = duration;
        t.startTime = S;
        t.active = true;
        t.gameMode = mode;
        t.leagueIds = {id * 10};
        t.globalTournamentIds = {0};
        return t;
    }
    LiveEventChestPopupHandler* popup() {
        GameObject* go = GameObject::create("LiveEventChestPopup");
        // Kept switched off while the rows, texts and panels are wired; each test switches it on
        // when its data is ready.
        go->setActive(false);
        auto* p = go->addComponent<LiveEventChestPopupHandler>();
        for (std::size_t i = 0; i < 3; ++i) {
            GameObject* row = GameObject::create("KeyRow" + std::to_string(i), go->transform());
            p->KeyWrappers[i] = row;
            p->KeysTextRefs[i] = GameObject::create("Mode", row->transform())->addComponent<Text>();
        }
        p->FakeNumberOfChestsLeftTextRef = GameObject::create("ChestsLeft", go->transform())->addComponent<Text>();
        p->HeaderTextRef = GameObject::create("Header", go->transform())->addComponent<Text>();
        p->Content = GameObject::create("Content", go->transform());
        p->LoadingIndicator = GameObject::create("Loading", go->transform());
        return p;
    }

    std::int64_t now = S + 470;
    LiveEventsController* live = nullptr;
};

// The arguments are time left, total time and chest level. The count falls in a straight line from
// 10000 to 300 and then loses the level: at half time 300 + 9700 * 500 / 1000 = 5150, less 4 is
// 5146.
TEST(ChestsLeftCounter, FallsFromTenThousandToThreeHundredLessTheChestLevel) {
    EXPECT_EQ(LiveEventChestPopupHandler::chestsLeft(500, 1000, 4), 5146);
    EXPECT_EQ(LiveEventChestPopupHandler::chestsLeft(1000, 1000, 0), 10000);
    EXPECT_EQ(LiveEventChestPopupHandler::chestsLeft(0, 1000, 7), 293);
    EXPECT_EQ(LiveEventChestPopupHandler::chestsLeft(10, 0, 0), std::nullopt) << "a zero-length event";
}

TEST_F(ChestPopup, AtHalfTheEventWithChestLevelFourItReads5146AndShowsOneRowPerActiveTournament) {
    // Event 9 runs from S + 400 to S + 600; its two daily tournaments run alongside.
    now = S + 500;
    // Three event records of 200 s run one after another, which puts event 9 third. Records 19 and
    // 20 carry the same event id and are the two tournaments that should fill rows.
    live->BuildSchedule({record(1, 5, 200, "HORDE"), record(2, 7, 200, "HORDE"), record(3, 9, 200, "HORDE"),
                         record(19, 9, 100, "HORDE"), record(20, 9, 100, "KILLING_FEAST")});
    auto event = live->GetCurrentEvent();
    ASSERT_TRUE(event);
    // Confirms that now is exactly the midpoint of the event, which the 5146 below depends on.
    ASSERT_EQ(now * 2, event->startTimestamp + event->endTimestamp);
    const auto active = live->GetTournaments(true);
    ASSERT_EQ(active.size(), 2u);
    // Set before the popup is switched on, since the texts are checked straight after activation
    // with no frame in between.
    profile().liveEventChestLevel = 4;
    LiveEventChestPopupHandler* p = popup();
    p->gameObject()->setActive(true);
    EXPECT_EQ(p->FakeNumberOfChestsLeftTextRef->text(), "<color=#FF0000>5146</color> / 10000");
    EXPECT_NE(p->HeaderTextRef->text().find("5"), std::string::npos) << "chest level 4 reads as level 5";
    EXPECT_TRUE(p->KeyWrappers[0]->activeSelf());
    EXPECT_TRUE(p->KeyWrappers[1]->activeSelf());
    EXPECT_FALSE(p->KeyWrappers[2]->activeSelf()) << "two tournaments: the third row stays hidden";
    EXPECT_TRUE(p->Content->activeSelf());
    EXPECT_FALSE(p->LoadingIndicator->activeSelf());
}

TEST_F(ChestPopup, WithoutACurrentEventTheCounterIsEmptyAndTheBackKeyCloses) {
    // No schedule has been built, so the controller has no current event.
    LiveEventChestPopupHandler* p = popup();
    p->gameObject()->setActive(true);
    EXPECT_EQ(p->FakeNumberOfChestsLeftTextRef->text(), "");
    for (const auto& row : p->KeyWrappers) EXPECT_FALSE(row->activeSelf());
    AndroidBackButtonManager* back = AndroidBackButtonManager::Instance();
    ASSERT_FALSE(back->AndroidBackButtonQue.empty());
    // Calls the newest binding in the queue, as a press of the back key would; it must both hide
    // the popup and remove itself.
    back->AndroidBackButtonQue.back()();
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_TRUE(back->AndroidBackButtonQue.empty()) << "its binding is popped";
}

TEST_F(ChestPopup, AnEventRequestShowsLoadingUntilTheEventStarts) {
    LiveEventChestPopupHandler* p = popup();
    p->gameObject()->setActive(true);
    // The controller's actions are invoked by hand, so the loading state is tested without a real
    // event request.
    live->onEventRequestAction.invoke();
    EXPECT_TRUE(p->isLoading());
    EXPECT_TRUE(p->LoadingIndicator->activeSelf());
    EXPECT_FALSE(p->Content->activeSelf());
    live->onEventStartedAction.invoke();
    EXPECT_FALSE(p->isLoading());
    EXPECT_TRUE(p->Content->activeSelf());
    // Hiding must drop the subscriptions: the same request that showed loading above now has to
    // leave the state alone.
    p->gameObject()->setActive(false);
    live->onEventRequestAction.invoke();
    EXPECT_FALSE(p->isLoading()) << "a hidden popup no longer listens";
}

TEST_F(ChestPopup, TheEventEndTimerShowsTheTimeLeftAndHidesWithoutAnEvent) {
    GameObject* holder = GameObject::create("EventEnds");
    GameObject* timerObject = GameObject::create("Timer", holder->transform());
    // Off until its texts and mask are set, so it does not start with missing parts.
    timerObject->setActive(false);
    auto* timer = timerObject->addComponent<LightweightMaskTimer>();
    timer->timerTextElements.MinutesText = GameObject::create("M", timerObject->transform())->addComponent<Text>();
    timer->timerTextElements.AfterMinutesText = GameObject::create("AM", timerObject->transform())->addComponent<Text>();
    timer->timerTextElements.SecondsText = GameObject::create("S", timerObject->transform())->addComponent<Text>();
    timer->timerMask = "[MM]:[SS]";
    timerObject->setActive(true);
    // This component sits on its own object, outside holder, so hiding holder does not switch off
    // the code that must show it again.
    auto* ends = GameObject::create("Window")->addComponent<LiveEventEndTimer>();
    ends->timer = timer;
    ends->hideWithoutEvent = holder;
    stepFrames(1);
    EXPECT_FALSE(holder->activeSelf()) << "no event yet";
    now = S + 500;
    live->BuildSchedule({record(1, 5, 200, "HORDE"), record(2, 7, 200, "HORDE"), record(3, 9, 200, "HORDE")});
    ASSERT_TRUE(live->GetCurrentEvent());
    // The clock field does not advance with frames, so the value read here still holds after the
    // next step.
    const std::int64_t left = live->GetRemainingTimeOfCurrentEvent();
    stepFrames(1);
    EXPECT_TRUE(holder->activeSelf());
    // The expected text pads both parts to two digits: 100 seconds left would give 1 minute and 40
    // seconds, so 01:40.
    EXPECT_EQ(timer->timerTextElements.MinutesText->text() + ":" + timer->timerTextElements.SecondsText->text(),
              (left / 60 < 10 ? "0" : "") + std::to_string(left / 60) + ":" + (left % 60 < 10 ? "0" : "") +
                  std::to_string(left % 60));
}

} // namespace
} // namespace hm::game
