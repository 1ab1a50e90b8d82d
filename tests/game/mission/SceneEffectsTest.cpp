// Building fades behind the hero, linked states, scaling and blob shadows.
#include <gtest/gtest.h>

#include <memory>

#include "content/templates/BuildingTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "game/mission/AlphaFadeTrigger.h"
#include "game/mission/LightStateSwitcher.h"
#include "game/mission/LinearScalingHandler.h"
#include "game/mission/LinkActiveState.h"
#include "game/mission/ShadowBlobHandler.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Shared fixture for the effect components under game/mission. The hero created here doubles as
// the player that AlphaFadeTrigger compares colliders against, and tests that need a building get
// one from makeBuilding().
class SceneEffects : public test::EngineFixture {
protected:
    // Building materials are registered before any building is made. The hero is published through
    // the static player pointer last, once it has its tag and collider.
    void SetUp() override {
        EngineFixture::SetUp();
        content::registerBuildingMaterials();
        // Both material pointers are static members, so a value left by one test would still be
        // there in the next. Clearing them makes each test start from the same state.
        AlphaFadeTrigger::globalMatAlpha = nullptr;
        AlphaFadeTrigger::colorizableMatAlpha = nullptr;
        hero = GameObject::create("Hero");
        hero->setTag("Player");
        heroCollider = hero->addComponent<CapsuleCollider>();
        AlphaFadeTrigger::player = hero;
    }
    // The statics are cleared before the base fixture tears the world down, so none of them still
    // refers to this test's hero or materials.
    void TearDown() override {
        AlphaFadeTrigger::player = nullptr;
        AlphaFadeTrigger::globalMatAlpha = nullptr;
        AlphaFadeTrigger::colorizableMatAlpha = nullptr;
        EngineFixture::TearDown();
    }

    // Handles to the parts a test inspects. The wall material is kept as a shared_ptr so a test
    // can check by identity that the very same material object comes back after a fade.
    struct Building {
        GameObject* root;
        AlphaFadeTrigger* fade;
        MeshRenderer* wall;
        MeshRenderer* glass;
        std::shared_ptr<Material> wallMaterial;
        GameObject* outline;
    };

    // Builds Block with two children: Art, which holds Wall and Glass, and Trigger, which carries
    // the fade. The outline stands apart from the block and starts hidden. A frame is stepped
    // before returning, so the fade has already started up.
    Building makeBuilding(Vector3 size, float modificator = 1.0f) {
        Building b;
        b.root = GameObject::create("Block");
        auto* box = b.root->addComponent<BoxCollider>();
        box->setSize(size);
        GameObject* art = GameObject::create("Art", b.root->transform());
        GameObject* wall = GameObject::create("Wall", art->transform());
        wall->addComponent<MeshFilter>();
        b.wall = wall->addComponent<MeshRenderer>();
        b.wallMaterial = Material::create("Standard");
        // Colour, texture and offset are set to distinctive values here, so a see-through copy
        // that failed to take them over would differ from the wall. The glass gets a bare material
        // with none of these.
        b.wallMaterial->setColor(Color(0.8f, 0.6f, 0.4f, 1));
        b.wallMaterial->setName("ColorCity");
        b.wallMaterial->setMainTexture(Texture2D::create(4, 16));
        b.wallMaterial->setMainTextureOffset(Vector2(0, 0.25f));
        b.wall->setSharedMaterial(b.wallMaterial);
        GameObject* glass = GameObject::create("Glass", art->transform());
        glass->addComponent<MeshFilter>();
        b.glass = glass->addComponent<MeshRenderer>();
        b.glass->setSharedMaterial(Material::create("Standard"));
        b.outline = GameObject::create("Outline");
        b.outline->setActive(false);
        GameObject* trigger = GameObject::create("Trigger", b.root->transform());
        // Inactive while it is being wired up, so the component first becomes active with
        // Renderers, ParentCollider and the size factor already in place.
        trigger->setActive(false);
        b.fade = trigger->addComponent<AlphaFadeTrigger>();
        b.fade->Renderers = art;
        b.fade->ParentCollider = box;
        b.fade->overSizeModificator = modificator;
        // Going by the tests below, an object in this list is switched on while the building is
        // faded and off again once it is solid, in spite of the list's name.
        b.fade->ObjectsToDisable.emplace_back(b.outline);
        trigger->setActive(true);
        stepFrames(1);
        return b;
    }

    GameObject* hero = nullptr;
    CapsuleCollider* heroCollider = nullptr;
};

TEST_F(SceneEffects, TheFadeTriggerLiesDiagonallyBehindTheBuildingSizedByIt) {
    struct Case {
        float modificator;
        float width;
    };
    // For a footprint 10 wide, both widths fit 10·√2 + 10·modificator: 14.142 + 10 gives 24.142,
    // and 14.142 - 1 gives 13.142.
    for (const Case& c : {Case{1.0f, 24.142f}, Case{-0.1f, 13.142f}}) {
        Building b = makeBuilding({10, 8, 12}, c.modificator);
        auto* own = b.fade->getComponent<BoxCollider>();
        ASSERT_NE(own, nullptr);
        EXPECT_NEAR(own->size().x, c.width, 1e-3f);
        EXPECT_FLOAT_EQ(own->size().y, 1.0f);
        // Twice the building's height of 8. With the centre at half that depth, the box begins at
        // the trigger's own origin and reaches outward from there.
        EXPECT_FLOAT_EQ(own->size().z, 16.0f);
        EXPECT_FLOAT_EQ(own->center().z, 8.0f);
        EXPECT_NEAR(b.fade->transform()->eulerAngles().y, 45.0f, 1e-3f);
    }
}

TEST_F(SceneEffects, TheHeroBehindABuildingFadesItButNeverItsGlass) {
    Building b = makeBuilding({10, 8, 12});
    // A copy of the list, not a reference, so the later comparison would notice a swapped glass
    // material.
    const auto glassBefore = b.glass->sharedMaterials();
    // The handler is called directly, which leaves physics out of this test. The outline is
    // checked before any frame runs, so it has to be switched on inside this very call.
    b.fade->onTriggerEnter(*heroCollider);
    EXPECT_TRUE(b.outline->activeSelf());
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(b.fade->currentAlphaValue, 0.25f);
    ASSERT_EQ(b.wall->sharedMaterials().size(), 1u);
    const auto& seeThrough = b.wall->sharedMaterials()[0];
    // Compares pointers: the renderer must hold another material, not a modified original. The
    // opacity sits in the _Alpha property, which is why the colour can still equal the wall's,
    // alpha included.
    EXPECT_NE(seeThrough, b.wallMaterial);
    EXPECT_FLOAT_EQ(seeThrough->getFloat("_Alpha"), 0.25f);
    EXPECT_EQ(seeThrough->color(), b.wallMaterial->color());
    // The see-through copy shows the same palette place as the wall it stands in for.
    EXPECT_EQ(seeThrough->mainTexture(), b.wallMaterial->mainTexture());
    EXPECT_EQ(seeThrough->mainTextureOffset(), b.wallMaterial->mainTextureOffset());
    EXPECT_EQ(b.glass->sharedMaterials(), glassBefore);

    b.fade->onTriggerExit(*heroCollider);
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(b.fade->currentAlphaValue, 1.0f);
    // The original material object itself is back, not an equal copy, and the outline is hidden by
    // the time the fade has run out.
    EXPECT_EQ(b.wall->sharedMaterials()[0], b.wallMaterial);
    EXPECT_FALSE(b.outline->activeSelf());
}

TEST_F(SceneEffects, LeavingEarlyReversesFromTheAlphaReachedAndRestoresOnlyAtTheEnd) {
    Building b = makeBuilding({10, 8, 12});
    b.fade->onTriggerEnter(*heroCollider);
    // Short enough to stop part way, which the two bounds below confirm: the alpha has left 1 and
    // has not yet reached 0.25.
    stepSeconds(0.2f);
    const float reached = b.fade->currentAlphaValue;
    EXPECT_LT(reached, 1.0f);
    EXPECT_GT(reached, 0.25f);
    b.fade->onTriggerExit(*heroCollider);
    stepFrames(1);
    // Alpha may only rise from here. Finishing the fade-out first, or restarting from 0.25, would
    // fail this; a jump straight back to the solid wall would fail the next check.
    EXPECT_GE(b.fade->currentAlphaValue, reached - 1e-4f);
    EXPECT_NE(b.wall->sharedMaterials()[0], b.wallMaterial);
    stepSeconds(0.6f);
    EXPECT_EQ(b.wall->sharedMaterials()[0], b.wallMaterial);
}

TEST_F(SceneEffects, OtherObjectsDoNotFadeABuilding) {
    Building b = makeBuilding({10, 8, 12});
    // Has the same collider type as the hero, but is neither the registered player nor tagged as
    // one.
    auto* stranger = GameObject::create("Zombie")->addComponent<CapsuleCollider>();
    b.fade->onTriggerEnter(*stranger);
    stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(b.fade->currentAlphaValue, 1.0f);
    EXPECT_EQ(b.wall->sharedMaterials()[0], b.wallMaterial);
}

TEST_F(SceneEffects, AStreetBuildingFadesWhenTheHeroWalksBehindIt) {
    // The real trigger: physics reports the hero's body entering it.
    GameObject* block = GameObject::create("House");
    block->addComponent<MeshFilter>();
    block->addComponent<MeshRenderer>()->setSharedMaterial(Material::create("Standard"));
    auto* solid = block->addComponent<BoxCollider>();
    solid->setSize({8, 10, 8});
    // Half the height of 10, so the collider stands on the ground at y = 0.
    solid->setCenter({0, 5, 0});
    content::addBuildingFade(block, solid);
    auto* fade = block->getComponentInChildren<AlphaFadeTrigger>();
    ASSERT_NE(fade, nullptr);
    // The hero moves as a body, as in the mission.
    auto* body = hero->addComponent<Rigidbody>();
    // Kinematic, so the body stays where the test puts it and is not moved by forces or gravity.
    body->setIsKinematic(true);
    hero->transform()->setPosition(Vector3(30, 0, 30));
    stepFrames(3);
    EXPECT_FLOAT_EQ(fade->currentAlphaValue, 1.0f);
    // Behind the block as the play camera sees it (the camera looks along +x +z).
    hero->transform()->setPosition(Vector3(7, 0.5f, 7));
    // The block's far corner is at (4, 4), so (7, 7) lies clear of the solid collider on its
    // diagonal, inside the trigger.
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(fade->currentAlphaValue, 0.25f);
    hero->transform()->setPosition(Vector3(30, 0.5f, 30));
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(fade->currentAlphaValue, 1.0f);
}

TEST_F(SceneEffects, ANegatedLinkShowsItsObjectsExactlyWhileItsOwnerIsHidden) {
    for (bool negated : {false, true}) {
        GameObject* owner = GameObject::create("Owner");
        owner->setActive(false);
        GameObject* linked = GameObject::create("Linked");
        auto* link = owner->addComponent<LinkActiveState>();
        link->linkedObjects.emplace_back(linked);
        // An empty entry in the list must be skipped without disturbing the real one.
        link->linkedObjects.emplace_back(nullptr);
        link->IsStateNegated = negated;
        owner->setActive(true);
        stepFrames(1);
        EXPECT_EQ(linked->activeSelf(), !negated);
        owner->setActive(false);
        // No frame is stepped after hiding the owner, so the linked object has to change within
        // setActive() itself. With negation it was hidden a moment ago and now shows.
        EXPECT_EQ(linked->activeSelf(), negated);
    }
}

TEST_F(SceneEffects, ScalingByTimeStopsAtTheEndScaleScalingBySpeedNever) {
    GameObject* byTime = GameObject::create("ByTime");
    byTime->setActive(false);
    auto* timed = byTime->addComponent<LinearScalingHandler>();
    timed->UseScalingTimeInsteadOfSpeed = true;
    timed->scalingTime = 0.5f;
    timed->startScale = Vector3(0, 0, 0);
    timed->endScale = Vector3(2, 2, 2);
    byTime->setActive(true);
    GameObject* bySpeed = GameObject::create("BySpeed");
    bySpeed->setActive(false);
    auto* fast = bySpeed->addComponent<LinearScalingHandler>();
    fast->startScale = Vector3(1, 1, 1);
    bySpeed->setActive(true);
    stepSeconds(0.25f);
    // Half of the 0.5 s has passed, so the scale is halfway from 0 to 2.
    EXPECT_NEAR(byTime->transform()->localScale().x, 1.0f, 0.1f);
    stepSeconds(1.0f);
    EXPECT_EQ(byTime->transform()->localScale(), Vector3(2, 2, 2));
    // No speed is set above, so the 3 units per second come from the component's default: 1 + 3 ·
    // 1.25 = 4.75, still growing.
    EXPECT_NEAR(bySpeed->transform()->localScale().x, 1.0f + 3.0f * 1.25f, 0.1f);
}

TEST_F(SceneEffects, ABlobShadowGrowsInAndCanBeShrunkAway) {
    GameObject* actor = GameObject::create("Actor");
    actor->setActive(false);
    GameObject* blob = GameObject::create("Blob", actor->transform());
    blob->transform()->setLocalScale(Vector3(2, 1, 2));
    auto* shadow = actor->addComponent<ShadowBlobHandler>();
    shadow->ShadowBlob = blob;
    actor->setActive(true);
    // The blob's own scale of (2, 1, 2) is taken as its full size, and activation alone drops it
    // to zero before the first frame.
    EXPECT_EQ(blob->transform()->localScale(), Vector3::zero());
    stepSeconds(1.25f);
    EXPECT_NEAR(blob->transform()->localScale().x, 1.0f, 0.1f);
    stepSeconds(1.5f);
    EXPECT_EQ(blob->transform()->localScale(), Vector3(2, 1, 2));
    // The two arguments add up to 1.5 s. After 0.4 s the blob is still full size, and after 1.7 s
    // it is gone.
    shadow->ScaleOut(0.5f, 1.0f);
    stepSeconds(0.4f);
    EXPECT_EQ(blob->transform()->localScale(), Vector3(2, 1, 2));
    stepSeconds(1.3f);
    EXPECT_EQ(blob->transform()->localScale(), Vector3::zero());
}

TEST_F(SceneEffects, ALightningFlashBlinksThenSwitchesItsParentOff) {
    GameObject* strike = GameObject::create("Strike");
    GameObject* flashObject = GameObject::create("Flash", strike->transform());
    flashObject->setActive(false);
    auto* light = flashObject->addComponent<Light>();
    auto* flash = flashObject->addComponent<LightStateSwitcher>();
    flashObject->setActive(true);
    // The light was not assigned by the test; the switcher finds it on its own object when
    // activated.
    EXPECT_EQ(flash->lightComponent.get(), light);
    EXPECT_TRUE(light->enabled());
    int changes = 0;
    bool last = light->enabled();
    for (int i = 0; i < 30; ++i) {
        stepFrames(1);
        if (light->enabled() != last) ++changes;
        last = light->enabled();
    }
    // The light starts on and ends off, so the number of changes is odd. At least two therefore
    // means at least three: off, on and off again.
    EXPECT_GE(changes, 2);
    EXPECT_FALSE(light->enabled());
    EXPECT_TRUE(strike->activeSelf());
    // The parent outlasts the blinking and is switched off later, within these six seconds.
    stepSeconds(6.0f);
    EXPECT_FALSE(strike->activeSelf());
}

} // namespace
} // namespace hm::game
