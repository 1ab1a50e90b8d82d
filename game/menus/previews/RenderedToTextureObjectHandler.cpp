/*
 * Loads an offer model by name in a coroutine, places it in the staging area and connects its
 * camera's texture to the raw image. One load runs at a time: a different request made meanwhile
 * is only noted, and loadEnded starts it when the running load is over. The coroutine compares its
 * own name with currentlyRenderedObjectPath to learn whether its result is still wanted.
 */
#include "game/menus/previews/RenderedToTextureObjectHandler.h"

#include <exception>

#include "engine/animation/Animation.h"
#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/presentation/ClearTargetTextureOnLoad.h"

namespace hm::game {

void RenderedToTextureObjectHandler::onEnable() {
    if (!ObjectPathToLoad.empty() && !IsOnPopup) Show();
    // A model kept from the last time is shown again at once; a reload started above replaces it
    // when ready.
    if (renderedObject && !renderedObject->activeInHierarchy()) renderedObject->setActive(true);
}

void RenderedToTextureObjectHandler::onDisable() {
    // With no model yet the path is kept, so a load in progress can still finish. Otherwise
    // clearing the path makes a running load drop its result.
    if (!renderedObject) return;
    currentlyRenderedObjectPath.clear();
    if (DestroyRenderedObjectOnDisable || IsOnPopup) {
        destroy(renderedObject.get());
        renderedObject = nullptr;
    } else {
        renderedObject->setActive(false);
    }
}

void RenderedToTextureObjectHandler::ShowOfferObject(const std::string& name) {
    if (name.empty()) return;
    ObjectPathToLoad = name;
    // The old model goes before the new one loads. An empty name has already returned and leaves
    // it in place.
    if (renderedObject) {
        currentlyRenderedObjectPath.clear();
        destroy(renderedObject.get());
        renderedObject = nullptr;
    }
    Show();
}

void RenderedToTextureObjectHandler::Show() {
    // Example: while A loads, B is requested, so the path becomes B and pendingShow_ is set. A
    // ends, finds its name replaced and calls loadEnded, which loads B. If C came after B, only C
    // is loaded, since ObjectPathToLoad holds just the latest name.
    if (loading_) {
        // The running load sees that it was replaced and shows nothing; this request follows it.
        if (ObjectPathToLoad != currentlyRenderedObjectPath) {
            currentlyRenderedObjectPath = ObjectPathToLoad;
            pendingShow_ = true;
        }
        return;
    }
    loading_ = true;
    pendingShow_ = false;
    currentlyRenderedObjectPath = ObjectPathToLoad;
    // The image stays hidden until the load has ended, so it does not show the previous picture
    // meanwhile.
    if (TargetRawImage) TargetRawImage->gameObject()->setActive(false);
    Behaviour* host = GameData::Instance();
    // The hub can host the coroutine only while active and enabled; otherwise this component runs
    // it itself.
    if (!host || !host->isActiveAndEnabled()) host = this;
    host->startCoroutine(loadRoutine(Ref<RenderedToTextureObjectHandler>(this), currentlyRenderedObjectPath));
}

void RenderedToTextureObjectHandler::loadEnded() {
    // Must be reset before Show is called below, or Show would take the load as still running and
    // only queue the request again.
    loading_ = false;
    AsyncLoadedObj.reset();
    if (!pendingShow_) return;
    pendingShow_ = false;
    // A hidden tile loads its request when it is shown again.
    if (isActiveAndEnabled() && !ObjectPathToLoad.empty()) Show();
}

// Returns null for a missing original and for a failed instantiation alike; loadRoutine takes null
// as the sign to try its second way of loading.
GameObject* RenderedToTextureObjectHandler::create(GameObject* original) {
    if (!original) return nullptr;
    try {
        Transform* parent = RenderedObjectsParent ? RenderedObjectsParent->transform() : nullptr;
        return instantiate(original, RenderedObjectPosition, Quaternion::identity(), parent);
    } catch (const std::exception& e) {
        Debug::logWarning(std::string("Offer object could not be created: ") + e.what());
        return nullptr;
    }
}

// Needs renderedObject to be set; loadRoutine checks this before the call.
void RenderedToTextureObjectHandler::present() {
    GameObject* object = renderedObject.get();
    object->setActive(true);
    auto cameras = object->getComponentsInChildren<Camera>(true);
    Camera* camera = cameras.empty() ? nullptr : cameras.front();
    if (ForcedRenderTexture) {
        // A ClearTargetTextureOnLoad in the model takes the forced texture in preference to the
        // camera. Without a forced texture the image shows the camera's own target.
        auto holders = object->getComponentsInChildren<ClearTargetTextureOnLoad>(true);
        if (!holders.empty())
            holders.front()->setTargetTexture(ForcedRenderTexture);
        else if (camera)
            camera->setTargetTexture(ForcedRenderTexture);
        if (TargetRawImage) TargetRawImage->setTexture(ForcedRenderTexture);
    } else if (camera && TargetRawImage) {
        TargetRawImage->setTexture(camera->targetTexture());
    }
    if (ObjectInputRotator* rotator = InputRotator.get()) {
        Transform* model = object->transform()->find("Model");
        GameObject* turned = model ? model->gameObject() : object;
        rotator->setTarget(turned);
        Animation* spin = turned->getComponent<Animation>();
        // A model without an animation sets both to null, so the rotator does not keep the
        // previous model's one.
        rotator->ComponentToDisableOnDragStart = spin;
        rotator->ComponentToEnableOnDragEnd = spin;
    }
}

// The component can be destroyed while this waits, so self must be checked after every co_await
// before it is used. The name is taken by value to outlive the caller's string.
Coroutine RenderedToTextureObjectHandler::loadRoutine(Ref<RenderedToTextureObjectHandler> self, std::string name) {
    if (!self) co_return;
    if (self->IsOnPopup) {
        co_await waitForSeconds(0.3f);
        if (!self) co_return;
    }
    const std::string path = std::string(renderedObjectsPath) + name;
    std::shared_ptr<ResourceRequest> request = Resources::loadAsync<GameObject>(path);
    self->AsyncLoadedObj = request;
    while (!request->isDone()) {
        co_await nextFrame();
        if (!self) co_return;
    }
    if (self->currentlyRenderedObjectPath != name) {
        self->loadEnded();
        co_return;
    }
    // A tile shown again reloads its model; the copy it had is replaced, not left in the staging
    // area to render on behind the new one.
    if (self->renderedObject) {
        destroy(self->renderedObject.get());
        self->renderedObject = nullptr;
    }
    // An asset that is missing or not a GameObject gives null here and leads to the second attempt
    // through loadTemplate.
    self->renderedObject = self->create(dynamic_cast<GameObject*>(request->asset));
    if (self->TargetRawImage) self->TargetRawImage->gameObject()->setActive(true);
    if (!self->renderedObject) {
        if (self->currentlyRenderedObjectPath != name) {
            self->loadEnded();
            co_return;
        }
        self->renderedObject = self->create(Resources::loadTemplate(path));
    }
    if (!self->renderedObject) {
        Debug::logWarning("Offer object \"" + path + "\" is missing");
        self->loadEnded();
        co_return;
    }
    self->present();
    // The listener is told only about a model that is active in the hierarchy. The request is then
    // cleared, so enabling the tile again does not start another load by itself.
    if (self->OnOfferObjectAsyncLoadingCompleted && self->renderedObject->activeInHierarchy()) {
        self->OnOfferObjectAsyncLoadingCompleted(self->renderedObject.get());
        self->ObjectPathToLoad.clear();
    }
    self->loadEnded();
}

} // namespace hm::game
