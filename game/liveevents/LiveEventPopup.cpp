/*
 * Fills the tournament popup and switches it between a play view and a claim view, depending on
 * whether TournamentClaim::Read finds a result in the given tournament. ShowPopup hooks the board,
 * hands the tournament to the sub-panels, activates the object and registers it on the window
 * stack; onDisable undoes that registration and drops the 3D preview. While the play view is up,
 * update feeds the countdown and closes the popup when its limit passes. ClaimRewards takes the
 * result out of the popup, closes it and pays, and ClaimCompleted opens it again if the tournament
 * still has something to claim.
 */
#include "game/liveevents/LiveEventPopup.h"

#include <algorithm>

#include "engine/text/Fields.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/core/CheckInternetConnection.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/liveevents/BoardHandler.h"
#include "game/liveevents/LiveEventModeController.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/liveevents/LiveEventsPanel.h"
#include "game/menus/MenuStateManager.h"
#include "game/services/InternetConnectionManager.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {
// A mode without an enum name becomes "NONE", so the header lookup still gets a key.
std::string modeName(TournamentGameMode mode) { return std::string(enumToName(mode).value_or("NONE")); }

// Cuts the first "{0}" and then any spaces left at the end: "Ends in {0}" loses three characters
// at index 8, becomes "Ends in " and is returned as "Ends in". A text without the placeholder only
// loses its trailing spaces.
std::string withoutPlaceholder(std::string text) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.erase(at, 3);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}
} // namespace

void LiveEventPopup::start() {
    // The board is hooked once; a popup built switched off hooks it when it is first shown.
    if (!_boardHooked && leaderboardPanel && leaderboardPanel->dailyBoard) {
        leaderboardPanel->dailyBoard->leaderboardLoadedAction.add(this, &LiveEventPopup::LeaderboardLoaded);
        _boardHooked = true;
    }
}

void LiveEventPopup::ShowPopup(const Tournament& tournament) {
    // The hook has to exist before SetTournament below asks the board for daily scores, or the
    // answer would find no listener.
    if (!_boardHooked) start();
    SetTournament(tournament);
    gameObject()->setActive(true);
    if (GameObject* blocker = inputBlocker.get()) blocker->setActive(false);
    // Showing an open popup again only refreshes its content: _onStack keeps it from being pushed
    // twice, which a single pop in onDisable could not balance.
    if (GameData* gd = GameData::Instance(); gd && !_onStack) {
        _onStack = true;
        gd->pushWindowOnStack(gameObject());
        gd->setAndroidBackButtonAction(Callback<>(this, &LiveEventPopup::ClosePopup));
    }
}

// Only switches the object off; the timer, preview, back button and window stack are cleaned up in
// onDisable, so closing by any other deactivation ends the same way.
void LiveEventPopup::ClosePopup() { gameObject()->setActive(false); }

void LiveEventPopup::SetTournament(const Tournament& tournament) {
    // The copy is what update, PlayEvent and ClaimRewards work from later, independent of the
    // caller's object.
    _tournament = tournament;
    if (LiveEventRenderPanel* render = renderPanel.get()) render->SetTournament(tournament);
    if (LiveEventPopupInfoPanel* info = infoPanel.get()) info->SetTournament(tournament);
    if (Text* header = popupHeaderText.get()) header->setText(Localizer::text(modeName(tournament.gameMode)));

    // An engaged _result selects the claim view, an empty one the play view; exactly one of the
    // two panels is switched on below.
    _result = TournamentClaim::Read(tournament);
    const bool claimable = _result.has_value();
    if (GameObject* play = playPanel.get()) play->setActive(!claimable);
    if (GameObject* claim = claimPanel.get()) claim->setActive(claimable);
    const std::int64_t now = Utils::getSystemTimestamp();
    // Decided once per call and not refreshed by update. A popup opened before the start therefore
    // counts down to the start and closes, and has to be opened again to offer play.
    _tournamentStarted = now >= tournament.startTimestamp;
    if (claimable) {
        InitializeTournamentResults();
    } else {
        DotsNavigationHandler* pages = infoPanel ? infoPanel->dotsNavigation.get() : nullptr;
        const TournamentRequirement& req = tournament.tournamentRequirement;
        if (req.IsRequirementFulfilled()) {
            if (GameObject* requirement = requirementPanel.get()) {
                requirement->setActive(false);
                // With the requirement met its page leaves the pager, and the index goes back to 0
                // because the positions of the remaining pages may have shifted.
                if (pages) {
                    pages->RemoveItem(requirement);
                    pages->SetScrollIndex(0);
                }
            }
            if (DisableableButton* play = playButton.get()) play->SetState(_tournamentStarted);
        } else {
            // A missed requirement keeps play disabled even when the tournament is already
            // running.
            if (DisableableButton* play = playButton.get()) play->SetState(false);
            if (GameObject* requirement = requirementPanel.get()) {
                if (pages) {
                    // Inserted in front and scrolled to, so the missed requirement is the first
                    // page the player sees.
                    pages->InsertItem(requirement, 0);
                    pages->SetScrollIndex(0);
                }
                GameData* gd = GameData::Instance();
                DrovanSkills* skills = gd ? gd->getSkills() : nullptr;
                const Skill* skill = skills ? skills->findSkill(req.RequirementSkillId) : nullptr;
                // An id that findSkill does not know is shown as it is, and the icon below then
                // stays unchanged.
                if (Text* t = requirementSkillText.get()) t->setText(skill ? skill->GetName() : req.RequirementSkillId);
                if (Text* t = requirementLevelText.get())
                    t->setText(Localizer::text("LEVEL_PREFIX") + " " + std::to_string(req.RequiredLevel));
                if (Image* icon = skillImage.get(); icon && skill) {
                    icon->setSprite(skill->GetIconSprite());
                    // Each kind of skill draws its icons at its own scale (on the plane only).
                    const SkillCategory* category = skill->Category.get();
                    const float scale = category ? category->IconScale : 1.0f;
                    icon->transform()->setLocalScale(Vector3(scale, scale, icon->transform()->localScale().z));
                }
            }
        }
    }
    if (Text* t = timerText.get())
        t->setText(_tournamentStarted ? withoutPlaceholder(Localizer::text("ENDS_IN")) : Localizer::text("STARTS_IN"));
    // The claim view has no countdown; with the flag off, update returns at once and cannot close
    // the popup over an unclaimed result.
    _timerRunning = !claimable;
    if (LeaderboardPanel* boards = leaderboardPanel.get()) {
        boards->SetTournament(tournament);
        if (BoardHandler* daily = boards->dailyBoard.get()) daily->GetDailyScores(tournament);
    }
    SWRVE::SendEvent(claimable ? "liveEvent.enterTournamentResults" : "liveEvent.enterTournamentPopup");
}

// Counts to the start or to the end, whichever SetTournament chose. With a start at 1000 and the
// popup opened at 990 the timer gets 10, still gets 0 at 1000, and the popup closes at 1001. The
// end is stricter: with an end at 2000 the popup closes at 2000 itself, because the remaining time
// must be above zero.
void LiveEventPopup::update() {
    if (!_timerRunning) return;
    const std::int64_t now = Utils::getSystemTimestamp();
    LightweightMaskTimer* timer = leightweightMaskTimer.get();
    if (!_tournamentStarted) {
        if (now <= _tournament.startTimestamp) {
            if (timer) timer->SetTime(static_cast<float>(_tournament.startTimestamp - now));
        } else {
            _timerRunning = false;
            ClosePopup();
        }
    } else if (_tournament.endTimestamp - now > 0) {
        if (timer) timer->SetTime(static_cast<float>(_tournament.endTimestamp - now));
    } else {
        _timerRunning = false;
        ClosePopup();
    }
}

// A loaded board takes the place of the 3D preview, so success destroys the scene. On failure the
// preview is shown instead, and the results panel follows once it is visible, or at once when
// there is no render panel.
void LiveEventPopup::LeaderboardLoaded(bool success) {
    // An answer that arrives after the popup was closed must not start a preview again.
    if (!gameObject()->activeInHierarchy()) return;
    LiveEventRenderPanel* render = renderPanel.get();
    if (success) {
        if (render) render->Destroy3DScene();
        return;
    }
    if (render) {
        // The wait runs on GameData and not on this object, so it can outlast the popup; the Ref
        // lets the callback notice that.
        Ref<LiveEventPopup> self(this);
        render->ShowWhenReadyToUse([self] {
            if (LiveEventPopup* popup = self.get()) popup->showResultsPanelAfterPreview();
        });
    } else {
        showResultsPanelAfterPreview();
    }
}

void LiveEventPopup::showResultsPanelAfterPreview() {
    if (GameObject* results = tournamentResultsPanel.get()) results->setActive(true);
}

void LiveEventPopup::onDisable() {
    _timerRunning = false;
    if (LiveEventRenderPanel* render = renderPanel.get()) {
        // Both branches end in Destroy3DScene. Switching off an active panel reaches it through
        // that panel's own onDisable; an inactive one would get no such call, though its load may
        // still be running.
        if (render->gameObject()->activeInHierarchy()) render->gameObject()->setActive(false);
        else render->Destroy3DScene();
    }
    if (GameData* gd = GameData::Instance(); gd && _onStack) {
        _onStack = false;
        // The empty action replaces the binding to ClosePopup, so the back button stops calling a
        // popup that is already closed.
        gd->setAndroidBackButtonAction({});
        gd->popLastWindowFromStack();
    }
}

// Works once per blocked play attempt: it first takes itself off the schedule's action, then
// closes the no-connection popup if that is open.
void LiveEventPopup::closeNoConnectionPopup() {
    if (LiveEventsController* schedule = LiveEventsController::Instance())
        schedule->onTournamentRequestAction.remove(this, &LiveEventPopup::closeNoConnectionPopup);
    MenuStateManager* menu = MenuStateManager::Instance();
    CheckInternetConnection* watcher = menu ? menu->checkInternetConnection.get() : nullptr;
    if (PopupHandler* popup = watcher ? watcher->noConnectionPopup.get() : nullptr; popup && popup->IsOpened())
        popup->ClosePopup();
}

// Also serves as the retry action of the no-connection popup, so it can run several times for one
// press and must start from a clean state each time.
void LiveEventPopup::PlayEvent() {
    LiveEventsController* schedule = LiveEventsController::Instance();
    // Drops the listener a previous blocked attempt left behind; without this, repeated retries
    // would each add another.
    if (schedule) schedule->onTournamentRequestAction.remove(this, &LiveEventPopup::closeNoConnectionPopup);
    MenuStateManager* menu = MenuStateManager::Instance();
    bool blocked = false;
    const InternetConnectionManager* net = InternetConnectionManager::Instance();
    if (net && !net->isConnected()) {
        // Offline nothing starts, whether or not the popup could be shown.
        CheckInternetConnection* watcher = menu ? menu->checkInternetConnection.get() : nullptr;
        if (watcher) watcher->showPopup(Callback<>(this, &LiveEventPopup::PlayEvent));
        blocked = true;
    }
    // Asked only when the connection check has passed; a false answer blocks play in the same way
    // as being offline.
    if (!blocked && menu && !menu->CheckQuorErrors()) blocked = true;
    if (blocked) {
        if (schedule) schedule->onTournamentRequestAction.add(this, &LiveEventPopup::closeNoConnectionPopup);
        return;
    }
    if (!schedule) return;
    // Raised before the request so that no further press lands while the event starts; ShowPopup
    // lowers it again.
    if (GameObject* blocker = inputBlocker.get()) blocker->setActive(true);
    schedule->PlayLiveEvent(_tournament);
}

void LiveEventPopup::InitializeTournamentResults() {
    if (!_result) return;
    const TournamentResult& r = *_result;
    _isGlobalResults = r.isGlobal;
    _promoted = r.promoted;
    const int L = r.leagueIndex;
    TournamentClaim::ShowResult(*this, r, _tournament.tileOrderValue);
    // Starts hidden even for a waiting result; showResultsPanelAfterPreview switches it on when
    // the board could not be loaded.
    if (GameObject* results = tournamentResultsPanel.get()) results->setActive(false);
    if (Text* t = tournamentScore.get())
        t->setText(LiveEventModeController::GetProgressRepresentation(_tournament.gameMode, r.message.sv));
    if (TournamentRewardHandler* rewards = tournamentRewards.get()) {
        // The row grows by 175 units per reward and keeps its height: three rewards give a width
        // of 525, none gives 0.
        if (auto* rect = dynamic_cast<RectTransform*>(rewards->transform()))
            rect->setSizeDelta(Vector2(175.0f * static_cast<float>(rewards->GetRewards().size()), rect->sizeDelta().y));
    }
    // The league box and the promotion box exclude each other; a global result uses the promotion
    // box even without a promotion.
    if (GameObject* info = leagueInfo.get()) info->setActive(!r.promoted && !r.isGlobal);
    if (GameObject* info = promotionInfo.get()) info->setActive(r.promoted || r.isGlobal);
    if (r.isGlobal) {
        if (Text* t = promotionText.get()) t->setText(Localizer::text("GLOBAL_RANKING"));
    } else if (r.promoted) {
        // The league index counts from 0 and the text keys from 1, and a promotion names the
        // league above: index 1 gives key suffix 3 here, while the unpromoted case below uses
        // suffix 2. The colour bar takes the index itself, so the same promotion colours with 2.
        if (Text* t = promotionText.get()) t->setText(Localizer::text("LEAGUE_TOURNAMENT_PROMOTION_" + std::to_string(L + 2)));
    } else if (Text* t = leagueNameText.get()) {
        t->setText(Localizer::text("LEAGUE_TOURNAMENT_NAME_" + std::to_string(L + 1)));
    }
    if (Image* bar = leagueColorBar.get())
        if (const LiveEventsController* schedule = LiveEventsController::Instance())
            bar->setColor(schedule->GetLeagueColor(r.promoted ? L + 1 : L));
}

void LiveEventPopup::ClaimRewards() {
    if (!_result) return;
    if (DisableableButton* claim = claimButton.get()) {
        // A press while the button is disabled is dropped; ClaimCompleted enables it again.
        if (!claim->GetState()) return;
        claim->SetState(false);
    }
    const TournamentResult result = *_result;
    // Emptied before anything is paid, so a second call stops at the first check even when there
    // is no claim button to disable. The claim goes on with local copies, since a later ShowPopup
    // may overwrite the members.
    _result.reset();
    const Tournament tournament = _tournament;
    std::vector<CustomReward> rewards;
    // Pays the list the view displays; the reward text is converted only when there is no view.
    if (TournamentRewardHandler* view = tournamentRewards.get()) rewards = view->GetRewards();
    else rewards = CustomReward::ConvertToCustomRewards(result.rewardText);
    // Closing first takes this popup's window and back action away before the claim can bring up
    // the chest panel.
    ClosePopup();
    Ref<LiveEventPopup> self(this);
    const TournamentClaimGrant grant =
        TournamentClaim::Claim(tournament, result, rewards, chestOpeningPanel.get(), [self] {
            if (LiveEventPopup* popup = self.get()) popup->ClaimCompleted();
        });
    if (LiveEventsPanel* panel = liveEventPanel.get()) panel->RefreshEvents();
    // Without a chest nothing else completes the claim; the popup comes back for a result still waiting.
    if (grant.chestsQueued == 0) ClaimCompleted();
}

// Puts the popup back into its play state. If rewards still wait, ShowPopup reads the tournament
// again and switches to the claim view for the next result.
void LiveEventPopup::ClaimCompleted() {
    if (GameObject* claim = claimPanel.get()) claim->setActive(false);
    if (DisableableButton* claim = claimButton.get()) claim->SetState(true);
    if (GameObject* play = playPanel.get()) play->setActive(true);
    if (_tournament.HasRewardsToClaim()) ShowPopup(_tournament);
}

} // namespace hm::game
