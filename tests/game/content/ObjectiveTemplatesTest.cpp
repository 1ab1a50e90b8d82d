/*
 * Checks that the objective and hero templates are wired correctly: components present, references
 * filled in and parts in the right active state. Every test starts from freshly registered
 * templates. Some read the template itself, others make a copy, which is needed where the object
 * has to run or where references must be shown to point inside the copy.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/templates/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/objectives/CaptureArea.h"
#include "game/objectives/CarriedItemsHandler.h"
#include "game/objectives/HatchCloser.h"
#include "game/objectives/HelicopterMoveAwayHandler.h"
#include "game/objectives/SurviveGivenTime.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class ObjectiveTemplates : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        content::registerTemplates();
    }
    // Gives null when no template is registered under the path, so callers assert on the result
    // before using it.
    static GameObject* copy(const char* path) {
        GameObject* tpl = Resources::load<GameObject>(path);
        return tpl ? instantiate(tpl) : nullptr;
    }
};

TEST_F(ObjectiveTemplates, TheHelicoptersAnimationSendsItAwayOnceThePassengerIsAboard) {
    GameObject* heli = copy("Pooled/HelicopterEvacuate");
    ASSERT_NE(heli, nullptr);
    auto* mover = heli->getComponent<HelicopterMoveAwayHandler>();
    auto* animator = heli->getComponent<Animator>();
    ASSERT_NE(mover, nullptr);
    ASSERT_NE(animator, nullptr);
    stepSeconds(2.0f);
    EXPECT_FALSE(mover->isMovingAway()) << "it hovers until the hero's pick-up calls";
    animator->setTrigger("HelicopterPickupPartTwo");
    ASSERT_TRUE([&] {
        // Stops at the first frame in which the helicopter leaves; 250 frames bound the wait. The
        // animation has to raise the event itself, as nothing here calls the mover.
        for (int i = 0; i < 250 && !mover->isMovingAway(); ++i) stepFrames(1);
        return mover->isMovingAway();
    }()) << "the hoist raises MOVEHELIAWAY";
}

TEST_F(ObjectiveTemplates, EvacuationsCarryTheirStrikeAndSoundAndTheSupplyDropItsCrate) {
    for (const char* path : {"Objectives/EvacuationArea", "Objectives/SurviveEvacuation"}) {
        SCOPED_TRACE(path);
        // The template is only read here, so no copy is made and nothing in it starts running.
        GameObject* tpl = Resources::load<GameObject>(path);
        ASSERT_NE(tpl, nullptr);
        // Filled from whichever of the two components the template carries. If it has neither,
        // both stay null and the assertion on the strike fails.
        const Airstrike* strike = nullptr;
        const AudioSource* sound = nullptr;
        if (auto* area = tpl->getComponent<CaptureAreaEvacuate>()) {
            strike = area->Airstike.get();
            sound = area->helicopterAudioSource.get();
        } else if (auto* survive = tpl->getComponent<SurviveGivenTime>()) {
            strike = survive->Airstike.get();
            sound = survive->helicopterAudioSource.get();
            EXPECT_EQ(survive->objectiveCompletedCallback.getPersistentMethodName(0), "EvacuateEndCallback");
        }
        ASSERT_NE(strike, nullptr);
        EXPECT_FALSE(strike->gameObject()->activeSelf()) << "it waits switched off";
        ASSERT_NE(sound, nullptr);
        EXPECT_TRUE(sound->loop);
    }
    GameObject* drop = copy("Objectives/SupplyDrop");
    ASSERT_NE(drop, nullptr);
    auto* pack = drop->getComponent<CaptureAreaPackStuff>();
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->StageContainers.size(), 2u);
    EXPECT_EQ(pack->StageContainers[0]->transform()->childCount(), 3);
    EXPECT_EQ(pack->StageContainers[1]->transform()->childCount(), 2);
    for (const Ref<GameObject>& part : {pack->Box, pack->Lid, pack->Harness, pack->Parachute}) EXPECT_TRUE(part);
    // The argument includes inactive children, so the hatch is found even if its part of the crate
    // is switched off.
    const auto* hatch = drop->getComponentInChildren<HatchCloser>(true);
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(hatch->objective.get(), pack) << "the copy's hatch waits on the copy's objective";
}

TEST_F(ObjectiveTemplates, TheHeroCarriesAHiddenItemCounter) {
    GameObject* hero = copy("Characters/Hero");
    ASSERT_NE(hero, nullptr);
    auto* carried = hero->getComponent<CarriedItemsHandler>();
    ASSERT_NE(carried, nullptr);
    ASSERT_TRUE(carried->CarriedItemImageRef);
    ASSERT_TRUE(carried->CarriedItemTextRef);
    EXPECT_FALSE(carried->CarriedItemImageRef->gameObject()->activeSelf());
    carried->Show();
    // Checked through the hierarchy: the text is visible only if its parents are active too, which
    // a check of its own flag would miss.
    EXPECT_TRUE(carried->CarriedItemTextRef->gameObject()->activeInHierarchy());
}

} // namespace
} // namespace hm::game
