/*
 * Declares the data types and no-op entry points of an automation interface. Listener registration
 * drops the callback, the ScreenInfo adders drop their arguments, and events resolve to one shared
 * null event, so calling code can stay in place without effect. The geometry helpers and the
 * ExecCommandResult constructor are the parts that compute a result.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace hm {
// Forward declarations are enough because this header only takes RectTransform by reference.
class RectTransform;
class Transform;
}

// The interface an outside test-automation tool would drive the game through: commands, the
// screen's buttons and text boxes with their places, the profile, logs and events. The game
// carries it inert (every operation returns at once and nothing calls it); only the screen
// geometry computes anything.
namespace hm::game::prelt {

namespace ResponseCodes {
// ExecCommandResult compares against this value to choose which text to fill.
constexpr int SUCCESS = 0;
constexpr int ERROR_UNKNOWN = -1;
constexpr int ERROR_EXEC_COMMAND_NOT_ENABLED = -10;
constexpr int ERROR_EXEC_COMMAND_NOT_SUPPORTED = -12;
constexpr int ERROR_EXEC_COMMAND_PARAMETERS = -13;
constexpr int ERROR_SCREEN_INFO_NOT_ENABLED = -40;
constexpr int ERROR_SCREEN_INFO_NOT_COLLECTED = -42;
constexpr int ERROR_SCREEN_INFO_FAILED_BY_GAME = 90041;
constexpr int ERROR_SCREEN_INFO_ERROR = 90042;
constexpr int ERROR_SCREENSHOT_NOT_COLLECTED = -52;
constexpr int ERROR_SCREENSHOT_BAD_FORMAT = -53;
constexpr int ERROR_SCREENSHOT_BAD_COMPRESSION = -54;
constexpr int ERROR_SCREENSHOT_BAD_SCALE = -55;
constexpr int ERROR_PLAYER_PROFILE_NOT_ENABLED = -80;
constexpr int ERROR_PLAYER_PROFILE_NOT_COLLECTED = -82;
} // namespace ResponseCodes

// No enumerator here is 0, so a zero-initialized LogLevel matches none of the names.
enum class LogLevel { LOGGER_TRACE = 1, LOGGER_DEBUG = 2, LOGGER_INFO = 3, LOGGER_WARN = 4, LOGGER_ERROR = 5 };
enum class AppEventType { EVENT_LOAD_END = 1, EVENT_START = 2, EVENT_STOP = 3, EVENT_CUSTOM = 4, EVENT_SDK = 5 };
enum class ScreenshotType { InternalCapture = 0, EngineCapture = 1 };

// A command's answer: a code of 0 carries the message as the response, any other as the error.
struct ExecCommandResult {
    std::string Response;
    std::string ErrorMessage;
    // A default-constructed result therefore reads as success, with both texts empty.
    int ErrorCode = 0;

    ExecCommandResult() = default;
    ExecCommandResult(int errorCode, const std::string& message);

    static ExecCommandResult Success() { return {ResponseCodes::SUCCESS, "Success"}; }
    // The message is empty, so a caller has only the error code to tell this answer from
    // WrongParameters.
    static ExecCommandResult NotSupported() { return {ResponseCodes::ERROR_EXEC_COMMAND_NOT_SUPPORTED, ""}; }
    static ExecCommandResult WrongParameters() { return {ResponseCodes::ERROR_EXEC_COMMAND_PARAMETERS, ""}; }
};

// Raised by the screen-rectangle operation.
class ScreenInfoException : public std::runtime_error {
public:
    // The message is copied into the base class and read back through what().
    explicit ScreenInfoException(const std::string& message) : std::runtime_error(message) {}
};

// Rectangles in screen pixels with the origin at the top-left, y growing downward.
struct Button {
    std::string Name;
    std::string Id;
    // Unlike PositionRect, this is a fraction of the screen size: the middle of the screen is
    // (0.5, 0.5).
    Vector2 Center;
    Rect PositionRect;
    static Button FromTransform(const RectTransform& element, const std::string& name, const std::string& id);
};

// Carries no center, so a caller that needs one must derive it from PositionRect and the screen
// size.
struct TextBox {
    std::string Name;
    std::string Id;
    Rect PositionRect;
    static TextBox FromTransform(const RectTransform& element, const std::string& name, const std::string& id);
};

class UIUtils {
public:
    // The two screen sizes are outputs, overwritten on success. They are the camera's pixel size
    // for a camera-drawn canvas and the screen's size otherwise.
    UIUtils() = delete;
    // Throws ScreenInfoException for a camera-drawn canvas without a camera.
    static Rect GetScreenSpaceRect(const RectTransform& element, int& screenWidth, int& screenHeight);
};

template <class T>
class GenericUIList {
public:
    // Stores nothing, but returns the list itself so that chained calls compile and run.
    GenericUIList& AddItem(const T&) { return *this; }
};

class ScreenInfo {
public:
    void AddScreen(const std::string&, bool) {}
    void AddButton(const Button&) {}
    void AddTextBox(const TextBox&) {}
    void MarkAsFailed(const std::string&) {}
    // Returns null rather than an empty list, so the result must be checked before AddItem is
    // called on it. The same holds for AddTextBoxList.
    GenericUIList<Button>* AddButtonList(const std::string&, int) { return nullptr; }
    GenericUIList<TextBox>* AddTextBoxList(const std::string&, int) { return nullptr; }
    // Stays false even after MarkAsFailed, because that call records nothing.
    bool IsMarkedAsFailure() const { return false; }
    std::string GetFailureReason() const { return {}; }
};

class AnalyticsEvent {
public:
    // Virtual so that a derived event can be destroyed through a base pointer.
    virtual ~AnalyticsEvent() = default;
    // Keeps no parameter, which is why one event instance can serve unrelated callers without
    // their data mixing.
    AnalyticsEvent& AddParam(const std::string&, const std::string&) { return *this; }
    // Defined in the source file, because the derived null type is not yet declared at this point.
    static AnalyticsEvent& NullEvent();
};

class AnalyticsEventNull : public AnalyticsEvent {};

class ILocalizationIDProvider {
public:
    virtual ~ILocalizationIDProvider() = default;
    virtual std::string GetTextID() const = 0;
};

using ExecCommandCallback = std::function<void(const std::string& command, ExecCommandResult& result)>;
using GetScreenInfoCallback = std::function<void(ScreenInfo& info)>;
using GetPlayerProfileCallback = std::function<void(std::string& profile)>;

class PRELTSDK {
public:
    PRELTSDK() = delete;
    static constexpr const char* VERSION = "2.4.0";

    static void Initialize(const std::string&, const std::string&) {}
    // Remains false after Initialize, so code that waits for it to turn true would wait forever.
    static bool IsInitialized() { return false; }
    // The callback is not kept, so it is never invoked and nothing it captures is held beyond the
    // call; unregistering is likewise not required.
    static void RegisterExecCommandListener(const ExecCommandCallback&) {}
    static void UnregisterExecCommandListener(const ExecCommandCallback&) {}
    static void RegisterGetScreenInfoListener(const GetScreenInfoCallback&) {}
    static void UnregisterGetScreenInfoListener(const GetScreenInfoCallback&) {}
    static void RegisterGetPlayerProfileListener(const GetPlayerProfileCallback&) {}
    static void UnregisterGetPlayerProfileListener(const GetPlayerProfileCallback&) {}
    static void AddLog(LogLevel, const std::string&) {}
    // The arguments are evaluated at the call site but never formatted, so costly expressions
    // passed here still cost their time.
    template <class... A>
    static void AddLogFormat(LogLevel, const std::string&, const A&...) {}
    static void AddAppEvent(AppEventType, const std::string&, const std::string&, std::int64_t) {}
    static void AddAppEvent(AppEventType, const std::string&, const std::string&) {}
    static void SetAndroidScreenshotType(ScreenshotType) {}
    // Returns a usable reference for any name, so callers can chain AddParam without a check.
    static AnalyticsEvent& AddEvent(const std::string&) { return AnalyticsEvent::NullEvent(); }
};

} // namespace hm::game::prelt
