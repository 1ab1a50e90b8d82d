// Elements that follow actors on screen: the health bar element, its wiring by the assigner and
// the countdown fill.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/PlayerSpawned.h"
#include "game/mission/LevelController.h"
#include "game/presentation/DurationElement.h"
#include "game/presentation/HealthBarAssigner.h"
#include "game/presentation/HealthBarElement.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Destroys its victim in its update, as a kill during the frame does.
class DestroyOnUpdate : public Behaviour {
    HM_COMPONENT(DestroyOnUpdate)

public:
    // The handle turns empty once the object is gone, so the check in update() keeps later frames
    // from destroying the same victim twice.
    Ref<GameObject> victim;

protected:
    void update() override {
        if (victim) destroy(victim.get());
    }
};

// Shared scene for the tests: a tagged world camera looking down at the origin, a level controller
// with its own UI camera, and a 1280 by 720 canvas under which the elements are built. The
// templates are not built here, since each test needs a different one.
class WorldBars : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* cameraGo = GameObject::create("Camera");
        cameraGo->setTag("MainCamera");
        camera = cameraGo->addComponent<Camera>();
        cameraGo->transform()->setPosition({0, 10, -10});
        cameraGo->transform()->lookAt({0, 0, 0});
        GameObject* levelGo = GameObject::create("LevelController");
        // The controller's object stays inactive throughout. The tests use it only through its
        // fields and its request methods, so nothing here depends on a running level.
        levelGo->setActive(false);
        level = levelGo->addComponent<LevelController>();
        level->uiCamera = GameObject::create("UICamera")->addComponent<Camera>();
        bars = RectTransform::create("WorldBars");
        bars->setSizeDelta(Vector2(1280, 720));
    }
    void TearDown() override {
        // The time scale is set through a static call and would outlast the fixture, so it goes
        // back to 1 here whatever a test left behind, even one that stopped at a failed assertion.
        Time::setTimeScale(1);
        EngineFixture::TearDown();
    }
    // The element template the coordinator copies: a health base with its bar, reload, timer and
    // text parts, switched off.
    HealthBarElement* elementTemplate() {
        RectTransform* root = RectTransform::create("HealthBarElement", bars);
        // Switched off before the component goes on, so the template is already inactive while its
        // parts are being wired. Copies handed to an actor are expected to be active, the template
        // is not.
        root->gameObject()->setActive(false);
        auto* element = root->gameObject()->addComponent<HealthBarElement>();
        RectTransform* base = RectTransform::create("HealthBase", root);
        auto* bar = base->gameObject()->addComponent<HealthBar>();
        bar->fillImage = RectTransform::create("Fill", base)->gameObject()->addComponent<Image>();
        bar->healthText = RectTransform::create("Value", base)->gameObject()->addComponent<Text>();
        element->healthBase = base->gameObject();
        element->healthBar = bar;
        element->reloadBase = RectTransform::create("Reload", root)->gameObject();
        element->timerBase = RectTransform::create("Timer", root)->gameObject();
        // The fill hangs under the timer base, so switching the base off hides the fill with it.
        element->timerFill = RectTransform::create("TimerFill", element->timerBase->transform())->gameObject()->addComponent<Image>();
        element->textBase = RectTransform::create("TextBase", root);
        element->text = RectTransform::create("Text", element->textBase)->gameObject()->addComponent<Text>();
        // The controller takes its template from this field, so a test has to call
        // elementTemplate() before it requests an element or switches on an actor with an
        // assigner.
        level->healthBarElement = element;
        return element;
    }

    Camera* camera = nullptr;
    LevelController* level = nullptr;
    RectTransform* bars = nullptr;
};

// Works out the expected place by hand with the same two cameras and compares it with where the
// element put itself, then removes the owner in the middle of a frame.
TEST_F(WorldBars, AnElementSitsAboveItsOwnersScreenPointAndSwitchesOffWhenTheOwnerGoes) {
    elementTemplate();
    GameObject* owner = GameObject::create("Owner");
    owner->transform()->setPosition({2, 0, 1});
    HealthBarElement* element = level->requestHealthElement();
    ASSERT_NE(element, nullptr);
    element->assignOwner(owner);
    stepFrames(2);
    const Vector3 v = camera->worldToViewportPoint(owner->transform()->position());
    // Viewport coordinates run from 0 to 1 starting at a corner, so taking half off x and y
    // measures them from the middle: 0.75 becomes 0.25, and an owner in the centre of the view
    // gives 0. The UI camera then scales the result to screen units, which is what the anchored
    // position is compared with.
    const Vector3 s = level->uiCamera->viewportToScreenPoint(Vector3(v.x - 0.5f, v.y - 0.5f, v.z));
    const Vector2 at = dynamic_cast<RectTransform*>(element->transform())->anchoredPosition();
    EXPECT_NEAR(at.x, s.x, 1e-2f);
    EXPECT_NEAR(at.y, s.y + 75.0f, 1e-2f) << "75 canvas units above the owner";
    EXPECT_FALSE(element->textBase->gameObject()->activeSelf()) << "the text box waits switched off";

    // Destroyed during a frame's updates: the element is off by that frame's late step.
    GameObject* killer = GameObject::create("Killer");
    killer->addComponent<DestroyOnUpdate>()->victim = owner;
    stepFrames(1);
    EXPECT_FALSE(element->gameObject()->activeSelf()) << "off in the frame its owner went";
}

// Checks the wiring in both directions: the actor's components must point at the parts of the very
// element that the assigner holds, and that element must name the actor as its owner.
TEST_F(WorldBars, TheAssignerWiresTheBarToTheActorsHealthAndTheTimerToPlacedGear) {
    elementTemplate();
    GameObject* actor = GameObject::create("Turret");
    // The actor is assembled while inactive so that healthBase is set and all three components are
    // present before any of them wakes.
    actor->setActive(false);
    auto* health = actor->addComponent<HealthHandler>();
    health->healthBase = 40;
    auto* placed = actor->addComponent<PlayerSpawned>();
    auto* assigner = actor->addComponent<HealthBarAssigner>();
    // Switching on wakes the components together. No frame is stepped before the checks below, so
    // the assigner must have its element and the wiring must be complete by the time this call
    // returns.
    actor->setActive(true);
    HealthBarElement* element = assigner->element();
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->gameObject()->activeSelf());
    EXPECT_EQ(element->owner(), actor);
    EXPECT_EQ(health->healthBarRoot.get(), element->healthBase.get());
    EXPECT_EQ(health->healthBar.get(), element->healthBar.get());
    EXPECT_FLOAT_EQ(element->healthBar->maxHealth, 40.0f) << "the bar knows the actor's health, whoever woke first";
    // The number on the bar is ten times the health, so 40 shows as 400.
    EXPECT_EQ(element->healthBar->shownNumber(), 400);
    EXPECT_FALSE(element->reloadBase->activeSelf());
    EXPECT_EQ(placed->durationFillBase.get(), element->timerBase.get());
    EXPECT_EQ(placed->durationFill.get(), element->timerFill.get());

    // Only the component is disabled and the actor stays active. The element is hidden rather than
    // given up: the same pointer is checked again after the component is enabled.
    assigner->setEnabled(false);
    EXPECT_FALSE(element->gameObject()->activeSelf());
    assigner->setEnabled(true);
    EXPECT_TRUE(element->gameObject()->activeSelf());
}

TEST_F(WorldBars, AnActorThatShowsNoHealthGetsItsElementWithoutTheHealthBar) {
    elementTemplate();
    GameObject* actor = GameObject::create("Decoy");
    actor->setActive(false);
    auto* assigner = actor->addComponent<HealthBarAssigner>();
    // Has to be set before the actor is switched on, because the element is assigned during that
    // call. The assigner is also added ahead of the health handler here, the reverse of the test
    // above, so the result must not hang on component order.
    assigner->ShowHealth = false;
    actor->addComponent<HealthHandler>();
    actor->setActive(true);
    ASSERT_NE(assigner->element(), nullptr);
    // The element itself is still handed out; only its health part is off, which leaves the other
    // parts usable.
    EXPECT_FALSE(assigner->element()->healthBase->activeSelf());
}

// Follows one 4 second countdown: 2 s leave the fill at 0.5, 3 s at time scale 0 change nothing,
// 1.8 s more make 3.8 s and the object is still there, and a last 0.4 s passes the end at 4 s.
TEST_F(WorldBars, ACountdownEmptiesOverItsDurationStandsStillWhilePausedAndDestroysItself) {
    RectTransform* root = RectTransform::create("DurationElement", bars);
    root->gameObject()->setActive(false);
    auto* tpl = root->gameObject()->addComponent<DurationElement>();
    tpl->TimerFill = RectTransform::create("Fill", root)->gameObject()->addComponent<Image>();
    level->durationElement = tpl;
    GameObject* owner = GameObject::create("FrozenHero");
    DurationElement* countdown = level->RequestDurationElement();
    ASSERT_NE(countdown, nullptr);
    countdown->assignOwner(owner);
    countdown->SetDuration(4.0f);
    countdown->StartCounting();
    // The fill is full as soon as counting starts, before any frame has run.
    EXPECT_FLOAT_EQ(countdown->TimerFill->fillAmount(), 1.0f);
    stepSeconds(2.0f);
    // A tolerance of 0.02 on a 4 second countdown allows 0.08 s of drift, enough for the frames at
    // either end of the step.
    EXPECT_NEAR(countdown->TimerFill->fillAmount(), 0.5f, 0.02f);
    Time::setTimeScale(0);
    stepSeconds(3.0f);
    EXPECT_NEAR(countdown->TimerFill->fillAmount(), 0.5f, 0.02f) << "a pause holds the count";
    Time::setTimeScale(1);
    // Holds a Ref because the object destroys itself below. The raw countdown pointer must not be
    // used after that, while the handle simply tests false.
    Ref<GameObject> gone = countdown->gameObject();
    stepSeconds(1.8f);
    ASSERT_TRUE(gone) << "3.8 s of game time so far";
    stepSeconds(0.4f);
    EXPECT_FALSE(gone) << "destroyed when its time is up";
}

TEST_F(WorldBars, ASecondFreezeCountsTheDurationAgainFromNow) {
    RectTransform* root = RectTransform::create("DurationElement", bars);
    root->gameObject()->setActive(false);
    auto* tpl = root->gameObject()->addComponent<DurationElement>();
    tpl->TimerFill = RectTransform::create("Fill", root)->gameObject()->addComponent<Image>();
    level->durationElement = tpl;
    DurationElement* countdown = level->RequestDurationElement();
    countdown->assignOwner(GameObject::create("FrozenHero"));
    countdown->SetDuration(2.0f);
    countdown->StartCounting();
    stepSeconds(1.5f);
    // At 1.5 s of 2 the start moves to now. One more second then leaves half of the duration, so
    // the fill is 0.5; without the restart the countdown would have ended at 2 s, and this check
    // comes at 2.5 s.
    countdown->refreshStartTimestamp();
    Ref<GameObject> still = countdown->gameObject();
    stepSeconds(1.0f);
    ASSERT_TRUE(still);
    EXPECT_NEAR(countdown->TimerFill->fillAmount(), 0.5f, 0.02f);
}

} // namespace
} // namespace hm::game
