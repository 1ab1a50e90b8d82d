#pragma once

#include <memory>
#include <string>

#include "game/objectives/StarConditionScript.h"

namespace hm::game {

class Skill;

// What the star-condition kinds share beyond the bare condition: raising success and failure,
// the fill, the questions they ask of the run and the player, and making the right kind from an
// asset file. A file names its kind in "Kind" (the class name without "StarCondition", for
// instance "KillXEnemies").
class StarConditionKind : public StarConditionScript {
public:
    // A new condition of the named kind; none (logged) for a kind the game does not know.
    static std::unique_ptr<StarConditionScript> create(const std::string& kind);
    // Lets the resource cache make the asset at `path` (a file under resources/) as the class its
    // "Kind" names. A file that is missing or names no known kind is logged and left to load as
    // the plain base, which never succeeds, so a mission still plays.
    static void registerAsset(const std::string& path);

protected:
    void raiseSuccess();
    void raiseFailure();
    void setFill(float amount);
    // Every mandatory objective of the running mission is done.
    static bool missionFinished();
    // The player's level of a skill: 0 while it is locked, else its stored level + 1.
    static int playerSkillLevel(const Skill& skill);
    // The skill under a trimmed, upper-cased id; null when the id names none.
    static Skill* findSkill(const std::string& rawId);
};

} // namespace hm::game
