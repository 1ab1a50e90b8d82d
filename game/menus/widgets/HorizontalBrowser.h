#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/widgets/IBrowsableElement.h"

namespace hm::game {

// A row of elements with one active, brought to where the first element sits; a swipe steps to
// the next or previous browsable element with a short elastic overshoot, a tap activates one.
class HorizontalBrowser : public Behaviour, public IDragHandler, public IEndDragHandler {
    HM_COMPONENT(HorizontalBrowser)

public:
    Ref<RectTransform> ContentPanel;
    // The elements in row order: components that implement IBrowsableElement.
    std::vector<Ref<Component>> BrowsableElements;
    Ref<Component> ActiveElement;
    std::function<void(int index, const std::string& tag)> OnActivateElement;
    Vector3 targetPosition;
    Vector3 startPosition;
    bool suspendDrag = false;
    float drag = 0;
    bool semaphore = false;

    void start() override;
    void update() override;

    void SetBrowsableElements(const std::vector<Component*>& elements);
    void ActivateElement(Component* element);
    void Clear();
    // What a tap on an element's button does.
    void OnElementTapped(Component* element);

    void onDrag(PointerEventData& eventData) override;
    void onEndDrag(PointerEventData& eventData) override;

    static IBrowsableElement* browsable(Component* c) { return dynamic_cast<IBrowsableElement*>(c); }

private:
    int indexOf(const Component* element) const;
};

} // namespace hm::game
