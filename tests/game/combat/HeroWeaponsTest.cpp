/*
 * Runs the real hero template through its guns, health, weapon switching and outfit. spawnHero()
 * first selects a character in the profile, then instantiates the hero and steps two frames, so
 * that weapon, stats and passive upgrades come from that selection. Expected stats are largely
 * looked up through upgrade() and so follow the game's data instead of fixed numbers. Kills are
 * staged by hitting actors with 10 health for 10 damage, and timed effects by stepping frames. The
 * switching tests add a weapon button with icons and sound on top of the same hero.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/templates/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "game/combat/AmmoHandler.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/PlayerHealthHandler.h"
#include "game/combat/PlayerShootingHandler.h"
#include "game/combat/SkillSlot.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/core/WeaponConfig.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "game/combat/PlayerMeleeHandler.h"
#include "game/core/CharacterConfig.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/mission/DecoHandler.h"
#include "game/mission/PlayerController.h"
#include "game/mission/WeaponSwitchHandler.h"
#include "game/objectives/Mission.h"
#include "tests/game/combat/HealthTestSupport.h"

namespace hm::game::test {
namespace {

// The real hero template in a mission with the real tables and profile hub: the selected
// character decides the gun, its stats and the passive upgrades.
class HeroWeapons : public ContentMissionFixture {
protected:
    void SetUp() override {
        ContentMissionFixture::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function only, so the failure
        // has to be looked for here before going on.
        if (HasFatalFailure()) return;
        slots = GameObject::create("SkillSlots");
        lc->skillSlotsBase = slots;
    }

    // The character must be selected before the template is instantiated, since the hero takes its
    // gun and stats from the profile. Only a hero named "Player" replaces the mission's player;
    // under another name the earlier one stays.
    GameObject* spawnHero(CharacterIds character, const std::string& name = "Player") {
        gd->setSelectedCharacterId(character);
        GameObject* tpl = Resources::load<GameObject>("Characters/Hero");
        EXPECT_NE(tpl, nullptr);
        GameObject* go = instantiate(tpl);
        go->setName(name);
        if (name == "Player") lc->player = go;
        stepFrames(2);
        return go;
    }

    // Takes a pointer to a member of DrovanSkills and looks up that upgrade's value for the
    // character selected at the moment of the call. Call it after spawnHero(), or the value
    // belongs to another character.
    float upgrade(const AssetRef<SkillUpgradeType> DrovanSkills::*type) {
        return gd->getSelectedCharacterSkillValue((gd->getSkills()->*type).get());
    }

    // Checks the condition after each frame and stops at the first one where it holds, so the
    // caller sees the state before anything further happens. The limit is game time, and false
    // means it ran out.
    bool stepUntil(const std::function<bool()>& done, float seconds) {
        const float end = Time::time() + seconds;
        while (Time::time() < end) {
            stepFrames(1);
            if (done()) return true;
        }
        return false;
    }

    GameObject* slots = nullptr;
};

TEST_F(HeroWeapons, EachCharacterCarriesItsOwnGunWithSkillDerivedStats) {
    struct Case {
        CharacterIds character;
        WeaponIds gun;
    };
    for (Case c : {Case{CharacterIds::CHARACTER_ASSAULT_RIFLE, WeaponIds::ASSAULT_RIFLE},
                   Case{CharacterIds::CHARACTER_FLAMETHROWER, WeaponIds::FLAMETHROWER},
                   Case{CharacterIds::CHARACTER_SHOTGUN, WeaponIds::SHOTGUN},
                   Case{CharacterIds::CHARACTER_GRENADE_LAUNCHER, WeaponIds::GRENADE_LAUNCHER},
                   Case{CharacterIds::CHARACTER_MACHINE_GUN, WeaponIds::MACHINE_GUN}}) {
        // This local hides the fixture's own `hero`, a bare object without a gun.
        GameObject* hero = spawnHero(c.character);
        auto* gun = hero->getComponent<PlayerShootingHandler>();
        ASSERT_NE(gun, nullptr);
        const WeaponSpecs* row = gun->GetSpecs();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, c.gun);
        EXPECT_FLOAT_EQ(row->damage, upgrade(&DrovanSkills::WeaponDamage));
        EXPECT_FLOAT_EQ(row->range, upgrade(&DrovanSkills::WeaponRange));
        ASSERT_NE(gun->getWeaponModel(), nullptr) << "the gun model is in the hand";
        EXPECT_EQ(gun->getWeaponModel()->transform()->parent()->gameObject()->name(), "Gun");
        EXPECT_EQ(gun->bulletSpawn->gameObject()->name(), "BulletSpawnPoint");
        EXPECT_TRUE(gun->bulletSpawn->isChildOf(gun->getWeaponModel()->transform()));
        // The pointers are compared, not the contents: changing this gun's row, for example by a
        // damage bonus, must not reach the table that other users read.
        const WeaponSpecs* table = WeaponConfig::getSpecs(c.gun);
        EXPECT_NE(table, row) << "the gun works on a copy of the table's row";
        auto* health = hero->getComponent<PlayerHealthHandler>();
        EXPECT_EQ(health->getMaxHealth(), static_cast<int>(upgrade(&DrovanSkills::IncreasedHealthUpgrade)));
        // Twice the maximum, so a hero with 100 health would have a fatal damage of 200, enough to
        // kill from full health.
        EXPECT_FLOAT_EQ(health->fatalDamage, 2.0f * static_cast<float>(health->getMaxHealth()));
        destroyImmediate(hero);
    }
}

TEST_F(HeroWeapons, TheMachineGunStartsUnspunOnAClassicClipWithTheCharactersSpinTime) {
    GameObject* hero = spawnHero(CharacterIds::CHARACTER_MACHINE_GUN);
    auto* gun = hero->getComponent<PlayerShootingHandler>();
    ASSERT_NE(gun, nullptr);
    // Fire has not been pressed yet, so this is the state at rest: attacks blocked and progress at
    // 0.
    EXPECT_FALSE(gun->isPlayerAmmoSystemAvailable) << "the machine gun keeps a classic clip";
    EXPECT_TRUE(gun->preventAttacks) << "no shot before it has spun up";
    EXPECT_FLOAT_EQ(gun->machineGunWarmUpTime(), upgrade(&DrovanSkills::MachineGunUpgrade));
    EXPECT_NE(gun->machineGunBarrel(), nullptr);
    EXPECT_EQ(gun->machineGunWarmUpProgress(), 0.0f);
}

TEST_F(HeroWeapons, OneHeroKillShortensTheCooldownsOnceWhateverTheGhostsAndGearKillsNone) {
    // The slot is a child of the object that SetUp() handed to the mission as the base of its
    // skill slots.
    auto* slot = GameObject::create("Slot", slots->transform())->addComponent<SkillSlot>();
    slot->_cooldownTime = 10.0f;
    GameObject* hero = spawnHero(CharacterIds::CHARACTER_GRENADE_LAUNCHER);
    const float cut = upgrade(&DrovanSkills::CooldownReductionForKillingUpgrade);
    ASSERT_GT(cut, 0.0f);
    // Copies of a hero that has already run bring the same kill-reacting components into the
    // scene, so one kill now has three possible listeners. The cooldown must still shrink by a
    // single cut.
    GameObject* ghostA = instantiate(hero);
    ghostA->setName("PlayerGhost_A");
    GameObject* ghostB = instantiate(hero);
    ghostB->setName("PlayerGhost_B");
    stepFrames(2);

    HealthHandler* enemy = makeActor("Enemy", 10);
    enemy->getHit(Vector3::zero(), 10, DamageType::TYPE_DEFAULT, hero, false, "", WeaponIds::GRENADE_LAUNCHER);
    EXPECT_FLOAT_EQ(slot->_cooldownReductionTime, cut);

    HealthHandler* second = makeActor("Enemy2", 10);
    // Same attacker as before, but the hit is flagged as coming from gear and carries no weapon
    // id. The next kill uses the right weapon with a ghost as attacker; neither may add a cut.
    second->getHit(Vector3::zero(), 10, DamageType::TYPE_AOE, hero, true, "MINE", WeaponIds::NOT_SET);
    HealthHandler* third = makeActor("Enemy3", 10);
    third->getHit(Vector3::zero(), 10, DamageType::TYPE_DEFAULT, ghostA, false, "", WeaponIds::GRENADE_LAUNCHER);
    EXPECT_FLOAT_EQ(slot->_cooldownReductionTime, cut) << "gear and ghost kills cut nothing";

    // A withdrawn ghost's subscription goes with it.
    destroyImmediate(ghostB);
    HealthHandler* fourth = makeActor("Enemy4", 10);
    fourth->getHit(Vector3::zero(), 10, DamageType::TYPE_DEFAULT, hero, false, "", WeaponIds::GRENADE_LAUNCHER);
    // Two of the four kills count, the first and this one, so the total is two cuts.
    EXPECT_FLOAT_EQ(slot->_cooldownReductionTime, 2.0f * cut);
}

TEST_F(HeroWeapons, AHeldFireButtonSpendsOneSegmentPerBurst) {
    GameObject* hero = spawnHero(CharacterIds::CHARACTER_ASSAULT_RIFLE);
    auto* gun = hero->getComponent<PlayerShootingHandler>();
    auto* ammo = hero->getComponent<AmmoHandler>();
    ASSERT_NE(ammo, nullptr);
    ASSERT_EQ(ammo->segments(), ammo->maxSegments());
    const float burst = gun->GetSpecs()->fireBurstTime;
    ASSERT_GT(burst, 0.0f);
    // The button repeats force fire in every frame it is held: two and a half bursts.
    const float end = Time::time() + burst * 2.5f;
    while (Time::time() < end) {
        gun->setForceFire(true);
        stepFrames(1);
    }
    gun->setForceFire(false);
    // A segment is spent as a burst begins: at 0, 1 and 2 burst lengths. The third burst is only
    // half over at 2.5, but its segment is already gone, hence 3.
    EXPECT_EQ(ammo->segments(), ammo->maxSegments() - 3);
}

TEST_F(HeroWeapons, ThePreferredCharacterDoublesTheGunsDamage) {
    Mission mission;
    mission.preferedCharacter = CharacterIds::CHARACTER_SHOTGUN;
    // Set before the hero is spawned, because the doubled damage is worked into the gun's own row
    // when it is set up.
    gd->SetCustomMission(&mission);
    GameObject* hero = spawnHero(CharacterIds::CHARACTER_SHOTGUN);
    auto* gun = hero->getComponent<PlayerShootingHandler>();
    EXPECT_FLOAT_EQ(gun->weaponDamageModifier(), 2.0f);
    EXPECT_FLOAT_EQ(gun->GetSpecs()->damage, 2.0f * upgrade(&DrovanSkills::WeaponDamage));
    // The mission lives on this test's stack, so the profile must let go of it before the function
    // ends. The checks above are EXPECTs, which do not return early.
    gd->SetCustomMission(nullptr);
}

TEST_F(HeroWeapons, BelowTheLowHealthLimitTheBerserkBonusRaisesDamageAndShowsTheAura) {
    GameObject* hero = spawnHero(CharacterIds::CHARACTER_FLAMETHROWER);
    auto* gun = hero->getComponent<PlayerShootingHandler>();
    auto* health = hero->getComponent<PlayerHealthHandler>();
    // The upgrade is a percentage: a value of 20 would give a bonus of 0.2 and a damage factor of
    // 1.2.
    const float bonus = upgrade(&DrovanSkills::LowHealthDamageIncreaseUpgrade) / 100.0f;
    ASSERT_GT(bonus, 0.0f);
    const float base = gun->getDamageModifier();
    ASSERT_NE(gun->berserkAura(), nullptr);
    EXPECT_FALSE(gun->berserkAura()->activeSelf());
    health->setHealth(0.25f * static_cast<float>(health->getMaxHealth()));
    stepFrames(1);
    EXPECT_FLOAT_EQ(gun->getDamageModifier(), base * (1.0f + bonus));
    EXPECT_TRUE(gun->berserkAura()->activeSelf());
}

// ---- hero health ----

TEST_F(HeroWeapons, TheVignetteFollowsLowHealthAndAForcedIntensityOverridesIt) {
    GameObject* hero = spawnHero(CharacterIds::CHARACTER_MACHINE_GUN);
    auto* health = hero->getComponent<PlayerHealthHandler>();
    const float max = static_cast<float>(health->getMaxHealth());
    struct Case {
        float fraction;
        float forced;
        float alpha;
    };
    // Unforced, the alpha is 0.5 minus the health fraction once health is low: 0.5 - 0.25 = 0.25
    // and 0.5 - 0.1 = 0.4. At 0.35 the hero is above the limit and the alpha is 0, not 0.15. A
    // forced value above 0 replaces the result, even where low health alone would show 0.25.
    for (Case c : {Case{0.25f, 0.0f, 0.25f}, Case{0.35f, 0.0f, 0.0f}, Case{0.1f, 0.0f, 0.4f}, Case{0.35f, 0.8f, 0.8f},
                   Case{0.25f, 0.8f, 0.8f}}) {
        // Every case sets both inputs, since all of them share one hero and would otherwise
        // inherit the last forced value.
        health->setHitEffectIntensity(c.forced);
        health->setHealth(c.fraction * max);
        stepFrames(1);
        EXPECT_NEAR(health->hitEffectAlpha(), c.alpha, 1e-4f) << c.fraction << " forced " << c.forced;
    }
}

TEST_F(HeroWeapons, RegenerationHealsItsShareEveryTickAndTheLowestFractionOnlyFalls) {
    GameObject* hero = spawnHero(CharacterIds::CHARACTER_ASSAULT_RIFLE);
    auto* health = hero->getComponent<PlayerHealthHandler>();
    const float share = upgrade(&DrovanSkills::HealthRegenerationUpgrade) / 100.0f;
    ASSERT_GT(share, 0.0f);
    const float max = static_cast<float>(health->getMaxHealth());
    health->setHealth(0.5f * max);
    // This frame lets the profile record 0.5 as the lowest fraction before any healing is
    // measured.
    stepFrames(1);
    EXPECT_NEAR(gd->getLowestHealthPercentage(), 0.5f, 1e-4f);
    const float before = health->getHealth();
    // Waiting ends at the first frame with more health, so the difference below is one tick's
    // worth. The extra 0.5 s covers a tick that falls just after the full interval.
    ASSERT_TRUE(stepUntil([&] { return health->getHealth() > before; },
                          static_cast<float>(health->autoHealTickRate) + 0.5f));
    EXPECT_NEAR(health->getHealth() - before, share * max, 1e-3f);
    EXPECT_NEAR(gd->getLowestHealthPercentage(), 0.5f, 1e-4f) << "healing never raises the lowest fraction";
}

TEST_F(HeroWeapons, LifeLeechHealsOnTheHerosOwnGunKillsOnly) {
    GameObject* hero = spawnHero(CharacterIds::CHARACTER_SHOTGUN);
    auto* health = hero->getComponent<PlayerHealthHandler>();
    const float leech = upgrade(&DrovanSkills::LifeLeechUpgrade) / 100.0f;
    ASSERT_GT(leech, 0.0f);
    const float max = static_cast<float>(health->getMaxHealth());
    // Half health leaves room to heal; at full health a missing leech and a capped one would look
    // the same.
    health->setHealth(0.5f * max);
    HealthHandler* gearKill = makeActor("Enemy1", 10);
    gearKill->getHit(Vector3::zero(), 10, DamageType::TYPE_AOE, hero, true, "MINE", WeaponIds::NOT_SET);
    EXPECT_FLOAT_EQ(health->getHealth(), 0.5f * max);
    HealthHandler* gunKill = makeActor("Enemy2", 10);
    gunKill->getHit(Vector3::zero(), 10, DamageType::TYPE_DEFAULT, hero, false, "", WeaponIds::SHOTGUN);
    // The heal is a share of the maximum, not of the damage dealt: 5 per cent of 200 would be 10,
    // though the enemy had only 10 health to lose.
    EXPECT_NEAR(health->getHealth(), 0.5f * max + leech * max, 1e-3f);
}

TEST_F(HeroWeapons, AHitOnTheDisabledHeroIsIgnoredEntirely) {
    GameObject* hero = spawnHero(CharacterIds::CHARACTER_ASSAULT_RIFLE);
    auto* health = hero->getComponent<PlayerHealthHandler>();
    const float full = health->getHealth();
    health->setEnabled(false);
    health->getHit(Vector3::zero(), 30, DamageType::TYPE_DEFAULT, nullptr);
    EXPECT_FLOAT_EQ(health->getHealth(), full);
    // The same hit again on the enabled component shows that it was the disabled state that
    // blocked the first one.
    health->setEnabled(true);
    health->getHit(Vector3::zero(), 30, DamageType::TYPE_DEFAULT, nullptr);
    EXPECT_FLOAT_EQ(health->getHealth(), full - 30);
}


// ---- weapon switching and appearance ----

class HeroSwitching : public HeroWeapons {
protected:
    // Fills in the handler while its object is inactive, so icons and sound are in place before it
    // wakes. The tests spawn the hero first, as the handler works on that hero's gun and melee
    // components. The sprites are kept in members so that tests can compare them by pointer.
    WeaponSwitchHandler* makeSwitch() {
        GameObject* go = GameObject::create("WeaponSwitchButton");
        go->setActive(false);
        auto* handler = go->addComponent<WeaponSwitchHandler>();
        attackImage = GameObject::create("AttackIcon")->addComponent<Image>();
        switchImage = GameObject::create("SwitchIcon")->addComponent<Image>();
        handler->attackButtonImage = attackImage;
        handler->switchButtonImage = switchImage;
        gunIcon = SpriteAtlas::get("TargetCircle");
        meleeIcon = SpriteAtlas::get("AttackMelee");
        toGun = SpriteAtlas::get("SwitchToGun");
        toMelee = SpriteAtlas::get("SwitchToMelee");
        handler->shootingWeaponAttackIcon = gunIcon;
        handler->meleeWeaponAttackIcon = meleeIcon;
        handler->shootingWeaponSwitchIcon = toGun;
        handler->meleeWeaponSwitchIcon = toMelee;
        source = go->addComponent<AudioSource>();
        // Without this the source could start by itself, and the check for a silent first
        // selection would prove nothing.
        source->playOnAwake = false;
        handler->WeaponSwitchAudioSource = source;
        go->setActive(true);
        stepFrames(1);
        return handler;
    }
    Image* attackImage = nullptr;
    Image* switchImage = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<Sprite> gunIcon, meleeIcon, toGun, toMelee;
};

TEST_F(HeroSwitching, SwitchingTwiceReturnsToTheGunWithItsIconItsBarAndItsAnimatorId) {
    GameObject* hero = spawnHero(CharacterIds::CHARACTER_ASSAULT_RIFLE);
    WeaponSwitchHandler* handler = makeSwitch();
    auto* gun = hero->getComponent<PlayerShootingHandler>();
    auto* melee = hero->getComponent<PlayerMeleeHandler>();
    auto* ammo = hero->getComponent<AmmoHandler>();
    auto* animator = hero->getComponent<Animator>();
    ASSERT_NE(melee, nullptr);
    EXPECT_FALSE(WeaponSwitchHandler::IsMeleeWeaponEquiped()) << "every mission begins with the gun";
    EXPECT_FALSE(source->isPlaying()) << "the first selection is silent";
    EXPECT_EQ(melee->GetSpecs()->id, gd->getActiveMeleeWeapon()->id);
    EXPECT_TRUE(melee->GetSpecs()->isMeleeAttack) << "the character's melee weapon is a melee row";

    handler->SwitchWeapon();
    stepFrames(1);
    EXPECT_TRUE(WeaponSwitchHandler::IsMeleeWeaponEquiped());
    EXPECT_TRUE(melee->enabled());
    EXPECT_FALSE(gun->enabled());
    // The attack button shows the weapon in hand, the switch button the one a press would bring.
    EXPECT_EQ(attackImage->sprite(), meleeIcon);
    EXPECT_EQ(switchImage->sprite(), toGun);
    EXPECT_EQ(hero->getComponent<PlayerController>()->attackHandler(), melee);
    EXPECT_EQ(handler->GetAttackHandler(), melee);
    EXPECT_FALSE(ammo->enabled()) << "the bar goes with the gun";
    EXPECT_EQ(animator->getInteger("WeaponType"), static_cast<int>(melee->GetSpecs()->id));
    EXPECT_TRUE(melee->getWeaponModel()->activeSelf());
    EXPECT_FALSE(gun->getWeaponModel()->activeSelf());

    handler->SwitchWeapon();
    // Longer than the single frame used above, because the gun model grows back over time and its
    // scale is checked at the end.
    stepSeconds(0.3f);
    EXPECT_FALSE(WeaponSwitchHandler::IsMeleeWeaponEquiped());
    EXPECT_EQ(attackImage->sprite(), gunIcon);
    EXPECT_EQ(switchImage->sprite(), toMelee);
    EXPECT_TRUE(ammo->enabled());
    EXPECT_EQ(animator->getInteger("WeaponType"), static_cast<int>(gun->GetSpecs()->id));
    // Only the two calls count; the selection made at mission start is not included.
    EXPECT_EQ(handler->weaponSwitchesCount, 2);
    EXPECT_NEAR(gun->getWeaponModel()->transform()->localScale().x, gun->getWeaponModelScale(), 1e-3f)
        << "the gun grows back to its own scale";
}

TEST_F(HeroSwitching, NoSwitchWhileTheHeroIsDead) {
    GameObject* hero = spawnHero(CharacterIds::CHARACTER_SHOTGUN);
    WeaponSwitchHandler* handler = makeSwitch();
    auto* health = hero->getComponent<PlayerHealthHandler>();
    // Fatal damage is twice the maximum health, so this one hit kills.
    health->getHit(Vector3::zero(), health->fatalDamage, DamageType::TYPE_DEFAULT, nullptr);
    ASSERT_TRUE(health->isDead());
    handler->SwitchWeapon();
    EXPECT_FALSE(WeaponSwitchHandler::IsMeleeWeaponEquiped());
    EXPECT_EQ(handler->weaponSwitchesCount, 0);
}

TEST_F(HeroSwitching, EachCharacterIsDressedInItsOwnAttachmentsAndACloneIsNotDressedTwice) {
    GameObject* hero = spawnHero(CharacterIds::CHARACTER_MACHINE_GUN);
    const CharacterSpecs* row = CharacterConfig::getSpecs(CharacterIds::CHARACTER_MACHINE_GUN);
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->CharacterAttachments.empty());
    // Searches inactive children too, so a hidden duplicate would also be counted.
    auto count = [](GameObject* root, const std::string& name) {
        int n = 0;
        for (Transform* t : root->getComponentsInChildren<Transform>(true))
            if (t->gameObject()->name() == name) ++n;
        return n;
    };
    for (const CharacterAttachment& a : row->CharacterAttachments)
        EXPECT_EQ(count(hero, "Attachment_" + a.Attachment->name()), 1) << a.Attachment->name();
    // The hero is copied after it has been dressed, so the copy already carries every attachment.
    // A second dressing would raise the counts to 2.
    GameObject* ghost = instantiate(hero);
    ghost->setName("PlayerGhost_A");
    stepFrames(1);
    for (const CharacterAttachment& a : row->CharacterAttachments)
        EXPECT_EQ(count(ghost, "Attachment_" + a.Attachment->name()), 1) << a.Attachment->name();
    auto* filter = hero->transform()->find("Model/Body")->gameObject()->getComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->sharedMesh().get(), Resources::load<Mesh>(row->Mesh));
}

TEST_F(HeroSwitching, TheChristmasDecorationSitsOnTheHeadAndFallsOffWhenTheHeroDies) {
    GameObject* hero = spawnHero(CharacterIds::CHARACTER_ASSAULT_RIFLE);
    auto* deco = hero->getComponent<DecoHandler>();
    ASSERT_NE(deco, nullptr);
    ConsoleCommandManager::CallConsoleCommand("deco 2");
    ASSERT_NE(deco->headPiece(), nullptr);
    EXPECT_EQ(DecoHandler::GetCurrentDecorationType(), DecoHandler::DecoType::DecoChristmas);
    EXPECT_EQ(deco->headPiece()->transform()->parent(), deco->HeadBone.get());
    // An argument that does not parse must leave the current type as it was, not fall back to
    // another.
    ConsoleCommandManager::CallConsoleCommand("deco lots");
    EXPECT_EQ(DecoHandler::GetCurrentDecorationType(), DecoHandler::DecoType::DecoChristmas) << "not a number";
    auto* health = hero->getComponent<PlayerHealthHandler>();
    health->getHit(Vector3::zero(), health->fatalDamage, DamageType::TYPE_DEFAULT, nullptr);
    // After the fall the piece has no parent, so it no longer follows the head bone, and it has
    // its own body and collider to move with.
    stepFrames(2);
    EXPECT_TRUE(deco->headPieceDropped());
    EXPECT_EQ(deco->headPiece()->transform()->parent(), nullptr);
    EXPECT_NE(deco->headPiece()->getComponent<Rigidbody>(), nullptr);
    EXPECT_NE(deco->headPiece()->getComponent<Collider>(), nullptr);
    // The type is read through the class and not from this hero, so a leftover 2 could carry over
    // into tests that run later in the same process.
    ConsoleCommandManager::CallConsoleCommand("deco 0");
}

} // namespace
} // namespace hm::game::test
