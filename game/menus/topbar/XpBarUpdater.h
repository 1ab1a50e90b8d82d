#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hm::game {

// A level label and experience bar drawn once, when the panel that holds them starts.
class XpBarUpdater : public Behaviour {
    HM_COMPONENT(XpBarUpdater)

public:
    Ref<Text> levelNumber;
    // Optional: "Level" and the next level.
    Ref<Text> nextLevelText;
    Ref<Image> progressImage;

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
