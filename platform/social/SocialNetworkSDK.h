#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hm::platform {

// Stand-in for the social network's SDK.
//
// The account a login signs in as is the one the network issued to this install: userId and a
// signed access token, read from <data folder>/social-account.json ({"userId":"...",
// "accessToken":"..."}; the back-end operator mints tokens with `hollowmarch-server admin
// identity-token`) or given by setAccount(). The SDK only hands the token over; the back-end
// service checks it whenever an identity is linked or used to check in, so a social id on its own
// gets nobody into an account.
//
// A login asks for consent through the platform dialog (SDL's message box with a window; a
// recorded answer headless and in tests: NativeDialog::recordAnswer(0) accepts, 1 or kDismissed
// cancels). A session survives restarts in <data folder>/social-session.json until logOut().
//
// Everything runs on the main thread; initialise completes initDelay() seconds of real time later
// (kInitDelay unless set), at the end of a frame.
class SocialNetworkSDK {
public:
    SocialNetworkSDK() = delete;

    static constexpr float kInitDelay = 0.25f;
    // The stand-in's artificial wait before init completes, for every init from now on (start-up
    // measurements set it to 0; clamped at 0).
    static void setInitDelay(float seconds);
    static float initDelay();
    static constexpr const char* kAccountFile = "/social-account.json";
    static constexpr const char* kSessionFile = "/social-session.json";

    struct AccessToken {
        std::string userId;
        std::string tokenString;
        std::vector<std::string> permissions;
    };
    struct LoginResult {
        bool cancelled = false;
        std::string error; // empty on success and on cancel
        std::optional<AccessToken> accessToken;
    };
    struct GraphResult {
        std::string error;  // empty on success
        std::string rawResult; // JSON text of the answer
    };

    using InitCallback = std::function<void()>;
    using HideCallback = std::function<void(bool isGameShown)>;
    using LoginCallback = std::function<void(const LoginResult&)>;
    using RefreshCallback = std::function<void(bool ok)>;
    using GraphCallback = std::function<void(const GraphResult&)>;

    // A second call while one is pending or after completion only adds nothing; the completion
    // runs once.
    static void init(InitCallback onInitComplete, HideCallback onHideGame);
    static bool isInitialized();
    static void activateApp();
    static int activationCount();

    static bool isLoggedIn();
    static std::optional<AccessToken> currentAccessToken();
    // Fails at once (error result) before init has completed, while another login waits for its
    // consent, or when no account is configured.
    static void logInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback);
    // Reads the issued account again: a new token for the same user replaces the session's; a
    // different or missing account ends the session. Answers whether a session remains.
    static void refreshCurrentAccessToken(RefreshCallback callback);
    // Only "/me?fields=id" is known: {"id":"<userId>"}. Needs a logged-in user.
    static void graphGet(const std::string& query, GraphCallback callback);
    static void logOut();

    static void setAccount(const std::string& userId, const std::string& accessToken);
    static void clearAccount();

    // A fresh process: not initialised, no account override, the stored session read again on init.
    static void resetForTests();
};

} // namespace hm::platform
