#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/combat/Skill.h"

namespace hm::game {

// A box for a locked skill: the rank that unlocks it and, when it can be bought early, its price
// (gems or coins) on a buy button. Without a price the box shrinks to its text.
class LockedSkillHandler : public Behaviour {
    HM_COMPONENT(LockedSkillHandler)

public:
    static constexpr float kTextPadding = 30.0f;

    std::shared_ptr<Sprite> HCSprite;
    std::shared_ptr<Sprite> SCSprite;
    Ref<Text> AmountText;
    Ref<Image> Icon;
    Ref<Button> UnlockButton;
    Ref<Text> LockedSkillInfo;

    void SetLockedSkill(const Skill* selectedSkill);
    // The buy button runs only this action from now on.
    void SetActionOnClick(std::function<void()> action);

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Vector2 _sizeOnWake;
};

} // namespace hm::game
