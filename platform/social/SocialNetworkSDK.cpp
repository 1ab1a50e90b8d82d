/*
 * Runs a login cycle on one process-wide state: init, consent dialog, session, log-out. Init
 * finishes in an end-of-frame hook once its delay has passed, and reads back the stored session
 * before its callback runs. A login needs a finished init and an issued account; accepting the
 * dialog turns that account into the session, which is written to disk. Refresh and log-out change
 * the session in memory and then bring the file in line with it.
 */
#include "platform/social/SocialNetworkSDK.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Files.h"
#include "engine/core/Engine.h"
#include "engine/text/Json.h"
#include "engine/time/Time.h"
#include "platform/dialog/NativeDialog.h"

namespace hm::platform {

namespace {

struct Account {
    std::string userId;
    std::string accessToken;
};

// Everything but the init delay lives here, so resetForTests can replace it in one assignment.
struct State {
    bool initialized = false;
    bool initPending = false;
    double initDueAt = 0;
    unsigned generation = 0; // bumped by resetForTests so that a stale frame hook stays idle
    SocialNetworkSDK::InitCallback onInit;
    int activations = 0;
    std::optional<Account> accountOverride;
    bool accountCleared = false;
    std::optional<SocialNetworkSDK::AccessToken> session;
    bool loginWaiting = false;
};

State& state() {
    static State s;
    return s;
}

std::string dataPath(const char* file) { return Application::persistentDataPath() + file; }

// The account the network issued to this install, if any.
std::optional<Account> issuedAccount() {
    // An account given by setAccount wins over the file; after clearAccount the file is not
    // consulted either. The file is read again on each call, so an edit to it takes effect without
    // a restart.
    State& s = state();
    if (s.accountOverride) return s.accountOverride;
    if (s.accountCleared) return std::nullopt;
    auto text = Files::readText(dataPath(SocialNetworkSDK::kAccountFile));
    if (!text) return std::nullopt;
    std::string error;
    auto json = Json::parse(*text, &error);
    if (!json || !json->is_object() || !(*json)["userId"].is_string() || !(*json)["accessToken"].is_string()) {
        Debug::logError("SocialNetworkSDK: the account file is unreadable, no account is configured " + error);
        return std::nullopt;
    }
    Account a{(*json)["userId"].get<std::string>(), (*json)["accessToken"].get<std::string>()};
    // Empty strings count as no account, without an error in the log.
    if (a.userId.empty() || a.accessToken.empty()) return std::nullopt;
    return a;
}

// Makes the file match the session in memory, so call it after each change to the session. No
// session means that the file is removed.
void storeSession() {
    State& s = state();
    if (!s.session) {
        if (Files::exists(dataPath(SocialNetworkSDK::kSessionFile))) Files::remove(dataPath(SocialNetworkSDK::kSessionFile));
        return;
    }
    JsonValue j = JsonValue::object();
    j["userId"] = s.session->userId;
    j["accessToken"] = s.session->tokenString;
    j["permissions"] = s.session->permissions;
    if (!Files::writeText(dataPath(SocialNetworkSDK::kSessionFile), Json::dump(j)))
        Debug::logError("SocialNetworkSDK: the session could not be stored");
}

// Starts from no session, so any failure leaves nobody logged in. Both userId and accessToken must
// be non-empty strings; permissions are optional, and entries that are not strings are dropped.
void loadSession() {
    State& s = state();
    s.session.reset();
    auto text = Files::readText(dataPath(SocialNetworkSDK::kSessionFile));
    if (!text) return;
    auto json = Json::parse(*text);
    if (!json || !json->is_object() || !(*json)["userId"].is_string() || !(*json)["accessToken"].is_string()) {
        Debug::logError("SocialNetworkSDK: the stored session is unreadable; nobody is logged in");
        return;
    }
    SocialNetworkSDK::AccessToken t;
    t.userId = (*json)["userId"].get<std::string>();
    t.tokenString = (*json)["accessToken"].get<std::string>();
    if ((*json)["permissions"].is_array())
        for (const auto& p : (*json)["permissions"])
            if (p.is_string()) t.permissions.push_back(p.get<std::string>());
    if (!t.userId.empty() && !t.tokenString.empty()) s.session = std::move(t);
}

void finishInit() {
    State& s = state();
    s.initPending = false;
    s.initialized = true;
    // Must come before the callback, which may ask at once whether a user is logged in.
    loadSession();
    // Moved out of the state first, so the completion cannot run a second time.
    auto callback = std::move(s.onInit);
    s.onInit = nullptr;
    if (callback) callback();
}

} // namespace

namespace {
float g_initDelay = SocialNetworkSDK::kInitDelay;
} // namespace

// Negative values and NaN both fail the comparison and give 0.
void SocialNetworkSDK::setInitDelay(float seconds) { g_initDelay = seconds > 0 ? seconds : 0.0f; }
float SocialNetworkSDK::initDelay() { return g_initDelay; }

void SocialNetworkSDK::init(InitCallback onInitComplete, HideCallback /*onHideGame*/) {
    State& s = state();
    if (s.initialized || s.initPending) {
        // The callback of this second call is dropped, not queued.
        Debug::logWarning("SocialNetworkSDK: init was already asked for");
        return;
    }
    s.initPending = true;
    s.onInit = std::move(onInitComplete);
    s.initDueAt = Time::realtimeSinceStartupAsDouble() + initDelay();
    Engine* engine = Engine::tryInstance();
    // Without an engine there are no frames to wait for, so init completes inside this call and
    // ignores the delay.
    if (!engine) {
        finishInit();
        return;
    }
    const unsigned generation = s.generation;
    // The hook stays registered after init is done and returns early from then on. With init asked
    // for at 10.0 and a delay of 0.25, it finishes at the first end of frame at 10.25 or later.
    engine->addPhaseHook(FramePhase::EndOfFrame, [generation] {
        State& st = state();
        if (st.generation != generation || !st.initPending) return;
        if (Time::realtimeSinceStartupAsDouble() >= st.initDueAt) finishInit();
    });
}

bool SocialNetworkSDK::isInitialized() { return state().initialized; }

void SocialNetworkSDK::activateApp() { ++state().activations; }

int SocialNetworkSDK::activationCount() { return state().activations; }

bool SocialNetworkSDK::isLoggedIn() { return state().initialized && state().session.has_value(); }

std::optional<SocialNetworkSDK::AccessToken> SocialNetworkSDK::currentAccessToken() {
    return isLoggedIn() ? state().session : std::nullopt;
}

void SocialNetworkSDK::logInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) {
    // Holds the callback by reference, so use it only before this function returns; the dialog's
    // answer below has its own copies because it can run later.
    auto fail = [&callback](const std::string& error) {
        Debug::logWarning("SocialNetworkSDK: login failed: " + error);
        LoginResult r;
        r.error = error;
        if (callback) callback(r);
    };
    State& s = state();
    if (!s.initialized) return fail("the SDK is not initialised");
    if (s.loginWaiting) return fail("another login is waiting for consent");
    if (!issuedAccount()) return fail("no social account is configured on this device");
    // Set before the dialog is shown, so that an answer given inside show() can clear it for good.
    s.loginWaiting = true;
    const unsigned generation = s.generation;
    auto answer = [generation, permissions, callback](bool accepted) {
        State& st = state();
        // An answer to a dialog opened before a reset is ignored, and its callback does not run.
        if (st.generation != generation) return;
        st.loginWaiting = false;
        LoginResult r;
        // Read again because the account may have changed or gone while the dialog was open.
        auto account = issuedAccount();
        if (!accepted) {
            r.cancelled = true;
        } else if (!account) {
            r.error = "no social account is configured on this device";
        } else {
            st.session = AccessToken{account->userId, account->accessToken, permissions};
            storeSession();
            r.accessToken = st.session;
        }
        if (callback) callback(r);
    };
    std::string list;
    for (const auto& p : permissions) list += (list.empty() ? "" : ", ") + p;
    // Only button 0 accepts; any other button or a dismissal counts as a cancel.
    bool shown = NativeDialog::show("Log in", "Hollow March asks for: " + list + ". Continue?", {"Continue", "Cancel"},
                                    [answer](int button) { answer(button == 0); }, [answer] { answer(false); });
    if (!shown) {
        // Left set, this flag would make every later login fail as already waiting.
        s.loginWaiting = false;
        fail("the consent dialog could not be shown");
    }
}

void SocialNetworkSDK::refreshCurrentAccessToken(RefreshCallback callback) {
    State& s = state();
    if (s.session) {
        auto account = issuedAccount();
        if (account && account->userId == s.session->userId) {
            // Only the token changes; the granted permissions stay as they were.
            s.session->tokenString = account->accessToken;
        } else {
            s.session.reset();
        }
        storeSession();
    }
    if (callback) callback(isLoggedIn());
}

void SocialNetworkSDK::graphGet(const std::string& query, GraphCallback callback) {
    GraphResult r;
    if (!isLoggedIn()) {
        r.error = "no user is logged in";
    } else if (query != "/me?fields=id") {
        r.error = "unsupported query " + query;
    } else {
        JsonValue j = JsonValue::object();
        j["id"] = state().session->userId;
        r.rawResult = Json::dump(j);
    }
    if (callback) callback(r);
}

void SocialNetworkSDK::logOut() {
    State& s = state();
    // The issued account is kept, so the same user can log in again.
    s.session.reset();
    storeSession();
}

void SocialNetworkSDK::setAccount(const std::string& userId, const std::string& accessToken) {
    state().accountOverride = Account{userId, accessToken};
    state().accountCleared = false;
}

void SocialNetworkSDK::clearAccount() {
    state().accountOverride.reset();
    state().accountCleared = true;
}

void SocialNetworkSDK::resetForTests() {
    State& s = state();
    // The count must outlive the fresh State: going from 3 to 4 is what tells old hooks and dialog
    // answers that they are stale. The session file is not touched.
    unsigned generation = s.generation + 1;
    s = State{};
    s.generation = generation;
    g_initDelay = kInitDelay;
}

} // namespace hm::platform
