/*
 * Builds the rows once on wake by copying the template under its own parent, and keeps them in
 * top-down order with the template first. Without a template the list stays empty.
 */
#include "game/progression/ranks/RanksProgressionConditionsHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace hm::game {

void RanksProgressionConditionsHandler::awake() {
    RankConditionHandler* first = ProgressionConditionTemplate.get();
    if (!first) return;
    _rows.emplace_back(first);
    Transform* parent = first->transform()->parent();
    auto* firstRect = dynamic_cast<RectTransform*>(first->transform());
    for (int i = 1; i < kRows; ++i) {
        GameObject* copy = instantiate(first->gameObject(), parent);
        // Offsets are taken from the first row, not the previous one: the copies sit 45 and 90
        // units below it. Plain transforms get the same offsets in local position.
        if (auto* rect = dynamic_cast<RectTransform*>(copy->transform()); rect && firstRect)
            rect->setAnchoredPosition(firstRect->anchoredPosition() - Vector2(0, kRowSpacing * static_cast<float>(i)));
        else
            copy->transform()->setLocalPosition(first->transform()->localPosition() -
                                                Vector3(0, kRowSpacing * static_cast<float>(i), 0));
        _rows.emplace_back(copy->getComponent<RankConditionHandler>());
    }
}

} // namespace hm::game
