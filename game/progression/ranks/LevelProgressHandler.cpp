/*
 * Fills one tile of the ranks strip from a sector and a position in it. Setting the rank stores
 * its number and reward, writes the fixed texts and then refreshes the parts that depend on the
 * player's level; enabling the tile repeats only that refresh. Presses arrive as messages and
 * leave as events that carry the rank number or the tile itself.
 */
#include "game/progression/ranks/LevelProgressHandler.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "game/core/GameData.h"
#include "game/progression/ranks/RanksProgressionPanelHandler.h"

namespace hm::game {

namespace {
// Tolerates an unset reference, so a tile may lack some of its parts.
void show(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.get()) g->setActive(active);
}
} // namespace

PlayerReward* LevelProgressHandler::rewardOfTile(const RankMatchedSector& sector, int k) {
    GameData* gd = GameData::Instance();
    DrovanLevels* main = gd ? gd->getDrovanLevels() : nullptr;
    if (!main || k < 0) return nullptr;
    // In sector 0 rank r shows entry r - 1. With min 0, positions 0, 1 and 2 give entries 0, 0 and
    // 1, so rank 0 shares the first entry with rank 1; with min 1, positions 0 and 1 give entries
    // 0 and 1.
    if (sector.index == 0) {
        // The empty sector starts at 0, so its tiles are one rank behind.
        const int entry = sector.min == 0 ? (k == 0 ? 0 : k - 1) : k;
        return entry < main->count() ? main->Levels[static_cast<std::size_t>(entry)].Reward.get() : nullptr;
    }
    DrovanLevels* endless = gd->getDrovanLevelsInfinite();
    const int e = endless ? endless->count() : 0;
    if (e == 0) return nullptr;
    // The endless list repeats. With five entries, positions 1 to 5 give entries 0 to 4 and
    // position 6 starts again at 0; position 0 also shows entry 0. The empty list was turned away
    // above, as the remainder by zero would be undefined.
    const int entry = k == 0 ? 0 : (k - 1) % e;
    return endless->Levels[static_cast<std::size_t>(entry)].Reward.get();
}

void LevelProgressHandler::awake() {
    // The strip's tiles are copies of one template; each press must reach its own copy.
    registerMessage("RankInfoClicked", [this](const std::string&) { RankInfoClicked(); });
    registerMessage("RankRewardClicked", [this](const std::string&) { RankRewardClicked(); });
    if (Transform* info = RankInfoContainer.get()) info->setLocalScale(Vector3(kSmallScale, kSmallScale, kSmallScale));
}

void LevelProgressHandler::onEnable() {
    // A tile can be enabled before it has been given a rank, and then there is nothing to draw.
    if (_hasRank) refreshAppearance();
}

void LevelProgressHandler::SetDisplayedRank(const RankMatchedSector& sector, int k) {
    _rankNumber = sector.min + k;
    _reward = rewardOfTile(sector, k);
    _hasRank = true;
    GameData* gd = GameData::Instance();
    // Ranks 0 and 1 show no experience target.
    if (Text* xp = LevelExperienceTargetValueTextRef.get())
        xp->setText(_rankNumber <= 1 || !gd ? std::string() : std::to_string(gd->GetExperienceOnLevel(_rankNumber)));
    if (Text* name = RankName.get()) name->setText(std::to_string(_rankNumber));
    gameObject()->setName("RankProgress " + std::to_string(_rankNumber));
    refreshAppearance();
}

void LevelProgressHandler::refreshAppearance() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    const int level = gd->getPlayerLevel();
    // At level 7, tiles up to rank 7 are full, tile 8 shows the partial progress and later tiles
    // are empty.
    float fill = 0;
    if (_rankNumber <= level) fill = 1;
    else if (_rankNumber == level + 1) fill = gd->GetCurrentRankProgress();
    if (Image* bar = ProgressBarFill.get()) bar->setFillAmount(fill);
    // The check mark goes by the level reached, not by whether the reward was claimed.
    show(ClaimedCheckmark, _rankNumber <= level);
    // Only the tile after the player's level asks the screen to move its experience marker, since
    // the marker depends on the partly filled bar. The cast is needed because the reference is
    // held as the base type.
    if (_rankNumber == level + 1)
        if (auto* screen = dynamic_cast<RanksProgressionPanelHandler*>(RanksProgressionPanelHandlerRef.get())) screen->UpdateXpProgressMarker();
    if (!_reward) return;
    if (Text* name = RankRewardName.get()) name->setText(_reward->GetName());
    show(ReadyToClaimShadow, false);
    if (Image* icon = RankRewardIcon.get()) {
        icon->setSprite(SpriteAtlas::get(_reward->GetIcon()));
        const float s = _reward->GetIconScale();
        icon->transform()->setLocalScale(Vector3(s, s, s));
    }
    const std::string suffix = _reward->GetTextSuffixIcon();
    if (Image* icon = RankRewardSuffixIcon.get()) {
        // The suffix icon's object is hidden when the reward has none, so a sprite from an earlier
        // reward does not stay visible.
        icon->gameObject()->setActive(!suffix.empty());
        if (!suffix.empty()) icon->setSprite(SpriteAtlas::get(suffix));
    }
}

// Hides the bar, the reward and the end markers; nothing in this class switches them on again, a
// refresh included.
void LevelProgressHandler::DisableProgressionElements() {
    show(ProgressBarBg, false);
    if (Image* bar = ProgressBarFill.get()) bar->gameObject()->setActive(false);
    show(RewardContainer, false);
    show(EndLineImage, false);
    show(EndArrowImage, false);
}

void LevelProgressHandler::Select() {
    _selected = true;
    show(SelectedSplash, true);
}

void LevelProgressHandler::Deselect() {
    _selected = false;
    show(SelectedSplash, false);
}

void LevelProgressHandler::RankInfoClicked() { RankInfoButtonClicked.invoke(_rankNumber); }
void LevelProgressHandler::RankRewardClicked() { RankRewardButtonClicked.invoke(this); }

} // namespace hm::game
