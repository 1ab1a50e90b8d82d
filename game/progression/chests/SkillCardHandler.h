#pragma once

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Skill.h"
#include "game/core/RarityIds.h"

namespace hm::game {

struct RaritySpecs;

// One skill card: icon, name, rarity and its frame and glow, the level, the card progress toward
// the next level, an upgrade arrow when the cards allow an upgrade, and an optional "x N" badge for
// cards just won. Two reduced looks: a card without progress, and a bare rarity frame (a card back).
class SkillCardHandler : public Behaviour {
    HM_COMPONENT(SkillCardHandler)

public:
    static constexpr Color kUpgradableFill{0.2f, 0.67f, 0.06f, 1};
    static constexpr Color kProgressFill{0.1f, 0.5f, 0.8f, 1};

    Ref<Text> NameText;
    Ref<Text> RarityText;
    Ref<Text> LevelText;
    Ref<Text> ProgressText;
    Ref<Text> AmountText;
    Ref<Image> Icon;
    Ref<Image> ProgressFill;
    Ref<Image> Glow;
    Ref<GameObject> FrameCommon;
    Ref<GameObject> FrameRare;
    Ref<GameObject> FrameEpic;
    Ref<GameObject> FrameLegendary;
    // Used by currency tiles; the card never touches it.
    Ref<GameObject> FrameCurrency;
    Ref<GameObject> UpgradeProgress;
    Ref<GameObject> UpgradeArrow;

    // A different skill is stored and drawn; the same one again changes nothing.
    void setSkill(Skill* skill);
    // Shown at the next Refresh; 0 hides the badge.
    void SetMultipleAmount(int amount) { multipleAmount = amount; }
    void Refresh();
    void SetSkillNoStats(Skill* skill);
    void SetSkillOnlyRarity(const RaritySpecs& rarity);
    void SetSkillOnlyRarity(RarityIds rarity);

    Skill* shownSkill() const { return _skill.get(); }
    int amount() const { return multipleAmount; }
    int refreshCount() const { return _refreshCount; }

protected:
    void awake() override;
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void buildFrames();
    void showOnlyFrame(RarityIds rarity);
    void drawNameRarityIconGlow(const Skill& skill, const RaritySpecs* rarity);

    Ref<Skill> _skill;
    int multipleAmount = 0;
    std::map<RarityIds, Ref<GameObject>> rarityFrames;
    int _refreshCount = 0;
};

} // namespace hm::game
