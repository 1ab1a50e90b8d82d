#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"
#include "engine/time/Coroutine.h"
#include "engine/ui/RawImage.h"
#include "game/menus/previews/ObjectInputRotator.h"

namespace hm::game {

// Shows a 3D offer model inside a 2D screen: the model (with its own camera) is loaded into a
// staging area away from the menu, and a raw image shows what that camera renders.
class RenderedToTextureObjectHandler : public Behaviour {
    HM_COMPONENT(RenderedToTextureObjectHandler)

public:
    static constexpr const char* renderedObjectsPath = "Prefabs/Offers/";

    Ref<GameObject> RenderedObjectsParent;
    Vector3 RenderedObjectPosition;
    Ref<RawImage> TargetRawImage;
    bool DestroyRenderedObjectOnDisable = false;
    std::function<void(GameObject*)> OnOfferObjectAsyncLoadingCompleted;
    // On a popup: loads only on request, after a short wait, and always destroys on disable.
    bool IsOnPopup = false;
    std::shared_ptr<RenderTexture> ForcedRenderTexture;
    // Optional: the drag that turns the shown model. Each model shown becomes its target (the
    // model's "Model" child when it has one, so its camera stays put), and a spinning model's
    // animation pauses while the player holds it.
    Ref<ObjectInputRotator> InputRotator;
    Ref<GameObject> renderedObject;
    std::string currentlyRenderedObjectPath;
    std::shared_ptr<ResourceRequest> AsyncLoadedObj;
    std::string ObjectPathToLoad;
    std::string NotFullyLoadedObjectPath;
    bool ShowTriggered = false;

    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

    void ShowOfferObject(const std::string& name);
    void Show();
    bool isLoading() const { return loading_; }

private:
    // Runs on the profile hub's object, so a load goes on while the tile is hidden.
    static Coroutine loadRoutine(Ref<RenderedToTextureObjectHandler> self, std::string name);
    void loadEnded();
    GameObject* create(GameObject* original);
    void present();

    bool loading_ = false;
    // A request that came while another load ran; it is loaded as soon as that one ends.
    bool pendingShow_ = false;
};

} // namespace hm::game
