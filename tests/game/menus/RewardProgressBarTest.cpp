// A progress bar with reward markers: where the markers stand, how the fill jumps as each is
// reached, and which rewards count as won.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/topbar/RewardProgressBar.h"
#include "tests/support/SoundServiceFixture.h"

namespace hm::game {
namespace {

// Hand-wires a bar with four marker slots, so a test can add up to four rewards and then read the
// outcome from the same objects the bar writes to. The base class supplies playedSounds() and
// stepSeconds(), which the scale-in test relies on.
class RewardBar : public test::SoundServiceFixture {
protected:
    void SetUp() override {
        SoundServiceFixture::SetUp();
        GameObject* root = GameObject::create("RewardBar");
        RectTransform::require(root);
        // The root stays inactive until the fill, both icons and all four slots are assigned, so
        // whatever the bar does on activation finds them in place.
        root->setActive(false);
        RectTransform* fill = RectTransform::create("Fill", root->transform());
        fill->setSizeDelta(Vector2(600, 40));
        bar = root->addComponent<RewardProgressBar>();
        bar->fillbar = fill->gameObject()->addComponent<Image>();
        bar->rewardIconCoins = SpriteAtlas::get("Coin");
        bar->rewardIconGems = SpriteAtlas::get("Gem");
        for (int i = 0; i < 4; ++i) {
            RectTransform* marker = RectTransform::create("Marker" + std::to_string(i), root->transform());
            // A marker takes 60 of the bar's 600 units, a tenth of its width. The fill values
            // expected below rest on that ratio.
            marker->setSizeDelta(Vector2(60, 60));
            // The height is set to something other than zero so that a layout which overwrote y as
            // well as x would show up.
            marker->setAnchoredPosition(Vector2(0, 25));
            RewardProgressBar::RewardContainer c;
            c.rewardContainer = marker->gameObject();
            c.rewardBG = marker->gameObject()->addComponent<Image>();
            c.rewardIcon = RectTransform::create("Icon", marker)->gameObject()->addComponent<Image>();
            c.rewardAmount = RectTransform::create("Amount", marker)->gameObject()->addComponent<Text>();
            c.archievedParticle = RectTransform::create("Particles", marker)->gameObject();
            c.checkmark = RectTransform::create("Checkmark", marker)->gameObject();
            // Slot 0 alone asks for the rank points line, which lets one test compare a marker
            // that shows it with one that does not.
            c.ShowRankPoints = i == 0;
            RectTransform* points = RectTransform::create("RankPoints", marker);
            c.RankPointsTextRef = points->gameObject()->addComponent<Text>();
            // Starts hidden, so finding it active later proves that addReward switched it on.
            points->gameObject()->setActive(false);
            bar->rewardContainers.push_back(c);
        }
        root->setActive(true);
    }
    RectTransform* marker(int i) {
        return dynamic_cast<RectTransform*>(bar->rewardContainers[static_cast<std::size_t>(i)].rewardContainer->transform());
    }
    bool checked(int i) { return bar->rewardContainers[static_cast<std::size_t>(i)].checkmark->activeSelf(); }
    // Coins, gems, coins: the kinds alternate so that the per-kind sums have to pick their own
    // rewards out of the list. The fourth slot stays free.
    void threeRewards() {
        bar->addReward(RewardType::REWARD_COINS, 100, nullptr, 0);
        bar->addReward(RewardType::REWARD_GEMS, 5, nullptr, 0);
        bar->addReward(RewardType::REWARD_COINS, 50, nullptr, 0);
    }
    float fill() const { return bar->fillbar->fillAmount(); }

    RewardProgressBar* bar = nullptr;
};

TEST_F(RewardBar, MarkersSpreadOverTheBarAndTheFillJumpsByAMarkerAtEachReward) {
    threeRewards();
    EXPECT_FLOAT_EQ(bar->progressBarWidth(), 600);
    EXPECT_FLOAT_EQ(bar->rewardWidth(), 60);
    // Three rewards share 600 units, so neighbouring markers stand 600 / 3 = 200 apart.
    const float xs[] = {158.2f, 358.2f, 558.2f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(marker(i)->anchoredPosition().x, xs[i], 1e-3) << i;
        EXPECT_FLOAT_EQ(marker(i)->anchoredPosition().y, 25) << "the height stays";
        EXPECT_TRUE(marker(i)->gameObject()->activeSelf());
    }
    EXPECT_FALSE(marker(3)->gameObject()->activeSelf()) << "a marker without reward hides";

    // The fill runs over the bar left free by the markers, 600 - 3 * 60 = 420, and gains 60 / 600
    // = 0.1 for each reward reached. Rewards fall due at 1/3, 2/3 and 1. At 0.5 one is gained: 0.5
    // * 420 / 600 + 0.1 = 0.45. At 1 all three are: 0.7 + 0.3 = 1.
    struct Case {
        float progress;
        int gained;
        float fill;
    };
    const std::vector<Case> cases = {
        {0, 0, 0}, {0.3f, 0, 0.3f * 420 / 600}, {0.5f, 1, 0.45f}, {0.7f, 2, 0.7f * 420 / 600 + 0.2f},
        {1, 3, 1}, {-0.5f, 0, 0}, {2, 3, 1},
    };
    // One bar runs through all cases, and the progress also falls, from 1 to -0.5. The gained
    // count must therefore follow the current progress instead of adding up. Out-of-range progress
    // is limited in the fill and the count, not in the stored value.
    for (const Case& c : cases) {
        bar->setProgress(c.progress);
        EXPECT_FLOAT_EQ(bar->getProgress(), c.progress) << "the progress is stored as given";
        EXPECT_EQ(bar->getNumberOfGainedRewards(), c.gained) << c.progress;
        EXPECT_NEAR(fill(), c.fill, 1e-5) << c.progress;
    }
}

TEST_F(RewardBar, AmountsLabelsAndIconsFollowTheRewardKind) {
    threeRewards();
    // Lands in the fourth slot, index 3, since rewards fill the slots in the order they are added.
    bar->addReward(RewardType::REWARD_TROPHIES, 12, nullptr, 0);
    const auto& c = bar->rewardContainers;
    EXPECT_EQ(c[0].rewardAmount->text(), "x100");
    EXPECT_EQ(c[0].rewardIcon->sprite(), bar->rewardIconCoins);
    EXPECT_EQ(c[1].rewardIcon->sprite(), bar->rewardIconGems);
    EXPECT_EQ(c[3].rewardAmount->text(), "+12") << "rank points read as a gain";
}

TEST_F(RewardBar, RankPointsLineShowsOnlyWhereTheMarkerAsksAndPointsCome) {
    bar->addReward(RewardType::REWARD_COINS, 10, nullptr, 3);
    // Points are passed here too, so the hidden line is down to the slot's ShowRankPoints and not
    // to a missing amount.
    bar->addReward(RewardType::REWARD_COINS, 10, nullptr, 4);
    const auto& c = bar->rewardContainers;
    EXPECT_TRUE(c[0].RankPointsTextRef->gameObject()->activeSelf());
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // wording after the number open.
    EXPECT_EQ(c[0].RankPointsTextRef->text().rfind("+3 ", 0), 0u);
    EXPECT_FALSE(c[1].RankPointsTextRef->gameObject()->activeSelf()) << "this marker does not show rank points";
}

TEST_F(RewardBar, WonRewardsAreCountedFromWhatWasAlreadyWon) {
    threeRewards();
    bar->setProgress(1);
    // The argument is how many rewards had been won before, and that many are skipped from the
    // front. From 0 the coins are 100 + 50; from 1 the first 100 drops out and 50 remain. The gems
    // sit at index 1, so starting from 2 finds none.
    EXPECT_EQ(bar->getCoinsReward(0), 150);
    EXPECT_EQ(bar->getCoinsReward(1), 50);
    EXPECT_EQ(bar->getGemsReward(0), 5);
    EXPECT_EQ(bar->getGemsReward(2), 0);
    EXPECT_EQ(bar->getChestReward(0), nullptr);
    // At 0.5 only the first reward is reached, so the gems at index 1 and the last 50 coins are
    // left out.
    bar->setProgress(0.5f);
    EXPECT_EQ(bar->getCoinsReward(0), 100) << "only gained rewards count";
    EXPECT_EQ(bar->getGemsReward(0), 0);
}

TEST_F(RewardBar, CheckmarksStayOnceShownUntilTheRewardsAreCleared) {
    threeRewards();
    bar->setProgress(0.5f);
    EXPECT_TRUE(checked(0));
    EXPECT_FALSE(checked(1));
    // Going back separates two states: the background follows the current progress, while the
    // checkmark records that the reward was once reached.
    bar->setProgress(0);
    EXPECT_TRUE(checked(0)) << "a checkmark once shown stays";
    EXPECT_FALSE(bar->rewardContainers[0].rewardBG->enabled()) << "but the background goes dark";
    // Clearing resets what lowering the progress leaves alone: the checkmark goes, all four
    // markers hide and the fill returns to zero.
    bar->clearRewards();
    EXPECT_FALSE(checked(0));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(marker(i)->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(fill(), 0);
}

TEST_F(RewardBar, ScaleInHidesTheIconThenSpringsItBackWithAStarSoundAndParticles) {
    threeRewards();
    const auto& c = bar->rewardContainers[1];
    // The second argument is a delay in seconds. The icon hides at once and returns only when the
    // delay is over.
    bar->scaleInReward(1, 0.5f);
    EXPECT_FALSE(c.rewardIcon->gameObject()->activeSelf());
    EXPECT_FALSE(c.archievedParticle->activeSelf());
    // Counted after the call, so the single extra sound below must come from the icon's return and
    // not from the hiding.
    const size_t before = playedSounds();
    // 0.56 s lies just past the 0.5 s delay but before the particles at 0.5 + 0.2 = 0.7 s.
    stepSeconds(0.56f);
    EXPECT_TRUE(c.rewardIcon->gameObject()->activeSelf());
    EXPECT_EQ(playedSounds(), before + 1);
    EXPECT_FALSE(c.archievedParticle->activeSelf()) << "the particles follow 0.2 s later";
    // Now at 0.86 s, past the particles' start and late enough for the spring to have come to
    // rest.
    stepSeconds(0.3f);
    EXPECT_TRUE(c.archievedParticle->activeSelf());
    EXPECT_NEAR(c.rewardIcon->transform()->localScale().x, 1, 1e-4) << "the spring settles at the old size";
}

} // namespace
} // namespace hm::game
