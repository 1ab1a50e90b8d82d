/*
 * Checks how the mission locks, unlocks and places the hero's controls, and how often footsteps
 * sound. The fixture creates the core services, a canvas with the aim stick inside a named
 * wrapper, and three skill slots under one parent. The arrival test watches the stick and slots
 * over three seconds of landing, the panel test changes the control scheme in the game data and
 * reads the resulting layout, and the footstep test sends animation events to the hero.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/SkillSlot.h"
#include "game/combat/SkillSlotAimedButton.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/mission/IngameActionPanel.h"
#include "game/mission/ParachuteLandingAnimationHandler.h"
#include "game/mission/PlayerMovementAudioHandler.h"
#include "game/mission/TargetAimJoystickHandler.h"
#include "tests/game/combat/HealthTestSupport.h"

namespace hm::game::test {
namespace {

// The mission's coordinator and hero, the aim stick inside its wrapper and three hero slots.
class MissionControls : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        // The services are created and given a frame before GameData::Instance() is read below.
        createCoreServices();
        stepFrames(1);
        gd = GameData::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, which would otherwise use
        // the null pointer.
        ASSERT_NE(gd, nullptr);
        canvas = RectTransform::create("Canvas");
        canvas->setSizeDelta({1280, 720});
        // The stick needs a parent of its own: the panel test fetches this wrapper through
        // GetParentWrapperObject and checks where the panel moves it.
        RectTransform* wrapper = RectTransform::create("TargetAimJoystickWrapper", canvas);
        stick = RectTransform::create("TargetAimJoystickActiveElement", wrapper)->gameObject()->addComponent<TargetAimJoystickHandler>();
        slots = RectTransform::create("SkillSlots", canvas)->gameObject();
        lc->skillSlotsBase = slots;
        for (int i = 0; i < 3; ++i) {
            GameObject* go = RectTransform::create("Slot" + std::to_string(i), slots->transform())->gameObject();
            auto* slot = go->addComponent<SkillSlot>();
            slot->skillIndex = i;
            go->addComponent<SkillSlotAimedButton>();
        }
        // Gives the new stick, slots and buttons a frame before the test body looks at them.
        stepFrames(1);
    }

    // A slot without a button counts as locked. A false result therefore means that no slot can be
    // used, which is what the arrival test needs during the landing.
    bool anySlotInteractable() const {
        for (SkillSlot* s : SkillSlot::heroSlots())
            if (s->button() && s->button()->GetInteractable()) return true;
        return false;
    }
    // The counterpart for the unlocked state: one missing or locked button makes it false. With no
    // slots at all it returns true, so it does not prove that slots exist.
    bool allSlotsInteractable() const {
        for (SkillSlot* s : SkillSlot::heroSlots())
            if (!s->button() || !s->button()->GetInteractable()) return false;
        return true;
    }

    GameData* gd = nullptr;
    RectTransform* canvas = nullptr;
    TargetAimJoystickHandler* stick = nullptr;
    GameObject* slots = nullptr;
};

TEST_F(MissionControls, TheArrivalLocksAimAndGearForThreeSecondsThenHandsThemOver) {
    GameObject* shot = GameObject::create("ActionShotCamera");
    // Starts inactive, so finding it active later shows that the landing switched it on.
    shot->setActive(false);
    lc->actionShotCamera = shot;
    // The parachute template and the Spine_03 bone have to be in place before the landing
    // component is added, since it hangs a parachute on that bone.
    Resources::registerTemplate(ParachuteLandingAnimationHandler::kParachuteResource,
                                [] { return GameObject::create("Parachute"); });
    GameObject::create("Spine_03", hero->transform());
    hero->transform()->setPosition({30, 0, 40});
    // Held through a Ref because the component removes itself at the end; the Ref then tests
    // false, where a raw pointer would dangle.
    Ref<ParachuteLandingAnimationHandler> landing(hero->addComponent<ParachuteLandingAnimationHandler>());
    stepFrames(1);
    // Taken after the landing's first frame. The waits to 2.9 s and 3.1 s from here bracket the
    // three-second mark with a margin on either side.
    const float start = Time::time();
    ASSERT_TRUE(landing);
    EXPECT_FALSE(stick->GetInteractable());
    EXPECT_FALSE(anySlotInteractable());
    ASSERT_NE(landing->parachute(), nullptr);
    EXPECT_EQ(landing->parachute()->transform()->parent()->gameObject()->name(), "Spine_03");
    EXPECT_TRUE(shot->activeSelf()) << "seen through the action shot";
    // The shot stands 15 units back from the hero on both axes: 30 - 15 = 15 in x and 40 - 15 = 25
    // in z.
    EXPECT_FLOAT_EQ(shot->transform()->position().x, 15.0f);
    EXPECT_FLOAT_EQ(shot->transform()->position().z, 25.0f);

    // A tap on a slot during the arrival uses nothing.
    SkillSlot* first = SkillSlot::heroSlots().front();
    first->button()->pointerDown({1, 1});
    EXPECT_FALSE(first->button()->isPointerDown());

    while (Time::time() - start < 2.9f) stepFrames(1);
    EXPECT_TRUE(landing) << "still landing";
    EXPECT_FALSE(stick->GetInteractable());
    EXPECT_FALSE(shot->activeSelf()) << "the close shot ends as he touches down";
    while (Time::time() - start < 3.1f) stepFrames(1);
    EXPECT_FALSE(landing) << "the arrival removes itself";
    EXPECT_TRUE(stick->GetInteractable());
    EXPECT_TRUE(allSlotsInteractable());
    // Searched through all of the hero's descendants, because the parachute hung from a bone and
    // not from the hero directly.
    EXPECT_EQ(Utils::findGameObjectRecursively(hero, "Parachute(Clone)"), nullptr) << "the parachute is gone";
}

TEST_F(MissionControls, TheActionPanelFollowsTheControlScheme) {
    GameObject* placer = GameObject::create("JoystickPlacer");
    RectTransform* panelRect = RectTransform::create("IngameActionPanel", canvas);
    // Each layout carries its own x, which marks both its width and its children, so a mix-up
    // between layouts shows in the numbers. With x = 20 the width is 320 and the children sit at
    // -20, -120, -220 and -320.
    auto makeLayout = [&](const char* name, int children, float x) {
        RectTransform* layout = RectTransform::create(name, panelRect);
        layout->setAnchors({1, 0}, {1, 0});
        layout->setSizeDelta({300 + x, 200});
        for (int i = 0; i < children; ++i) {
            RectTransform* c = RectTransform::create(name + std::to_string(i), layout);
            c->setAnchors({1, 0}, {1, 0});
            c->setAnchoredPosition({-x - 100.0f * static_cast<float>(i), 50});
            c->setSizeDelta({90, 90});
        }
        // Layouts are left inactive: the panel has to read their sizes and positions without their
        // being shown.
        layout->gameObject()->setActive(false);
    };
    makeLayout("LayoutStickAttackButton", 5, 10);
    // Has four children where the others have five, so there is no fifth position for the aim
    // stick; this is the scheme that sends it off screen.
    makeLayout("LayoutStickAutoAttack", 4, 20);
    makeLayout("LayoutTapToMove", 5, 30);
    auto* panel = panelRect->gameObject()->addComponent<IngameActionPanel>();
    panel->actionButtons = slots;
    panel->joystickPlacer = placer;
    GameObject* wrapper = stick->GetParentWrapperObject();
    ASSERT_NE(wrapper, nullptr);

    struct Case {
        ControlsType type;
        float x;
        // Expected active state of the joystick placer, while aimOffScreen below is about the aim
        // stick's wrapper. The tap case shows that the two differ: the placer is hidden, yet the
        // wrapper still has a place in the layout.
        bool stickShown;
        bool aimOffScreen;
    };
    // The first scheme comes round again at the end, so the panel must also bring back the placer,
    // the slot layout and the stick's place after the others have changed them.
    const Case cases[] = {
        {ControlsType::CONTROLS_STICK_ATTACK_BUTTON, 10, true, false},
        {ControlsType::CONTROLS_STICK_AUTO_ATTACK, 20, true, true},
        {ControlsType::CONTROLS_TAP, 30, false, false},
        {ControlsType::CONTROLS_STICK_ATTACK_BUTTON, 10, true, false},
    };
    for (const Case& c : cases) {
        // The profile's scheme change reaches the panel by itself.
        gd->setControlsType(c.type);
        const auto* own = dynamic_cast<RectTransform*>(slots->transform());
        EXPECT_FLOAT_EQ(own->sizeDelta().x, 300 + c.x) << static_cast<int>(c.type);
        for (int i = 0; i < 3; ++i) {
            auto* child = dynamic_cast<RectTransform*>(slots->transform()->getChild(i));
            EXPECT_FLOAT_EQ(child->anchoredPosition().x, -c.x - 100.0f * static_cast<float>(i));
            auto* element = child->gameObject()->getComponent<LayoutElement>();
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(element->ignoreLayout(), c.type != ControlsType::CONTROLS_TAP) << "the tap scheme's row lays them out";
        }
        EXPECT_EQ(placer->activeSelf(), c.stickShown);
        if (c.aimOffScreen) {
            EXPECT_FLOAT_EQ(wrapper->transform()->position().x, IngameActionPanel::kOffScreen);
        } else {
            const GameObject* layout = panel->layoutTemplate(c.type);
            ASSERT_NE(layout, nullptr);
            // Compared by position() and not by anchored position, because the wrapper and the
            // layout's child have different parents.
            EXPECT_EQ(wrapper->transform()->position(), layout->transform()->getChild(4)->position()) << "at the layout's fifth child";
        }
    }
}

TEST_F(MissionControls, FootstepsComeAtMostOneEveryTenthOfASecond) {
    auto* steps = hero->addComponent<PlayerMovementAudioHandler>();
    stepFrames(1);
    steps->AnimationEvent("FOOTSTEP");
    stepSeconds(0.05f);
    steps->AnimationEvent("FOOTSTEP");
    EXPECT_EQ(steps->footstepsPlayed(), 1) << "two events 0.05 s apart play one sound";
    steps->AnimationEvent("JUMP");
    EXPECT_EQ(steps->footstepsPlayed(), 1);
    // This makes 0.15 s since the step that sounded, which is past the tenth of a second, so the
    // next event plays.
    stepSeconds(0.1f);
    // Goes through the hero's message dispatch by method name instead of calling the component,
    // and must reach the same handler.
    hero->sendMessage("AnimationEvent", "FOOTSTEP");
    EXPECT_EQ(steps->footstepsPlayed(), 2);
}

} // namespace
} // namespace hm::game::test
