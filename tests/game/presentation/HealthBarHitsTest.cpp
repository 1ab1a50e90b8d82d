// A health bar hit at awkward moments (while its trail waits, mid-trail, twice in one frame, after
// everything ended, every frame) shows exactly these values frame by frame: the fill, the trail
// and the number of a bar of 10 drawn by 100 wide images, hit from an actor's update as in a
// mission.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/HealthBar.h"
#include "tests/game/presentation/TestHealthBar.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Plays scripted hits on a health bar and compares what it shows on chosen frames with a table.
// Hitter sits on the bar's own object and applies the entries due in each update, while the test
// steps one frame at a time and checks the next row when its frame comes up. Both count frames
// from 1, and a hit made in one frame first shows in the next. In a list of hits a positive delta
// takes health away and a negative one heals; in a list of resets the same field holds the new
// health itself.
struct Hit {
    int frame;
    float delta;
};

// Hits its bar from update(), so the bar's animations are made inside a frame as the combat
// code makes them.
class Hitter : public Behaviour {
    HM_COMPONENT(Hitter)

public:
    // Not owned, and used without a check, so it must be set before the first frame that has an
    // entry.
    HealthBar* bar = nullptr;
    std::vector<Hit> hits;
    // Frame numbers at which the bar jumps to a value instead (SetActualHealth), with the value.
    std::vector<Hit> resets;
    // Counts this component's own updates. The first stepped frame is 1, which keeps it level with
    // the test's loop.
    int frame = 0;

protected:
    void update() override {
        ++frame;
        // Jumps come before hits, so a hit in the same frame would be taken from the new value.
        for (const Hit& r : resets)
            if (r.frame == frame) bar->SetActualHealth(r.delta);
        // All entries of a frame are applied, in list order. Three entries for frame 1 of 2, 3 and
        // -1 take a bar of 10 to 6.
        for (const Hit& h : hits)
            if (h.frame == frame) bar->ChangeHealth(h.delta);
    }
};

// Fill and trail are fractions of the full bar, and the number is ten times the health, rounded
// up: a fill of 0.8125 goes with 82. While several animations overlap they can disagree, as with
// 0.65 and 80 in the case of two hits and a heal.
struct Shown {
    int frame;
    float fill;
    float trail;
    int number;
};

// The name labels failures and also picks out the case whose hits are generated. The expected rows
// must be in rising order of frame.
struct Case {
    const char* name;
    std::vector<Hit> hits;
    std::vector<Hit> resets;
    std::vector<Shown> expected;
};

class HealthBarHits : public test::EngineFixture {
protected:
    static HealthBar* makeBar() { return test::makeTestHealthBar(10); }
    static float width(const Image* image) { return test::barWidth(image); }
};

TEST_F(HealthBarHits, ShowExactlyTheseValuesFrameByFrame) {
    // A frame lasts 0.02 s, and the distance left halves with each one. A hit of 2 in frame 1 aims
    // at 0.8: the fill shows 0.9 in frame 2, 0.825 in frame 4, 0.8125 in frame 5, and lands by
    // frame 11. The trail makes the same moves 25 frames later, after its half second of waiting,
    // so it shows 0.9 in frame 27. Nine significant digits are enough to give back the exact
    // float.
    const std::vector<Case> cases = {
        {"a second hit while the first trail waits", {{1, 2}, {11, 3}}, {}, {
             {2, 0.899999976f, 1.0f, 90}, {4, 0.825000048f, 1.0f, 83}, {5, 0.8125f, 1.0f, 82},
              {11, 0.800000012f, 1.0f, 80}, {12, 0.649999976f, 1.0f, 66}, {20, 0.500585914f, 1.0f, 51},
              {27, 0.5f, 0.900000036f, 50}, {29, 0.5f, 0.825000048f, 50}, {30, 0.5f, 0.8125f, 50},
              {31, 0.5f, 0.806249976f, 50}, {35, 0.5f, 0.800390601f, 50}, {40, 0.5f, 0.518750012f, 50},
              {51, 0.5f, 0.5f, 50}, {56, 0.5f, 0.5f, 50}, {80, 0.5f, 0.5f, 50}}},
        {"a second hit while the fill still runs", {{1, 2}, {4, 1}}, {}, {
             {2, 0.899999976f, 1.0f, 90}, {4, 0.825000048f, 1.0f, 83}, {5, 0.756250024f, 1.0f, 78},
              {11, 0.700878918f, 1.0f, 71}, {12, 0.700439453f, 1.0f, 71}, {20, 0.699999988f, 1.0f, 70},
              {27, 0.699999988f, 0.900000036f, 70}, {29, 0.699999988f, 0.825000048f, 70}, {30, 0.699999988f, 0.756250024f, 70},
              {31, 0.699999988f, 0.728124976f, 70}, {35, 0.699999988f, 0.701757789f, 70}, {40, 0.699999988f, 0.699999988f, 70},
              {51, 0.699999988f, 0.699999988f, 70}, {56, 0.699999988f, 0.699999988f, 70}, {80, 0.699999988f, 0.699999988f, 70}}},
        {"a second hit mid-trail", {{1, 2}, {29, 2}}, {}, {
             {2, 0.899999976f, 1.0f, 90}, {4, 0.825000048f, 1.0f, 83}, {5, 0.8125f, 1.0f, 82},
              {11, 0.800000012f, 1.0f, 80}, {12, 0.800000012f, 1.0f, 80}, {20, 0.800000012f, 1.0f, 80},
              {27, 0.800000012f, 0.900000036f, 80}, {29, 0.800000012f, 0.825000048f, 80}, {30, 0.700000048f, 0.8125f, 70},
              {31, 0.650000036f, 0.806249976f, 65}, {35, 0.603125036f, 0.800390601f, 61}, {40, 0.600000024f, 0.800000012f, 60},
              {51, 0.600000024f, 0.800000012f, 60}, {56, 0.600000024f, 0.650000036f, 60}, {80, 0.600000024f, 0.600000024f, 60}}},
        {"a hit after everything ended", {{1, 2}, {50, 3}}, {}, {
             {2, 0.899999976f, 1.0f, 90}, {4, 0.825000048f, 1.0f, 83}, {5, 0.8125f, 1.0f, 82},
              {11, 0.800000012f, 1.0f, 80}, {12, 0.800000012f, 1.0f, 80}, {20, 0.800000012f, 1.0f, 80},
              {27, 0.800000012f, 0.900000036f, 80}, {29, 0.800000012f, 0.825000048f, 80}, {30, 0.800000012f, 0.8125f, 80},
              {31, 0.800000012f, 0.806249976f, 80}, {35, 0.800000012f, 0.800390601f, 80}, {40, 0.800000012f, 0.800000012f, 80},
              {51, 0.649999976f, 0.800000012f, 65}, {56, 0.504687488f, 0.800000012f, 51}, {80, 0.5f, 0.509374976f, 50}}},
        {"two hits and a heal in one frame", {{1, 2}, {1, 3}, {1, -1}, {3, 1}}, {}, {
             {2, 0.649999976f, 1.0f, 80}, {4, 0.556249976f, 1.0f, 65}, {5, 0.528124988f, 1.0f, 58},
              {11, 0.500439465f, 1.0f, 51}, {12, 0.500219703f, 1.0f, 51}, {20, 0.5f, 1.0f, 50},
              {27, 0.5f, 0.650000095f, 50}, {29, 0.5f, 0.556250036f, 50}, {30, 0.5f, 0.528125048f, 50},
              {31, 0.5f, 0.514062524f, 50}, {35, 0.5f, 0.50087893f, 50}, {40, 0.5f, 0.5f, 50},
              {51, 0.5f, 0.5f, 50}, {56, 0.5f, 0.5f, 50}, {80, 0.5f, 0.5f, 50}}},
        {"a hit every frame for half a second", {}, {}, {
             {2, 0.993749976f, 1.0f, 100}, {4, 0.970703125f, 1.0f, 99}, {5, 0.958300769f, 1.0f, 97},
              {11, 0.883333325f, 1.0f, 91}, {12, 0.870833337f, 1.0f, 90}, {20, 0.770833313f, 1.0f, 80},
              {27, 0.691666663f, 0.993750036f, 71}, {29, 0.688541651f, 0.970703125f, 70}, {30, 0.688020825f, 0.958300769f, 69},
              {31, 0.687760413f, 0.945825219f, 69}, {35, 0.6875f, 0.895833313f, 69}, {40, 0.6875f, 0.833333313f, 69},
              {51, 0.6875f, 0.695833325f, 69}, {56, 0.6875f, 0.687760413f, 69}, {80, 0.6875f, 0.6875f, 69}}},
        {"a jump while the trail waits, then a hit", {{1, 4}, {20, 1}}, {{10, 8}}, {
             {2, 0.800000012f, 1.0f, 80}, {4, 0.650000036f, 1.0f, 65}, {5, 0.625f, 1.0f, 63},
              {11, 0.800000012f, 0.800000012f, 80}, {12, 0.800000012f, 0.800000012f, 80}, {20, 0.800000012f, 0.800000012f, 80},
              {27, 0.700781226f, 0.800000012f, 71}, {29, 0.700195312f, 0.800000012f, 71}, {30, 0.699999988f, 0.800000012f, 70},
              {31, 0.699999988f, 0.800000012f, 70}, {35, 0.699999988f, 0.800000012f, 70}, {40, 0.699999988f, 0.800000012f, 70},
              {51, 0.699999988f, 0.701562464f, 70}, {56, 0.699999988f, 0.699999988f, 70}, {80, 0.699999988f, 0.699999988f, 70}}},
        {"hits down to nothing and past it", {{1, 6}, {5, 6}, {30, 1}}, {}, {
             {2, 0.699999988f, 1.0f, 70}, {4, 0.474999964f, 1.0f, 48}, {5, 0.4375f, 1.0f, 44},
              {11, 0.00654298067f, 1.0f, 1}, {12, 0.00327149034f, 1.0f, 1}, {20, 0.0f, 1.0f, 0},
              {27, 0.0f, 0.700000107f, 0}, {29, 0.0f, 0.475000024f, 0}, {30, 0.0f, 0.4375f, 0},
              {31, 0.0f, 0.209375069f, 0}, {35, 0.0f, 0.0130859315f, 0}, {40, 0.0f, 0.0f, 0},
              {51, 0.0f, 0.0f, 0}, {56, 0.0f, 0.0f, 0}, {80, 0.0f, 0.0f, 0}}},
    };
    // Taken by value because the table is const and one case gets its hits added below.
    for (Case c : cases) {
        // 25 hits of 0.125 take 3.125 from 10 and leave 6.875, hence the final 0.6875 and 69. The
        // match is by name, so renaming the case in the table alone would leave it without hits.
        if (std::string(c.name) == "a hit every frame for half a second")
            for (int f = 1; f <= 25; ++f) c.hits.push_back({f, 0.125f});
        HealthBar* bar = makeBar();
        auto* hitter = bar->gameObject()->addComponent<Hitter>();
        hitter->bar = bar;
        hitter->hits = c.hits;
        // A jump also ends a waiting trail. In the jump case the first hit's trail would start to
        // move in frame 27, but after the jump in frame 10 it stays at 0.8 until the hit of frame
        // 20 moves it.
        hitter->resets = c.resets;
        size_t next = 0;
        for (int f = 1; f <= 80 && next < c.expected.size(); ++f) {
            stepFrames(1);
            // Only the next row is looked at, so a row out of order would hold up all the rows
            // after it.
            if (c.expected[next].frame != f) continue;
            const Shown& e = c.expected[next++];
            // Compared exactly, with no tolerance, so even a small change in the easing or in the
            // order of the arithmetic shows up.
            EXPECT_EQ(bar->fillAmount(), e.fill) << c.name << ", frame " << f;
            EXPECT_EQ(bar->decreasedAmount(), e.trail) << c.name << ", frame " << f;
            EXPECT_EQ(bar->shownNumber(), e.number) << c.name << ", frame " << f;
            // The images are 100 wide when full, so the width drawn must follow the fraction. The
            // product is rounded, hence the looser comparison.
            EXPECT_FLOAT_EQ(width(bar->fillImage.get()), 100 * e.fill) << c.name << ", frame " << f;
            EXPECT_FLOAT_EQ(width(bar->decreasedHealthImage.get()), 100 * e.trail) << c.name << ", frame " << f;
        }
        // Fails if the loop ended with rows still unchecked.
        EXPECT_EQ(next, c.expected.size()) << c.name;
        // Takes the Hitter along with the bar, so nothing of this case runs on into the next.
        destroyImmediate(bar->gameObject());
    }
}

} // namespace
} // namespace hm::game
