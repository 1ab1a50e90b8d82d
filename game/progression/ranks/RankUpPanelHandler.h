#pragma once

#include <string>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DrovanLevels.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"
#include "game/progression/chests/Chests3DHandler.h"
#include "game/progression/ranks/RankMatchedSector.h"
#include "game/progression/skills/Skills3DPreview.h"

namespace hm::game {

// The celebration of every rank reached but not yet claimed, one after another in rank order. Each
// rank animates in, waits for Continue (or the back key) and is then granted and counted as
// claimed, saved with its grant, so that a run cut short resumes at the first unclaimed rank. A
// chest goes to the chest-opening panel and the rank counts only once that panel's Continue ran.
class RankUpPanelHandler : public Behaviour {
    HM_COMPONENT(RankUpPanelHandler)

public:
    static constexpr const char* kGrantSource = "PlayerLevelUp";

    Ref<Transform> RankIcon;
    Ref<Text> ProfileLevelNumberTextRef;
    Ref<GameObject> Header;
    Ref<GameObject> ContinueButton;
    Ref<Text> RewardTextRef;
    Ref<Text> RewardHeaderTextRef;
    Ref<Text> RewardDescriptionTextRef;
    Ref<Transform> RewardParent;
    // The skill preview's template; a copy is made under RewardParent on wake.
    Ref<GameObject> SkillPreviewTemplate;
    Ref<Text> CurrencyAmountRef;
    Ref<Image> CurrencyIconRef;
    // A bigger heap at each step; step i starts at the amount at index i of the levels list.
    std::vector<Ref<GameObject>> SoftCurrency3dObjects;
    std::vector<Ref<GameObject>> HardCurrency3dObjects;
    std::vector<int> SoftCurrencyLevels;
    std::vector<int> HardCurrencyLevels;
    std::string SCIcon = "Coin";
    std::string HCIcon = "Gem";
    Ref<ChestOpeningPanelHandler> ChestOpeningPanelHandlerRef;
    Ref<Chests3DHandler> Chests3DHandlerRef;
    Ref<GameObject> Chest3DImage;
    Ref<ParticleSystem> SplendorParticles;
    Ref<ParticleSystem> ExplosionParticles;
    Ref<ParticleSystem> MagicParticles;
    Ref<ParticleSystem> TransformationParticles;
    Ref<GameObject> TutorialMinefieldEquip;

    // The sector that holds `level`, with the main list's count as the sector length.
    static RankMatchedSector MatchSector(int level);
    static RankMatchedSector MatchSector(int level, int n);
    // Index into the endless list of a reached rank above n (endless list of e entries).
    static int endlessIndexOfReachedRank(int rank, int n, int e);
    // What reaching rank r grants: the main list up to its count, the endless list above.
    static PlayerReward* rewardOfReachedRank(int rank);
    // The heap shown for an amount: the last step whose start is at most the amount, else 0.
    static int heapIndex(const std::vector<int>& levels, int amount);

    void ContinueButtonClicked();
    void ContinueAfterChestOpeningClicked();

    // ---- state, for the screens and tests ----
    bool continueOffered() const;
    bool waitingForChest() const { return _waitingForChest; }
    int shownRank() const { return _nextRank; }
    PlayerReward* shownReward() const { return reward; }
    Skills3DPreview* skillPreview() const { return skills3DPreview.get(); }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine rankUpSequence();
    void startSequence();
    void hideAll();
    void showReward(PlayerReward* shown);
    void showCurrency(int amount, bool gems);
    void afterGrant();
    void grantCurrency(const PlayerReward* shown);
    static const PlayerReward* effectiveReward(const PlayerReward* reward);

    Ref<GameObject> skills;
    Ref<Skills3DPreview> skills3DPreview;
    PlayerReward* reward = nullptr;
    bool rewardProcessed = false;
    bool _waitingForChest = false;
    int _currentRank = 0;
    int _nextRank = 0;
    Vector3 _standardCaptionPosition;
    Vector3 _characterCaptionPosition;
    CoroutineHandle _sequence;
};

} // namespace hm::game
