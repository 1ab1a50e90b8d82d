// 3D models shown in menu screens: loaded into a staging area, filmed by their own camera into a
// texture a raw image shows, and turned by the player's drags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/PointerEventData.h"
#include "game/menus/previews/ObjectInputRotator.h"
#include "game/menus/previews/RenderedToTextureObjectHandler.h"
#include "game/menus/previews/RuntimeRenderTexture.h"
#include "tests/support/SoundServiceFixture.h"

namespace hm::game {
namespace {

// An offer model as the shop authors them: the model and, among its children, its own camera
// filming it into a texture.
GameObject* offerModel(const std::string& name) {
    // The camera hangs under the root beside the body, so moving the root carries both and the
    // body stays in view three units ahead. Its 128 by 128 texture is the one the image should
    // show unless another is forced.
    GameObject* root = GameObject::create(name);
    GameObject* body = GameObject::createPrimitive(PrimitiveType::Cube);
    body->setName("Body");
    body->transform()->setParent(root->transform(), false);
    GameObject* camObject = GameObject::create("OfferCamera", root->transform());
    camObject->transform()->setLocalPosition(Vector3(0, 0, -3));
    camObject->addComponent<Camera>()->setTargetTexture(RenderTexture::create(128, 128, 16));
    return root;
}

class Previews : public test::SoundServiceFixture {
protected:
    void SetUp() override {
        SoundServiceFixture::SetUp();
        // Both names are captured by value because the factories run later, when a load asks for
        // them. Tests request the bare name, and the handler adds the folder used here.
        for (const char* name : {"TestCrate", "TestChest"})
            Resources::registerTemplate(std::string("Prefabs/Offers/") + name, [name] { return offerModel(name); });
        staging = GameObject::create("RenderedObjects");
        staging->transform()->setPosition(Vector3(0, -1000, 0));
        GameObject* tile = GameObject::create("OfferTile");
        // The tile stays inactive while its fields are filled in. Switching it on can start a
        // load, which needs the staging parent, the position and the image, so tests activate it
        // themselves after their own changes.
        tile->setActive(false);
        handler = tile->addComponent<RenderedToTextureObjectHandler>();
        handler->RenderedObjectsParent = staging;
        handler->RenderedObjectPosition = Vector3(0, -1000, 0);
        handler->TargetRawImage = GameObject::create("OfferImage", tile->transform())->addComponent<RawImage>();
        handler->OnOfferObjectAsyncLoadingCompleted = [this](GameObject* shown) { completed.push_back(shown->name()); };
    }
    // Destruction is deferred, so a replaced model can still be a child of the staging object for
    // a moment. Children already marked for destruction are skipped, otherwise a correct
    // replacement would look like two models.
    std::vector<std::string> staged() const {
        std::vector<std::string> names;
        for (int i = 0; i < staging->transform()->childCount(); ++i) {
            GameObject* child = staging->transform()->getChild(i)->gameObject();
            if (!child->isDestroyRequested()) names.push_back(child->name());
        }
        return names;
    }
    // Returns null while no model is shown; callers assert on that before using the camera or
    // compare its texture only after a finished load.
    Camera* filmingCamera() const {
        return handler->renderedObject ? handler->renderedObject->getComponentInChildren<Camera>() : nullptr;
    }

    GameObject* staging = nullptr;
    RenderedToTextureObjectHandler* handler = nullptr;
    std::vector<std::string> completed;
};

TEST_F(Previews, AnOfferModelIsStagedAndItsCameraFeedsTheImage) {
    handler->gameObject()->setActive(true);
    handler->ShowOfferObject("TestCrate");
    EXPECT_FALSE(handler->TargetRawImage->gameObject()->activeSelf()) << "hidden while it loads";
    // Loading is spread over frames. The image is hidden from the request until the model is
    // staged, so an old picture is not shown under a new offer.
    stepFrames(3);
    ASSERT_TRUE(handler->renderedObject);
    EXPECT_EQ(staged(), std::vector<std::string>{"TestCrate(Clone)"});
    EXPECT_EQ(handler->renderedObject->transform()->position(), Vector3(0, -1000, 0));
    EXPECT_TRUE(handler->TargetRawImage->gameObject()->activeSelf());
    Camera* camera = filmingCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(handler->TargetRawImage->texture(), camera->targetTexture());
    EXPECT_EQ(completed, std::vector<std::string>{"TestCrate(Clone)"});
    // With a completion callback set, the finished request is forgotten, so showing the tile again
    // does not repeat it.
    EXPECT_TRUE(handler->ObjectPathToLoad.empty());
    const unsigned before = camera->targetTexture()->renderCount();
    stepFrames(2);
    EXPECT_EQ(camera->targetTexture()->renderCount(), before + 2) << "the preview is filmed every frame";
}

TEST_F(Previews, ARequestMadeDuringALoadReplacesItAndIsLoadedWhenItEnds) {
    handler->gameObject()->setActive(true);
    handler->ShowOfferObject("TestCrate");
    // Arrives while the first load is still running. The crate's result is dropped without being
    // staged or reported, and the chest is loaded after it, which is why more frames are stepped
    // here than for a single load.
    handler->ShowOfferObject("TestChest");
    stepFrames(6);
    EXPECT_FALSE(handler->isLoading());
    EXPECT_EQ(staged(), std::vector<std::string>{"TestChest(Clone)"}) << "nothing is shown for the old name";
    EXPECT_EQ(completed, std::vector<std::string>{"TestChest(Clone)"});
    EXPECT_EQ(handler->TargetRawImage->texture(), filmingCamera()->targetTexture());
    handler->ShowOfferObject("TestCrate");
    stepFrames(3);
    EXPECT_EQ(staged(), std::vector<std::string>{"TestCrate(Clone)"}) << "the next request loads normally";
}

// A failed load must still end the loading state and bring the image back, with no texture, or the
// tile would stay hidden. The completion callback is not called, so listeners cannot count on it
// after each request.
TEST_F(Previews, AMissingModelLeavesTheImageEmptyAndReportsNothing) {
    handler->gameObject()->setActive(true);
    handler->ShowOfferObject("NoSuchOffer");
    stepFrames(4);
    EXPECT_FALSE(handler->isLoading());
    EXPECT_FALSE(handler->renderedObject);
    EXPECT_TRUE(staged().empty());
    EXPECT_TRUE(handler->TargetRawImage->gameObject()->activeSelf());
    EXPECT_EQ(handler->TargetRawImage->texture(), nullptr);
    EXPECT_TRUE(completed.empty());
    handler->ShowOfferObject("");  // ignored
    EXPECT_FALSE(handler->isLoading());
}

TEST_F(Previews, AHiddenTileHidesItsModelAndShowsOneCopyAgain) {
    handler->ObjectPathToLoad = "TestCrate";
    // Without a callback the requested name is kept after loading, and that is what makes the tile
    // load by itself whenever it is switched on.
    handler->OnOfferObjectAsyncLoadingCompleted = nullptr;  // the name stays asked for
    handler->gameObject()->setActive(true);
    stepFrames(3);
    ASSERT_TRUE(handler->renderedObject);
    handler->gameObject()->setActive(false);
    EXPECT_FALSE(handler->renderedObject->activeSelf());
    // The hidden model is kept, but its path is forgotten, so the next activation loads it again.
    // The list below must then hold one copy, not the old one beside the new.
    EXPECT_TRUE(handler->currentlyRenderedObjectPath.empty());
    handler->gameObject()->setActive(true);
    stepFrames(3);
    EXPECT_EQ(staged(), std::vector<std::string>{"TestCrate(Clone)"}) << "the reload replaces the copy it had";
    EXPECT_TRUE(handler->renderedObject->activeSelf());

    // With this flag, hiding the tile destroys the model instead of switching it off. One frame is
    // stepped to let the destruction happen.
    handler->DestroyRenderedObjectOnDisable = true;
    handler->gameObject()->setActive(false);
    stepFrames(1);
    EXPECT_TRUE(staged().empty());
}

TEST_F(Previews, OnAPopupTheModelWaitsForItsRequestAndAShortPause) {
    handler->IsOnPopup = true;
    handler->ObjectPathToLoad = "TestChest";
    handler->gameObject()->setActive(true);
    stepFrames(5);
    EXPECT_FALSE(handler->isLoading());
    EXPECT_TRUE(staged().empty()) << "a popup does not load by itself";
    handler->ShowOfferObject("TestChest");
    // The pause is longer than 0.2 seconds and over by 0.4: nothing is staged after the first
    // step, and the chest is there after the second.
    stepSeconds(0.2f);
    EXPECT_TRUE(staged().empty());
    stepSeconds(0.2f);
    EXPECT_EQ(staged(), std::vector<std::string>{"TestChest(Clone)"});
    // DestroyRenderedObjectOnDisable was not set in this test; being on a popup is enough to have
    // the model destroyed.
    handler->gameObject()->setActive(false);
    stepFrames(1);
    EXPECT_TRUE(staged().empty()) << "a popup always destroys its model";
}

TEST_F(Previews, TheLoadGoesOnWhileTheTileIsHidden) {
    handler->gameObject()->setActive(true);
    handler->ShowOfferObject("TestCrate");
    // Hiding the tile in the same frame as the request must not cancel the load, so the load
    // cannot depend on the tile being active.
    handler->gameObject()->setActive(false);
    stepFrames(3);
    EXPECT_EQ(staged(), std::vector<std::string>{"TestCrate(Clone)"});
}

TEST_F(Previews, AForcedTextureIsWhatTheModelsCameraFilmsAndTheImageShows) {
    // Replaces the model camera's own 128 by 128 texture. Camera and image must both switch to it,
    // or the image would show a texture that nothing draws into.
    handler->ForcedRenderTexture = RenderTexture::create(300, 200, 16);
    handler->gameObject()->setActive(true);
    handler->ShowOfferObject("TestChest");
    stepFrames(3);
    ASSERT_NE(filmingCamera(), nullptr);
    EXPECT_EQ(filmingCamera()->targetTexture(), handler->ForcedRenderTexture);
    EXPECT_EQ(handler->TargetRawImage->texture(), handler->ForcedRenderTexture);
}

TEST_F(Previews, EachShownModelBecomesTheDragsTargetItsTurningPartWhenItHasOne) {
    // "TestChest" has a turnable part under its root (the camera stays on the root); the crate has not.
    Resources::registerTemplate("Prefabs/Offers/TestChest", [] {
        // Registered again under the same path, so this version replaces the fixture's plain
        // chest. It has to happen before the chest is requested.
        GameObject* root = offerModel("TestChest");
        GameObject* turned = GameObject::create("Model", root->transform());
        turned->addComponent<RuntimeRenderTexture>();  // stands in for its idle spin
        return root;
    });
    auto* rotator = GameObject::create("OfferView")->addComponent<ObjectInputRotator>();
    rotator->lockY = true;
    handler->InputRotator = rotator;
    handler->gameObject()->setActive(true);
    handler->ShowOfferObject("TestCrate");
    stepFrames(3);
    ASSERT_TRUE(handler->renderedObject);
    // The crate has no separate turning part, so the whole root is the target. Loading the chest
    // must then move the target on, or drags would keep acting on the replaced crate.
    EXPECT_EQ(rotator->target.get(), handler->renderedObject.get());
    handler->ShowOfferObject("TestChest");
    stepFrames(3);
    ASSERT_TRUE(handler->renderedObject);
    Transform* part = handler->renderedObject->transform()->find("Model");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(rotator->target.get(), part->gameObject());
    Camera* camera = filmingCamera();
    ASSERT_NE(camera, nullptr);
    // Taken before the drag. The camera and the turning part are siblings under the root, so
    // turning the root by mistake would swing the camera away from this position.
    const Vector3 cameraAt = camera->transform()->position();
    PointerEventData e;
    // 90 pixels to the right give a turn of -90 degrees about the up axis, which takes forward
    // from (0, 0, 1) to (-1, 0, 0).
    e.delta = Vector2(90, 0);
    rotator->onDrag(e);
    EXPECT_NEAR(part->forward().x, -1, 1e-4f);
    EXPECT_EQ(camera->transform()->position(), cameraAt) << "the camera does not turn with the model";
}

TEST_F(Previews, DraggingTurnsTheModelADegreePerPixel) {
    GameObject* model = GameObject::createPrimitive(PrimitiveType::Cube);
    model->transform()->setPosition(Vector3(3, 0, 0));
    GameObject* spinner = GameObject::create("IdleSpin");
    auto* spin = spinner->addComponent<RuntimeRenderTexture>();  // any switchable component
    auto* rotator = GameObject::create("DragArea")->addComponent<ObjectInputRotator>();
    rotator->target = model;
    rotator->lockY = true;
    rotator->ComponentToDisableOnDragStart = spin;
    rotator->ComponentToEnableOnDragEnd = spin;
    // The frame lets the rotator pick up its centre from the target assigned above; the model sits
    // off the origin so that a centre left at zero would be noticed.
    stepFrames(1);
    EXPECT_EQ(rotator->center, Vector3(3, 0, 0));
    PointerEventData e;
    e.delta = Vector2(45, 30);
    rotator->onDrag(e);
    EXPECT_FALSE(spin->enabled());
    // Drags add up: two of 45 pixels make the 90 degrees checked below, while the 30 vertical
    // pixels are dropped by lockY. The position check shows that the model turns about its own
    // centre and not about the origin.
    rotator->onDrag(e);
    const Vector3 forward = model->transform()->forward();
    EXPECT_NEAR(forward.x, -1, 1e-4f) << "90 pixels right turn it by -90 degrees about its up axis";
    EXPECT_NEAR(forward.z, 0, 1e-4f);
    EXPECT_NEAR(forward.y, 0, 1e-4f) << "vertical drags are locked";
    EXPECT_EQ(model->transform()->position(), Vector3(3, 0, 0));
    rotator->onEndDrag(e);
    EXPECT_TRUE(spin->enabled());
    EXPECT_FALSE(rotator->isDragging);

    rotator->lockY = false;
    rotator->lockX = true;
    // Starts again from forward along z, so the result comes from this drag alone. The 10
    // horizontal pixels are locked out, and the 90 vertical ones take forward from (0, 0, 1) to
    // (0, 1, 0).
    model->transform()->setRotation(Quaternion::identity());
    e.delta = Vector2(10, 90);
    rotator->onDrag(e);
    EXPECT_NEAR(model->transform()->forward().y, 1, 1e-4f) << "90 pixels up tip it back by -90 degrees";
}

TEST_F(Previews, ARuntimeTextureIsTheScreensSize) {
    Screen::setSize(1280, 720);
    GameObject* go = GameObject::create("Preview");
    // Kept inactive until the camera and image are assigned, because activation creates the
    // texture from the current screen size and hands it to both.
    go->setActive(false);
    auto* runtime = go->addComponent<RuntimeRenderTexture>();
    runtime->RenderCamera = GameObject::create("PreviewCamera")->addComponent<Camera>();
    runtime->outPutImage = GameObject::create("PreviewImage")->addComponent<RawImage>();
    go->setActive(true);
    ASSERT_TRUE(runtime->tempTexture);
    EXPECT_EQ(runtime->tempTexture->width(), 1280);
    EXPECT_EQ(runtime->tempTexture->height(), 720);
    EXPECT_EQ(runtime->tempTexture->depth(), 16);
    EXPECT_EQ(runtime->RenderCamera->targetTexture(), runtime->tempTexture);
    EXPECT_EQ(runtime->outPutImage->texture(), runtime->tempTexture);
    // The screen size is shared by the whole process, so it is restored for the tests that follow.
    Screen::resetForTests();
}

} // namespace
} // namespace hm::game
