/*
 * Keeps a capped list of references to carried objects and drives the icon, the label and the
 * label's tweens. Items join at the back and are also taken from there, skipping entries whose
 * object has gone. Such entries still count towards the cap until RemoveLostItems drops them.
 * Adding or removing does not touch the label, so the caller follows up with UpdateText.
 */
#include "game/objectives/CarriedItemsHandler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/objectives/CollectHandler.h"

namespace hm::game {

void CarriedItemsHandler::Show() {
    if (Image* icon = CarriedItemImageRef.get()) {
        icon->setEnabled(true);
        icon->gameObject()->setActive(true);
    }
}

void CarriedItemsHandler::Hide() {
    if (Image* icon = CarriedItemImageRef.get()) {
        icon->setEnabled(false);
        icon->gameObject()->setActive(false);
    }
}

void CarriedItemsHandler::SetCarriedItemImage(std::shared_ptr<Sprite> sprite) {
    if (Image* icon = CarriedItemImageRef.get()) icon->setSprite(std::move(sprite));
}

// The cap starts at 0, so nothing can be added until SetTotalNumberOfItems has been called.
// Duplicates are not checked: the same object added twice takes two places.
void CarriedItemsHandler::AddItem(GameObject* item) {
    if (!CanCarryMoreItems()) return;
    carriedItems.emplace_back(item);
}

void CarriedItemsHandler::RemoveItem(GameObject* item) {
    auto it = std::find_if(carriedItems.begin(), carriedItems.end(),
                           [item](const Ref<GameObject>& r) { return r.get() == item; });
    if (it != carriedItems.end()) carriedItems.erase(it);
}

int CarriedItemsHandler::RemoveLostItems() {
    return static_cast<int>(std::erase_if(carriedItems, [](const Ref<GameObject>& r) { return !r; }));
}

GameObject* CarriedItemsHandler::PeekSingleItem() const {
    for (auto it = carriedItems.rbegin(); it != carriedItems.rend(); ++it)
        if (GameObject* item = it->get()) return item;
    return nullptr;
}

GameObject* CarriedItemsHandler::RemoveSingleItemAndGetObject() {
    for (auto it = carriedItems.rbegin(); it != carriedItems.rend(); ++it) {
        GameObject* item = it->get();
        if (!item) continue;
        // A reverse iterator's base lies one past its element. For the last of three entries,
        // it.base() is the end, while std::next(it).base() is index 2, the entry to erase.
        carriedItems.erase(std::next(it).base());
        return item;
    }
    return nullptr;
}

void CarriedItemsHandler::RemoveSingleItemAndFlyItToTarget(Vector3 targetPosition, float FlyTime) {
    GameObject* item = RemoveSingleItemAndGetObject();
    if (!item) return;
    // The item flies on its own; it must not be picked up again on the way.
    if (auto* collect = item->getComponent<CollectHandler>()) collect->setEnabled(false);
    // Collecting left the object inactive (CollectHandler::DelayedCollect), so it has to be
    // switched on again to be seen in flight.
    item->setActive(true);
    item->transform()->setPosition(transform()->position());
    // Hero and item can both go during the flight, so the callback holds references and checks
    // them on arrival. Without the handler the item is still destroyed, only silently.
    Ref<GameObject> flying = item;
    Ref<CarriedItemsHandler> self = this;
    tween::DOJump(item->transform(), targetPosition, kJumpHeight, 1, FlyTime)->OnComplete([self, flying] {
        if (CarriedItemsHandler* handler = self.get()) handler->itemArrived(flying);
        else if (GameObject* go = flying.get()) destroy(go);
    });
}

void CarriedItemsHandler::itemArrived(Ref<GameObject> item) {
    AudioSource* source = CarriedItemDeliveredAudioSource.get();
    if (source && CarriedItemDeliveredAudioClip) source->playOneShot(CarriedItemDeliveredAudioClip.get());
    if (GameObject* go = item.get()) destroy(go);
}

void CarriedItemsHandler::UpdateText(const std::string& textToOverrideWith) {
    Text* label = CarriedItemTextRef.get();
    if (!label) return;
    if (!textToOverrideWith.empty()) label->setText(textToOverrideWith);
    else if (!CanCarryMoreItems()) label->setText("MAX");
    else label->setText(Format::format("{0} / {1}", GetCurrentNumberOfItems(), totalNumberOfItems));
    punchText();
}

void CarriedItemsHandler::punchText() {
    Text* label = CarriedItemTextRef.get();
    if (!label) return;
    // Completing a running punch brings the label back to its resting scale; a new punch begun
    // halfway would take the swollen scale as its base.
    if (scaleTweener && scaleTweener->IsActive()) scaleTweener->Complete();
    scaleTweener = tween::DOPunchScale(label->transform(), Vector3(0.5f, 0.5f, 0.5f), kPunchSeconds, 1, 1.0f);
    scaleTweener->SetEase(tween::Ease::OutExpo);
}

void CarriedItemsHandler::MarkFullCapacity() {
    const float now = Time::time();
    // CollectHandler::update calls this every frame while the hero stands by an item he has no
    // room for. With calls at 1.0, 1.1, 1.2 and 1.3 s, those at 1.0 and 1.3 pass. The lowest float
    // as the starting time lets the very first call through.
    if (now - lastTimeMarkFullCapWasRunned < kFullCapacityWarningGap) return;
    lastTimeMarkFullCapWasRunned = now;
    ++_fullCapacityWarnings;
    Text* label = CarriedItemTextRef.get();
    if (!label) return;
    // This has to precede setColor: completing the old flash turns the label white and would wipe
    // out the new red.
    if (colorTweener && colorTweener->IsActive()) colorTweener->Complete();
    label->setColor(Color(1, 0, 0, 1));
    colorTweener = tween::DOColor(label, Color(1, 1, 1, 1), kFlashSeconds);
    colorTweener->SetEase(tween::Ease::InExpo);
    punchText();
}

} // namespace hm::game
