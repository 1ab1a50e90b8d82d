/*
 * Plays a skill slot as a player would, through presses, drags and stepped time, and checks when
 * gear is used, where it lands and how its cooldown runs. The gear is a probe that offers spots
 * chosen by the test and notes its activations in static members, since the test holds no pointer
 * to the instances built from the template. Setup clears that shared state; a test then bakes
 * terrain if it needs any, adjusts an equipment row and builds a slot from it. The last tests
 * leave the slot out and ask the real placement code for its points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/templates/Templates.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Activatable.h"
#include "game/combat/PlayerSpawned.h"
#include "game/combat/SkillSlot.h"
#include "game/combat/SkillSlotAimedButton.h"
#include "game/core/CoreServices.h"
#include "game/core/EquipmentConfig.h"
#include "game/core/GameData.h"
#include "game/core/GameLayers.h"
#include "tests/game/combat/HealthTestSupport.h"

namespace hm::game::test {
namespace {

// A gear item whose spots the test chooses; it records every activation.
class ProbeItem : public Activatable {
    HM_COMPONENT(ProbeItem)

public:
    static inline std::vector<Vector3> candidates;
    static inline bool fromOrbit = false;
    static inline std::vector<Vector3> spawnArgs;
    static inline std::vector<Vector3> activatedAt;
    static inline int deactivations = 0;

    // Each call appends two entries, so front() is the spawn position of the first call. A zero
    // position means nothing was aimed, and the test's candidates are offered; any other position
    // is returned as the only candidate.
    std::vector<Vector3> getSpawnPosition(Vector3 spawnPosition, Vector3 manualTargetPosition) override {
        spawnArgs.push_back(spawnPosition);
        spawnArgs.push_back(manualTargetPosition);
        // Copied on each request, not at creation, so a test can switch the orbit drop on after
        // the pool has been filled.
        dropFromOrbit = fromOrbit;
        if (spawnPosition != Vector3::zero()) return {spawnPosition};
        return candidates;
    }
    void activate(float end) override {
        Activatable::activate(end);
        activatedAt.push_back(transform()->position());
    }
    void deactivate() override { ++deactivations; }

};

constexpr const char* kProbePath = "Tests/SkillSlots/Probe";

// A mission with the real tables and profile hub, a baked patch of terrain, the hero at the origin
// facing +z, and the HUD's slot base; gear rows are pointed at the probe item.
class SkillSlots : public MissionFixture {
protected:
    // Layer names and tables are registered before terrain() and probeRow() look them up. A failed
    // ASSERT here makes GoogleTest skip the test body, so tests use gd without checking it.
    void SetUp() override {
        MissionFixture::SetUp();
        content::registerTemplates();
        content::createConfigTables();
        createCoreServices();
        GameLayers::registerNames();
        Resources::registerTemplate(kProbePath, [] {
            GameObject* go = GameObject::create("Probe");
            auto* item = go->addComponent<ProbeItem>();
            item->activationEffect = PoolIds::POOLED_UNNASSIGNED;
            item->activatedSound = SoundIds::SOUND_NONE;
            return go;
        });
        ProbeItem::candidates = {{1, 0, 1}};
        ProbeItem::fromOrbit = false;
        ProbeItem::spawnArgs.clear();
        ProbeItem::activatedAt.clear();
        ProbeItem::deactivations = 0;
        SkillSlot::clearAnyItemActive();
        stepFrames(1);
        gd = GameData::Instance();
        ASSERT_NE(gd, nullptr);
        slots = GameObject::create("SkillSlots");
        lc->skillSlotsBase = slots;
        hero->transform()->setPosition(Vector3::zero());
        heroHealth = makeActor("HeroBody", 100, HealthType::TYPE_FRIENDLY);
        // The slot's hero checks read this health; the hero object itself is the owner.
    }

    // Terrain of `size` around the origin on "TerrainPlane", baked; optional blocking boxes.
    void terrain(float size, const std::vector<std::pair<Vector3, Vector3>>& boxes = {}) {
        // The ground box is 1 high and centred at -0.5, so its top lies at y = 0; a size of 20
        // reaches from -10 to 10 on x and z.
        GameObject* container = GameObject::create("Terrain");
        GameObject* ground = GameObject::create("Ground", container->transform());
        ground->setLayer(LayerMask::nameToLayer("TerrainPlane"));
        ground->transform()->setPosition({0, -0.5f, 0});
        ground->addComponent<BoxCollider>()->setSize({size, 1, size});
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            GameObject* box = GameObject::create("Box" + std::to_string(i), container->transform());
            box->transform()->setPosition(boxes[i].first);
            box->addComponent<BoxCollider>()->setSize(boxes[i].second);
        }
        auto* surface = container->addComponent<NavMeshSurface>();
        ASSERT_TRUE(surface->buildNavMesh());
    }

    EquipmentSpecs* probeRow(EquipmentIds id, int uses = 1, float duration = 5.0f, float delay = 0.0f) {
        EquipmentSpecs* row = EquipmentConfig::getSpecs(id);
        EXPECT_NE(row, nullptr);
        row->resourcePath = kProbePath;
        row->NumberOfUses = uses;
        row->Duration = duration;
        row->ActivationDelay = delay;
        row->Aimable = true;
        row->ThrowableFromTo = false;
        row->SkillPlacementRange = 8.0f;
        row->poolSize = 3;
        // Path and pool size must be set by now, as the pool is built from the row. The check lets
        // a test ask for the same id twice, as the kill test does, without adding its items again.
        if (!EquipmentConfig::PoolExists(*row)) EquipmentConfig::AddNewElementsToPool(*row);
        return row;
    }

    // A hero slot with its button; `cooldown` replaces the skill's.
    SkillSlot* makeSlot(EquipmentSpecs* row, float cooldown = 10.0f, int index = 0) {
        GameObject* go = GameObject::create("Slot" + std::to_string(index), slots->transform());
        // Kept inactive while it is assembled, so that activation finds the index, health,
        // cooldown object and button parts in place.
        go->setActive(false);
        auto* slot = go->addComponent<SkillSlot>();
        slot->skillIndex = index;
        slot->cooldownBase = GameObject::create("Cooldown", go->transform());
        slot->cooldownBase->setActive(false);
        slot->playerHealthHandler = heroHealth;
        auto* button = go->addComponent<SkillSlotAimedButton>();
        button->InnerElement = RectTransform::create("Knob", go->transform());
        button->AimAreaTransform = RectTransform::create("Area", go->transform());
        // A drag is divided by 10 and cut off at 1, and the square of that must pass 0.1 to aim,
        // so aiming starts at about 3.2 units.
        button->MaxJoyDistance = 10.0f;
        button->AimTriggerDistance = 0.1f;
        go->setActive(true);
        slot->init(row, hero);
        slot->_cooldownTime = cooldown;
        stepFrames(1);
        return slot;
    }

    GameData* gd = nullptr;
    GameObject* slots = nullptr;
    HealthHandler* heroHealth = nullptr;
};

// The finger stays put in both presses, so only the hold time differs. The long press comes first:
// as it starts no cooldown, the same slot can be tapped right after it.
TEST_F(SkillSlots, AQuickTapUsesTheGearAndALongPressUsesNothing) {
    SkillSlot* slot = makeSlot(probeRow(EquipmentIds::DECOY));
    SkillSlotAimedButton* button = slot->button();
    ASSERT_NE(button, nullptr);

    button->pointerDown({100, 100});
    stepSeconds(0.5f);
    button->pointerUp();
    stepFrames(2);
    EXPECT_TRUE(ProbeItem::activatedAt.empty()) << "a 0.5 s hold without a drag uses nothing";
    EXPECT_FALSE(slot->isInCooldown());

    button->pointerDown({100, 100});
    stepSeconds(0.2f);
    button->pointerUp();
    stepFrames(2);
    ASSERT_EQ(ProbeItem::activatedAt.size(), 1u) << "a 0.2 s tap uses the gear";
    EXPECT_EQ(ProbeItem::spawnArgs.front(), Vector3::zero()) << "automatic placement";
    EXPECT_TRUE(slot->isInCooldown());
    EXPECT_EQ(gd->getSessionData().skillIndex0ButtomUse, 1) << "the use is recorded for its slot";
}

// The knob value keeps the drag's direction but takes the square of its relative length. For (3,
// 3) the length is 4.243, relative 0.4243, squared 0.18, and 0.18 * 0.7071 gives 0.12728 on each
// axis. One axis alone gives 0.16 for 4 units, which aims, and 0.09 for 3, which does not.
TEST_F(SkillSlots, ADragAimsBySquaredLengthAndPlacesAtTheAimedPoint) {
    struct Case {
        Vector2 drag;
        Vector2 s;
        bool aims;
    };
    const Case cases[] = {
        {{4, 0}, {0.16f, 0}, true},
        {{3, 0}, {0.09f, 0}, false},
        {{3, 3}, {0.12728f, 0.12728f}, true},  // 3 units along each axis
        {{20, 0}, {1, 0}, true},
    };
    SkillSlot* slot = makeSlot(probeRow(EquipmentIds::DECOY));
    SkillSlotAimedButton* button = slot->button();
    for (const Case& c : cases) {
        button->pointerDown({50, 50});
        button->drag(Vector2(50, 50) + c.drag);
        EXPECT_NEAR(button->currentTriggerDistance().x, c.s.x, 1e-4f) << c.drag.x;
        EXPECT_NEAR(button->currentTriggerDistance().y, c.s.y, 1e-4f) << c.drag.x;
        EXPECT_EQ(button->GetIsAiming(), c.aims) << c.drag.x;
        // Cancelled, not released: a release while aiming would use the gear and upset the single
        // activation counted below.
        button->CancelAiming();
    }

    // The full drag right: r = (0.70711, -0.70711), placed at the range along it.
    button->pointerDown({50, 50});
    // The screen vector (1, 0) is turned 45 degrees clockwise and its y becomes the world's z, so
    // a range of 8 lands at about (5.657, -5.657) in x and z.
    button->drag({70, 50});
    EXPECT_NEAR(button->rotatedVector().x, 0.70711f, 1e-4f);
    EXPECT_NEAR(button->rotatedVector().y, -0.70711f, 1e-4f);
    stepSeconds(2.0f);
    button->pointerUp();
    stepFrames(2);
    ASSERT_EQ(ProbeItem::activatedAt.size(), 1u) << "an aimed release uses the gear however long it was held";
    const Vector3 at = ProbeItem::activatedAt.front();
    EXPECT_NEAR(at.x, 0.70711f * 8.0f, 1e-3f);
    EXPECT_NEAR(at.y, 0.1f, 1e-4f);
    EXPECT_NEAR(at.z, -0.70711f * 8.0f, 1e-3f);
    EXPECT_TRUE(button->GetIsAimed());
}

// Each kill takes 3 s off a cooldown of 10 s: two leave 10 - 6 = 4 s, while four would give -2 and
// are held at 0.
TEST_F(SkillSlots, KillsCutTheCooldownUpToAllOfIt) {
    struct Case {
        int kills;
        float readyAfter;
    };
    for (const Case c : {Case{2, 4.0f}, Case{4, 0.0f}}) {
        SkillSlot* slot = makeSlot(probeRow(EquipmentIds::DECOY, 1, 0.5f));
        ASSERT_TRUE(slot->activated(Vector3::zero()));
        for (int i = 0; i < c.kills; ++i) slot->ChangeRegenerationValue(3.0f);
        EXPECT_FLOAT_EQ(slot->getCurrentCooldown(), c.readyAfter) << c.kills << " kills";
        // The whole cooldown cut leaves nothing to divide by: the slot reads ready, never NaN.
        stepFrames(1);
        if (c.readyAfter == 0.0f) {
            EXPECT_FLOAT_EQ(slot->progress(), 1.0f);
            EXPECT_FALSE(slot->cooldownBase->activeSelf());
        }
        stepSeconds(c.readyAfter - 0.1f);
        if (c.readyAfter > 0.0f) {
            EXPECT_TRUE(slot->isInCooldown());
        }
        stepSeconds(0.15f);
        EXPECT_FALSE(slot->isInCooldown()) << c.kills << " kills";
        destroy(slot->gameObject());
        stepFrames(1);
    }
}

// A refusal must leave no trace, even a second later. The box covers x from -1 to 1 and z from 3
// to 5, so (0, 0, 4) is blocked, and the ground ends at 10, far short of (60, 0, 60).
TEST_F(SkillSlots, ARefusedUseChangesNothing) {
    terrain(20, {{{0, 1, 4}, {2, 2, 2}}});
    SkillSlot* slot = makeSlot(probeRow(EquipmentIds::ORBITAL_STRIKE));
    ProbeItem::fromOrbit = true;
    // One candidate on a box, one past the map's edge over nothing at all.
    ProbeItem::candidates = {{0, 0, 4}, {60, 0, 60}};
    EXPECT_FALSE(slot->activated(Vector3::zero()));
    stepSeconds(1.0f);
    EXPECT_FALSE(slot->isInCooldown()) << "no cooldown starts";
    EXPECT_EQ(slot->getInstanceCount(), 0);
    EXPECT_TRUE(slot->instances().empty());
    EXPECT_EQ(gd->getSessionData().skillIndex0ButtomUse, 0);
    EXPECT_TRUE(ProbeItem::activatedAt.empty());

    // Free terrain among them: taken, and dropped from the sky after the delay and the fall.
    ProbeItem::candidates = {{0, 0, 4}, {5, 0, -5}};
    EXPECT_TRUE(slot->activated(Vector3::zero()));
    // This row has no activation delay, so the wait is the fall alone: still in the air at 0.4 s,
    // down by 0.6 s.
    stepSeconds(0.4f);
    EXPECT_TRUE(ProbeItem::activatedAt.empty()) << "still falling";
    stepSeconds(0.2f);
    ASSERT_EQ(ProbeItem::activatedAt.size(), 1u);
    EXPECT_EQ(ProbeItem::activatedAt.front(), Vector3(5, 0, -5));
}

// With no duration, a use holds its place for the 10 s cooldown. The uses start at 0 and 3.1 s, so
// at 10.2 s only the first is back; at 13.3 s the second, due at 13.1 s, has followed.
TEST_F(SkillSlots, UsesOfGearWithoutDurationComeBackAfterTheCooldown) {
    SkillSlot* slot = makeSlot(probeRow(EquipmentIds::MINEFIELD, 3, 0.0f), 10.0f);
    ASSERT_TRUE(slot->activated(Vector3::zero()));
    stepSeconds(3.1f);
    ASSERT_TRUE(slot->activated(Vector3::zero()));
    EXPECT_EQ(slot->getInstanceCount(), 2);
    stepSeconds(7.1f);
    EXPECT_EQ(slot->getInstanceCount(), 1) << "the first use frees its place after its cooldown";
    stepSeconds(3.1f);
    EXPECT_EQ(slot->getInstanceCount(), 0);
    EXPECT_TRUE(slot->button()->GetInteractable());
}

// One display serves two waits: the gap after a use, and the oldest use's cooldown once none is
// left. The uses fall at about 0, 3.1 and 6.1 s. At the last check, near 9.2 s, the third use's
// gap of 3 s is over but the first use's 10 s are not, so the display must be showing the latter.
TEST_F(SkillSlots, SeveralUsesShowTheGapBetweenUsesThenBlockWhenAllAreOut) {
    SkillSlot* slot = makeSlot(probeRow(EquipmentIds::MINEFIELD, 3, 5.0f), 10.0f);
    ASSERT_TRUE(slot->activated(Vector3::zero()));
    stepFrames(1);
    EXPECT_TRUE(slot->cooldownBase->activeSelf());
    stepSeconds(3.05f);
    EXPECT_FALSE(slot->cooldownBase->activeSelf()) << "3 s between uses";
    ASSERT_TRUE(slot->activated(Vector3::zero()));
    stepSeconds(3.05f);
    ASSERT_TRUE(slot->activated(Vector3::zero()));
    stepFrames(1);
    EXPECT_EQ(slot->getInstanceCount(), 3);
    EXPECT_FALSE(slot->button()->GetInteractable()) << "every use is out";
    stepSeconds(3.05f);
    EXPECT_TRUE(slot->cooldownBase->activeSelf()) << "all out: the oldest use's cooldown shows";
}

// The blocking flag is kept per owner, and the owner is the object passed to init. The ghost's
// slot has no button here and is driven through activated() alone.
TEST_F(SkillSlots, OneOwnersBlockingItemLeavesOtherOwnersSlotsFree) {
    SkillSlot* heroSlot = makeSlot(probeRow(EquipmentIds::DECOY));
    GameObject* ghost = GameObject::create("PlayerGhost_A");
    auto* ghostSlot = ghost->addComponent<SkillSlot>();
    ghostSlot->init(probeRow(EquipmentIds::TURRET), ghost);
    ghostSlot->_cooldownTime = 10.0f;
    stepFrames(1);

    SkillSlot::setAnyItemActive(ghost, true);
    EXPECT_FALSE(ghostSlot->activated(Vector3::zero())) << "the ghost's own slots wait for its item";
    EXPECT_TRUE(heroSlot->activated(Vector3::zero())) << "the hero's slots do not";
    SkillSlot::setAnyItemActive(ghost, false);
    EXPECT_TRUE(ghostSlot->activated(Vector3::zero()));
}

// Before the revival 10 - 2 = 8 s remain, so elapsed time cannot explain a ready slot. The
// reduction is cleared too, so that it does not carry over into the next cooldown.
TEST_F(SkillSlots, ARevivedHeroFindsEverySlotReady) {
    SkillSlot* slot = makeSlot(probeRow(EquipmentIds::DECOY));
    ASSERT_TRUE(slot->activated(Vector3::zero()));
    slot->ChangeRegenerationValue(2.0f);
    stepFrames(1);
    EXPECT_TRUE(slot->isInCooldown());
    gd->PlayerRevived.invoke();
    stepFrames(1);
    EXPECT_FALSE(slot->isInCooldown());
    EXPECT_FALSE(slot->cooldownBase->activeSelf());
    EXPECT_FLOAT_EQ(slot->cooldownReductionTime(), 0.0f);
}

// ---- where placed items go ----

class ItemPlacement : public SkillSlots {
protected:
    // Made without slot or pool. The owner must be set, because a zero spawn position builds the
    // ring round the owner.
    PlayerSpawned* item() {
        GameObject* go = GameObject::create("Placed");
        auto* placed = go->addComponent<PlayerSpawned>();
        placed->activationEffect = PoolIds::POOLED_UNNASSIGNED;
        placed->setOwner(hero);
        return placed;
    }
};

// Eight points in steps of 45 degrees at radius 1.5, with x from the sine and z from the cosine,
// as angles count from +z. The first is (1.5 * sin 67.5, 1.5 * cos 67.5) = (1.3858, 0.5740), the
// last at 67.5 + 7 * 45 = 382.5 degrees.
TEST_F(ItemPlacement, TheRingStartsAtSixtySevenAndAHalfDegreesFromTheOwnersFacing) {
    terrain(40);
    const std::vector<Vector3> points = item()->getSpawnPosition(Vector3::zero(), Vector3::zero());
    ASSERT_EQ(points.size(), 8u);
    EXPECT_NEAR(points[0].x, 1.3858f, 1e-4f);
    EXPECT_NEAR(points[0].y, 0.0f, 1e-4f);
    EXPECT_NEAR(points[0].z, 0.5740f, 1e-4f);
    // The eighth at 382.5 = 22.5 degrees.
    EXPECT_NEAR(points[7].x, 1.5f * std::sin(22.5f * 3.14159265f / 180.0f), 1e-4f);
    EXPECT_NEAR(points[7].z, 1.5f * std::cos(22.5f * 3.14159265f / 180.0f), 1e-4f);
}

// The box reaches 2 units from the origin on x and z. Points at radius 3 are 2.77 out on one axis
// and clear it. Round the aimed point nothing is in the way, so that point and a full ring of
// eight make nine.
TEST_F(ItemPlacement, BlockedRingsGiveWayToTheNextAndAnAimedPointComesFirst) {
    terrain(40, {{{0, 1, 0}, {4, 2, 4}}});
    const std::vector<Vector3> around = item()->getSpawnPosition(Vector3::zero(), Vector3::zero());
    ASSERT_FALSE(around.empty());
    for (const Vector3& p : around) EXPECT_NEAR(std::hypot(p.x, p.z), 3.0f, 1e-3f) << "the 1.5 ring lies on the box";

    const Vector3 aimed(8, 0, 8);
    const std::vector<Vector3> withAim = item()->getSpawnPosition(aimed, Vector3::zero());
    ASSERT_EQ(withAim.size(), 9u);
    EXPECT_EQ(withAim.front(), aimed);
    EXPECT_NEAR(withAim[1].x, 8 + 1.3858f, 1e-4f) << "the ring is built round the aimed point";
}

// The ground reaches 5 units from the origin. With the owner at 200 no ring finds ground, and the
// answer is an empty list, not some fallback point.
TEST_F(ItemPlacement, NothingBelowIsNoPlaceForGear) {
    terrain(10);
    EXPECT_TRUE(PlayerSpawned::isFreeTerrain({1, 0, 1}));
    EXPECT_FALSE(PlayerSpawned::isFreeTerrain({40, 0, 40})) << "beyond the map's edge";
    hero->transform()->setPosition({200, 0, 200});
    EXPECT_TRUE(item()->getSpawnPosition(Vector3::zero(), Vector3::zero()).empty());
}

} // namespace
} // namespace hm::game::test
