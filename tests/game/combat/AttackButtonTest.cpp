/*
 * Presses an on-screen attack button through pointer events and checks what it makes a
 * ShootingHandler do. While held, the button acts once per frame: it picks an enemy in range as
 * the target, or else forces fire. Each effect therefore shows only after a frame has been
 * stepped.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "game/combat/AttackButton.h"
#include "tests/game/combat/CombatTestSupport.h"

namespace hm::game::test {
namespace {

class FireButton : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        makeRegistry();
        makeWeaponTable({gun()});
        shooter = makeShooter("Player", {0, 0, 0}, gun());
        shooter->gameObject()->addComponent<BoxCollider>();
        GameObject* go = GameObject::create("AttackButton");
        button = go->addComponent<Button>();
        fire = go->addComponent<AttackButton>();
        fire->setAttackHandler(shooter);
        // Lets the button and the shooter start before a test presses anything.
        stepFrames(1);
    }
    ShootingHandler* shooter = nullptr;
    Button* button = nullptr;
    AttackButton* fire = nullptr;
    PointerEventData press;
};

TEST_F(FireButton, HeldWithNoTargetItForcesFireEveryFrameAndReleasingStopsIt) {
    fire->onPointerDown(press);
    stepFrames(3);
    EXPECT_TRUE(shooter->isForceFire());
    // The count grows per held frame, not per press: one press over three frames gives 3.
    EXPECT_EQ(fire->getClickCount(), 3);
    fire->onPointerUp(press);
    stepFrames(1);
    EXPECT_FALSE(shooter->isForceFire());
    EXPECT_EQ(fire->getClickCount(), 3);
}

TEST_F(FireButton, AnEnemyInRangeIsPickedInsteadOfForcingFire) {
    // 5 units away, well inside the gun's default range of 12.
    RecordingHealth* enemy = makeTarget("Enemy", {0, 0, 5.0f});
    fire->onPointerDown(press);
    stepFrames(1);
    EXPECT_EQ(shooter->getTarget(), enemy->gameObject());
    EXPECT_FALSE(shooter->isForceFire()) << "the loop attacks the target once it is in range";
}

TEST_F(FireButton, ABlockedAttackerOrAnUnusableButtonDoesNotFire) {
    shooter->preventAttacks = true;
    fire->onPointerDown(press);
    stepFrames(2);
    EXPECT_FALSE(shooter->isForceFire());
    shooter->preventAttacks = false;
    button->setInteractable(false);
    // Read after the button is switched off but before the next frame, so one more counted frame
    // would show.
    const int clicks = fire->getClickCount();
    stepFrames(2);
    // No pointer-up was sent; the button drops the press by itself once it is not interactable.
    EXPECT_FALSE(fire->isPressed());
    EXPECT_EQ(fire->getClickCount(), clicks);
}

}  // namespace
}  // namespace hm::game::test
