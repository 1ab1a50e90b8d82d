/*
 * Hands each arrow its place and delay in the row and switches the row on and off as one, with
 * IsActive making repeated calls harmless.
 */
#include "game/enemies/ChargeIndicatorArrows.h"

namespace hm::game {

void ChargeIndicatorArrows::Show(GameObject* target) {
    if (IsActive) return;
    for (std::size_t i = 0; i < Arrows.size(); ++i) {
        ChargeIndicatorArrow* arrow = Arrows[i].get();
        if (!arrow || !target) continue;
        arrow->Target = target;
        // With the default 0.85 the first three arrows sit at 0.85, 2.125 (1.7 + 0.425) and 2.55.
        float offset = PositionOffset * static_cast<float>(i + 1);
        // Every third arrow from the second sits half a step further out.
        if (i % 3 == 1) offset += PositionOffset * 0.5f;
        arrow->SetPositionOffset(offset);
        arrow->StartDelay = ShowDelay * static_cast<float>(i);
        arrow->ShowTime = ShowTime;
        arrow->gameObject()->setActive(true);
        IsActive = true;
    }
}

void ChargeIndicatorArrows::Hide() {
    if (!IsActive) return;
    for (const Ref<ChargeIndicatorArrow>& arrow : Arrows)
        if (arrow) arrow->gameObject()->setActive(false);
    IsActive = false;
}

} // namespace hm::game
