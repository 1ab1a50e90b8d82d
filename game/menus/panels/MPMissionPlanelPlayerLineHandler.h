#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hm::game {

// One player's line in a multiplayer mission lobby: name, level, and whether they are still
// loading or ready.
class MPMissionPlanelPlayerLineHandler : public Behaviour {
    HM_COMPONENT(MPMissionPlanelPlayerLineHandler)

public:
    enum class EIconType : std::int32_t { ICON_LOADING = 0, ICON_LOADED = 1 };

    Ref<Text> PlayerName;
    Ref<Text> PlayerLevel;
    Ref<GameObject> CheckmarkIcon;
    Ref<GameObject> LoadingIcon;
    Ref<Image> HighlightImage;
    Ref<Image> CorImage;
    Ref<Image> EndImage;

    void SetColors(Color MainObjectColor, Color HighLightColor, Color CorElementColor, Color EndElementColor);
    void SetName(const std::string& name);
    void SetLevel(int level);
    void SetIcon(EIconType kind);
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
