/*
 * Turns one Tournament into what a tile on the live-events map shows, and carries out the claim of
 * its result. awake gathers the images and texts under the tile, so it has to run before
 * SetTournament, which stores the tournament, reads a waiting result and derives the greyed,
 * enabled and claimable flags. From there the tile shows either the claim view or the missing
 * requirement. ClaimRewards uses up the stored result and hands it to TournamentClaim; both of its
 * endings lead to a refresh of the panel.
 */
#include "game/liveevents/LiveEventTile.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/Fields.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/Skill.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/Utils.h"
#include "game/liveevents/LiveEventPopup.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/liveevents/LiveEventsPanel.h"
#include "game/progression/maps/MapMaterials.h"

namespace hm::game {

namespace {
std::string modeName(TournamentGameMode mode) { return std::string(enumToName(mode).value_or("NONE")); }
} // namespace

// The static holds only a weak pointer, so the tiles' images keep the material alive. Once the
// last owner lets go of it, lock returns null and the next greyed tile loads it again.
std::shared_ptr<Material> LiveEventTile::grayedOutMaterial() {
    static std::weak_ptr<Material> shared;
    std::shared_ptr<Material> material = shared.lock();
    if (!material) {
        material = MapMaterials::grayedOut();
        shared = material;
    }
    return material;
}

// Grows linearly with the aspect ratio between the two limits. At 16:10 the ratio is 1.6, the
// clamped share is 0.6 and the width is 384 + 76.8 = 460.8.
float LiveEventTile::tileWidthFor(float aspect) {
    return 384.0f + 128.0f * std::clamp((aspect - 1.3333334f) / 0.44444442f, 0.0f, 1.0f);
}

void LiveEventTile::awake() {
    // The buttons of the template name these; every copy registers its own.
    registerMessage("ShowLiveEventPopup", [this](const std::string&) { ShowLiveEventPopup(); });
    registerMessage("ClaimRewards", [this](const std::string&) { ClaimRewards(); });
    // Collected once: applyVisualState walks these two lists, so a graphic added under the tile
    // later is not greyed with the rest.
    for (Image* image : getComponentsInChildren<Image>(true)) _tileImages.emplace_back(image);
    for (Text* text : getComponentsInChildren<Text>(true)) _tileTexts.emplace_back(text);
    if (auto* rect = dynamic_cast<RectTransform*>(transform())) {
        // The height is raised to at least 1 so that a screen reporting zero does not divide by
        // zero.
        const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, Screen::height()));
        rect->setSizeDelta(Vector2(tileWidthFor(aspect), rect->sizeDelta().y));
    }
}

void LiveEventTile::SetTournament(const Tournament& tournament) {
    _tournament = tournament;
    // The first entry for the mode wins. A mode without an entry borrows the first of the list,
    // and with an empty list the tile keeps its authored colour and background.
    const EventTileConfig* config = nullptr;
    for (const EventTileConfig& c : eventConfigs)
        if (c.gameMode == tournament.gameMode) {
            config = &c;
            break;
        }
    if (!config && !eventConfigs.empty()) config = &eventConfigs.front();
    if (Text* name = eventName.get()) {
        name->setText(Localizer::text(modeName(tournament.gameMode)));
        // Has to come before applyVisualState, which greys a text from the colour it has at that
        // moment.
        if (config) name->setColor(config->textColor);
    }
    if (Image* background = mainBackground.get(); background && config && !config->backgroud.empty())
        background->setSprite(SpriteAtlas::get(config->backgroud));

    _result = TournamentClaim::Read(tournament);
    _claimable = _result.has_value();
    const std::int64_t now = Utils::getSystemTimestamp();
    // The end second already counts as over: with start 1000 and end 2000 the tile is grey at 999
    // and at 2000, but not from 1000 to 1999. A waiting result keeps an ended tournament in
    // colour.
    _greyed = !_claimable && (now < tournament.startTimestamp || now >= tournament.endTimestamp);
    // Wider than "running": a greyed tile whose tournament has an end time can still be entered.
    _enabled = _claimable || tournament.endTimestamp > 0;
    applyVisualState(_greyed, _enabled, _claimable);

    // Tile orders count from 1; zero means no key kind, and the icon stays as it was.
    if (tournament.tileOrderValue > 0)
        if (const LiveEventsController* schedule = LiveEventsController::Instance())
            if (const KeyRewardConfig* key = schedule->GetKeyRewardConfig(tournament.tileOrderValue))
                if (Image* icon = keyIcon.get()) icon->setSprite(SpriteAtlas::get(key->keySprite));

    // A claimable tile hides the requirement without evaluating it, since a result can be claimed
    // whether or not the player could enter again.
    if (_claimable) {
        if (GameObject* requirement = requirementPanel.get()) requirement->setActive(false);
        InitializeClaimPanel();
        return;
    }
    const TournamentRequirement& req = tournament.tournamentRequirement;
    const bool fulfilled = req.IsRequirementFulfilled();
    if (GameObject* requirement = requirementPanel.get()) requirement->setActive(!fulfilled);
    if (!fulfilled) {
        GameData* gd = GameData::Instance();
        DrovanSkills* skills = gd ? gd->getSkills() : nullptr;
        // Null when there is no profile or the id is unknown; the raw id is then written as the
        // name and the icon is left alone.
        const Skill* skill = skills ? skills->findSkill(req.RequirementSkillId) : nullptr;
        if (Text* t = requirementSkillText.get()) t->setText(skill ? skill->GetName() : req.RequirementSkillId);
        if (Text* t = requirementLevelText.get())
            t->setText(Localizer::text("LEVEL_PREFIX") + " " + std::to_string(req.RequiredLevel));
        if (Image* icon = skillImage.get(); icon && skill) icon->setSprite(skill->GetIconSprite());
    }
}

void LiveEventTile::applyVisualState(bool greyed, bool enabled, bool claimable) {
    std::shared_ptr<Material> grey = greyed ? grayedOutMaterial() : nullptr;
    // Runs for ungreyed tiles too: the null material takes the grey off images that had it from an
    // earlier SetTournament.
    for (const Ref<Image>& image : _tileImages)
        if (Image* i = image.get()) i->setMaterial(grey);
    if (greyed)
        for (const Ref<Text>& text : _tileTexts)
            if (Text* t = text.get()) {
                const Color c = t->color();
                // The plain average keeps the brightness differences between texts: (1, 0.5, 0)
                // becomes 0.5 in all three channels. Alpha is forced to 1.
                const float mean = (c.r + c.g + c.b) / 3.0f;
                t->setColor(Color(mean, mean, mean, 1));
            }
    if (GameObject* play = playPanel.get()) play->setActive(!claimable);
    if (GameObject* claim = claimPanel.get()) claim->setActive(claimable);
    if (GameObject* fade = claimPanelFade.get()) fade->setActive(claimable);
    if (Image* bottom = bottomBackground.get())
        bottom->setColor(claimable ? Color(kGreyClaimable, kGreyClaimable, kGreyClaimable, 1) : Color(1, 1, 1, 1));
    if (DelayedButton* enter = enterButton.get()) enter->setInteractable(enabled);
}

// 1 picks the middle piece, 2 the right one, and all other values the left one. A piece that was
// not authored leaves the current sprite in place.
void LiveEventTile::SetTileAligment(int aligment) {
    Image* bottom = bottomBackground.get();
    if (!bottom) return;
    std::shared_ptr<Sprite> sprite = aligment == 1 ? bottomBackgroundMiddle
                                     : aligment == 2 ? bottomBackgroundRight
                                                     : bottomBackgroundLeft;
    if (sprite) bottom->setSprite(sprite);
}

void LiveEventTile::ShowLiveEventPopup() {
    if (LiveEventPopup* popup = liveEventPopup.get()) popup->ShowPopup(_tournament);
}

void LiveEventTile::InitializeClaimPanel() {
    if (!_result) return;
    const TournamentResult& r = *_result;
    _isGlobalResults = r.isGlobal;
    _promoted = r.promoted;
    const int L = r.leagueIndex;
    TournamentClaim::ShowResult(*this, r, _tournament.tileOrderValue);
    if (r.isGlobal) {
        // League indices start at 0 while the text keys start at 1, so index 0 reads
        // GLOBAL_TOURNAMENT_1. A promotion names the league above: index 0 reads
        // DAILY_TOURNAMENT_PROMOTION_2.
        if (Text* t = globalLeagueInfo.get()) t->setText(Localizer::text("GLOBAL_TOURNAMENT_" + std::to_string(L + 1)));
    } else if (Text* t = dailyLeagueInfo.get()) {
        t->setText(Localizer::text(r.promoted ? "DAILY_TOURNAMENT_PROMOTION_" + std::to_string(L + 2)
                                              : "DAILY_TOURNAMENT_" + std::to_string(L + 1)));
    }
}

void LiveEventTile::ClaimRewards() {
    if (!_result) return;
    if (DisableableButton* claim = claimButton.get()) {
        if (!claim->GetState()) return;  // a second tap while the claim runs
        claim->SetState(false);
    }
    // Copied and cleared before the claim starts, so a second call returns at the top even on a
    // tile without a claim button.
    const TournamentResult result = *_result;
    _result.reset();
    std::vector<CustomReward> rewards;
    // The reward view is preferred, so that what is granted matches what it holds; the result's
    // text is converted only when there is no view.
    if (TournamentRewardHandler* view = tournamentRewards.get()) rewards = view->GetRewards();
    else rewards = CustomReward::ConvertToCustomRewards(result.rewardText);
    // The callback may run after the tile is gone. It therefore captures references that it tests,
    // and refreshes the panel directly when the tile no longer exists.
    Ref<LiveEventTile> self(this);
    Ref<LiveEventsPanel> panel = liveEventsPanel;
    const TournamentClaimGrant grant =
        TournamentClaim::Claim(_tournament, result, rewards, chestOpeningPanel.get(), [self, panel] {
            if (LiveEventTile* tile = self.get()) tile->ClaimCompleted();
            else if (LiveEventsPanel* p = panel.get()) p->RefreshEvents();
        });
    // Without queued chests there is no opening to wait for, so the claim ends here.
    if (grant.chestsQueued == 0) ClaimCompleted();
}

void LiveEventTile::ClaimCompleted() {
    // The rebuild destroys this tile; nothing of it is used afterwards.
    if (LiveEventsPanel* panel = liveEventsPanel.get()) panel->RefreshEvents();
}

} // namespace hm::game
