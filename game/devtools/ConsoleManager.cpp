/*
 * Registers the developer commands and carries out those that change cheat flags, the player
 * profile, progression and live events. The component that claims the shared instance in awake
 * fills the process-wide command table and adds the console's helper components to its own object.
 * A typed line comes back through the table as argument text, which small parsers turn into
 * numbers, flags or pieces before a handler acts on it. Profile commands fetch the profile at the
 * time of the call and stop when there is none. Commands that need the component look it up on
 * each call, because the table can outlive it.
 */
#include "game/devtools/ConsoleManager.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/text/Fields.h"
#include "engine/text/Json.h"
#include "engine/text/Strings.h"
#include "game/backend/QUORManager.h"
#include "game/citymap/MeshCombine.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/PlayerHealthHandler.h"
#include "game/combat/PlayerShootingHandler.h"
#include "game/combat/Skill.h"
#include "game/combat/SkillLinks.h"
#include "game/core/CharacterIds.h"
#include "game/core/GameCurrency.h"
#include "game/core/GameData.h"
#include "game/core/PersistentInstance.h"
#include "game/core/TransitionManager.h"
#include "game/core/WeaponSpecs.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/devtools/DebugZombieSpawner.h"
#include "game/devtools/GeneralController.h"
#include "game/devtools/MobileConsoleCommands.h"
#include "game/devtools/MobileConsoleInit.h"
#include "game/devtools/MobileConsoleManager.h"
#include "game/liveevents/LiveEventsController.h"
#include "game/liveevents/Tournament.h"
#include "game/liveevents/TournamentGameMode.h"
#include "game/mission/LevelController.h"
#include "game/progression/campaign/GalaxyCampaign.h"

namespace hm::game {

namespace {

// Shared by Instance, awake and onDestroy: awake claims it, and onDestroy empties it so that a
// later create can build a new component.
Ref<ConsoleManager> g_instance;

using Handler = ConsoleCommandManager::Handler;
using NoArg = ConsoleCommandManager::NoArgHandler;

// A whole-text integer: optional sign, blanks around it allowed, nothing else.
std::optional<long long> parseWhole(const std::string& args) {
    const std::string text = Strings::trim(args);
    if (text.empty()) return std::nullopt;
    // strtoll leaves errno alone on success, so an old ERANGE from some other call would make a
    // good number look out of range.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // Three failures are told apart from a real number: no digits at all, text left over as in
    // "12a", and a value too large for long long.
    if (end == text.c_str() || *end != '\0' || errno == ERANGE) return std::nullopt;
    return value;
}

std::optional<int> parseInt(const std::string& args) {
    const std::optional<long long> value = parseWhole(args);
    // The range is checked before the cast: 3000000000 fits a long long but not an int, so it is
    // refused instead of wrapping to a wrong number.
    if (!value || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

// Blanks split; two in a row give an empty piece.
std::vector<std::string> pieces(const std::string& args) {
    // Starts with one empty piece, so the result is never empty and out.back() is valid from the
    // first character. "A 5" gives "A" and "5"; "A  5" gives three pieces with an empty one in the
    // middle.
    std::vector<std::string> out(1);
    for (char c : args) {
        if (c == ' ') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// Gives the profile commands one shared lookup that names the command in the warning. The result
// may be null, so each caller tests it before use.
GameData* profile(const char* command) {
    GameData* data = GameData::Instance();
    if (!data) Debug::logWarning(std::string(command) + ": there is no player profile");
    return data;
}

// Every mission the campaign defines; the star walk of "addStars" never goes beyond it, so a
// huge count cannot grow the profile's star bits without end.
int campaignMissionCount() {
    constexpr int kFallback = 300;
    const GalaxyCampaign* campaign = GalaxyCampaign::load();
    const int defined = campaign ? campaign->GetTotalDefinedMissions() : 0;
    // A campaign that is absent or defines no missions falls back to the fixed count; a limit of 0
    // would make addStars do nothing and make unLvl set 0 completed levels.
    return defined > 0 ? defined : kFallback;
}

constexpr int kStarsPerMission = 3;

} // namespace

// ---------------------------------------------------------------------------------------------
// Life cycle

ConsoleManager* ConsoleManager::Instance() { return g_instance.get(); }

ConsoleManager* ConsoleManager::create() {
    // Calling create again returns the component already in place, so neither the object nor its
    // commands are made twice.
    if (ConsoleManager* existing = Instance()) return existing;
    return GameObject::create("ConsoleManager")->addComponent<ConsoleManager>();
}

void ConsoleManager::awake() {
    // The result of the claim is kept because onDestroy needs it as well. A component that does
    // not get the claim stops here and leaves the command table and the helper components to the
    // one that did.
    _isInstance = claimPersistentInstance(g_instance, this);
    if (!_isInstance) return;
    registerInvokable("nativePopup1", [this] { nativePopup1(); });
    registerInvokable("nativePopup2", [this] { nativePopup2(); });
    registerCommands();
    // The console's doors and the desktop helper live as long as the command set does.
    GameObject* kept = gameObject();
    kept->addComponent<MobileConsoleInit>();
    kept->addComponent<MobileConsoleCommands>();
    kept->addComponent<MobileConsoleManager>();
    kept->addComponent<GeneralController>();
#if HM_DEV_TOOLS
    kept->addComponent<DebugZombieSpawner>();
#endif
}

void ConsoleManager::onDestroy() {
    // A copy that lost the claim must not clear the pointer, or the commands bound to the live
    // instance would silently stop working.
    if (_isInstance && g_instance.get() == this) g_instance = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Argument helpers

void ConsoleManager::getBoolFromArgs(const std::string& args, bool& flag) {
    // No argument flips the flag, and a number sets it: "1" or "5" turns it on, "0" or "-1" turns
    // it off. Words such as "on" are read as 0 by getIntFromArgs and therefore turn it off.
    if (args.empty()) {
        flag = !flag;
        return;
    }
    flag = getIntFromArgs(args) > 0;
}

// Text that is not a whole number, or does not fit an int, becomes 0. Commands that must tell a
// typed 0 from unreadable text call parseInt themselves, as setRank and addach do.
int ConsoleManager::getIntFromArgs(const std::string& args) { return parseInt(args).value_or(0); }

float ConsoleManager::getFloatFromArgs(const std::string& args) {
    const std::string text = Strings::trim(args);
    if (text.empty()) return 0.0f;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // The whole text has to be a number: "1.5" gives 1.5, but "1.5x" gives 0 and not the part that
    // could be read.
    if (end == text.c_str() || *end != '\0') return 0.0f;
    return value;
}

GameObject* ConsoleManager::findHero() {
    // The running level is asked first, for its player and then for the owner of the player's
    // health handler. The search by object name is the fallback when there is no level or it knows
    // neither, and the result may still be null.
    if (LevelController* level = LevelController::Instance()) {
        if (GameObject* player = level->player.get()) return player;
        if (HealthHandler* health = level->getPlayerHealthHandler()) return health->gameObject();
    }
    if (GameObject* hero = GameObject::find("Hero")) return hero;
    return GameObject::find("Player");
}

// ---------------------------------------------------------------------------------------------
// Registration

void ConsoleManager::registerCommands() {
    // Both helpers append to the table, so the order of the calls below is also the order in which
    // help lists the commands. A name used twice, in whatever letter case, would replace the
    // earlier entry.
    auto reg = [](const char* name, Handler fn, const char* help) {
        ConsoleCommandManager::RegisterConsoleCommand(name, std::move(fn), help);
    };
    auto reg0 = [](const char* name, NoArg fn, const char* help) {
        ConsoleCommandManager::RegisterConsoleCommand(name, std::move(fn), help);
    };
    // Handlers bound to the kept instance do nothing while there is none.
    auto onInstance = [](void (ConsoleManager::*method)(const std::string&)) {
        // The handler captures only the method and finds the instance when it runs. A captured
        // this pointer would dangle once the component is destroyed, since the table entry stays.
        return Handler([method](const std::string& a) {
            if (ConsoleManager* m = Instance()) (m->*method)(a);
        });
    };

    reg("addCoins", Handler(&addCoins), "Adds [X] coins to player profile call: addCoins [X]");
    reg("addTrophies", Handler(&addTrophies), "Adds [X] event trophies to player profile call: addTrophies [X]");
    reg("addGems", Handler(&addGems), "Adds [X] gems to player profile call: addGems [X]");
    reg("addXp", Handler(&addXp), "Adds [X] xp to player profile call: addXp [X]");
    reg("setLevel", Handler(&setLevel), "Sets player Level to [X]");
    reg("setTrop", Handler(&setTrop), "Sets player trophies amount to [X]");
    reg("addKeys", Handler(&addKeys), "Adds keys of given type to player profile call: addKeys [X] [Y]");
    reg("god", onInstance(&ConsoleManager::god), "enable/disable god mode");
    reg("rgod", onInstance(&ConsoleManager::rgod), "enable/disable god mode for robo buddy");
    reg("cooldown", onInstance(&ConsoleManager::cooldown), "enable/disable skills cooldowns");
    reg("reload", onInstance(&ConsoleManager::reload), "enable/disable reload cooldown");
    reg0("svnRev", NoArg([] { (void)svnRev(); }), "Displays svn revision of current build");
    reg("unLvl", Handler(&unLvl), "Unlock [X] next levels");
    reg("tokens", Handler(&tokens), "Adds [X] tokens of every type");
    reg0("rTokens", NoArg(&rTokens), "Adds 0-6 (random amount) of tokens of every type");
    reg("dmg", onInstance(&ConsoleManager::dmg), "Sets player weapon damage to [X]");
    reg0("resetProfile", NoArg(&resetProfile), "Restart player profile");
    reg0("killPlayer", NoArg([] {
             if (ConsoleManager* m = Instance()) m->killPlayer();
         }),
         "Set player HP to 0");
    reg0("logSpawners", NoArg([] { (void)logSpawners(); }), "Display information about all Enemies Spawners");
    reg("push", Handler(&push), "Sends example push notification after 15s");
    reg0("multipush", NoArg(&multipush), "Sends 3 example push notification with the same test id in a row after 15s");
    reg0("unlockSkills", NoArg(&unlockSkills), "Unlocks active skills");
    reg("setRank", Handler(&setRank), "sets player rank to [X]");
    reg("deeplink", Handler(&runDeeplink), "Execute deeplink");
    reg("addStars", Handler(&addStars), "Adds [X] stars");
    reg("setStarsOnMission", Handler(&setStarsOnMission), "Sets [X] number of stars on [Y] Mission Number");
    reg("cutscenes", Handler(&cutscenes), "Enable / Disable cutscenes");
    reg("swrvePopups", Handler(&swrvePopups), "enable/disable displaying SWRVE popups");
    reg0("resettroptut", NoArg(&resettroptut), "reset trophy tutorial");
    reg("popoffer", Handler([](const std::string& a) { (void)popoffer(a); }), "show offer with id [X]");
    reg("pingQUOR", Handler([](const std::string& a) { (void)pingQUOR(a); }),
        "returns QUOR response time [X] for command");
    reg0("galreset", NoArg(&galreset), "shows galaxy progress reset popup");
    reg("camdist", Handler(&camdist), "sets the ingame Camera distance");
    reg("loadscene", Handler([](const std::string& a) { (void)loadscene(a); }), "loads scene [X]");
    reg0("memorycheck", NoArg([] { (void)memorycheck(); }), "");
    reg("tendmsg", Handler(&tendmsg), "Sends Tournaments End Message");
    reg("setLeague", Handler(&setLeague), "Sets Tournament League for all Events");
    reg("turnOffCamera", onInstance(&ConsoleManager::turnOffCamera), "Turn Off selected camera");
    reg("turnOnCamera", onInstance(&ConsoleManager::turnOnCamera), "Turn On selected camera");
    reg0("setLowQuality", NoArg(&setLowQuality), "Set Low Quality");
    reg0("setHighQuality", NoArg(&setHighQuality), "Set High Quality");
    reg0("setUnlitMaterial", NoArg([] {
             if (ConsoleManager* m = Instance()) m->setUnlitMaterial();
         }),
         "Set Unlit Material on all objects");
    reg0("turnOffAnimations", NoArg([] {
             if (ConsoleManager* m = Instance()) m->turnOffAnimations();
         }),
         "Turn Off all animations");
    reg0("turnOnAnimations", NoArg([] {
             if (ConsoleManager* m = Instance()) m->turnOnAnimations();
         }),
         "Turn On all animations");
    reg0("setLowResolution", NoArg(&setLowResolution), "Set Low Resolution");
    reg("disable", Handler(&disable), "Disables first object on scene with specified name");
    reg("enable", Handler(&enable), "Enables first object on scene with specified name");
    reg("unlockAchievement", Handler([](const std::string& a) { (void)unlockAchievement(a); }),
        "Unlock selected achievement");
#if HM_DEV_TOOLS
    reg0("quordebug", NoArg(&quordebug), "Presents QUOR debug gui");
#endif
    reg0("adsdebug", NoArg(&adsdebug), "Shows advertisement / offerwall debug panel");
    reg0("rewvideo", NoArg(&rewvideo), "Displays reward based video ad");
    reg0("intervideo", NoArg(&intervideo), "Displays interstitial ad");
    reg0("realads", NoArg(&realads), "Sets true (no test/debug) ads for displaying");
    reg0("openBaseBuilding", NoArg(&openBaseBuilding), "Open Base Building Level");
    reg0("repeatAutoRestore", NoArg(&repeatAutoRestore), "Repeat Auto Restore");
    reg0("showWelcOffer", NoArg(&showWelcOffer), "Show welcome offer popup");
    reg("timeScale", Handler(&timeScale),
        "Changes speed of game to [X], can be float, default is 1, call: timescale [X]");
    reg("fps", Handler(&fps), "Changes target FPS to [X]");
    reg0("crash", NoArg(&crash), "Attepts to crash application on mobile devices");
    reg0("ccrash", NoArg(&ccrash), "Crashlytics test Crash");
    reg0("npop", NoArg([] {
             if (ConsoleManager* m = Instance()) m->npop();
         }),
         "Test native popup with only ok button");
    // Runs the same npop as the command before it, so the two names stay interchangeable.
    reg0("npop1", NoArg([] {
             if (ConsoleManager* m = Instance()) m->npop();
         }),
         "Test native popup with only ok button");
    reg0("npop2", NoArg([] {
             if (ConsoleManager* m = Instance()) m->npop2();
         }),
         "Test native popup with yes and no buttons");
    reg0("memchk", NoArg(&memchk), "Spawns memory checker");
    reg0("cpuinfo", NoArg(&cpuinfo), "Prints CPU Information to log");
    reg("dir", Handler([](const std::string& a) { (void)dir(a); }), "list game directory contents");
    reg0("texmem", NoArg([] { (void)texmem(); }), "Logs texture memory information");
    reg0("pushenable", NoArg(&pushenable), "Triggers push registration");
    reg0("explorer", NoArg(&explorer), "Shows Debug Explorer");
    reg0("unlockmost", NoArg(&unlockmost), "add gems coins skills cards");
    reg0("changetime", NoArg(&changetime), "change time get (server-local)");
    reg("changediftime", Handler(&changediftime), "change player dif time");
    reg0("getach", NoArg([] { (void)getach(); }), "Displays achievement offers data");
    reg("addachs", Handler(&addachs), "Adds achievement with name [X] for offer");
    reg("addach", Handler(&addach), "Adds achievement with index [X] for offer");
#if HM_DEV_TOOLS
    // These four names exist only with HM_DEV_TOOLS set; in other builds typing one gives the "not
    // found" warning.
    reg0("mem", NoArg(&mem), "toggles redis commands panel visibility");
    reg("memadd", Handler(&memadd), "adds [X] redis console command");
    reg("memrem", Handler(&memrem), "removes [X] redis console command");
    reg0("memget", NoArg(&memget), "logs all redis console commands");
#endif
    reg("merge", Handler(&setMeshMerging), "[X] sets mesh merging to on [1] or off [0]");
    reg("shadows", Handler(&shadows), "[X] sets shadows to on [1] or off [0]");
    reg0("gdpr", NoArg([] { (void)gdpr(); }), "logs user GDPR settings");
    reg0("inspect", NoArg(&inspect), "displays runtime inspector");
    reg("setchar", Handler(&setchar), "Sets player character to index [X]");
    reg0("getchar", NoArg([] { (void)getchar(); }), "Logs player selected character");
    reg0("lockitids", NoArg(&lockitids), "Logs all lockit IDs saved on Redis");
    reg("getswrve", Handler([](const std::string& a) { (void)getswrve(a); }),
        "getswrve [x] [y] - gets given [y] attribute by given [x] resoruce from swrve");
}

// ---------------------------------------------------------------------------------------------
// Cheat flags

void ConsoleManager::god(const std::string& args) {
    // The flag changes even when no hero is found; the health handler is then told the new state
    // under the console's own id, and the same id is used for switching on and off.
    getBoolFromArgs(args, godMode);
    if (GameObject* hero = findHero())
        if (auto* health = hero->getComponent<HealthHandler>())
            health->SetGodMode(godMode, PlayerHealthHandler::kConsoleGodModeId, HealthHandler::kGodModeUnlimited);
}

void ConsoleManager::rgod(const std::string& args) {
    getBoolFromArgs(args, godModeRobo);
    // The robot is found by its exact object name, including the "(Clone)" ending, so renaming the
    // spawned object would leave this command changing only the flag.
    if (GameObject* robot = GameObject::find("RobotFriend(Clone)"))
        if (auto* health = robot->getComponent<HealthHandler>())
            health->SetGodMode(godModeRobo, "RobotGodModeConsoleCommand", HealthHandler::kGodModeUnlimited);
}

// Sets the flag first and then has the level fill the player's skills again, so that the refill
// runs with the new value. Outside a level only the flag changes.
void ConsoleManager::cooldown(const std::string& args) {
    getBoolFromArgs(args, cooldownCheat);
    if (GameObject::find("LevelController"))
        if (LevelController* level = LevelController::Instance()) level->populatePlayerSkills();
}

void ConsoleManager::reload(const std::string& args) { getBoolFromArgs(args, reloadCheat); }

void ConsoleManager::dmg(const std::string& args) {
    // A hero is required even for printing, so outside a mission the command may do nothing at
    // all. With a hero, no argument logs the active weapon as JSON and a number changes the
    // damage.
    GameObject* hero = findHero();
    if (!hero) return;
    GameData* data = GameData::Instance();
    const WeaponSpecs* weapon = data ? data->getActiveWeapon() : nullptr;
    if (args.empty()) {
        if (weapon) HM_LOG("dmg: " + Json::toJson(*weapon));
        return;
    }
    // The new damage has to be stored before the weapon is equipped again below, because equipping
    // is what follows the change. Unreadable text stores 0.
    playerWeaponDamage = getIntFromArgs(args);
    if (auto* shooting = hero->getComponent<PlayerShootingHandler>())
        if (weapon) shooting->equipWeapon(*weapon);
}

void ConsoleManager::killPlayer() {
    GameObject* hero = findHero();
    if (!hero) return;
    // The kill goes through getHit like a hit in play, using the handler's own fatalDamage as the
    // amount and NOT_SET as the weapon, so no real weapon is named as the cause.
    if (auto* health = hero->getComponent<PlayerHealthHandler>())
        health->getHit(Vector3::forward(), health->fatalDamage, DamageType::TYPE_DEFAULT, nullptr, false, {},
                       WeaponIds::NOT_SET);
}

// ---------------------------------------------------------------------------------------------
// Profile and progression

void ConsoleManager::addCoins(const std::string& args) {
    // The number is passed on as typed, so a negative one reaches the profile too, and unreadable
    // text passes 0.
    if (GameData* data = profile("addCoins")) data->addCoins(getIntFromArgs(args), "Debug", true);
}

void ConsoleManager::addTrophies(const std::string& args) {
    if (GameData* data = profile("addTrophies")) data->addEventTrophies(getIntFromArgs(args));
}

void ConsoleManager::addGems(const std::string& args) {
    if (GameData* data = profile("addGems")) data->addGems(getIntFromArgs(args), "Debug", true);
}

void ConsoleManager::addXp(const std::string& args) {
    if (GameData* data = profile("addXp")) data->addXp(getIntFromArgs(args));
}

void ConsoleManager::setLevel(const std::string& args) {
    GameData* data = profile("setLevel");
    if (!data) return;
    data->setPlayerLevelDebug(getIntFromArgs(args));
    data->savePlayerData();
}

void ConsoleManager::setTrop(const std::string& args) {
    GameData* data = profile("setTrop");
    if (!data) return;
    // The profile only offers adding, so the target is turned into a difference: with 40 held,
    // "100" adds 60, while "10" gives -30 and adds nothing. The subtraction is done in long long
    // because an extreme argument could overflow an int.
    const long long change = static_cast<long long>(getIntFromArgs(args)) - data->GetEventTrophies();
    // Only a rise goes through; the profile refuses lowering the count anyway.
    if (change > 0 && change <= INT_MAX) data->addEventTrophies(static_cast<int>(change));
    data->savePlayerData();
}

void ConsoleManager::addKeys(const std::string& args) {
    const std::vector<std::string> parts = pieces(args);
    // Needs exactly a kind and a count, as in "b 5", which adds 5 keys of KEYS_B. A missing part,
    // a doubled blank, a bad count or an unknown kind ends the command without a message and
    // before the profile is touched.
    if (parts.size() != 2) return;
    const std::optional<int> count = parseInt(parts[1]);
    if (!count) return;
    const std::string kind = Strings::toUpper(parts[0]);
    GameCurrency currency;
    if (kind == "A") currency = GameCurrency::KEYS_A;
    else if (kind == "B") currency = GameCurrency::KEYS_B;
    else if (kind == "C") currency = GameCurrency::KEYS_C;
    else return;
    if (GameData* data = profile("addKeys")) data->addKeys(currency, *count, "Debug", true);
}

void ConsoleManager::unLvl(const std::string& args) {
    const int count = getIntFromArgs(args);
    if (count <= 0) return;
    GameData* data = profile("unLvl");
    if (!data) return;
    // Adds to what is already completed: with a highest completed level of 4, "2" gives 2 + 4 + 1
    // = 7. The sum is made in long long so a huge count cannot overflow, and the mission count
    // caps it before the cast back to int.
    const long long total = static_cast<long long>(count) + data->getHighestCompletedLevel() + 1;
    data->setCompletedLevels(static_cast<int>(std::min<long long>(total, campaignMissionCount())));
    // Comes after the new level count is set, so the menu opens on the changed profile. Without a
    // transition manager the profile still changes and the scene stays.
    if (TransitionManager* transitions = TransitionManager::Instance()) transitions->transitionTo("MainMenu");
}

void ConsoleManager::tokens(const std::string& args) {
    const int count = getIntFromArgs(args);
    if (count <= 0) return;
    GameData* data = profile("tokens");
    DrovanSkills* skills = data ? data->getSkills() : nullptr;
    if (!skills) return;
    for (const auto& [key, skill] : skills->SkillsDictionary) {
        if (!skill || skill->IsLocked()) continue;
        // Each unlocked skill gets at most what it still needs: with a count of 50 and 12 tokens
        // missing, 12 are added. Locked skills are passed over.
        data->addTokens(key, std::min(count, skill->GetAmountOfTokensNeededToMax()));
    }
    // The status event and the save come once, after the loop, so both cover the tokens of all
    // skills.
    data->SendSkillStatusEvent();
    data->savePlayerData();
}

void ConsoleManager::rTokens() {
    GameData* data = profile("rTokens");
    DrovanSkills* skills = data ? data->getSkills() : nullptr;
    if (!skills) return;
    for (const auto& [key, skill] : skills->SkillsDictionary) {
        if (!skill || skill->IsLocked()) continue;
        const int required = SkillLinks::getRequiredTokensAtLevel(skill->UpgradePrices, skill->Levels() - 2);
        const int held = data->getTokenCount(key);
        // The draw is made anew for each skill and capped by the tokens still missing: with 20
        // required and 18 held, a draw of 4 adds 2.
        data->addTokens(key, std::min(Random::range(0, 5), required - held));
    }
    data->SendSkillStatusEvent();
    data->savePlayerData();
}

void ConsoleManager::resetProfile() {
    GameData* data = profile("resetProfile");
    if (!data) return;
    // The progress is cleared before the first level starts, so that level begins on the fresh
    // profile.
    data->resetPlayerProgress();
    data->startFirstLevel();
}

// Only raises the flag and never flips it, so running the command a second time changes nothing.
void ConsoleManager::unlockSkills() { unlockAllActiveSkills = true; }

void ConsoleManager::setRank(const std::string& args) {
    // Uses parseInt directly, because getIntFromArgs would turn a typing mistake into rank 0 and
    // save it.
    const std::optional<int> rank = parseInt(args);
    if (!rank) {
        Debug::logError("setRank: '" + args + "' is not a whole number");
        return;
    }
    GameData* data = profile("setRank");
    if (!data) return;
    data->setPlayerProgressionClaimedLevelNumber(*rank);
    data->savePlayerData();
}

void ConsoleManager::addStars(const std::string& args) {
    GameData* data = profile("addStars");
    if (!data) return;
    int left = getIntFromArgs(args);
    const int missions = campaignMissionCount();
    // Walks the missions from the first and counts only stars that were not held before. If
    // mission 0 holds just star 0, "4" sets its stars 1 and 2 and then stars 0 and 1 of mission 1.
    // The walk ends when the count is used up or the missions run out.
    for (int mission = 0; left > 0 && mission < missions; ++mission)
        for (int star = 0; left > 0 && star < kStarsPerMission; ++star)
            if (!data->isMissionStarObtained(mission, star)) {
                data->setMissionStar(mission, star);
                --left;
            }
    data->savePlayerData();
}

void ConsoleManager::setStarsOnMission(const std::string& args) {
    const std::vector<std::string> parts = pieces(args);
    if (parts.size() < 2) {
        Debug::logWarning("setStarsOnMission: needs the star count and the mission number, got '" + args + "'");
        return;
    }
    // The star count comes first and the mission second. Counts above 3 are cut to 3, and a count
    // of 0 or less sets nothing; stars already held are never taken away.
    const int stars = std::min(getIntFromArgs(parts[0]), kStarsPerMission);
    const int mission = getIntFromArgs(parts[1]);
    if (mission < 1) {
        Debug::logWarning("setStarsOnMission: no mission number " + parts[1] + " (the first is 1)");
        return;
    }
    GameData* data = profile("setStarsOnMission");
    if (!data) return;
    // The typed mission number starts at 1 and the profile's index at 0, so "2 5" sets stars 0 and
    // 1 at mission index 4.
    for (int star = 0; star < stars; ++star)
        if (!data->isMissionStarObtained(mission - 1, star)) data->setMissionStar(mission - 1, star);
    data->savePlayerData();
}

void ConsoleManager::cutscenes(const std::string& args) {
    GameData* data = profile("cutscenes");
    if (!data) return;
    // Follows the same rule as getBoolFromArgs, written out here because the setting is reached
    // through profile methods and there is no bool to pass by reference.
    if (args.empty()) data->enableCutscenes(!data->shouldShowCutscene());
    else data->enableCutscenes(getIntFromArgs(args) > 0);
}

void ConsoleManager::swrvePopups(const std::string& args) {
    GameData* data = profile("swrvePopups");
    if (!data) return;
    // The profile stores the opposite sense, so the argument is inverted: "1" passes false and
    // allows the popups, "0" passes true. No argument also reads as 0 and disables them; this
    // command does not toggle.
    data->swrvePopupsDisabled(getIntFromArgs(args) == 0);
    data->savePlayerData();
}

void ConsoleManager::resettroptut() {
    GameData* data = profile("resettroptut");
    if (!data) return;
    data->tutorialTrophyRoomCompleted(false);
    data->savePlayerData();
}

void ConsoleManager::tendmsg(const std::string& args) {
    GameData* data = profile("tendmsg");
    LiveEventsController* live = LiveEventsController::Instance();
    if (!data || !live) return;
    const int position = getIntFromArgs(args);
    // Adds one message for every tournament the controller returns, so a single command can queue
    // several.
    for (const Tournament& tournament : live->GetTournaments(true)) {
        QUORManager::TournamentEndMessage message;
        message.tid = tournament.tournamentId;
        message.lid = 0;
        // The typed position counts from 1 and the message from 0, so "3" is stored as 2. With no
        // number, 0 or less, a position is drawn separately for each tournament.
        message.bp = position > 0 ? position - 1 : Random::range(0, 19);
        message.sv = Random::range(60, 180);
        message.ret = 0;
        data->AddTournamentEndMessage(message);
    }
}

void ConsoleManager::setLeague(const std::string& args) {
    GameData* data = profile("setLeague");
    if (!data) return;
    // The league is forced into 0 to 4, so "9" becomes 4 and unreadable text becomes 0. The same
    // index is then set for all three modes.
    const int league = std::clamp(getIntFromArgs(args), 0, 4);
    for (TournamentGameMode mode :
         {TournamentGameMode::HORDE, TournamentGameMode::CHALLENGE_RUSH, TournamentGameMode::KILLING_FEAST})
        data->setTournamentLeagueIndex(mode, league);
}

void ConsoleManager::unlockmost() {
    // Reuses the single commands with ready-made argument text, so their limits and saves apply
    // here as well. unLvl also asks for the main menu, before the stars and skills below are
    // handled.
    addCoins("999999999");
    addGems("999999999");
    unLvl("10");
    addStars("14");
    // Read without profile(), since each of the four commands above has already warned if there is
    // no profile.
    GameData* data = GameData::Instance();
    DrovanSkills* skills = data ? data->getSkills() : nullptr;
    if (!skills) return;
    for (const auto& [key, skill] : skills->SkillsDictionary) {
        // Unlike the tokens command, this gives the fixed amount to locked skills too, with no cap
        // from what a skill still needs. The bought marks below are added only for skills that are
        // still locked.
        data->addTokens(key, 787);
        if (skill && skill->IsLocked()) {
            data->AddBoughtSkillId(key);
            data->AddBoughtBeforeUnlockSkillId(key);
        }
    }
}

void ConsoleManager::changetime() {
    // Flips the setting on every call, so running the command twice restores the earlier state.
    if (GameData* data = profile("changetime")) data->getLocalTime = !data->getLocalTime;
}

void ConsoleManager::changediftime(const std::string& args) {
    // A negative number of seconds is accepted; only text that is no whole number is refused, so
    // that a mistake does not set the difference to 0.
    const std::optional<int> seconds = parseInt(args);
    if (!seconds) {
        Debug::logError("changediftime: '" + args + "' is not a whole number of seconds");
        return;
    }
    if (GameData* data = profile("changediftime")) data->SetPlayerTimeDiff(*seconds);
}

std::string ConsoleManager::getach() {
    GameData* data = profile("getach");
    if (!data) return {};
    // Puts a space after every item, the last one included, and gives empty text for an empty
    // list, so each heading still appears in the report.
    auto joined = [](const std::vector<std::string>& items) {
        std::string text;
        for (const std::string& item : items) text += item + " ";
        return text;
    };
    const std::string text = "<=== Offer summary ===>\n" + data->CurrentlyDisplayedAchievementOffer() +
                             "\n<=== offerPopupsSeen ===>\n" + joined(data->GetSeenOfferPopups()) +
                             "\n<=== offersSeen ===>\n" + joined(data->GetSeenSpecialOfferIds()) +
                             "\n<=== offersToShow ===>\n" + joined(data->AchievementOffersToShow());
    HM_LOG(text);
    // The report is returned as well as logged, so calling code can use it without reading the
    // log; with no profile the result is empty.
    return text;
}

void ConsoleManager::addachs(const std::string& args) {
    GameData* data = profile("addachs");
    if (!data) return;
    data->RegisterAchievementForOffer(args);
    data->savePlayerData();
}

const std::vector<std::string>& ConsoleManager::achievementOfferNames() {
    // The position of a name is the number addach takes: 2 gives AchievementOfferChapter3 and 12
    // gives AchievementOfferEventRank7. Inserting or moving a name changes what the later numbers
    // mean, and a change in length also makes the "0 to 12" in addach's warning wrong.
    static const std::vector<std::string> names = {"",
                                                   "",
                                                   "AchievementOfferChapter3",
                                                   "AchievementOfferChapter6",
                                                   "AchievementOfferChapter9",
                                                   "AchievementOfferChapter12",
                                                   "AchievementOfferEventTop3",
                                                   "AchievementOfferEventRank2",
                                                   "AchievementOfferEventRank3",
                                                   "AchievementOfferEventRank4",
                                                   "AchievementOfferEventRank5",
                                                   "AchievementOfferEventRank6",
                                                   "AchievementOfferEventRank7"};
    return names;
}

void ConsoleManager::addach(const std::string& args) {
    const std::optional<int> index = parseInt(args);
    const auto& names = achievementOfferNames();
    // Both ends are checked before the cast to size_t below, where a negative index would turn
    // into a huge one and read outside the list.
    if (!index || *index < 0 || *index >= static_cast<int>(names.size())) {
        Debug::logWarning("addach: no achievement offer with index '" + args + "' (0 to 12)");
        return;
    }
    // Hands over to addachs, which registers the name and saves, so both commands leave the
    // profile in the same state.
    addachs(names[static_cast<std::size_t>(*index)]);
}

void ConsoleManager::setchar(const std::string& args) {
    static constexpr CharacterIds kCharacters[] = {
        CharacterIds::CHARACTER_ASSAULT_RIFLE, CharacterIds::CHARACTER_FLAMETHROWER, CharacterIds::CHARACTER_SHOTGUN,
        CharacterIds::CHARACTER_GRENADE_LAUNCHER, CharacterIds::CHARACTER_MACHINE_GUN};
    // The bounds match the five entries of kCharacters and have to change with them. "7" picks the
    // last, the machine gun, and unreadable text picks the first, the assault rifle.
    const int index = std::clamp(getIntFromArgs(args), 0, 4);
    if (GameData* data = profile("setchar")) data->setSelectedCharacterId(kCharacters[index]);
}

std::string ConsoleManager::getchar() {
    GameData* data = profile("getchar");
    if (!data) return {};
    // An id without a registered name is reported as CHARACTER_NONE, so that text does not prove
    // that the profile holds such an id.
    const std::string text(enumToName(data->getSelectedCharacterId()).value_or("CHARACTER_NONE"));
    HM_LOG("Selected character: " + text);
    return text;
}

void ConsoleManager::setMeshMerging(const std::string& argument) {
    const std::string value = Strings::trim(argument);
    // Blank text flips the setting, and otherwise only an exact "1" turns it on. This is stricter
    // than getBoolFromArgs: "2" switches merging off here, while it would switch a cheat flag on.
    if (value.empty()) MeshCombine::MergingEnabled = !MeshCombine::MergingEnabled;
    else MeshCombine::MergingEnabled = value == "1";
    HM_LOG(std::string("Mesh merging ") + (MeshCombine::MergingEnabled ? "on" : "off"));
}

} // namespace hm::game
