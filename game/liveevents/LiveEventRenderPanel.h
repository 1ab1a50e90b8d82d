#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/RawImage.h"
#include "game/liveevents/Tournament.h"

namespace hm::game {

// The tournament popup's 3D preview of a mode: loads the mode's preview scene from scenesPath,
// keeps it hidden until shown, and destroys it when the board loads or the popup closes. Its
// routines run on the profile hub, so a load survives the panel being switched off.
class LiveEventRenderPanel : public Behaviour {
    HM_COMPONENT(LiveEventRenderPanel)

public:
    static constexpr const char* kHordeScene = "HordeLiveEvent3DScene";
    static constexpr const char* kKillingFeastScene = "KillingFeastLiveEvent3DScene";
    static constexpr const char* kChallengeRushScene = "ChallengeRushLiveEvent3DScene";

    Ref<GameObject> sceneContainer;
    std::string scenesPath = "Prefabs/LiveEvents/3DScenes/";
    std::string currentlyRenderedObjectPath;
    // Shows what the preview's own camera films (the preview stands in a staging area of the world).
    Ref<RawImage> previewImage;

    // NONE does nothing; an unknown mode is refused (logged).
    void SetTournament(const Tournament& tournament);
    void ShowWhenReadyToUse(std::function<void()> renderLoaded = {});
    void Destroy3DScene();

    GameObject* previewInstance() const { return _instance.get(); }
    bool isLoading() const { return _loadRoutine.isRunning(); }
    // The preview resource of a mode; empty for NONE and unknown modes.
    static std::string previewNameFor(TournamentGameMode mode);

protected:
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void prepare(const std::string& name);
    static Coroutine loadRoutine(Ref<LiveEventRenderPanel> panel, std::string name);
    static Coroutine showRoutine(Ref<LiveEventRenderPanel> panel, std::function<void()> renderLoaded);

    Ref<GameObject> _instance;
    CoroutineHandle _loadRoutine;
    CoroutineHandle _showRoutine;
};

} // namespace hm::game
