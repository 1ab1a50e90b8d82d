/*
 * Runs a full-screen debug overlay that blocks the game's input while it is up. Start disables the
 * input components, settles which social id to show and registers a shared record with the
 * back-end manager; update refreshes that record about once a second and onGUI draws a copy of it.
 * Buttons only note an action, which runs after drawing and reports through the status text.
 * Closing unregisters the record and gives input back, once. Answers that arrive later reach the
 * overlay through a Ref that is checked first.
 */
#include "game/devtools/QUORDebugOnGUI.h"

#if HM_DEV_TOOLS

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/app/Debug.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/backend/DefaultLoginService.h"
#include "game/backend/QUORManager.h"
#include "game/backend/SocialEnums.h"
#include "game/backend/SocialSDK.h"
#include "game/core/GameData.h"
#include "game/core/TransitionManager.h"
#include "game/mission/JoystickHandler.h"
#include "game/mission/JoystickPlacer.h"
#include "game/services/FBManager.h"

namespace hm::game {

std::shared_ptr<QUORDebugInfo> QUORDebugOnGUI::debugInfo;

namespace {

// The layout is 450 units high whatever the screen; the drawing scale is derived from it.
constexpr float kLayoutHeight = 450.0f;

// FNV-1a: stable across runs and platforms, unlike std::hash.
std::int32_t textHash(const std::string& text) {
    // Unsigned on purpose: the multiplication below relies on wrapping at 32 bits, which would be
    // undefined for a signed type.
    std::uint32_t h = 2166136261u;
    // Read as unsigned char so that bytes above 127 are not sign-extended into the upper bits of
    // the hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
}

// Divides by 1024, so 1536 bytes are shown as one and a half.
std::string kiloBytes(std::size_t length) {
    return Format::formatNumber(static_cast<double>(length) / 1024.0, "N2");
}

// Gathers different component types into one list of base references, so they can be switched
// together.
template <class T>
void collect(std::vector<Ref<Behaviour>>& into) {
    for (T* component : findObjectsOfType<T>()) into.emplace_back(component);
}

} // namespace

std::string QUORDebugOnGUI::fakeFacebookId(const std::string& name) {
    // Widened to 64 bits before taking the magnitude, since -2147483648 has no positive
    // counterpart in 32 bits.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(textHash(name)));
    char text[32];
    // Passing through float keeps only 24 significant bits, so 16777217 prints as 16777216 and
    // nearby hashes can share an id. The magnitude is at most 2147483648, ten digits, so the
    // buffer has room to spare.
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(static_cast<float>(magnitude)));
    return text;
}

void QUORDebugOnGUI::start() {
    // The list is taken once, so input components created while the overlay is open are not
    // blocked by it. It must be filled before setInputEnabled, which walks it.
    collect<GraphicRaycaster>(_input);
    collect<JoystickHandler>(_input);
    collect<JoystickPlacer>(_input);
    setInputEnabled(false);

    GameData* data = GameData::Instance();
    const std::string realId = data ? data->GetPlayerFaceBookID() : std::string();
    playerName = data ? data->getPlayerName() : std::string();
    // A stored real id wins; without one the id is made from the player name, and the flag records
    // which case applies.
    if (!realId.empty()) {
        FBUserID = realId;
        isFacebookIDFake = false;
    } else {
        FBUserID = fakeFacebookId(playerName);
        isFacebookIDFake = true;
    }
    // Seeded with the present state so that update reacts to a change, not to a login that was
    // already there.
    previousFBLoggedIn = FBManager::IsLoggedIn();

    // The record is static and outlives a single overlay, so reopening finds the earlier contents
    // and the limit is set just once.
    if (!debugInfo) {
        debugInfo = std::make_shared<QUORDebugInfo>();
        debugInfo->MaxLogMessageCount = kMaxLogMessageCount;
    }
    if (QUORManager* manager = QUORManager::Instance()) manager->RegisterDebugInfo(debugInfo);
}

void QUORDebugOnGUI::update() {
    const bool loggedIn = FBManager::IsLoggedIn();
    // Acts only on the frame where the login state changes. A logout leaves the shown id and its
    // flag as they were.
    if (loggedIn != previousFBLoggedIn) {
        previousFBLoggedIn = loggedIn;
        GameData* data = GameData::Instance();
        if (loggedIn && data && !data->GetPlayerFaceBookID().empty()) {
            FBUserID = data->GetPlayerFaceBookID();
            isFacebookIDFake = false;
        }
    }
    // Unscaled time keeps the refresh going while the game's time scale is zero.
    timeSinceLastUpdate += Time::unscaledDeltaTime();
    if (timeSinceLastUpdate > 1.0f)
        if (QUORManager* manager = QUORManager::Instance()) {
            // Reset only when a manager exists; without one the time keeps adding up, and the
            // refresh happens on the first frame a manager appears.
            timeSinceLastUpdate = 0.0f;
            manager->UpdateDebugInfo();
        }
}

void QUORDebugOnGUI::onDestroy() {
    // However the overlay goes, the game gets its input back and the manager stops filling.
    if (_released) return;
    // exitOverlay calls onDestroy directly and the engine's destruction can call it again. Without
    // this flag the second pass could unregister the record or re-enable input that a newer
    // overlay had just taken over.
    _released = true;
    if (QUORManager* manager = QUORManager::Instance()) manager->UnregisterDebugInfo();
    setInputEnabled(true);
}

void QUORDebugOnGUI::setInputEnabled(bool enabled) {
    // A component may have been destroyed since start; its reference then yields null and is
    // skipped.
    for (const Ref<Behaviour>& component : _input)
        if (Behaviour* b = component.get()) b->setEnabled(enabled);
}

void QUORDebugOnGUI::ConflictOccured() { status = "Conflict Occured"; }
void QUORDebugOnGUI::LoginErrorOccured() { status = "LoginError Occured"; }

void QUORDebugOnGUI::RegisterWithFBFinish() {
    status = "Register with FB succeed (checking profile ...)";
    QUORManager* manager = QUORManager::Instance();
    if (!manager) {
        status = "Register with FB succeed but profile download failed";
        return;
    }
    // The answer may arrive after the overlay is gone, so the callbacks hold a Ref and test it
    // instead of capturing the raw pointer.
    Ref<QUORDebugOnGUI> self(this);
    manager->DownloadRemoteProfile(
        [self](const std::string& profile) {
            if (QUORDebugOnGUI* o = self.get())
                o->status = std::string("Register with FB succeed, profile ") + (profile.empty() ? "empty" : "exists");
        },
        [self] {
            if (QUORDebugOnGUI* o = self.get()) o->status = "Register with FB succeed but profile download failed";
        });
}

void QUORDebugOnGUI::exitOverlay() {
    // Releases input and the record right away instead of waiting for the engine to carry out the
    // destruction.
    onDestroy();
    destroy(this);
}

void QUORDebugOnGUI::changePlayerName() {
    if (GameData* data = GameData::Instance()) data->setPlayerName(playerName);
    status = "Player name set to " + playerName;
    // Only a made-up id follows the name; a real one must not be replaced by a hash.
    if (isFacebookIDFake) FBUserID = fakeFacebookId(playerName);
}

void QUORDebugOnGUI::toggleGameInteraction() {
    // The overlay stays open either way; onGUI reads this flag to choose how dark the background
    // is.
    allowInGameInput = !allowInGameInput;
    setInputEnabled(allowInGameInput);
}

bool QUORDebugOnGUI::checkInWithFacebook(bool continueWithRemoteProfile) {
    GameData* data = GameData::Instance();
    const std::string realId = data ? data->GetPlayerFaceBookID() : std::string();
    // Only the social network's own login carries the proof the back end checks.
    if (!FBManager::IsLoggedIn() || realId.empty() || isFacebookIDFake || FBUserID != realId) {
        status = "Checkin needs the real FB login: log in to real FB first";
        return false;
    }
    QUORManager* manager = QUORManager::Instance();
    if (!manager || !manager->LoginService) {
        status = "No back-end login service";
        return false;
    }
    // Returning true below means that the request was handed over, not that the login succeeded.
    manager->LoginService->LoginWithFacebook(
        continueWithRemoteProfile ? LoginType::ContinueWithRemoteProfile : LoginType::ContinueWithLocalProfile, realId);
    status = "Checking in with FB ID " + realId + " ...";
    return true;
}

void QUORDebugOnGUI::sendLocalProfile() {
    GameData* data = GameData::Instance();
    QUORManager* manager = QUORManager::Instance();
    const std::string profile = data ? data->getPlayerDataAsBase64() : std::string();
    // Computed now and captured by value, because this function has returned by the time a later
    // callback reports it.
    const std::string size = kiloBytes(profile.size());
    // Set before the upload starts, so that a callback running immediately is not overwritten by
    // this text.
    status = "Sending profile ...";
    if (!manager) {
        status = "Send profile failed " + size + " kB";
        return;
    }
    Ref<QUORDebugOnGUI> self(this);
    manager->UploadProfileToRemote(
        profile,
        [self, size] {
            if (QUORDebugOnGUI* o = self.get()) o->status = "Send profile successfull " + size + " kB";
        },
        [self, size] {
            if (QUORDebugOnGUI* o = self.get()) o->status = "Send profile failed " + size + " kB";
        });
}

void QUORDebugOnGUI::downloadRemoteProfile() {
    status = "Downloading profile ...";
    QUORManager* manager = QUORManager::Instance();
    if (!manager) {
        status = "Profile download failed";
        return;
    }
    // Guards the callbacks against an overlay that was closed during the download.
    Ref<QUORDebugOnGUI> self(this);
    manager->DownloadRemoteProfile(
        [self](const std::string& profile) {
            if (QUORDebugOnGUI* o = self.get()) o->onProfileDownloaded(profile);
        },
        [self] {
            if (QUORDebugOnGUI* o = self.get()) o->status = "Profile download failed";
        });
}

void QUORDebugOnGUI::onProfileDownloaded(const std::string& profileText) {
    // An empty profile ends here, before the countdown, so it can never replace the local one.
    if (profileText.empty()) {
        status = "Profile downloaded but empty";
        return;
    }
    status = "Profile downloaded succesfully " + kiloBytes(profileText.size()) + " kB";
    // A second download replaces a countdown in progress; otherwise two would run and each would
    // install its own text.
    stopCoroutine(_reset);
    _reset = startCoroutine(resetRoutine(profileText));
}

// Takes the text by value because the coroutine outlives its caller's string; a reference could
// dangle after the first wait.
Coroutine QUORDebugOnGUI::resetRoutine(std::string profileText) {
    // The download's size stays readable above the countdown.
    const std::string report = status;
    // Shows 4, 3, 2 and 1 for one real second each, so the install comes about four seconds after
    // the download and does not depend on the time scale.
    for (int left = kResetSeconds; left > 0; --left) {
        status = report + "\nGame reset in " + std::to_string(left) + " ...";
        co_await waitForSecondsRealtime(1.0f);
    }
    // The checked path: a text that does not decode and parse leaves the local profile alone.
    if (!QUORManager::InstallRemoteProfile(profileText)) {
        status = "Downloaded profile could not be read; the local profile stays";
        co_return;
    }
    // Reached only after a successful install. Without a transition manager the profile is still
    // installed, but the scene does not change.
    if (TransitionManager* transitions = TransitionManager::Instance()) transitions->transitionTo("MainMenu");
}

void QUORDebugOnGUI::onGUI() {
    const float W = static_cast<float>(Screen::width());
    const float H = static_cast<float>(Screen::height());
    const Matrix4x4 previous = GUI::matrix();

    // Half-transparent while the game accepts input, so that it can be seen, and nearly opaque
    // otherwise.
    GUI::setColor(Color(0, 0, 0, allowInGameInput ? 0.5f : 0.9f));
    // Drawn before the scaled matrix is set, because this rectangle is in real pixels.
    GUI::drawTexture(Rect(0, 0, W, H), Texture2D::whiteTexture());

    // A 1920 by 1080 screen gives a scale of 2.4 and a layout width of 800. The fallback of 1
    // keeps the division by scale below valid when the height is 0.
    const float scale = H > 0 ? H / kLayoutHeight : 1.0f;
    GUI::setMatrix(Matrix4x4::scale(Vector3(scale, scale, 1.0f)));
    GUI::setColor(Color::white());
    const float width = W / scale;
    // A copy, or an empty record when none exists, so the labels below need no null check and the
    // pass draws one consistent state.
    const QUORDebugInfo info = debugInfo ? *debugInfo : QUORDebugInfo{};
    SocialSDK* sdk = SocialSDK::Instance();
    QUORManager* manager = QUORManager::Instance();

    // Actions run after the pass, so that none changes what the pass is drawing.
    enum class Action { None, Exit, Change, Toggle, RealLogin, CheckIn, AddNetwork, Send, Download } action = Action::None;

    GUILayout::beginArea(Rect(0, 0, width * 0.5f, kLayoutHeight));
    GUILayout::label("QUOR DEBUGGER (" + info.EnvironmentType + " )");
    if (GUILayout::button("EXIT")) action = Action::Exit;
    const std::string serverTime =
        sdk && manager ? std::to_string(manager->GetCurrentServerTimestamp()) : std::string("0001-01-01 00:00:00");
    GUILayout::label("Server Time: " + (sdk ? info.ServerTime : serverTime));
    GUILayout::beginHorizontal();
    GUILayout::label("Player Name: ");
    // The edited text is kept on every pass, but it reaches the game data only through the Change
    // button.
    playerName = GUILayout::textField(playerName);
    if (GUILayout::button("Change")) action = Action::Change;
    GUILayout::endHorizontal();
    GUILayout::label("QUOR Endpoint: " + info.ServerAddress + ":" + info.ServerPort);
    GUILayout::label("UDID: " + info.UDID);
    GUILayout::label("DeviceID: " + (sdk ? info.DeviceID : std::string("0")));
    GUILayout::label("AccountID: " + std::to_string(sdk ? info.AccountID : 0));
    GUILayout::label("QUOR State: " + (sdk ? info.QUORConnectionState : std::string("Disconnected")));
    GUILayout::label("QUOR Last Event: " + info.LastQUORSocialEvent);
    GUILayout::beginHorizontal();
    GUILayout::label(std::string("Facebook ID: ") + (isFacebookIDFake ? "(Fake)" : ""));
    // Typing here leaves the fake flag alone; checkInWithFacebook compares the text with the real
    // id.
    FBUserID = GUILayout::textField(FBUserID);
    GUILayout::endHorizontal();
    if (GUILayout::button("Toggle Game Interaction")) action = Action::Toggle;
    if (GUILayout::button("Login to real FB")) action = Action::RealLogin;
    if (GUILayout::button("Checkin with above FB ID")) action = Action::CheckIn;
    if (GUILayout::button("Add network with above FB ID")) action = Action::AddNetwork;
    if (GUILayout::button("Send local profile to QUOR")) action = Action::Send;
    if (GUILayout::button("Download remote profile from QUOR")) action = Action::Download;
    GUILayout::label(status);
    GUILayout::endArea();

    // The right half holds the log; its scroll position is a member so that it carries over from
    // pass to pass.
    GUILayout::beginArea(Rect(width * 0.5f, 0, width * 0.5f, kLayoutHeight));
    scroll = GUILayout::beginScrollView(scroll);
    for (const std::string& line : info.QUORLog) GUILayout::label(line);
    GUILayout::endScrollView();
    GUILayout::endArea();
    // Puts back the matrix saved on entry, so that GUI code drawn afterwards is not scaled too.
    GUI::setMatrix(previous);

    // At most one action is kept per pass, and Exit can destroy the overlay here because all
    // drawing is finished.
    switch (action) {
    case Action::Exit: exitOverlay(); break;
    case Action::Change: changePlayerName(); break;
    case Action::Toggle: toggleGameInteraction(); break;
    case Action::RealLogin: FBManager::FBlogin(); break;
    // Checking in continues with the remote profile, adding a network with the local one. The
    // result is dropped because status already tells the tester why a request was refused.
    case Action::CheckIn: (void)checkInWithFacebook(true); break;
    case Action::AddNetwork: (void)checkInWithFacebook(false); break;
    case Action::Send: sendLocalProfile(); break;
    case Action::Download: downloadRemoteProfile(); break;
    case Action::None: break;
    }
}

} // namespace hm::game

#endif
