#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace hm {
class Sprite;
}

namespace hm::game {

// An icon over an enemy that will drop an item when it dies.
class CarriedItemIndicator : public Behaviour {
    HM_COMPONENT(CarriedItemIndicator)

public:
    Ref<Image> CarriedItemImageRef;

    void SetCarriedItemImageSprite(std::shared_ptr<Sprite> sprite);
    // Only an icon that has a picture shows; a scale of 0 or less shows it at its own size.
    void Show(float imageScale);
    void Hide();
    // Hides it and takes its picture away.
    void Clear();
    bool GetIsShown() const { return isShown; }

protected:
    bool usesFrameUpdates() const override { return false; }

private:
    bool isShown = false;
};

} // namespace hm::game
