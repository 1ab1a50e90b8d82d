/*
 * Runs four developer commands that give the hero gear, area attacks or coins without the usual
 * menus. Each handler reads its words from a string stream, where a missing optional word leaves
 * the default in place. The three commands that place something take the hero from the running
 * level and give an empty or zero result without one. equipGear instead writes to the profile
 * first and then brings the slots on screen into line, so it can also run with no level.
 */
#include "game/devtools/GearConsoleCommands.h"

#include <sstream>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/combat/Activatable.h"
#include "game/combat/CollectibleSource.h"
#include "game/combat/SkillSlot.h"
#include "game/core/EquipmentConfig.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/mission/LevelController.h"

namespace hm::game {

namespace {

// Null outside a level or while the level has no player; callers check for it before using the
// transform.
GameObject* heroObject() {
    LevelController* level = LevelController::Instance();
    return level ? level->player.get() : nullptr;
}

} // namespace

void GearConsoleCommands::registerCommands() {
    ConsoleCommandManager::RegisterConsoleCommand(
        "usegear", [](const std::string& args) { (void)useGear(args); },
        "[Name] [seconds] uses the gear template Gear/Name at the hero (Stimpack, Airstrike, MeleeSuperAttack, WeaponSwap)");
    ConsoleCommandManager::RegisterConsoleCommand(
        "equipgear", [](const std::string& args) { (void)equipGear(args); },
        "[slot 0-2] [GEAR_ID] equips the gear (GRENADE, TURRET, HEALTH_PACK, MINEFIELD, ORBITAL_STRIKE, STIMPACK, DECOY; NONE "
        "empties the slot) and refills the mission's slot at once");
    ConsoleCommandManager::RegisterConsoleCommand(
        "areaattack", [](const std::string& args) { (void)placeAreaAttack(args); },
        "[Name] drops Prefabs/Name (default AreaAttackIndicator) three units ahead of the hero");
    ConsoleCommandManager::RegisterConsoleCommand(
        "dropcoins", [](const std::string& args) { (void)dropCoins(args); },
        "[n] spills an enemy's drop of n coins (default 5) four units ahead of the hero");
}

// Stores the choice in GameData, makes sure the gear has pooled objects, then refills the matching
// hero slots. Those steps run only after both the slot number and the gear name have been
// accepted, so a bad line changes nothing.
bool GearConsoleCommands::equipGear(const std::string& args) {
    std::istringstream in(args);
    int slotIndex = -1;
    std::string name;
    in >> slotIndex >> name;
    GameData* gd = GameData::Instance();
    // A first word that is not a number makes the stream fail, so name stays empty and the line is
    // rejected here. An empty line leaves slotIndex at -1.
    if (!gd || slotIndex < 0 || slotIndex >= PlayerData::NUMBER_OF_SKILL_SLOTS || name.empty()) {
        Debug::logWarning("equipgear: usage \"equipgear <0-2> <GEAR_ID>\"");
        return false;
    }
    const std::optional<EquipmentIds> id = enumFromName<EquipmentIds>(name);
    if (!id) {
        Debug::logWarning("equipgear: no gear \"" + name + "\"");
        return false;
    }
    gd->setActiveSkill(slotIndex, *id);
    // Null specs stand for an empty slot: NONE gives them, and so does a missing EquipmentConfig.
    // The loop below then hides the slot instead of showing it.
    const EquipmentSpecs* specs = *id != EquipmentIds::NONE && EquipmentConfig::hasInstance() ? EquipmentConfig::getSpecs(*id) : nullptr;
    // The pool is filled before init hands the specs to a slot, and only if it does not exist yet,
    // so equipping the same gear again adds no second set.
    if (specs && !EquipmentConfig::PoolExists(*specs)) EquipmentConfig::AddNewElementsToPool(*specs);
    LevelController* level = LevelController::Instance();
    for (SkillSlot* slot : SkillSlot::heroSlots()) {
        if (slot->skillIndex != slotIndex) continue;
        slot->init(specs, level ? level->player.get() : nullptr);
        slot->gameObject()->setActive(specs != nullptr);
        if (specs && level && level->skillSlotsBase) level->skillSlotsBase->setActive(true);
    }
    return true;
}

// Builds a short-lived CollectibleSource at the drop point, lets it spill once and removes it. An
// empty argument keeps the default of 5, while a word that is not a number reads as 0 and drops
// nothing.
int GearConsoleCommands::dropCoins(const std::string& args) {
    std::istringstream in(args);
    int n = 5;
    in >> n;
    GameObject* hero = heroObject();
    if (!hero || n <= 0) return 0;
    Vector3 at = hero->transform()->position() + hero->transform()->forward() * 4.0f;
    at.y = 0.0f;
    GameObject* spot = GameObject::create("ConsoleCoinDrop");
    spot->transform()->setPosition(at);
    auto* source = spot->addComponent<CollectibleSource>();
    source->coinSource = CoinsSources::SOURCE_ENEMY;
    // Equal bounds leave no random spread, so the source works with exactly n.
    source->minSpawnCount = source->maxSpawnCount = n;
    source->spawnCollectibles(nullptr, at + Vector3(0, 1, 0));
    // Adds up pick-ups of the three sizes, not their worth, so the result can differ from n. The
    // counters are read before the object is destroyed.
    const int spilled = source->smallCoins + source->mediumCoins + source->largeCoins;
    destroy(spot);
    return spilled;
}

// Follows the order of a slot activation: create the item, give it its owner, ask it where it
// wants to be, then switch it on and activate it. An item without an Activatable is destroyed
// again, so a wrong template leaves nothing in the scene.
std::string GearConsoleCommands::useGear(const std::string& args) {
    std::istringstream in(args);
    std::string name;
    float seconds = 10.0f;
    in >> name >> seconds;
    GameObject* hero = heroObject();
    GameObject* tpl = name.empty() ? nullptr : Resources::load<GameObject>("Gear/" + name);
    if (!hero || !tpl) {
        Debug::logWarning("usegear: no hero or no gear template \"Gear/" + name + "\"");
        return {};
    }
    GameObject* item = instantiate(tpl, hero->transform()->position(), Quaternion::identity());
    auto* gear = item ? item->getComponent<Activatable>() : nullptr;
    if (!gear) {
        Debug::logWarning("usegear: \"Gear/" + name + "\" is not a gear item");
        if (item) destroy(item);
        return {};
    }
    // The item stays off while its owner and position are set, so it is switched on only once both
    // are in place.
    item->setActive(false);
    gear->setOwner(hero);
    if (gear->isBlockingOtherActivations()) SkillSlot::setAnyItemActive(hero, true);
    // Stands in for the player's aim: a point 6 units ahead of the hero.
    const Vector3 aim = hero->transform()->position() + hero->transform()->forward() * 6.0f;
    const std::vector<Vector3> spots = gear->getSpawnPosition(Vector3::zero(), aim);
    // Items that act on the hero answer the zero vector: they stay where he stands.
    if (!spots.empty() && spots.front() != Vector3::zero()) item->transform()->setPosition(spots.front());
    item->setActive(true);
    // activate takes a point in game time, not a length: 10 seconds asked for at time 50 passes
    // 60. Zero or a negative length passes -1 instead.
    gear->activate(seconds > 0.0f ? Time::time() + seconds : -1.0f);
    return item->name();
}

// An empty argument leaves the default name untouched, because a failed read at the end of the
// stream does not clear the string.
std::string GearConsoleCommands::placeAreaAttack(const std::string& args) {
    std::istringstream in(args);
    std::string name = "AreaAttackIndicator";
    in >> name;
    GameObject* hero = heroObject();
    GameObject* tpl = Resources::load<GameObject>("Prefabs/" + name);
    if (!hero || !tpl) {
        Debug::logWarning("areaattack: no hero or no template \"Prefabs/" + name + "\"");
        return {};
    }
    Vector3 at = hero->transform()->position() + hero->transform()->forward() * 3.0f;
    // The height is set to 0 whatever the hero's own height, so the attack lies on the plane y =
    // 0.
    at.y = 0.0f;
    GameObject* placed = instantiate(tpl, at, Quaternion::identity());
    return placed ? placed->name() : std::string();
}

} // namespace hm::game
