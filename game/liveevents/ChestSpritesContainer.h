#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace hm::game {

// A chest picture and its sprites by reward set index (the success screen's reward chest). The
// image's parent object is the chest box.
struct ChestSpritesContainer {
    Ref<Image> ChestImage;
    std::vector<std::shared_ptr<Sprite>> ChestSprites;

    // The sprite of a set index, clamped into the list; none when the list is empty.
    std::shared_ptr<Sprite> spriteFor(int index) const {
        if (ChestSprites.empty()) return nullptr;
        if (index < 0) index = 0;
        if (index >= static_cast<int>(ChestSprites.size())) index = static_cast<int>(ChestSprites.size()) - 1;
        return ChestSprites[static_cast<std::size_t>(index)];
    }
};

} // namespace hm::game
