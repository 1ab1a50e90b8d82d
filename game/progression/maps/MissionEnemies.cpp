/*
 * Turns a mission's weighted enemy list into rows of portraits laid out as a grid. listed() picks
 * the enemies, and fillRows() empties the container through clearChildren() before it copies the
 * template once per enemy. Nothing is kept between calls, so a repeated fill replaces the rows of
 * the earlier one.
 */
#include "game/progression/maps/MissionEnemies.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Localizer.h"
#include "game/objectives/Mission.h"
#include "game/progression/maps/MissionDetailsRows.h"
#include "game/progression/maps/ZombieTextures.h"

namespace hm::game {

std::vector<EnemyIds> MissionEnemies::listed(const Mission* mission) {
    std::vector<EnemyIds> enemies;
    if (!mission) return enemies;
    for (const WeightedEnemy& weighted : mission->EasyModeWeights)
        if (weighted.Weight > 0) enemies.push_back(weighted.EnemyId);
    return enemies;
}

void MissionEnemies::clearChildren(Transform* parent) {
    if (!parent) return;
    // Runs from the last child to the first because detaching shortens the child list; counting
    // upwards would skip children.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        GameObject* child = parent->getChild(i)->gameObject();
        // Destroying waits for the frame's end: the row leaves the layout at once.
        child->setActive(false);
        child->transform()->setParent(nullptr, false);
        destroy(child);
    }
}

void MissionEnemies::fillRows(Transform* container, GameObject* rowTemplate, const ZombieTextures* textures,
                              const std::vector<EnemyIds>& enemies) {
    // Runs before the template check, so a missing template still leaves the container empty. A
    // template kept under the container would be destroyed along with the old rows.
    clearChildren(container);
    if (!container || !rowTemplate) return;
    const auto* model = dynamic_cast<const RectTransform*>(rowTemplate->transform());
    const auto* area = dynamic_cast<const RectTransform*>(container);
    const Vector2 size = model ? model->sizeDelta() : Vector2(100, 100);
    const Vector2 origin = model ? model->anchoredPosition() : Vector2();
    constexpr float kGap = 8;
    // As many columns as fit between margins as wide as the one left of the first row.
    const float margin = std::max(0.0f, origin.x - size.x / 2);
    const float width = area ? area->rect().width : size.x;
    // A line of n columns has only n - 1 gaps, so one gap is added to the usable width before
    // dividing. With rows 100 wide, a margin of 10 and a width of 340 this is (340 - 20 + 8) /
    // 108, about 3.04, so three columns. The minimum of 1 keeps the modulo and division below from
    // dividing by zero.
    const int columns = std::max(1, static_cast<int>((width - 2 * margin + kGap) / (size.x + kGap)));
    int index = 0;
    for (EnemyIds id : enemies) {
        GameObject* row = instantiate(rowTemplate, container);
        if (auto* rect = dynamic_cast<RectTransform*>(row->transform()))
            rect->setAnchoredPosition(origin + Vector2(static_cast<float>(index % columns) * (size.x + kGap),
                                                       -static_cast<float>(index / columns) * (size.y + kGap)));
        row->setActive(true);
        const auto name = enumToName(id);
        if (auto* view = row->getComponent<MissionDetailsZombiePreview>())
            view->SetEnemy(textures ? textures->GetTexture(id) : nullptr,
                           Localizer::text(name ? std::string(*name) : std::string()));
        ++index;
    }
}

} // namespace hm::game
