#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hm {
class Sprite;
}

namespace hm::game {

// On the hero: the items he carries in the order he picked them up, how many he may carry, and the
// small display over his head (an icon and a count) that punches on every change and flashes red
// when he walks into an item he has no room for. Delivery flies the items to where they are
// handed over.
class CarriedItemsHandler : public Behaviour {
    HM_COMPONENT(CarriedItemsHandler)

public:
    static constexpr float kFullCapacityWarningGap = 0.25f;
    static constexpr float kPunchSeconds = 0.25f;
    static constexpr float kFlashSeconds = 0.5f;
    static constexpr float kJumpHeight = 2.0f;

    // ---- authored on the template ----
    Ref<Image> CarriedItemImageRef;
    Ref<Text> CarriedItemTextRef;
    Ref<AudioSource> CarriedItemDeliveredAudioSource;
    Ref<AudioClip> CarriedItemDeliveredAudioClip;

    void Show();
    void Hide();
    void SetCarriedItemImage(std::shared_ptr<Sprite> sprite);
    void SetTotalNumberOfItems(int n) { totalNumberOfItems = n; }
    int GetTotalNumberOfItems() const { return totalNumberOfItems; }
    // Entries, including those whose object has gone.
    int GetCurrentNumberOfItems() const { return static_cast<int>(carriedItems.size()); }
    bool CanCarryMoreItems() const { return GetCurrentNumberOfItems() < totalNumberOfItems; }
    // Appends while there is room; nothing otherwise.
    void AddItem(GameObject* item);
    void RemoveItem(GameObject* item);
    // Drops the entries whose object has gone, so their places are free again; how many went.
    int RemoveLostItems();
    // The last entry whose object still exists, without taking it; null when none exists.
    GameObject* PeekSingleItem() const;
    // The last entry whose object still exists, taken off the list; null when none exists.
    GameObject* RemoveSingleItemAndGetObject();
    // Takes an item and throws it in an arc from the hero to the target, where it is destroyed.
    void RemoveSingleItemAndFlyItToTarget(Vector3 targetPosition, float FlyTime);
    // An empty text shows the count ("{0} / {1}", or "MAX" when full).
    void UpdateText(const std::string& textToOverrideWith);
    // The red flash; at most once every 0.25 s of game time.
    void MarkFullCapacity();

    const std::vector<Ref<GameObject>>& items() const { return carriedItems; }
    // How often the red flash was accepted (for the display's tests).
    int fullCapacityWarnings() const { return _fullCapacityWarnings; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    void punchText();
    void itemArrived(Ref<GameObject> item);

    int totalNumberOfItems = 0;
    std::vector<Ref<GameObject>> carriedItems;
    tween::TweenPtr scaleTweener;
    tween::TweenPtr colorTweener;
    float lastTimeMarkFullCapWasRunned = std::numeric_limits<float>::lowest();
    int _fullCapacityWarnings = 0;
};

} // namespace hm::game
