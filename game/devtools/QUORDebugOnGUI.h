#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace hm::game {

struct QUORDebugInfo;

// A developer overlay over the whole screen: the back-end connection (environment, server time,
// endpoint, ids, state, last social event and the back end's log) and the actions a tester needs
// around the social login and the profile sync. Exists only in development builds.
//
// Linking or checking in goes through the login service with the real social login's id only
// (whose access token the back end checks); a typed or name-made id is never sent. A downloaded
// profile is installed only when it decodes and parses (QUORManager::InstallRemoteProfile).
class QUORDebugOnGUI : public Behaviour {
    HM_COMPONENT(QUORDebugOnGUI)

public:
    static constexpr int kMaxLogMessageCount = 1000;
    static constexpr int kResetSeconds = 4;

    // The record the back-end manager fills while an overlay is open; made by the first overlay.
    static std::shared_ptr<QUORDebugInfo> debugInfo;

    std::string FBUserID;
    bool isFacebookIDFake = true;
    std::string playerName;
    std::string status = "Ready";
    bool previousFBLoggedIn = false;
    bool allowInGameInput = false;
    float timeSinceLastUpdate = 0.0f;
    Vector2 scroll;

    // The same name always gives the same made-up id (a whole number, at most 20 digits).
    static std::string fakeFacebookId(const std::string& name);

    void ConflictOccured();
    void LoginErrorOccured();
    void RegisterWithFBFinish();

    // The buttons' actions (the GUI pass calls them; so may tests).
    void exitOverlay();
    void changePlayerName();
    void toggleGameInteraction();
    // False (status says why) when there is no real social login to use.
    bool checkInWithFacebook(bool continueWithRemoteProfile);
    void sendLocalProfile();
    void downloadRemoteProfile();
    // What the download's answer does; a text starts the reset countdown.
    void onProfileDownloaded(const std::string& profileText);
    bool resetRunning() const { return _reset.isRunning(); }
    std::size_t blockedInputCount() const { return _input.size(); }

protected:
    void start() override;
    void update() override;
    void onGUI() override;
    void onDestroy() override;

private:
    Coroutine resetRoutine(std::string profileText);
    void setInputEnabled(bool enabled);

    std::vector<Ref<Behaviour>> _input;
    CoroutineHandle _reset;
    bool _released = false;
};

} // namespace hm::game
