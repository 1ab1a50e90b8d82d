#pragma once

#include <string>

namespace hm::game {

// Developer console lines that put gear and area attacks in front of the hero without a skill
// slot: "usegear Name [seconds]" places the template "Gear/Name" as a slot would and activates it,
// "areaattack [Name]" drops "Prefabs/Name" (the shell warning by default) three units ahead,
// "dropcoins [n]" spills an enemy's drop of n coins four units ahead, "equipgear slot GEAR_ID"
// equips gear in a skill slot and refills that slot of the running mission.
class GearConsoleCommands {
public:
    static void registerCommands();
    // Both return the placed object's name, or an empty text when nothing could be placed.
    static std::string useGear(const std::string& args);
    static std::string placeAreaAttack(const std::string& args);
    // False (logged) for a bad slot or gear name.
    static bool equipGear(const std::string& args);
    // The number of pick-ups spilled.
    static int dropCoins(const std::string& args);
};

} // namespace hm::game
