/*
 * Lays out one sector of ranks as a horizontal strip and keeps its scroll position, selected tile,
 * arrows and experience marker in step. The tiles are built once on wake and reused: refresh gives
 * them the player's current sector again at each switch-on. Tile taps go to the ranks screen,
 * which calls SetDisplayedRank here to scroll and select. Nothing is placed or refreshed until the
 * build has succeeded.
 */
#include "game/progression/ranks/RanksProgressionScrollHandler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/UiTweens.h"
#include "game/core/GameData.h"
#include "game/progression/ranks/RanksProgressionPanelHandler.h"

namespace hm::game {

namespace {
int rankCount() {
    GameData* gd = GameData::Instance();
    DrovanLevels* levels = gd ? gd->getDrovanLevels() : nullptr;
    return levels ? levels->count() : 0;
}
} // namespace

void RanksProgressionScrollHandler::awake() {
    LevelProgressHandler* templ = RankProgressTemplate.get();
    RectTransform* line = ProgressionLine.get();
    RectTransform* content = ProgressionScrollContent.get();
    auto* own = dynamic_cast<RectTransform*>(transform());
    const int n = rankCount();
    // Returning here leaves _built false, so onEnable does nothing and the tile list stays empty.
    if (!templ || !line || !content || !own || n < 2) return;
    auto* templRect = dynamic_cast<RectTransform*>(templ->transform());
    rankProgressWidth = templRect ? templRect->rect().width : 0;
    const float y = templRect ? templRect->anchoredPosition().y : 0;
    // The template becomes the first tile, one width left of the line's origin, and the n - 1
    // copies follow from 0. With n = 5 and width 200 the tiles stand at -200, 0, 200, 400 and 600.
    if (templRect) templRect->setAnchoredPosition(Vector2(-rankProgressWidth, y));
    rankProgressHandlers.emplace_back(templ);
    for (int i = 0; i <= n - 2; ++i) {
        GameObject* copy = instantiate(templ->gameObject(), line);
        if (auto* r = dynamic_cast<RectTransform*>(copy->transform())) r->setAnchoredPosition(Vector2(rankProgressWidth * i, y));
        rankProgressHandlers.emplace_back(copy->getComponent<LevelProgressHandler>());
    }
    const float stripWidth = own->rect().width;
    // One tile less than the strip's width is added, so that the last tiles can scroll further in.
    // With n = 5, tile width 200 and strip width 1000 this is 800 + 800 = 1600.
    content->setSizeDelta(Vector2(rankProgressWidth * (n - 1) + (stripWidth - rankProgressWidth), content->sizeDelta().y));
    line->setSizeDelta(Vector2(rankProgressWidth * (n - 1), line->sizeDelta().y));
    halfRectWidth = stripWidth / 2;
    contentWidth = content->rect().width;
    // In the same example the line starts at 500 - 290 = 210.
    line->setAnchoredPosition(Vector2(stripWidth / 2 - 1.45f * rankProgressWidth, line->anchoredPosition().y));
    _built = true;
    refresh();
}

void RanksProgressionScrollHandler::onEnable() {
    if (!_built) return;
    refresh();
    // Must follow refresh, since the marker is measured from the start of _currentSector.
    placeExperienceMarker();
}

void RanksProgressionScrollHandler::refresh() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    _currentSector = RankUpPanelHandler::MatchSector(gd->getPlayerLevel());
    if (!rankProgressHandlers.empty())
        if (LevelProgressHandler* first = rankProgressHandlers[0].get()) first->DisableProgressionElements();
    for (std::size_t k = 0; k < rankProgressHandlers.size(); ++k) {
        LevelProgressHandler* tile = rankProgressHandlers[k].get();
        if (!tile) continue;
        tile->RanksProgressionPanelHandlerRef = RanksProgressionPanelHandlerRef;
        tile->SetDisplayedRank(_currentSector, static_cast<int>(k));
        // Refresh runs repeatedly on the same tiles, so each handler is removed before it is
        // added; otherwise one tap would be handled several times.
        tile->RankInfoButtonClicked.remove(Callback<int>(this, &RanksProgressionScrollHandler::onTileInfo));
        tile->RankInfoButtonClicked.add(this, &RanksProgressionScrollHandler::onTileInfo);
        tile->RankRewardButtonClicked.remove(Callback<LevelProgressHandler*>(this, &RanksProgressionScrollHandler::onTileReward));
        tile->RankRewardButtonClicked.add(this, &RanksProgressionScrollHandler::onTileReward);
    }
}

void RanksProgressionScrollHandler::placeExperienceMarker() {
    GameData* gd = GameData::Instance();
    auto* screen = dynamic_cast<RanksProgressionPanelHandler*>(RanksProgressionPanelHandlerRef.get());
    RectTransform* marker = screen ? screen->CurrentPlayerExperienceMarker.get() : nullptr;
    RectTransform* line = ProgressionLine.get();
    if (!gd || !marker || !line) return;
    // Whole ranks since the sector's start plus the progress within the current one, in tile
    // widths. With the line at 210, width 200, level 7, sector start 5 and progress 0.5 this is
    // 210 + 400 + 100 = 710.
    const float x = line->anchoredPosition().x + rankProgressWidth * (gd->getPlayerLevel() - _currentSector.min) +
                    rankProgressWidth * gd->getPlayerLevelProgress();
    marker->setAnchoredPosition(Vector2(x, -120));
}

float RanksProgressionScrollHandler::contentX() const {
    RectTransform* content = ProgressionScrollContent.get();
    return content ? content->anchoredPosition().x : 0;
}

void RanksProgressionScrollHandler::SetDisplayedRank(int t, bool animate) {
    RectTransform* content = ProgressionScrollContent.get();
    if (!content) return;
    // Places 1 and 2 both rest at 0, and each later one moves the content one tile left: with
    // width 200, place 4 gives -400. Without the special case, place 1 would scroll to +200.
    const float target = t == 1 ? 0.0f : -(t - 2) * rankProgressWidth;
    // A scroll still under way is stopped first, or it would go on pulling the content towards its
    // old target.
    if (_move) _move->Kill();
    _move = nullptr;
    if (animate) {
        _move = tween::DOAnchorPosX(content, target, 0.8f)->SetEase(tween::Ease::OutQuart);
        // The content moves after this method has returned, so the arrows are brought up to date
        // at each tween step.
        _move->OnUpdate([self = Ref<RanksProgressionScrollHandler>(this)] {
            if (auto* s = self.get()) s->updateArrows();
        });
    } else {
        content->setAnchoredPosition(Vector2(target, content->anchoredPosition().y));
    }
    updateArrows();
    selectRank(t + 1);
}

// Numbers count from 1 and are clamped to the tiles, so place n, passed as n + 1, selects the last
// tile. Selecting the current tile again does nothing, and -1 means that none was selected yet.
void RanksProgressionScrollHandler::selectRank(int number) {
    const int n = static_cast<int>(rankProgressHandlers.size());
    if (n == 0) return;
    number = std::clamp(number, 1, n);
    if (number == _displayedRankNumber) return;
    if (LevelProgressHandler* tile = rankProgressHandlers[static_cast<std::size_t>(number - 1)].get()) tile->Select();
    if (_displayedRankNumber != -1)
        if (LevelProgressHandler* old = rankProgressHandlers[static_cast<std::size_t>(_displayedRankNumber - 1)].get())
            old->Deselect();
    _displayedRankNumber = number;
}

void RanksProgressionScrollHandler::updateArrows() {
    const float x = contentX();
    if (GameObject* left = LeftArrow.get()) left->setActive(x < -halfRectWidth - kArrowsPadding);
    // With a half width of 500 and content 1600 wide, the right arrow shows while x is above
    // kArrowsPadding - 100; x falls as the strip scrolls on.
    if (GameObject* right = RightArrow.get()) right->setActive(x > kArrowsPadding + 3 * halfRectWidth - contentWidth);
}

void RanksProgressionScrollHandler::OnScrollValueChanged(Vector2) { updateArrows(); }

// Index 1 is the first copy, right after the template; the result is null while the strip is not
// built.
LevelProgressHandler* RanksProgressionScrollHandler::GetTutorialRankProgressHandler() const {
    return rankProgressHandlers.size() > 1 ? rankProgressHandlers[1].get() : nullptr;
}

// Goes through the screen and not straight to this strip's SetDisplayedRank, so that the number is
// clamped and the level text updated as well.
void RanksProgressionScrollHandler::onTileInfo(int rankNumber) {
    if (auto* screen = dynamic_cast<RanksProgressionPanelHandler*>(RanksProgressionPanelHandlerRef.get())) screen->SetDisplayedRank(rankNumber, true);
}

void RanksProgressionScrollHandler::onTileReward(LevelProgressHandler* tile) {
    if (auto* screen = dynamic_cast<RanksProgressionPanelHandler*>(RanksProgressionPanelHandlerRef.get())) screen->showRewardHelp(tile);
}

} // namespace hm::game
