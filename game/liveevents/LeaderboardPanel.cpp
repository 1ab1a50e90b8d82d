/*
 * Switches one tournament's panel between its daily and global boards and slides the two focus
 * bars to match. awake records where the bars were authored, and every later bar position is
 * computed from those two values. Each time the panel is enabled it returns to the daily tab; the
 * global scores are requested only when their tab is opened.
 */
#include "game/liveevents/LeaderboardPanel.h"

#include "engine/tween/Ease.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/liveevents/LiveEventsController.h"

namespace hm::game {

void LeaderboardPanel::awake() {
    if (RectTransform* bar = dailyFocusBar.get()) _dailyFocusBarPositionOffset = bar->anchoredPosition().x;
    if (RectTransform* bar = globalFocusBar.get()) _globalFocusBarPositionOffset = bar->anchoredPosition().x;
}

void LeaderboardPanel::onEnable() {
    // Cleared on every enable, so the global scores are requested afresh once per showing.
    _globalLeaderboardRequested = false;
    UpdateFocusBarPosition(_dailyFocusBarPositionOffset);
    // A bar rests at its authored x while its tab is open and at three times that x otherwise:
    // authored at 100, it waits at 300. onEnable places the bars at once, the buttons slide them.
    UpdateGlobalFocusBarPosition(3.0f * _globalFocusBarPositionOffset);
    ShowDailyBoard();
}

void LeaderboardPanel::SetTournament(const Tournament& tournament) {
    _tournament = tournament;
    _hasTournament = true;
    const GameData* gd = GameData::Instance();
    // The league index counts from zero but the text keys from one: league 0 uses
    // "LEAGUE_TOURNAMENT_NAME_1". Without game data, league 0 is assumed.
    const int league = gd ? gd->getTournamentLeagueIndex(tournament.gameMode) : 0;
    if (Text* t = leagueName.get()) t->setText(Localizer::text("LEAGUE_TOURNAMENT_NAME_" + std::to_string(league + 1)));
    if (RectTransform* bar = dailyFocusBar.get())
        if (Image* image = bar->gameObject()->getComponent<Image>())
            if (const LiveEventsController* schedule = LiveEventsController::Instance())
                image->setColor(schedule->GetLeagueColor(league));
}

void LeaderboardPanel::ShowDailyBoard() {
    for (const Ref<GameObject>& object : globalBoardObjectsToHide)
        if (GameObject* go = object.get()) go->setActive(true);
    if (BoardHandler* board = dailyBoard.get()) board->gameObject()->setActive(true);
    if (BoardHandler* board = globalBoard.get()) board->gameObject()->setActive(false);
}

void LeaderboardPanel::ShowGlobalBoard() {
    for (const Ref<GameObject>& object : globalBoardObjectsToHide)
        if (GameObject* go = object.get()) go->setActive(false);
    if (BoardHandler* board = dailyBoard.get()) board->gameObject()->setActive(false);
    BoardHandler* board = globalBoard.get();
    if (!board) return;
    board->gameObject()->setActive(true);
    // The flag is set only when a request is really made, so opening the tab before SetTournament
    // leaves it free to load later. Returning to the tab doesn't ask again.
    if (!_globalLeaderboardRequested && _hasTournament) {
        _globalLeaderboardRequested = true;
        board->GetGlobalScores(_tournament);
    }
}

void LeaderboardPanel::DailyLeaderboardButtonOnClick() {
    ShowDailyBoard();
    slideBars(_dailyFocusBarPositionOffset, 3.0f * _globalFocusBarPositionOffset);
}

void LeaderboardPanel::GlobalLeaderboardButtonOnClick() {
    ShowGlobalBoard();
    slideBars(3.0f * _dailyFocusBarPositionOffset, _globalFocusBarPositionOffset);
}

void LeaderboardPanel::slideBars(float dailyX, float globalX) {
    if (RectTransform* bar = dailyFocusBar.get())
        tween::DOAnchorPosX(bar, dailyX, kFocusBarSlideSeconds)->SetEase(tween::Ease::OutExpo)->SetUpdate(true);
    if (RectTransform* bar = globalFocusBar.get())
        tween::DOAnchorPosX(bar, globalX, kFocusBarSlideSeconds)->SetEase(tween::Ease::OutExpo)->SetUpdate(true);
}

void LeaderboardPanel::UpdateFocusBarPosition(float x) {
    if (RectTransform* bar = dailyFocusBar.get()) bar->setAnchoredPosition(Vector2(x, bar->anchoredPosition().y));
}

void LeaderboardPanel::UpdateGlobalFocusBarPosition(float x) {
    if (RectTransform* bar = globalFocusBar.get()) bar->setAnchoredPosition(Vector2(x, bar->anchoredPosition().y));
}

} // namespace hm::game
