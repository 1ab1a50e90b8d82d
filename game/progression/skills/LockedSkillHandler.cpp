/*
 * Fills the box of a locked skill and adapts its height to whether there is a price. The size
 * recorded in awake is the base for each layout, so awake has to run before SetLockedSkill.
 */
#include "game/progression/skills/LockedSkillHandler.h"

#include <string>

#include "engine/text/Strings.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Localizer.h"

namespace hm::game {

void LockedSkillHandler::awake() {
    if (auto* rect = dynamic_cast<RectTransform*>(transform())) _sizeOnWake = rect->sizeDelta();
}

void LockedSkillHandler::SetLockedSkill(const Skill* selectedSkill) {
    // A null or unlocked skill changes nothing, so the box keeps its earlier content.
    if (!selectedSkill || !selectedSkill->IsLocked()) return;
    if (Button* unlock = UnlockButton.get()) unlock->gameObject()->setActive(true);
    if (Text* info = LockedSkillInfo.get())
        info->setText(Strings::replace(Localizer::text("UNLOCK_AT_LEVEL"), "{0}", std::to_string(selectedSkill->GetRequiredRankNuber())));
    auto* rect = dynamic_cast<RectTransform*>(transform());
    // Restores the full size first; otherwise a box shrunk for an unpriced skill would stay small
    // for the next priced one.
    if (rect) rect->setSizeDelta(_sizeOnWake);
    if (selectedSkill->BuyCost == 0) {
        // Nothing to buy: the box is just the text.
        if (rect && LockedSkillInfo) rect->setSizeDelta(Vector2(_sizeOnWake.x, LockedSkillInfo->preferredHeight() + kTextPadding));
        if (Button* unlock = UnlockButton.get()) unlock->gameObject()->setActive(false);
    }
    if (Text* amount = AmountText.get()) amount->setText(std::to_string(selectedSkill->BuyCost));
    if (Image* icon = Icon.get()) icon->setSprite(selectedSkill->IsBoughtWithGems() ? HCSprite : SCSprite);
}

void LockedSkillHandler::SetActionOnClick(std::function<void()> action) {
    Button* unlock = UnlockButton.get();
    if (!unlock) return;
    unlock->onClick.removeAllListeners();
    if (action) unlock->onClick.addListener(std::move(action));
}

} // namespace hm::game
