#include "game/menus/scroll/DisableWhenInvisibleOnScroll.h"

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"

namespace hm::game {

void DisableWhenInvisibleOnScroll::Init() {
    elements.clear();
    for (const Ref<RectTransform>& element : ElementsToDisable)
        if (element) elements.push_back({element->rect().width * 0.5f + 50, element});
    viewportWidth = Viewport ? Viewport->rect().width : 0;
}

void DisableWhenInvisibleOnScroll::lateUpdate() {
    if (!ScrollContent) return;
    const float c = ScrollContent->localPosition().x;
    for (const ElementInfo& info : elements) {
        if (!info.rect) continue;
        const float x = c + info.rect->anchoredPosition().x;
        // An element lifted out of the list (into a tutorial overlay, say) is not the list's to show.
        const bool visible = x >= -info.Padding && x <= viewportWidth + info.Padding &&
                             info.rect->transform()->parent() == ElementsParent.get();
        GameObject* go = info.rect->gameObject();
        if (go->activeSelf() != visible) go->setActive(visible);
    }
}

} // namespace hm::game
