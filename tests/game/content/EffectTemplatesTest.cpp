// The effect templates a mission pools: body-part blasts, the orbital strike and the lightning.
#include <gtest/gtest.h>

#include "content/templates/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/WaitAndDestroy.h"
#include "game/presentation/AddExplosionForce.h"
#include "game/presentation/VFX_laserBeamSize.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Templates are registered before each test, and the tests then work on instantiated copies,
// because a pool hands out copies and not the templates themselves.
class EffectTemplates : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        content::registerTemplates();
    }
};

TEST_F(EffectTemplates, EveryZombieBlastHasBodyPartsThatPhysicsCanPush) {
    for (const char* path : {"Pooled/PlainZombieExplosion", "Pooled/AnarchistZombieExplosion", "Pooled/BomberZombieExplosion",
                             "Pooled/FirefighterZombieExplosion", "Pooled/FootballerZombieExplosion",
                             "Pooled/HousewifeZombieExplosion", "Pooled/PunkZombieExplosion"}) {
        GameObject* prefab = Resources::loadTemplate(path);
        ASSERT_NE(prefab, nullptr) << path;
        GameObject* copy = instantiate(prefab);
        auto* blast = copy->getComponent<AddExplosionForce>();
        ASSERT_NE(blast, nullptr) << path;
        // The three lists are parallel: index i stands for the same body part in each. Checking
        // all three sizes first keeps the indexed loop below within bounds.
        ASSERT_EQ(blast->BodyParts.size(), 6u) << path;
        ASSERT_EQ(blast->bodyPartElements.size(), 6u) << path;
        ASSERT_EQ(blast->DefaultPRS.size(), 6u) << path;
        for (std::size_t i = 0; i < 6; ++i) {
            ASSERT_TRUE(blast->BodyParts[i]) << path;
            // The copy's references point at its own parts, not the template's.
            EXPECT_TRUE(blast->BodyParts[i]->isChildOf(copy->transform())) << path;
            // The physics element at an index must sit on the same object as the body part at that
            // index, otherwise a push would move a different part.
            EXPECT_EQ(blast->bodyPartElements[i]->gameObject(), blast->BodyParts[i]->gameObject()) << path;
        }
        // Removes the copy at once, so copies do not pile up from one path to the next.
        destroyImmediate(copy);
    }
}

TEST_F(EffectTemplates, TheOrbitalStrikeAndTheLightningAreReadyToPool) {
    GameObject* orbital = instantiate(Resources::loadTemplate("Pooled/OrbitalEffect"));
    auto* beam = orbital->getComponent<VFX_laserBeamSize>();
    ASSERT_NE(beam, nullptr);
    EXPECT_TRUE(beam->laserBeamEffect);
    EXPECT_TRUE(beam->explosion);
    // The explosion has to start switched off in a new copy, so that it does not show together
    // with the beam from the outset.
    EXPECT_FALSE(beam->explosion->gameObject()->activeSelf());
    GameObject* bolt = instantiate(Resources::loadTemplate("Pooled/Thunderbolt"));
    auto* end = bolt->getComponent<WaitAndDestroy>();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->DisableInsteadOfDestroy);
    // The bolt must have switched itself off within 0.9 seconds. Since it is disabled and not
    // destroyed, the pointer is still valid for the check that follows.
    stepSeconds(0.9f);
    EXPECT_FALSE(bolt->activeSelf());
}

} // namespace
} // namespace hm::game
