/*
 * Keeps one element of a row active and eases the content panel so that this element comes to
 * where the first one sat at the start. Taps and swipes both go through ActivateElement, which
 * changes ActiveElement; update reads it on each frame and works out the panel's target from it,
 * plus the decaying drag offset. The panel's position when start runs is the reference for all
 * later targets.
 */
#include "game/menus/widgets/HorizontalBrowser.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/SoundConfig.h"
#include "game/presentation/AudioManager.h"

namespace hm::game {

void HorizontalBrowser::start() {
    if (ContentPanel) startPosition = ContentPanel->anchoredPosition3D();
    targetPosition = startPosition;
}

int HorizontalBrowser::indexOf(const Component* element) const {
    if (!element) return -1;
    for (std::size_t i = 0; i < BrowsableElements.size(); ++i)
        if (BrowsableElements[i].get() == element) return static_cast<int>(i);
    return -1;
}

void HorizontalBrowser::Clear() {
    BrowsableElements.clear();
    ActiveElement = nullptr;
}

void HorizontalBrowser::SetBrowsableElements(const std::vector<Component*>& elements) {
    BrowsableElements.clear();
    if (elements.empty()) {
        ActiveElement = nullptr;
        return;
    }
    for (Component* e : elements) BrowsableElements.emplace_back(e);
    // Set directly because ActivateElement does nothing when the browser is inactive or the
    // element is not browsable; the first element still becomes the active one.
    ActiveElement = elements.front();
    ActivateElement(elements.front());
    for (Component* e : elements) {
        if (!e) continue;
        GameObject* go = e->gameObject();
        // An element that brings its own button keeps it; its taps are its own business.
        if (go->getComponent<Button>()) continue;
        auto* button = go->addComponent<Button>();
        button->onClick.removeAllListeners();
        Ref<HorizontalBrowser> self(this);
        // The listener checks both refs when it fires, as the browser or the element may be gone
        // by then.
        Ref<Component> element(e);
        button->onClick.addListener([self, element] {
            if (self && element) self->OnElementTapped(element.get());
        });
    }
}

void HorizontalBrowser::ActivateElement(Component* element) {
    if (!gameObject()->activeInHierarchy() || semaphore) return;
    IBrowsableElement* target = browsable(element);
    if (!target || !target->IsBrowsable()) return;
    // SetActive and OnActivateElement can lead back into this method; the flag drops such nested
    // calls until the switch is complete.
    semaphore = true;
    for (const Ref<Component>& e : BrowsableElements)
        if (e && e.get() != element)
            if (IBrowsableElement* other = browsable(e.get())) other->SetActive(false);
    ActiveElement = element;
    target->SetActive(true);
    if (OnActivateElement) OnActivateElement(indexOf(element), target->CustomTag());
    semaphore = false;
}

void HorizontalBrowser::OnElementTapped(Component* element) {
    if (!element || element == ActiveElement.get()) return;
    ActivateElement(element);
    IBrowsableElement* tapped = browsable(element);
    if (tapped && tapped->IsBrowsable() && SoundConfig::hasInstance())
        if (AudioManager* audio = AudioManager::Instance())
            audio->playSound(SoundConfig::getSpecs(SoundIds::SOUND_BUTTONS), false, 1.0f);
}

void HorizontalBrowser::onDrag(PointerEventData& eventData) {
    if (suspendDrag) return;
    // Drag events repeat while the finger moves; the flag limits a gesture to one step, until
    // onEndDrag clears it.
    suspendDrag = true;
    const int r = indexOf(ActiveElement.get());
    if (r < 0) return;
    const int count = static_cast<int>(BrowsableElements.size());
    const float dx = eventData.delta.x;
    int found = r;
    auto browsableAt = [this](int i) {
        IBrowsableElement* e = browsable(BrowsableElements[static_cast<std::size_t>(i)].get());
        return e && e->IsBrowsable();
    };
    // A leftward swipe looks for the next element, a rightward one for the previous, skipping
    // those that are not browsable. From index 1 with 2 not browsable, a leftward swipe lands on
    // 3. If none is found, the active element stays and only the overshoot shows.
    if (dx < 0) {
        for (int i = r + 1; i < count; ++i)
            if (browsableAt(i)) {
                found = i;
                break;
            }
    } else if (r > 0 && dx > 0) {
        for (int i = r - 1; i >= 0; --i)
            if (browsableAt(i)) {
                found = i;
                break;
            }
    }
    found = Mathf::clamp(found, 0, count - 1);
    if (found != r) ActivateElement(BrowsableElements[static_cast<std::size_t>(found)].get());
    // A delta of -4 gives an offset of -40; a delta of 25 gives 250 and is cut to 100.
    drag = Mathf::clamp(dx * 10, -100.0f, 100.0f);
}

void HorizontalBrowser::onEndDrag(PointerEventData&) { suspendDrag = false; }

void HorizontalBrowser::update() {
    Vector3 target = startPosition;
    auto* active = ActiveElement ? dynamic_cast<RectTransform*>(ActiveElement->transform()) : nullptr;
    auto* first = BrowsableElements.empty() || !BrowsableElements.front()
                      ? nullptr
                      : dynamic_cast<RectTransform*>(BrowsableElements.front()->transform());
    // The panel moves against the active element's offset from the first: with startPosition.x 0,
    // the first element at 100 and the active one at 500, the target is -400.
    if (active && first)
        target = Vector3(startPosition.x - (active->anchoredPosition().x - first->anchoredPosition().x), startPosition.y,
                         startPosition.z);
    targetPosition = Vector3(target.x + drag, target.y, target.z);
    const float dt = Time::deltaTime();
    // At 60 frames per second the factor is about 0.83, so an offset of 100 drops to about 83
    // after one frame.
    drag *= 1 - 10 * dt;
    if (ContentPanel) {
        // With dt cut to 0.1 s the weight is at most 0.5, so a long frame moves the panel no more
        // than half of the remaining way.
        const float t = 5 * Mathf::clamp(dt, 0.0f, 0.1f);
        ContentPanel->setAnchoredPosition3D(Vector3::lerp(ContentPanel->anchoredPosition3D(), targetPosition, t));
    }
}

} // namespace hm::game
