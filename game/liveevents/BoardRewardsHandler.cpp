/*
 * Builds a column of reward blocks by walking a reward table from place 1, then, in snap mode,
 * moves the column as the board scrolls. Both table walks feed AddRewards, which keeps the blocks
 * and their bracket ends in step; update reads those ends to find the current block. SetSnapMode
 * and SetTournament must come before blocks are added, because AddRewards uses both, and
 * ClearRewards before a refill, because heights and ends accumulate.
 */
#include "game/liveevents/BoardRewardsHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/core/GameData.h"
#include "game/liveevents/LiveEventsController.h"

namespace hm::game {

namespace {

std::string bracketHeader(int first, int last) { return std::to_string(first) + " - " + std::to_string(last); }

RectTransform* rectOf(Transform* t) { return dynamic_cast<RectTransform*>(t); }

} // namespace

void BoardRewardsHandler::SetSnapMode(bool snap) {
    _snapMode = snap;
    RectTransform* container = rewardsContainer.get();
    RectTransform* content = scrollContent.get();
    if (!container || !content) return;
    // Under the content's parent the column does not scroll with the rows, so update has to move
    // it; under the content it travels with them.
    Transform* target = snap ? content->parent() : static_cast<Transform*>(content);
    if (target && container->parent() != target) container->setParent(target, false);
}

void BoardRewardsHandler::ClearRewards() {
    for (const Ref<TournamentRewardHandler>& item : _rewardsItems)
        if (TournamentRewardHandler* block = item.get()) {
            block->gameObject()->setActive(false);
            destroy(block->gameObject());
        }
    // The running totals go with the blocks: AddRewards adds to the container's height and to the
    // last end, and looks at _firstItemAdded to find the first block.
    _rewardsItems.clear();
    _rewardsEndYPositions.clear();
    _firstItemAdded = false;
    if (RectTransform* container = rewardsContainer.get())
        container->setSizeDelta(Vector2(container->sizeDelta().x, 0.0f));
}

void BoardRewardsHandler::AddRewardsForTournament(int tournamentId, int leagueIndex, float itemHeight) {
    const LiveEventsController* schedule = LiveEventsController::Instance();
    if (!schedule) return;
    int place = 1;
    // A table's brackets are finite; the bound only guards against a table that never ends.
    for (int guard = 0; guard < 1000; ++guard) {
        int places = 0;
        // The call reports through places how many places share this reward; zero or less ends the
        // walk. Counts of 1, 2 and 7 give the headers 1 - 1, 2 - 3 and 4 - 10.
        const std::string text = schedule->GetTournamentReward(tournamentId, leagueIndex, place, places);
        if (places <= 0) break;
        AddRewards(text, itemHeight, places, bracketHeader(place, place + places - 1));
        place += places;
    }
}

void BoardRewardsHandler::AddRewardsForEvent(int eventId, int leagueIndex, int firstPosition, int lastPosition,
                                             float itemHeight) {
    const LiveEventsController* schedule = LiveEventsController::Instance();
    if (!schedule) return;
    int place = 1;
    for (int guard = 0; guard < 1000; ++guard) {
        int places = 0;
        const std::string text = schedule->GetEventReward(eventId, leagueIndex, place, places);
        if (places <= 0) break;
        const int last = place + places - 1;
        // Keeps brackets that overlap the shown slice: for places 40 to 60, a bracket 1 - 10 is
        // passed over and 51 - 100 is kept. The header still names the whole bracket.
        if (place <= lastPosition && last >= firstPosition)
            AddRewards(text, itemHeight, std::min(lastPosition - firstPosition, places), bracketHeader(place, last));
        place += places;
    }
}

void BoardRewardsHandler::AddRewards(const std::string& rewardsString, float itemHeight, int places,
                                     const std::string& headerText) {
    const TournamentRewardHandler* tpl = rewardItemTemplate.get();
    RectTransform* container = rewardsContainer.get();
    if (!tpl || !container) return;
    const int realPlaces = places;
    if (_snapMode && itemHeight > 0) {
        const RectTransform* content = scrollContent.get();
        const RectTransform* viewport = content ? rectOf(content->parent()) : nullptr;
        const float viewportHeight = viewport ? viewport->rect().height : 0.0f;
        // Snap blocks ignore the bracket's length and are tall enough to cover the viewport: with
        // rows of 60 and a viewport of 400, floor(430 / 60) + 1 = 8 rows, or 480. The bracket's
        // own count stays in realPlaces.
        places = static_cast<int>(std::floor((itemHeight * 0.5f + viewportHeight) / itemHeight)) + 1;
        _rewardBlockItemCount = places;
    }
    TournamentRewardHandler* block = instantiate(tpl, container);
    block->SetKeyIndex(_tournament.tileOrderValue - 1);
    block->SetRewards(rewardsString);
    if (Text* header = block->headerText.get()) header->setText(headerText);
    if (!_firstItemAdded) {
        _firstItemAdded = true;
        if (Text* header = block->headerText.get())
            if (RectTransform* holder = rectOf(header->transform()->parent()))
                holder->setAnchoredPosition(Vector2(0.0f, -0.5f * holder->rect().height));
        const GameData* gd = GameData::Instance();
        const int league = gd ? gd->getTournamentLeagueIndex(_tournament.gameMode) : 0;
        // Only the first block of a scrolling column is given a promotion, and only up to league
        // index 3, which asks for 4. Without GameData the league counts as 0.
        if (!_snapMode && league <= 3) block->SetPromotionReward(league + 1);
    }
    const float height = static_cast<float>(places) * itemHeight;
    if (RectTransform* rect = rectOf(block->transform())) rect->setSizeDelta(Vector2(0.0f, height));
    block->gameObject()->setActive(true);
    container->setSizeDelta(Vector2(container->sizeDelta().x, container->sizeDelta().y + height));
    _rewardsItems.emplace_back(block);
    const float previous = _rewardsEndYPositions.empty() ? 0.0f : _rewardsEndYPositions.back();
    // Ends use the true bracket length even when snap mode sized the block differently: brackets
    // of 3 and 7 places with rows of 60 end at 180 and 600.
    _rewardsEndYPositions.push_back(previous + static_cast<float>(realPlaces) * itemHeight);
}

std::vector<int> BoardRewardsHandler::blockRows(float itemHeight) const {
    std::vector<int> rows;
    for (const Ref<TournamentRewardHandler>& item : _rewardsItems)
        if (const TournamentRewardHandler* block = item.get())
            if (const RectTransform* rect = rectOf(block->transform()))
                rows.push_back(itemHeight > 0 ? static_cast<int>(std::lround(rect->sizeDelta().y / itemHeight)) : 0);
    return rows;
}

void BoardRewardsHandler::update() {
    if (!_snapMode) return;
    RectTransform* container = rewardsContainer.get();
    const RectTransform* content = scrollContent.get();
    if (!container || !content) return;
    const float y = content->anchoredPosition().y;
    // Matches the block height set in AddRewards when the snap board's itemHeight equals
    // kSnapRowHeight.
    const float d = static_cast<float>(_rewardBlockItemCount) * kSnapRowHeight;
    float offset = 0.0f;
    float previousEnd = 0.0f;
    for (std::size_t i = 0; i < _rewardsEndYPositions.size(); ++i) {
        const float end = _rewardsEndYPositions[i];
        if (previousEnd <= y && y <= end) {
            // Near the end of its bracket the block is pushed up with the rows. With d = 480 and a
            // first end of 600, offset stays 0 until y = 120, is 180 at y = 300 and reaches 480 at
            // y = 600, just where the second block takes over.
            if (y >= end - d) {
                offset = d * static_cast<float>(i) + (y - (end - d));
                break;
            }
            offset = d * static_cast<float>(i);
        }
        previousEnd = end;
    }
    container->setAnchoredPosition(Vector2(0.0f, offset));
}

} // namespace hm::game
