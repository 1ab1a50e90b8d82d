#pragma once

#include "engine/core/Scene.h"
#include "game/core/ListConfig.h"
#include "game/core/RaritySpecs.h"

namespace hm::game {

// The card rarities. Their curves are tuned remotely: re-read when the table starts and after
// every change of the active scene. No pools.
class RarityConfig : public ListConfig<RarityConfig, RaritySpecs, RarityIds> {
    HM_COMPONENT(RarityConfig)

public:
    static constexpr const char* idTypeName = "RarityIds";

    // Every row's remote overrides.
    void updateVariables();

protected:
    void onCreated() override;
    void start() override;
    void onDestroy() override;

private:
    void onActiveSceneChanged(Scene oldScene, Scene newScene);
    bool _followsScenes = false;
};

} // namespace hm::game
