#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
// Ref<T> needs the whole types.
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace hm {
class GameObject;
}

namespace hm::game {

// The developer command set: the one component that registers the game's general console
// commands (cheat flags, profile and progression cheats, service, popup and test commands) and
// holds the cheat flags the hero's code reads. Menu hint buttons navigate through its "deeplink"
// command, so it exists in every build, from the first scene to the end of the process; a later
// copy removes its own object.
//
// The remote favourite commands ("mem", "memadd", "memrem", "memget") and the back-end overlay
// ("quordebug") are registered only in development builds (HM_DEV_TOOLS): the favourites set on
// the back end is shared by every client, so a player's device must never offer its lines.
class ConsoleManager : public Behaviour {
    HM_COMPONENT(ConsoleManager)

public:
    // The kept instance, or none before the first one was created.
    static ConsoleManager* Instance();
    // The kept instance, created on an object of its own when there is none yet.
    static ConsoleManager* create();

    // ---- cheat flags (memory only; every start of the application begins from these) ----
    bool godMode = false;
    bool godModeRobo = true;
    bool cooldownCheat = false;
    bool reloadCheat = false;
    // Below 0: no override.
    int playerWeaponDamage = -1;
    // "unlockSkills": every gear skill counts as unlocked for the rest of the process.
    static inline bool unlockAllActiveSkills = false;

    // Empty: inverts the flag; otherwise the whole text as an integer, on when above 0 (text that
    // is not a number counts as 0, so "0", "-1" and "abc" all switch it off).
    static void getBoolFromArgs(const std::string& args, bool& flag);
    // The whole text (surrounding blanks allowed) as a number; 0 when it is not one.
    static int getIntFromArgs(const std::string& args);
    static float getFloatFromArgs(const std::string& args);

    // Registers the whole set; calling again replaces the commands with the same ones. Handlers
    // reach the flags through Instance() and do nothing with them while there is none.
    static void registerCommands();

    // ---- what the commands do (public so that menus and tests call the same code) ----
    void god(const std::string& args);
    void rgod(const std::string& args);
    void cooldown(const std::string& args);
    void reload(const std::string& args);
    void dmg(const std::string& args);
    void killPlayer();

    static void addCoins(const std::string& args);
    static void addTrophies(const std::string& args);
    static void addGems(const std::string& args);
    static void addXp(const std::string& args);
    static void setLevel(const std::string& args);
    static void setTrop(const std::string& args);
    static void addKeys(const std::string& args);
    static void unLvl(const std::string& args);
    static void tokens(const std::string& args);
    static void rTokens();
    static void resetProfile();
    static void unlockSkills();
    static void setRank(const std::string& args);
    static void addStars(const std::string& args);
    static void setStarsOnMission(const std::string& args);
    static void cutscenes(const std::string& args);
    static void swrvePopups(const std::string& args);
    static void resettroptut();
    static void tendmsg(const std::string& args);
    static void setLeague(const std::string& args);
    static void unlockmost();
    static void changetime();
    static void changediftime(const std::string& args);
    static std::string getach();
    static void addachs(const std::string& args);
    static void addach(const std::string& args);
    static void setchar(const std::string& args);
    static std::string getchar();

    // Service, popup and test commands.
    static void push(const std::string& args);
    static void multipush();
    static void pushenable();
    static void runDeeplink(const std::string& argument);
    // False when the argument names no request (the comparison is case-sensitive).
    static bool pingQUOR(const std::string& args);
    static void quordebug();
    static void adsdebug();
    static void rewvideo();
    static void intervideo();
    static void realads();
    void npop();
    void npop2();
    // False (warning logged) for a name that is not one of the five level achievements.
    static bool unlockAchievement(const std::string& args);
    // False (logged) when the index names no current offer or no popup can show it.
    static bool popoffer(const std::string& args);
    static void galreset();
    static void showWelcOffer();
    // The store's purchase cache removed and the store started again, so that it restores.
    static void repeatAutoRestore();
    // Sends the analytics events the SDK holds queued (no command runs it).
    static void sendSwrveEvents();
    static std::string gdpr();
    static void lockitids();
    static std::string getswrve(const std::string& args);
    static void crash();
    static void ccrash();

    // Favourite commands on the back end (development builds).
    static void mem();
    static void memadd(const std::string& args);
    static void memrem(const std::string& args);
    static void memget();

    // ---- scene, display and diagnostics ----
    // What the camera, material and animation commands switched (memory only).
    Ref<Camera> cameraToTurnedOn;
    std::vector<Ref<MeshRenderer>> objectsOnTheScreen;
    std::vector<Ref<SkinnedMeshRenderer>> skinnedObjectsOnTheScreen;
    std::vector<Ref<Animation>> animationsOfAllObjects;

    // The runtime inspector "inspect" opens.
    static constexpr const char* kRuntimeInspectorTemplate = "Prefabs/Debug/RuntimeInspector";
    static std::string svnRev();
    static std::string logSpawners();
    static void camdist(const std::string& args);
    // False (logged) for a scene the build does not have.
    static bool loadscene(const std::string& args);
    static void openBaseBuilding();
    static float memorycheck();
    void turnOffCamera(const std::string& args);
    void turnOnCamera(const std::string& args);
    static void setLowQuality();
    static void setHighQuality();
    void setUnlitMaterial();
    void turnOffAnimations();
    void turnOnAnimations();
    static void setLowResolution();
    static void disable(const std::string& args);
    static void enable(const std::string& args);
    static void timeScale(const std::string& args);
    static void fps(const std::string& args);
    static void memchk();
    static void cpuinfo();
    // The names in a folder inside the data folder (its files, then its folders with a trailing
    // "/"); none (logged) for a path that leaves the data folder or names no folder.
    static std::optional<std::vector<std::string>> dir(const std::string& args);
    static std::string texmem();
    static void explorer();
    static void shadows(const std::string& args);
    static void inspect();

    // "merge": a blank argument toggles mesh merging, "1" switches it on, anything else off.
    // Merged-cell containers read the flag when they start, so it applies to the next city.
    static void setMeshMerging(const std::string& argument);

    // The offer popup of the shop, set by the screen that owns it while it can show one: it is
    // handed the index into ShopOffersManager::ShopOffersList and answers whether it showed it.
    static inline std::function<bool(int offerIndex)> showOfferPopup;
    // The welcome offer popup, likewise.
    static inline std::function<void()> showWelcomeOfferPopup;
    // The device's native dialog (title, message, button labels); none: the lines are only logged.
    static inline std::function<void(const std::string&, const std::string&, const std::vector<std::string>&)>
        showNativePopup;

    // Where "push" and "multipush" send their notifications; none: the notifications manager.
    static inline std::function<void(int id, int delaySeconds, const std::string& title, const std::string& message)>
        scheduleNotification;

    // The achievement-offer names "addach" indexes.
    static const std::vector<std::string>& achievementOfferNames();

    // The hero of the running mission, or none.
    static GameObject* findHero();

protected:
    void awake() override;
    void onDestroy() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void nativePopup1();
    void nativePopup2();
    bool _isInstance = false;
};

} // namespace hm::game
