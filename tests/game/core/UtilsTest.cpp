/*
 * Checks the shared game helpers against fixed expected values: time, number and date texts,
 * random picks, the cached number texts, object-tree searches, the native popup, store and
 * platform queries, and the logging facade. The tests run inside the engine fixture, which
 * supplies a captured `log` and lets them advance frames or game time by hand. The group names
 * before NativePopup are aliases of that one fixture and serve only to sort the tests into suites;
 * NativePopup extends it to put the dialog layer into recorded mode. Several helpers keep state
 * outside the test object, such as seeds, culture, SDK override and open dialog, so tests set what
 * they depend on before they read it. Helpers given bad input are expected to return a fallback,
 * and many of them also log an error that the test looks for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IInitializable.h"
#include "game/core/NumberToStringPool.h"
#include "game/core/Utils.h"
#include "platform/dialog/NativeDialog.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

using Texts = test::EngineFixture;

// ---------------------------------------------------------------------------------------------
// Time and number texts

struct TimeTextCase {
    const char* what;
    // Wrapping the call lets helpers with different signatures share one table; it runs only when
    // the loop invokes it.
    std::function<std::string()> make;
    // Compared with a std::string, so the match is by content and not by pointer.
    const char* expected;
};

// Runs one table through the formatters. 3725 seconds is 1 h 2 min 5 s, so MS gives 02:05 with the
// hour lost, while HMS gives 1:02:05. The sign of a negative time shows up in both parts, because
// -65 / 60 is -1 and -65 % 60 is -5. For DHMS the number is a minimum count of parts: with 3, a
// time under a day prints three parts, but a full day still prints four. The huge formatTime case
// ends in 07 because 2147483647 % 60 is 7, with the minutes held at the largest int.
TEST_F(Texts, TimeAndNumberTextsMatchTheirFormats) {
    const std::vector<TimeTextCase> cases = {
        {"MS drops whole hours", [] { return Utils::timeInSecondsToMS(3725); }, "02:05"},
        {"MS of one hour", [] { return Utils::timeInSecondsToMS(3600); }, "00:00"},
        {"MS of a negative time", [] { return Utils::timeInSecondsToMS(-65); }, "-01:-05"},
        {"HMS with hours", [] { return Utils::timeInSecondsToHMS(3725, false); }, "1:02:05"},
        {"HMS skipping a zero hour", [] { return Utils::timeInSecondsToHMS(125, true); }, "02:05"},
        {"HMS keeping a zero hour", [] { return Utils::timeInSecondsToHMS(125, false); }, "0:02:05"},
        {"HMS 3599 skipping", [] { return Utils::timeInSecondsToHMS(3599, true); }, "59:59"},
        {"HMS 3600 skipping", [] { return Utils::timeInSecondsToHMS(3600, true); }, "1:00:00"},
        {"HMS hours are not padded", [] { return Utils::timeInSecondsToHMS(36000 * 3 + 5, true); }, "30:00:05"},
        {"DHMS a day, an hour, a minute, a second", [] { return Utils::timeInSecondsToDHMS(86400 + 3661, 3, true); },
         "1:01:01:01"},
        {"DHMS under a day", [] { return Utils::timeInSecondsToDHMS(3725, 3, true); }, "01:02:05"},
        {"DHMS exactly one day", [] { return Utils::timeInSecondsToDHMS(86400, 3, true); }, "1:00:00:00"},
        {"DHMS four significants shows zero days", [] { return Utils::timeInSecondsToDHMS(3725, 4, false); },
         "0:01:02:05"},
        {"DHMS four significants hiding zero days", [] { return Utils::timeInSecondsToDHMS(3725, 4, true); },
         "01:02:05"},
        {"formatTime", [] { return Utils::formatTime(65.7f, false); }, "1:05"},
        {"formatTime with zeroes", [] { return Utils::formatTime(65.7f, true); }, "01:05"},
        {"formatTime under ten seconds", [] { return Utils::formatTime(9.9f, false); }, "0:09"},
        {"formatTime of a huge time does not overflow", [] { return Utils::formatTime(1e30f, false); },
         "2147483647:07"},
        {"thousands of 0", [] { return Utils::formatThousands(0); }, "0"},
        {"thousands of a negative", [] { return Utils::formatThousands(-5); }, ""},
        {"thousands of 999", [] { return Utils::formatThousands(999); }, "999"},
        {"thousands of 1000", [] { return Utils::formatThousands(1000); }, "1 000"},
        {"thousands of a million", [] { return Utils::formatThousands(1000000); }, "1 000 000"},
        {"thousands of 12345678", [] { return Utils::formatThousands(12345678); }, "12 345 678"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's label
    // tells which one failed.
    for (const auto& c : cases) EXPECT_EQ(c.make(), c.expected) << c.what;
    EXPECT_EQ(Utils::secondsPartofHMS(3725), 5);
}

// A version becomes one number in which each part weighs a hundred times the next: 10^10, 10^8,
// 10^6 and so on. That makes 2.10 (21000000000) greater than 2.9 (20900000000), which a plain text
// comparison would get wrong.
TEST_F(Texts, VersionsCompareByTheirParts) {
    EXPECT_EQ(Utils::VersionStringToLong("1.2.3"), 10000000000LL + 200000000LL + 3000000LL);
    EXPECT_GT(Utils::VersionStringToLong("2.10"), Utils::VersionStringToLong("2.9"));
    // The 2 moves up into the second place once the gap is gone, so the result equals that of 1.2.
    EXPECT_EQ(Utils::VersionStringToLong("1..2"), 10000000000LL + 200000000LL) << "empty parts are dropped";
    // Unlike an empty part, the x still occupies its place and counts as zero, so the 3 stays at
    // 10^6.
    EXPECT_EQ(Utils::VersionStringToLong("1.x.3"), 10000000000LL + 3000000LL) << "a bad part keeps its weight";
    // Six parts use up the weights; a seventh is ignored instead of shifting the others.
    EXPECT_EQ(Utils::VersionStringToLong("1.2.3.4.5.6.7"), Utils::VersionStringToLong("1.2.3.4.5.6"));
    EXPECT_EQ(Utils::VersionStringToLong(""), 0);
}

TEST_F(Texts, AVersionTooLargeForSixtyFourBitsIsRefusedNotWrapped) {
    // 2147483647 times 10^10 is about 2.1 * 10^19, above the signed 64-bit limit of about 9.2 *
    // 10^18. The result is 0, the same value an empty string gives, so only the log tells the two
    // apart.
    EXPECT_EQ(Utils::VersionStringToLong("2147483647.1"), 0);
    EXPECT_TRUE(log->containsError("too large"));
}

TEST_F(Texts, SmallTextAndNumberHelpers) {
    // Entries are trimmed, and one that is not a number is skipped without leaving a zero in its
    // place.
    EXPECT_EQ(Utils::getArrayOfIntsFromString("1, 2,x,3"), (std::vector<int>{1, 2, 3}));
    // 99999999999 does not fit an int and is dropped like a bad entry, while an explicit plus sign
    // is accepted.
    EXPECT_EQ(Utils::getArrayOfIntsFromString(" -4 ,99999999999,+5"), (std::vector<int>{-4, 5}));
    // Only trailing line ends go, however many there are; the next case shows that an inner one
    // stays.
    EXPECT_EQ(Utils::PruneLineEnds("abc\r\n\n"), "abc");
    EXPECT_EQ(Utils::PruneLineEnds("a\nb"), "a\nb");
    EXPECT_EQ(Utils::ReplaceFirst("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(Utils::ReplaceFirst("abc", "x", "+"), "abc");
    // 1.2345 / 0.01 is 123.45, which rounds to 123 steps and so to 1.23.
    EXPECT_FLOAT_EQ(Utils::roundFloat(1.2345f, 0.01f), 1.23f);
    EXPECT_FLOAT_EQ(Utils::roundFloat(0.125f, 0.25f), 0.0f) << "halves go to the even neighbour";
    // 5 lies halfway through 0..10 and therefore lands halfway through 100..200. An input of 20 is
    // twice the source range, so it maps to 100 + 2 * 100 = 300.
    EXPECT_FLOAT_EQ(Utils::ScaleValue(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(Utils::ScaleValue(20, 0, 10, 100, 200), 300) << "not clamped";
    // A target range of zero width is valid and maps every input to its single value.
    EXPECT_FLOAT_EQ(Utils::ScaleValue(20, 0, 10, 7, 7), 7);
    EXPECT_FLOAT_EQ(Utils::ChangeAlpha(Color(1, 0.5f, 0.25f, 1), 0.3f).a, 0.3f);
    EXPECT_TRUE(Utils::isInArray(3, std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(Utils::isInArray(4, std::vector<int>{1, 2, 3}));
}

// Rounding to a step divides by that step, so a step of zero needs its own path: the input comes
// back unchanged and an error is logged.
TEST_F(Texts, RoundFloatWithAZeroPrecisionKeepsTheValueAndLogs) {
    EXPECT_FLOAT_EQ(Utils::roundFloat(1.2345f, 0.0f), 1.2345f);
    EXPECT_TRUE(log->containsError("precision"));
}

// 12 / 5 is 2.4 and goes down to two steps, 13 / 5 is 2.6 and goes up to three. Negative values
// mirror the positive ones, so -13 becomes -15 and not -10.
TEST_F(Texts, QuantizeRoundsToTheNearestStep) {
    EXPECT_EQ(Utils::Quantize(12, 5), 10);
    EXPECT_EQ(Utils::Quantize(13, 5), 15);
    EXPECT_EQ(Utils::Quantize(-13, 5), -15);
    // A step of zero returns the value as it was and logs, as roundFloat does.
    EXPECT_EQ(Utils::Quantize(7, 0), 7);
    EXPECT_TRUE(log->containsError("quantization of 0"));
}

// One instant is formatted under three cultures. The culture decides the order of day and month,
// the separator, zero padding and the 12 or 24 hour clock, so code that parses or compares these
// texts would depend on the player's setting.
TEST_F(Texts, DateTextFollowsTheCulture) {
    // 2024-03-07 14:05:09 UTC
    const std::int64_t t = 1709820309;
    // The culture is global application state, so it has to be set before each call that relies on
    // it.
    Application::setCultureName("en-US");
    EXPECT_EQ(Utils::dateTimeText(t), "3/7/2024 2:05:09 PM");
    Application::setCultureName("de-DE");
    EXPECT_EQ(Utils::dateTimeText(t), "07.03.2024 14:05:09");
    Application::setCultureName("fr-FR");
    EXPECT_EQ(Utils::dateTimeText(t), "07/03/2024 14:05:09");
}

// ---------------------------------------------------------------------------------------------
// The own generator and random picks

using Randoms = test::EngineFixture;

// Pins the exact sequence: the state becomes state * 1103515245 + 12345 and the low 31 bits are
// returned. From seed 1 the first value is 1103515245 + 12345 = 1103527590 and the second is
// 377401575. Any change to the constants, the mask or the number of draws per call breaks this.
TEST_F(Randoms, TheOwnGeneratorIsTheDocumentedLcg) {
    Utils::setRandomSeed(1);
    EXPECT_EQ(Utils::random(0), 1103527590) << "a range of 0 gives the raw 31-bit value";
    // No reseeding happens in between, so this is the second draw, reduced by modulo to 575.
    EXPECT_EQ(Utils::random(1000), 377401575 % 1000);
    EXPECT_EQ(Utils::random(1), 0);
    Utils::setRandomSeed(1);
    // The float form divides the 31-bit value by 2^31, giving about 0.5139 here and so about 5.139
    // for a range of 10.
    EXPECT_FLOAT_EQ(Utils::random(10.0f), static_cast<float>(1103527590.0 / 2147483648.0 * 10.0));
    Utils::setRandomSeed(1);
    const float between = Utils::random(5.0f, 7.0f);
    // The same fraction over the width 7 - 5 gives about 1.028, which is then shifted up by the
    // lower bound.
    EXPECT_FLOAT_EQ(between, static_cast<float>(1103527590.0 / 2147483648.0 * 2.0) + 5.0f);
    // The divisor is one more than the largest 31-bit value, so the fraction stays below 1 and the
    // upper bound is meant to be exclusive.
    for (int i = 0; i < 1000; ++i) {
        const float f = Utils::random(3.0f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 3.0f);
    }
}

// A seed of 0 means unseeded, so the next draw derives a seed from the game time. At a time of
// 1.3, for example, the seed would be floor(1.3 * 12345) = 16048.
TEST_F(Randoms, AnUnseededGeneratorSeedsItselfFromTheGameTime) {
    // Moves the clock off zero first, since a time of zero would yield a derived seed of zero as
    // well.
    stepSeconds(1.3f);
    Utils::setRandomSeed(0);
    const auto seed = static_cast<std::uint32_t>(std::floor(Time::timeAsDouble() * 12345.0));
    // Unsigned 32-bit arithmetic wraps by definition, which the generator relies on; the same
    // product in a signed int would be undefined behaviour.
    const std::uint32_t state = seed * 1103515245u + 12345u;
    EXPECT_EQ(Utils::random(0), static_cast<int>(state & 0x7FFFFFFFu));
}

// Each index owns an interval as wide as its weight, so 3 out of a total of 4 should take about 75
// percent of the picks. Entries of weight zero have an empty interval and must not come up at all.
TEST_F(Randoms, WeightedPicksLandInTheirIntervals) {
    // The fixed engine seed makes the counts repeatable, so the tolerance below cannot fail by
    // chance from run to run.
    Random::initState(7);
    std::map<int, int> counts;
    const std::vector<int> weights{0, 3, 0, 1};
    for (int i = 0; i < 4000; ++i) ++counts[Utils::WeightedRandom(weights)];
    // Uses count() because reading through [] would insert the missing key.
    EXPECT_EQ(counts.count(0), 0u);
    EXPECT_EQ(counts.count(2), 0u);
    EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.03);
    // With no weight to share out the answer is index 0, even for an empty vector, so callers must
    // check for emptiness before they index with it.
    EXPECT_EQ(Utils::WeightedRandom(std::vector<int>{0, 0, 0}), 0);
    EXPECT_EQ(Utils::WeightedRandom(std::vector<int>{}), 0);
}

TEST_F(Randoms, PickRandomIndexNeverPicksANonPositiveEntryExceptAsFallback) {
    Random::initState(3);
    const std::vector<float> frequencies{-1.0f, 0.0f, 2.0f, 0.0f, 1.0f};
    for (int i = 0; i < 2000; ++i) {
        const int index = Utils::PickRandomIndex(frequencies);
        // Index 0 is tolerated although its frequency is negative, because it doubles as the
        // fallback result. Indices 1 and 3 must never appear.
        EXPECT_TRUE(index == 2 || index == 4 || index == 0) << index;
    }
    EXPECT_EQ(Utils::PickRandomIndex({0.0f, 0.0f}), 0);
}

// The deviation is a fraction of the base value. Clamped to 1 it allows 10 plus or minus 10, hence
// the band 0 to 20, and the band must hold for every smoothing count tried, zero included.
TEST_F(Randoms, SmoothedDeviationStaysInItsBand) {
    Random::initState(11);
    for (int smoothing : {0, 1, 5}) {
        for (int i = 0; i < 200; ++i) {
            const float v = Utils::SmoothedRandomDeviation(10, 2.0f, smoothing);  // deviation clamped to 1
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 20.0f);
        }
    }
}

TEST_F(Randoms, ShuffleIsAPermutationAndPicksComeFromTheList) {
    Random::initState(5);
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    Utils::Shuffle(list);
    // Sorting a copy shows that no element was lost or doubled while the shuffled order stays
    // available for the checks below.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(Utils::isInArray(Utils::RandomEntry(list), list));
    const std::vector<int> before = list;
    Utils::Swap(list, 0, 5);
    EXPECT_EQ(list[0], before[5]);
    EXPECT_EQ(list[5], before[0]);
}

// Covers the inputs for which there is nothing to pick. The result is a value-initialised element,
// 0 or an empty text, which can look like a real entry; the log is what marks the failure.
TEST_F(Randoms, EmptyListsGiveADefaultAndLogInsteadOfThrowing) {
    EXPECT_EQ(Utils::RandomEntry(std::vector<int>{}), 0);
    EXPECT_EQ(Utils::randomFromArray(std::vector<std::string>{}), "");
    EXPECT_TRUE(log->containsError("RandomEntry"));
    EXPECT_TRUE(log->containsError("randomFromArray"));
    std::vector<int> one{1};
    // Index 3 lies outside a list of one, so the swap is refused and the list is left as it was.
    Utils::Swap(one, 0, 3);
    EXPECT_EQ(one, std::vector<int>{1});
    EXPECT_TRUE(log->containsError("Utils.Swap"));
}

TEST_F(Randoms, RandomPicksDrawOnceFromTheEngineGenerator) {
    Random::initState(42);
    const std::vector<int> list{10, 20, 30, 40};
    const int picked = Utils::RandomEntry(list);
    // Restoring the seed replays the engine's sequence. The pick must match its first draw, so an
    // extra draw made before the pick would be noticed. The upper bound of the range is exclusive,
    // which is why it is the list size.
    Random::initState(42);
    EXPECT_EQ(picked, list[static_cast<std::size_t>(Random::range(0, 4))]);
}

// ---------------------------------------------------------------------------------------------
// NumberToStringPool

using NumberTexts = test::EngineFixture;

// The pool is a process-wide singleton that other tests may already have grown, so sizes are
// checked as lower bounds. Numbers 0 to 500 are ready from the start, and a larger one extends the
// cache up to itself.
TEST_F(NumberTexts, PreparedTextsAndGrowthOnFirstUse) {
    NumberToStringPool& pool = NumberToStringPool::Get();
    EXPECT_GE(pool.size(), 501u);
    EXPECT_EQ(pool[0], "0");
    EXPECT_EQ(pool[500], "500");
    const std::string* before = &pool[7];
    // Equal data pointers show that the same buffer is handed back and not a new string with the
    // same content. Both reads come before the growth that index 600 may cause.
    EXPECT_EQ(pool[7].data(), before->data()) << "a cached text is the same text every time";
    EXPECT_EQ(pool[600], "600");
    EXPECT_GE(pool.size(), 601u);
    // 550 was passed over on the way to 600, and its slot must hold its own text too.
    EXPECT_EQ(pool[550], "550");
}

// Three kinds of index are handled apart: negatives give the text of 0 and log, numbers under the
// limit are cached, and larger ones are converted without being stored.
TEST_F(NumberTexts, NegativeAndHugeIndicesAreSafe) {
    NumberToStringPool& pool = NumberToStringPool::Get();
    EXPECT_EQ(pool[-5], "0");
    EXPECT_TRUE(log->containsError("negative number -5"));
    EXPECT_EQ(pool[NumberToStringPool::kMaxCachedCount - 1], std::to_string(NumberToStringPool::kMaxCachedCount - 1));
    // Read after the last cacheable number has been requested, so the final comparison reveals any
    // entry stored beyond the limit.
    const std::size_t size = pool.size();
    EXPECT_LE(size, static_cast<std::size_t>(NumberToStringPool::kMaxCachedCount));
    // A purse counting up past the cache (a long-played profile's coins) and the largest number.
    for (int coins = 16032; coins < 16032 + 3000; coins += 7) ASSERT_EQ(pool[coins], std::to_string(coins));
    EXPECT_EQ(pool[std::numeric_limits<int>::max()], "2147483647");
    EXPECT_EQ(pool.size(), size) << "numbers beyond the cache limit are not kept";
}

// ---------------------------------------------------------------------------------------------
// Geometry and object trees

using Trees = test::EngineFixture;

// Four segments give five points, because the first is repeated at the end to close the loop. With
// centre (1, 2, 3) and radius 2 the walk starts at z = 3 + 2 = 5 and then turns 90 degrees towards
// +x, to x = 1 + 2 = 3. The height y stays that of the centre.
TEST_F(Trees, CirclePointsTurnClockwiseFromAheadAndCloseTheLoop) {
    const auto points = Utils::getCirclePoints(Vector3(1, 2, 3), 2.0f, 4);
    // ASSERT, because the loop below indexes five points and must not run on a shorter list.
    ASSERT_EQ(points.size(), 5u);
    const Vector3 expected[] = {{1, 2, 5}, {3, 2, 3}, {1, 2, 1}, {-1, 2, 3}, {1, 2, 5}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(points[i].x, expected[i].x, 1e-5) << i;
        EXPECT_NEAR(points[i].y, expected[i].y, 1e-5) << i;
        EXPECT_NEAR(points[i].z, expected[i].z, 1e-5) << i;
    }
    // Zero segments would mean dividing the circle by zero, so the result is empty and an error is
    // logged.
    EXPECT_TRUE(Utils::getCirclePoints(Vector3(), 1, 0).empty());
    EXPECT_TRUE(log->containsError("make no circle"));
}

TEST_F(Trees, RectanglesIntersectOnlyWithPositiveArea) {
    const Rect a(0, 0, 10, 10);
    EXPECT_TRUE(Utils::Intersect(a, Rect(5, 5, 10, 10)));
    EXPECT_FALSE(Utils::Intersect(a, Rect(10, 0, 5, 5))) << "touching edges do not count";
    EXPECT_FALSE(Utils::Intersect(a, Rect(0, 10, 5, 5)));
    EXPECT_FALSE(Utils::Intersect(a, Rect(20, 20, 5, 5)));
    // The 2D y becomes the 3D z, with height 0. The way back discards the height, so a round trip
    // from 3D does not restore it.
    EXPECT_EQ(Utils::v2To3(Vector2(1, 2)), Vector3(1, 0, 2));
    EXPECT_EQ(Utils::v3To2(Vector3(1, 2, 3)), Vector2(1, 3));
}

// Two objects are named "target": one lies deeper, under the first child, the other is a direct
// child of the root. A breadth-first search would return the direct child, so the expected result
// settles the order.
TEST_F(Trees, SearchesAreDepthFirstAndExcludeTheParent) {
    GameObject* root = GameObject::create("root");
    GameObject* a = GameObject::create("a", root->transform());
    GameObject* target1 = GameObject::create("target", a->transform());
    GameObject* b = GameObject::create("target", root->transform());
    b->setTag("Enemy");
    target1->setTag("Enemy");
    EXPECT_EQ(Utils::findGameObjectRecursively(root, "target"), target1) << "a child's subtree before the next child";
    EXPECT_EQ(Utils::findGameObjectRecursively(root, "root"), nullptr);
    EXPECT_EQ(Utils::findGameObjectRecursively(nullptr, "a"), nullptr);
    EXPECT_EQ(Utils::findGameObjectWithTagRecursively(root, "Enemy"), target1);

    // Tags are rewritten only after the searches above, which rely on "Enemy". The change reaches
    // grandchildren, as does the layer change.
    Utils::setTag(root, "Player");
    EXPECT_EQ(target1->tag(), "Player");
    EXPECT_EQ(b->tag(), "Player");
    Utils::SetLayer(root, 5);
    EXPECT_EQ(target1->layer(), 5);

    // Deactivated first, so that a lookup limited to active objects would miss the component.
    b->setActive(false);
    b->addComponent<Text>();
    EXPECT_EQ(Utils::getComponentInInactiveChildren<Text>(root), b->getComponent<Text>());
}

// A match is switched off and the walk stops there, while an object that does not match is left on
// and searched further.
TEST_F(Trees, HideChildrenByNameHidesMatchesWithoutSearchingInsideThem) {
    GameObject* root = GameObject::create("root");
    GameObject* hit = GameObject::create("fx", root->transform());
    GameObject* inside = GameObject::create("fx", hit->transform());
    GameObject* other = GameObject::create("branch", root->transform());
    GameObject* deep = GameObject::create("fx", other->transform());
    Utils::HideChildrenByName(root, "fx");
    EXPECT_FALSE(hit->activeSelf());
    // activeSelf is the object's own flag. The inner object is hidden through its parent, yet
    // keeps this flag and would show again along with it.
    EXPECT_TRUE(inside->activeSelf());
    EXPECT_FALSE(deep->activeSelf());
    EXPECT_TRUE(other->activeSelf());
}

TEST_F(Trees, ParentCanvasNeverCountsTheRoot) {
    GameObject* root = GameObject::create("screen");
    root->addComponent<Canvas>();
    GameObject* panel = GameObject::create("panel", root->transform());
    GameObject* label = GameObject::create("label", panel->transform());
    // The topmost object does have a Canvas, but the upward walk does not consider an object
    // without a parent.
    EXPECT_EQ(Utils::findParentCanvas(label), nullptr);
    panel->addComponent<Canvas>();
    EXPECT_EQ(Utils::findParentCanvas(label), panel->getComponent<Canvas>());
    EXPECT_EQ(Utils::findParentCanvas(root), nullptr);
}

struct CountingInit : Behaviour, IInitializable {
    HM_COMPONENT(CountingInit)
public:
    // Shows whether Init ran and also whether it ran more than once.
    int calls = 0;
    void Init() override { ++calls; }
};

// The reach of Initialize is uneven: on the object itself every initializable component is called,
// on a direct child only the first one, and grandchildren are not visited. Components that depend
// on Init must be placed accordingly.
TEST_F(Trees, InitializeCallsTheObjectAndTheFirstOfEachChild) {
    GameObject* root = GameObject::create("root");
    auto* own1 = root->addComponent<CountingInit>();
    auto* own2 = root->addComponent<CountingInit>();
    GameObject* child = GameObject::create("child", root->transform());
    auto* first = child->addComponent<CountingInit>();
    auto* second = child->addComponent<CountingInit>();
    GameObject* grandchild = GameObject::create("grandchild", child->transform());
    auto* deep = grandchild->addComponent<CountingInit>();
    Utils::Initialize(root);
    EXPECT_EQ(own1->calls, 1);
    EXPECT_EQ(own2->calls, 1);
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 0);
    EXPECT_EQ(deep->calls, 0);
}

// The same two objects are measured from both sides: from x = 0 the distances are 1 and 9, from x
// = 10 they are 9 and 1. So the answer follows distance and not creation order.
TEST_F(Trees, ClosestObjectWithTagAndClosestComponent) {
    GameObject* near = GameObject::create("near");
    near->setTag("Respawn");
    near->transform()->setPosition(Vector3(1, 0, 0));
    GameObject* far = GameObject::create("far");
    far->setTag("Respawn");
    far->transform()->setPosition(Vector3(9, 0, 0));
    EXPECT_EQ(Utils::FindClosestObjectWithTag(Vector3(0, 0, 0), "Respawn"), near);
    EXPECT_EQ(Utils::FindClosestObjectWithTag(Vector3(10, 0, 0), "Respawn"), far);
    EXPECT_EQ(Utils::FindClosestObjectWithTag(Vector3(), "Finish"), nullptr);

    // The null entry comes first on purpose: it must be skipped and must not serve as the starting
    // candidate.
    std::vector<Transform*> transforms{nullptr, far->transform(), near->transform()};
    EXPECT_EQ(Utils::getClosestFromArray(transforms, Vector3(2, 0, 0)), near->transform());
}

TEST_F(Trees, RemoveChildrenDestroysThemAtTheEndOfTheFrame) {
    GameObject* root = GameObject::create("root");
    GameObject::create("a", root->transform());
    GameObject::create("b", root->transform());
    Utils::RemoveChildren(root);
    // Destruction is deferred, so the child list is checked only after a frame has completed.
    stepFrames(1);
    EXPECT_TRUE(root->children().empty());
}

TEST_F(Trees, SetActiveAfterDelayWaitsScaledTime) {
    GameObject* host = GameObject::create("host");
    // Serves here only as a component that can run the coroutine.
    auto* behaviour = host->addComponent<CountingInit>();
    GameObject* target = GameObject::create("target");
    behaviour->startCoroutine(Utils::SetActiveAfterDelay(Ref<GameObject>(target), 0.5f, false));
    // 0.4 s is short of the 0.5 s delay and the next 0.2 s passes it, which leaves a margin of 0.1
    // s on either side for the length of a frame.
    stepSeconds(0.4f);
    EXPECT_TRUE(target->activeSelf());
    stepSeconds(0.2f);
    EXPECT_FALSE(target->activeSelf());
}

// The source is created without a clip and with looping requested. Play-on-awake must be off,
// since otherwise adding the component could start playback by itself.
TEST_F(Trees, TwoDimensionalSourceIsSilentUntilPlayed) {
    GameObject* host = GameObject::create("host");
    auto mixer = AudioMixer::createDefault();
    AudioMixerGroup* sfx = mixer->findMatchingGroups("SFX").front();
    AudioSource* source = Utils::add2DAudioSource(host, sfx, nullptr, true);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup(), sfx);
    EXPECT_FLOAT_EQ(source->spatialBlend(), 0.0f);
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_TRUE(source->loop);
    EXPECT_FALSE(source->isPlaying());
}

// The threshold is five pixels per inch of screen. At 4000 dpi the width is only 0.48 inches,
// which would give about 2 pixels, but the result does not drop below 5.
TEST_F(Trees, DragThresholdFollowsTheScreenSizeInInches) {
    GameObject* go = GameObject::create("EventSystem");
    auto* events = go->addComponent<EventSystem>();
    Screen::setSize(1920, 1080);
    Screen::setDpi(96);
    Utils::FixTapSwipeProblem();
    EXPECT_EQ(events->pixelDragThreshold, 100);  // 20 inches x 5
    Screen::setDpi(4000);
    Utils::FixTapSwipeProblem();
    EXPECT_EQ(events->pixelDragThreshold, 5);
}

// ---------------------------------------------------------------------------------------------
// Native dialog

class NativePopup : public test::EngineFixture {
protected:
    // The dialog layer keeps static state, so it is reset before recorded mode is chosen; the
    // reverse order could undo the mode.
    void SetUp() override {
        EngineFixture::SetUp();
        platform::NativeDialog::resetForTests();
        platform::NativeDialog::setMode(platform::NativeDialog::Mode::Recorded);
    }
    // Resets the dialogs while the engine still exists, so that no callback holding references to
    // a finished test's locals stays behind.
    void TearDown() override {
        platform::NativeDialog::resetForTests();
        EngineFixture::TearDown();
    }
};

// Buttons are numbered in the order their labels were passed, so press(1) is "No". Exactly one of
// the three callbacks may run, and closing the dialog must not also count as dismissing it.
TEST_F(NativePopup, AButtonPressRunsItsActionOnceAndClosesTheDialog) {
    int first = 0, second = 0, dismissed = 0;
    Utils::showNativePopup("Title", "Message", "Yes", "No", [&] { ++first; }, [&] { ++second; }, [&] { ++dismissed; });
    EXPECT_TRUE(Utils::isNativePopupShowing());
    ASSERT_EQ(platform::NativeDialog::shownDialogs().size(), 1u);
    EXPECT_EQ(platform::NativeDialog::shownDialogs()[0].buttons, (std::vector<std::string>{"Yes", "No"}));

    EXPECT_TRUE(platform::NativeDialog::press(1));
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first + dismissed, 0);
    EXPECT_FALSE(Utils::isNativePopupShowing());
    EXPECT_FALSE(platform::NativeDialog::dismiss()) << "nothing is open any more";
    EXPECT_EQ(dismissed, 0);
}

// There is no queue: the later popup is discarded together with its action, which never runs. Code
// that must show a message has to ask isNativePopupShowing first.
TEST_F(NativePopup, ASecondPopupWhileOneIsShowingIsDropped) {
    int firstAction = 0, secondAction = 0;
    Utils::showNativePopup("One", "m", "OK", [&] { ++firstAction; }, nullptr);
    Utils::showNativePopup("Two", "m", "OK", [&] { ++secondAction; }, nullptr);
    EXPECT_EQ(platform::NativeDialog::shownDialogs().size(), 1u);
    platform::NativeDialog::press(0);
    EXPECT_EQ(firstAction, 1);
    EXPECT_EQ(secondAction, 0);
}

TEST_F(NativePopup, RecordedAnswersAreGivenAsTheDialogShows) {
    int retried = 0, dismissed = 0;
    // An answer recorded in advance is consumed while the popup is being shown, so the callback
    // has already run when showNativePopup returns.
    platform::NativeDialog::recordAnswer(platform::NativeDialog::kDismissed);
    Utils::showNativePopup("No connection", "m", "Retry", [&] { ++retried; }, [&] { ++dismissed; });
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(retried, 0);
    EXPECT_FALSE(Utils::isNativePopupShowing());
    EXPECT_TRUE(log->contains("Native popup dismissed", LogType::Log));

    // Index 0 is the first button; the popup can only open because the dismissal above released
    // the showing state.
    platform::NativeDialog::recordAnswer(0);
    Utils::showNativePopup("No connection", "m", "Retry", [&] { ++retried; }, [&] { ++dismissed; });
    EXPECT_EQ(retried, 1);
    EXPECT_TRUE(log->contains("Native popup Retry clicked", LogType::Log));
}

// The showing state must be released before the button's action is called. If it were released
// afterwards, the popup opened from inside the action would be dropped as a second one.
TEST_F(NativePopup, AnActionMayOpenTheNextPopup) {
    int second = 0;
    Utils::showNativePopup("One", "m", "Next",
                           [&] { Utils::showNativePopup("Two", "m", "OK", [&] { ++second; }, nullptr); }, nullptr);
    platform::NativeDialog::press(0);
    EXPECT_TRUE(Utils::isNativePopupShowing());
    platform::NativeDialog::press(0);
    EXPECT_EQ(second, 1);
}

// ---------------------------------------------------------------------------------------------
// Platform and store

using Platform = test::EngineFixture;

TEST_F(Platform, StoreAndSdkLevel) {
    EXPECT_EQ(Utils::GetCurrentAppStore(), Utils::AppStore::GooglePlay);
    // Pins the numeric value as well, so reordering the enum is noticed.
    EXPECT_EQ(static_cast<int>(Utils::GetCurrentAppStore()), 1);
    EXPECT_EQ(Utils::GetCurrentStoreName(), "google");
    EXPECT_EQ(Utils::GetSDKLevel(), 0) << "no Android here";
    Utils::SetSDKLevelOverride(22);
    EXPECT_EQ(Utils::GetSDKLevel(), 22);
    // A negative level removes the override. It also keeps the value from leaking into later
    // tests.
    Utils::SetSDKLevelOverride(-1);
    EXPECT_EQ(Utils::GetSDKLevel(), 0);
}

TEST_F(Platform, RepeatAutoRestoreDropsThePurchaseCacheWithItsFiles) {
    namespace fs = std::filesystem;
    // The folder is joined as text before the path is made, since the path operator / would
    // discard the base if the folder began with a slash.
    const fs::path cache = fs::path(Application::persistentDataPath() + Utils::kPurchaseCacheFolder);
    fs::create_directories(cache / "receipts" / "old");
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before the folder is removed.
    std::ofstream(cache / "receipts" / "r1.json") << "{}";
    // The folder holds a file and an empty subfolder, so the removal has to be recursive.
    Utils::repeatAutoRestore();
    EXPECT_FALSE(fs::exists(cache));
    EXPECT_FALSE(log->containsError("purchase cache"));
    Utils::repeatAutoRestore();  // nothing to drop
    EXPECT_FALSE(log->containsError("purchase cache"));
}

TEST_F(Platform, ForceQuitAsksTheApplicationToQuit) {
    // The request is a flag kept by the application: cleared first so that the check proves this
    // call set it, and cleared afterwards so that it does not outlive the test.
    Application::clearQuitRequest();
    Utils::ForceQuit();
    EXPECT_TRUE(Application::isQuitRequested());
    Application::clearQuitRequest();
}

// The first trial adds 1 and throws, the second adds 10 and succeeds, the third would add 100. The
// total of 11 shows that an exception counts as a failed trial, that changes made before the throw
// are kept, and that nothing runs after a success.
TEST_F(Platform, SequencedTrialsStopAtTheFirstSuccessAndSurviveThrows) {
    int state = 0;
    std::vector<std::function<bool(int&)>> trials{
        [](int& s) -> bool {
            // With no return statement the lambda would deduce void, so its bool result type is
            // spelled out to fit the list.
            ++s;
            throw std::runtime_error("boom");
        },
        [](int& s) {
            s += 10;
            return true;
        },
        [](int& s) {
            s += 100;
            return true;
        },
    };
    Utils::SequencedTrials(state, trials);
    EXPECT_EQ(state, 11);
    EXPECT_TRUE(log->contains("SequencedTrials EXC (don't worry): boom", LogType::Log));
}

} // namespace
} // namespace hm::game

namespace hm::game {
namespace {

using GameLog = test::EngineFixture;

TEST_F(GameLog, TheGameFacadeWritesTheEngineLog) {
    Debug::LogError("broken", nullptr);
    Debug::LogWarning("careful");
    // Placeholders are numbered from zero, and the 00 format pads 7 to 07.
    Debug::LogErrorFormat("{0} of {1:00}", "page", 7);
    Debug::LogException(std::runtime_error("only the message"));
    EXPECT_TRUE(log->containsError("broken"));
    EXPECT_TRUE(log->contains("careful", LogType::Warning));
    EXPECT_TRUE(log->containsError("page of 07"));
    EXPECT_TRUE(log->containsError("only the message"));
    // A failed assertion must return to the caller; if it ended the process, the test could not
    // finish.
    Debug::Assert(false, "not checked");
}

} // namespace
} // namespace hm::game
