#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/app/Debug.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace hm {
class Object;
}

namespace hm::game {

// The log facade all game code logs through, in the names the game's code uses. It is the
// engine's log (every engine call stays reachable through it), so a game file that sees this
// class and one that sees the engine's log write the same lines.
class Debug : public ::hm::Debug {
public:
    // Information lines (logged in every build).
    static void Log(const std::string& message) { HM_LOG(message); }
    static void Log(const std::string& message, const Object* context) { HM_LOG(withContext(message, context)); }
    static void LogInfo(const std::string& message, const Object* context) { HM_LOG(withContext(message, context)); }
    static void LogWarning(const std::string& message) { logWarning(message); }
    static void LogWarning(const std::string& message, const Object* context) {
        logWarning(withContext(message, context));
    }
    static void LogError(const std::string& message) { logError(message); }
    static void LogError(const std::string& message, const Object* context) { logError(withContext(message, context)); }
    template <class... A>
    static void LogErrorFormat(std::string_view format, A&&... args) {
        logErrorFormat(format, std::forward<A>(args)...);
    }
    // The exception's message only.
    static void LogException(const std::exception& exception) { logError(exception.what()); }

    // Assertions are not checked in the game's builds.
    template <class... A>
    static void Assert(A&&...) {}

    static void DrawLine(Vector3 start, Vector3 end);
    static void DrawLine(Vector3 start, Vector3 end, Color color, float duration = 0, bool depthTest = true);
    static void DrawRay(Vector3 start, Vector3 dir);
    static void DrawRay(Vector3 start, Vector3 dir, Color color, float duration = 0, bool depthTest = true);
    // Stops in an attached debugger in debug builds; elsewhere a warning line.
    static void Break();

private:
    static std::string withContext(const std::string& message, const Object* context);
};

} // namespace hm::game
