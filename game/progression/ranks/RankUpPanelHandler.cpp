/*
 * Walks the player through unclaimed ranks, one coroutine run per rank. Switching the panel on
 * starts a run, which looks up the reward for the claimed count plus one, animates it and ends by
 * offering Continue. Continue grants the reward directly or hands a chest to the opening panel,
 * whose own Continue comes back here. Both paths raise the claimed count, save, and meet in
 * afterGrant, which starts the next run or switches the panel off. The static helpers map ranks to
 * sectors and list entries and are also used by the ranks screen and its strip.
 */
#include "game/progression/ranks/RankUpPanelHandler.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/core/SoundIds.h"
#include "game/presentation/AudioManager.h"
#include "game/progression/skills/Skills3DPreview.h"

namespace hm::game {

namespace {

void show(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.get()) g->setActive(active);
}

template <class T>
void showComponent(const Ref<T>& c, bool active) {
    if (T* t = c.get()) t->gameObject()->setActive(active);
}

void playSound(SoundIds id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->playSound(id);
}

} // namespace

RankMatchedSector RankUpPanelHandler::MatchSector(int level) {
    GameData* gd = GameData::Instance();
    DrovanLevels* levels = gd ? gd->getDrovanLevels() : nullptr;
    return MatchSector(level, levels ? levels->count() : 0);
}

// Neighbouring sectors overlap by one rank, so the step is n - 1 and the upper bound is exclusive.
// With n = 5 the sectors are {0, 1, 5}, {1, 5, 9} and so on, and level 5 falls in the second.
// Levels below 1 or past the hundredth sector give the empty sector, as does n below 2, where the
// step would not be positive.
RankMatchedSector RankUpPanelHandler::MatchSector(int level, int n) {
    if (n < 2) return {};
    for (int i = 0; i < 100; ++i) {
        const int min = i * (n - 1) + 1;
        const int max = min + n - 1;
        if (min <= level && level < max) return {i, min, max};
    }
    return {};
}

// Entries are counted from the rank after the sector's first and wrap at e. With n = 5 and e = 3,
// rank 7 lies in {1, 5, 9} and gives (7 - 5 - 1) % 3 = 1. A rank that opens a sector, such as 9,
// takes entry 0. An empty endless list gives -1.
int RankUpPanelHandler::endlessIndexOfReachedRank(int rank, int n, int e) {
    if (e <= 0) return -1;
    const RankMatchedSector s = MatchSector(rank, n);
    if (rank == s.min) return 0;
    const int k = (rank - s.min - 1) % e;
    // The remainder takes the sign of the dividend in C++, so a negative one is shifted into 0 to
    // e - 1 before it serves as an index.
    return k < 0 ? k + e : k;
}

PlayerReward* RankUpPanelHandler::rewardOfReachedRank(int rank) {
    GameData* gd = GameData::Instance();
    DrovanLevels* main = gd ? gd->getDrovanLevels() : nullptr;
    if (!main || rank < 1) return nullptr;
    const int n = main->count();
    // Ranks count from 1 and the list from 0, so rank 1 reads entry 0.
    if (rank <= n) return main->Levels[static_cast<std::size_t>(rank - 1)].Reward.get();
    DrovanLevels* endless = gd->getDrovanLevelsInfinite();
    const int e = endless ? endless->count() : 0;
    const int index = endlessIndexOfReachedRank(rank, n, e);
    // A missing or empty endless list yields -1 here, so the pointer below is only dereferenced
    // when the list exists.
    if (index < 0) return nullptr;
    return endless->Levels[static_cast<std::size_t>(index)].Reward.get();
}

// The loop has no early exit, so the last match wins; this picks the biggest fitting heap only if
// the starts ascend. Starts {0, 100, 500} with amount 250 give 1.
int RankUpPanelHandler::heapIndex(const std::vector<int>& levels, int amount) {
    int index = 0;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i] <= amount) index = static_cast<int>(i);
    return index;
}

// Both the display and the grant go through this, so the panel shows the same kind of reward it
// hands out. The result is null for a null reward or an unset alternate, and callers must accept
// that.
const PlayerReward* RankUpPanelHandler::effectiveReward(const PlayerReward* reward) {
    const auto* skill = dynamic_cast<const PlayerRewardSkill*>(reward);
    return skill && skill->shouldShowAlternateReward() ? skill->AlternateReward.get() : reward;
}

void RankUpPanelHandler::awake() {
    if (GameObject* templ = SkillPreviewTemplate.get()) {
        Transform* parent = RewardParent ? RewardParent.get() : transform();
        GameObject* copy = instantiate(templ, parent);
        copy->transform()->setLocalScale(Vector3(1, 1, 1));
        copy->transform()->setLocalPosition(Vector3(0, 0, 0));
        skills = copy;
        skills3DPreview = copy->getComponent<Skills3DPreview>();
    }
    if (Text* caption = RewardTextRef.get()) {
        // The authored position is read once, before any run moves the caption; reading it later
        // could pick up the raised position and add the 60 units again.
        _standardCaptionPosition = caption->transform()->localPosition();
        _characterCaptionPosition = _standardCaptionPosition + Vector3(0, 60, 0);
    }
}

// With nothing to claim the panel switches itself off at once. The ranks screen relies on this: it
// switches the panel on at each visit and holds its tutorial back while the panel is active.
void RankUpPanelHandler::onEnable() {
    GameData* gd = GameData::Instance();
    if (gd && gd->isTutorialCompleted() && gd->getPlayerProgressionClaimedLevelNumber() < gd->getPlayerLevel()) {
        startSequence();
        return;
    }
    gameObject()->setActive(false);
}

void RankUpPanelHandler::onDisable() {
    if (_sequence) stopCoroutine(_sequence);
    _sequence = {};
}

// Stops any earlier run first, so that two runs never animate the same objects. The back key gets
// the same handler as the Continue button and so passes the same checks.
void RankUpPanelHandler::startSequence() {
    if (_sequence) stopCoroutine(_sequence);
    if (GameData* gd = GameData::Instance())
        gd->setAndroidBackButtonAction(Callback<>(this, &RankUpPanelHandler::ContinueButtonClicked));
    _sequence = startCoroutine(rankUpSequence());
}

bool RankUpPanelHandler::continueOffered() const {
    const GameObject* button = ContinueButton.get();
    return button && button->activeSelf();
}

// Clears what the previous rank left on, since showReward only switches on what its own kind
// needs. Hiding Continue also makes continueOffered false, which blocks clicks and the back key
// until the run ends.
void RankUpPanelHandler::hideAll() {
    showComponent(Chests3DHandlerRef, false);
    show(Chest3DImage, false);
    show(ContinueButton, false);
    show(Header, false);
    showComponent(RewardTextRef, false);
    showComponent(RewardHeaderTextRef, false);
    showComponent(RewardDescriptionTextRef, false);
    showComponent(CurrencyAmountRef, false);
    show(skills, false);
    for (auto& heap : SoftCurrency3dObjects) show(heap, false);
    for (auto& heap : HardCurrency3dObjects) show(heap, false);
}

Coroutine RankUpPanelHandler::rankUpSequence() {
    GameData* gd = GameData::Instance();
    if (!gd) co_return;
    rewardProcessed = false;
    reward = nullptr;
    // Only the next unclaimed rank is handled per run: with 4 claimed and level 6, this run shows
    // rank 5 and afterGrant starts another for rank 6.
    _currentRank = gd->getPlayerProgressionClaimedLevelNumber();
    _nextRank = _currentRank + 1;
    hideAll();
    if (Text* number = ProfileLevelNumberTextRef.get()) {
        // The old number is shown through the opening effects and replaced by the new one once the
        // reward is known.
        number->setText(std::to_string(_currentRank));
        number->gameObject()->setActive(false);
    }
    if (Transform* icon = RankIcon.get()) icon->setLocalScale(Vector3(1, 1, 1));
    if (ParticleSystem* p = SplendorParticles.get()) p->play();
    if (ParticleSystem* p = TransformationParticles.get()) p->play();

    showComponent(ProfileLevelNumberTextRef, true);
    playSound(SoundIds::SOUND_TROPHY_SHOW_NOTIFICATION);
    show(Header, true);
    co_await waitForSeconds(0.5f);
    if (ParticleSystem* p = ExplosionParticles.get()) p->play();
    if (ParticleSystem* p = TransformationParticles.get()) p->stop();
    co_await waitForSeconds(0.1f);

    reward = rewardOfReachedRank(_nextRank);
    if (!reward) {
        // Authored lists leave no reachable rank empty; one that is must not stall every rank after it.
        Debug::logError("Rank " + std::to_string(_nextRank) + " has no reward; it is claimed with nothing granted");
        // The count must still rise here, or afterGrant would start a run for the same rank again.
        gd->increasePlayerProgressionClaimedLevelNumber();
        gd->savePlayerData();
        rewardProcessed = true;
        afterGrant();
        co_return;
    }
    if (Text* caption = RewardTextRef.get()) {
        const auto* skillReward = dynamic_cast<const PlayerRewardSkill*>(reward);
        DrovanSkills* registry = gd->getSkills();
        // A character skill is recognised by its category being the very object the registry
        // holds, not by a name; its caption sits higher.
        const bool character = skillReward && skillReward->Skill && registry &&
                               skillReward->Skill->Category.get() == registry->CharacterSkill.get();
        caption->transform()->setLocalPosition(character ? _characterCaptionPosition : _standardCaptionPosition);
        caption->transform()->setLocalScale(Vector3(0.5f, 0.5f, 0.5f));
        caption->gameObject()->setActive(true);
        tween::DOScale(caption->transform(), 1.0f, 1.0f)->SetEase(tween::Ease::OutElastic);
    }
    if (GameObject* header = Header.get())
        tween::DOPunchPosition(header->transform(), Vector3(0, 15, 0), 0.5f, 10, 1.0f);
    if (Text* number = ProfileLevelNumberTextRef.get()) {
        number->setText(std::to_string(_nextRank));
        // Grows to double size in 0.3 seconds and shrinks back in 0.7, one second in all like the
        // icon below. The callback holds a Ref and checks it, because the text may be gone when
        // the first tween ends.
        tween::DOScale(number->transform(), 2.0f, 0.3f)->SetEase(tween::Ease::OutSine)->OnComplete([ref = Ref<Text>(number)] {
            if (Text* t = ref.get()) tween::DOScale(t->transform(), 1.0f, 0.7f)->SetEase(tween::Ease::OutSine);
        });
    }
    if (Transform* icon = RankIcon.get())
        tween::DOScale(icon, 0.5f, 0.1f)->OnComplete([ref = Ref<Transform>(icon)] {
            if (Transform* t = ref.get()) tween::DOScale(t, 1.0f, 0.9f)->SetEase(tween::Ease::OutElastic);
        });
    if (ParticleSystem* p = MagicParticles.get()) p->play();
    showReward(reward);
    // Comes last because the visible button is what lets ContinueButtonClicked act; by now the
    // reward is set. The tweens are not awaited, so Continue can be pressed while they still play.
    show(ContinueButton, true);
}

// Picks the view by the concrete type of the effective reward. A null or any other kind switches
// nothing on, but the rank can still be continued.
void RankUpPanelHandler::showReward(PlayerReward* shown) {
    const PlayerReward* what = effectiveReward(shown);
    if (const auto* skill = dynamic_cast<const PlayerRewardSkill*>(what)) {
        show(skills, true);
        if (Skills3DPreview* preview = skills3DPreview.get()) preview->SetSkill(skill->Skill.get());
        if (Text* t = RewardHeaderTextRef.get()) {
            t->setText(skill->Skill ? skill->Skill->GetName() : std::string());
            t->gameObject()->setActive(true);
        }
        if (Text* t = RewardDescriptionTextRef.get()) {
            t->setText(skill->Skill ? skill->Skill->GetDescription() : std::string());
            t->gameObject()->setActive(true);
        }
    } else if (const auto* chest = dynamic_cast<const PlayerRewardChest*>(what)) {
        if (Chests3DHandler* view = Chests3DHandlerRef.get()) {
            view->gameObject()->setActive(true);
            if (chest->Chest) view->Show(chest->Chest->name());
        }
        if (Text* t = RewardHeaderTextRef.get()) {
            t->setText(chest->GetName());
            t->gameObject()->setActive(true);
        }
        show(Chest3DImage, true);
    } else if (const auto* sc = dynamic_cast<const PlayerRewardSC*>(what)) {
        showCurrency(sc->SCAmount, false);
    } else if (const auto* hc = dynamic_cast<const PlayerRewardHC*>(what)) {
        showCurrency(hc->HCAmount, true);
    }
}

void RankUpPanelHandler::showCurrency(int amount, bool gems) {
    show(skills, false);
    const auto& levels = gems ? HardCurrencyLevels : SoftCurrencyLevels;
    const auto& heaps = gems ? HardCurrency3dObjects : SoftCurrency3dObjects;
    if (Text* t = CurrencyAmountRef.get()) {
        t->setText(std::to_string(amount));
        t->gameObject()->setActive(true);
    }
    if (Image* icon = CurrencyIconRef.get()) icon->setSprite(SpriteAtlas::get(gems ? HCIcon : SCIcon));
    const int index = heapIndex(levels, amount);
    // The step lists and heap lists are filled separately, so a step without a matching heap shows
    // the amount alone.
    if (index < static_cast<int>(heaps.size())) show(heaps[static_cast<std::size_t>(index)], true);
}

// A null or any non-currency reward matches neither cast and grants nothing.
void RankUpPanelHandler::grantCurrency(const PlayerReward* shown) {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    if (const auto* sc = dynamic_cast<const PlayerRewardSC*>(shown)) gd->addCoins(sc->SCAmount, kGrantSource, true);
    else if (const auto* hc = dynamic_cast<const PlayerRewardHC*>(shown)) gd->addGems(hc->HCAmount, kGrantSource, true);
}

void RankUpPanelHandler::ContinueButtonClicked() {
    // Handles the back key too, which can arrive while the button is hidden, so visibility is
    // checked here and not left to the UI.
    if (!continueOffered() || _waitingForChest) return;
    GameData* gd = GameData::Instance();
    if (!gd) return;
    if (!rewardProcessed && reward) {
        show(Header, false);
        showComponent(ProfileLevelNumberTextRef, false);
        if (Transform* icon = RankIcon.get()) icon->setLocalScale(Vector3(0, 0, 0));
        // A skill bought before its rank gives its alternate instead, whatever kind that is.
        const PlayerReward* granted = effectiveReward(reward);
        if (const auto* chest = dynamic_cast<const PlayerRewardChest*>(granted)) {
            ChestOpeningPanelHandler* panel = ChestOpeningPanelHandlerRef.get();
            if (panel && chest->Chest) {
                panel->ChestsConfigs.clear();
                panel->ChestsConfigs.emplace_back(chest->Chest.get());
                // The opening panel keeps this callback beyond the call, so it captures a Ref and
                // does nothing if this panel is gone by then.
                panel->ContinueButtonAction = [self = Ref<RankUpPanelHandler>(this)] {
                    if (RankUpPanelHandler* p = self.get()) p->ContinueAfterChestOpeningClicked();
                };
                // Set before the opening panel is switched on, because
                // ContinueAfterChestOpeningClicked ignores calls without it. The early return
                // leaves the claimed count and the save to that method.
                _waitingForChest = true;
                show(ContinueButton, false);
                panel->gameObject()->setActive(true);
                if (ParticleSystem* p = SplendorParticles.get()) p->stop();
                return;
            }
            Debug::logError("Rank " + std::to_string(_nextRank) + ": no chest-opening panel or chest; claimed without it");
        } else if (dynamic_cast<const PlayerRewardSkill*>(granted)) {
            const auto* skill = static_cast<const PlayerRewardSkill*>(granted);
            if (skill->Skill) gd->AddBoughtSkillId(skill->Skill->Id);
        } else {
            grantCurrency(granted);
        }
        // The grant precedes the single save, so the reward and the raised count are stored
        // together.
        gd->increasePlayerProgressionClaimedLevelNumber();
        gd->savePlayerData();
        // A further Continue on the same rank skips the grant and goes straight to afterGrant.
        rewardProcessed = true;
    }
    afterGrant();
}

// Completes the chest path by counting the rank; the chest's contents are not granted here.
// Clearing the flag first makes a repeated call return at once, so one chest cannot count two
// ranks.
void RankUpPanelHandler::ContinueAfterChestOpeningClicked() {
    if (!_waitingForChest) return;
    _waitingForChest = false;
    if (ChestOpeningPanelHandler* panel = ChestOpeningPanelHandlerRef.get()) panel->ContinueButtonAction = nullptr;
    GameData* gd = GameData::Instance();
    if (!gd) return;
    gd->increasePlayerProgressionClaimedLevelNumber();
    rewardProcessed = true;
    gd->savePlayerData();
    afterGrant();
}

// Applies the same test as onEnable to the raised count, so the ranks follow one another without
// the panel closing in between.
void RankUpPanelHandler::afterGrant() {
    GameData* gd = GameData::Instance();
    if (!gd) return;
    if (gd->isTutorialCompleted() && gd->getPlayerProgressionClaimedLevelNumber() < gd->getPlayerLevel()) {
        startSequence();
        return;
    }
    // The empty callback replaces the binding made in startSequence, so the back key no longer
    // leads to this panel once it is closed.
    gd->setAndroidBackButtonAction(Callback<>());
    DrovanSkills* registry = gd->getSkills();
    const Skill* minefield = registry ? registry->Minefield.get() : nullptr;
    // The equip tutorial waits for the last pending rank, and starts only if it was not completed
    // and the skill is unlocked by now.
    if (!gd->tutorialMinefieldEquipCompleted() && TutorialMinefieldEquip && minefield && !minefield->IsLocked())
        TutorialMinefieldEquip->setActive(true);
    gameObject()->setActive(false);
}

} // namespace hm::game
