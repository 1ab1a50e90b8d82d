#pragma once

#include "engine/text/Format.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace hm {

enum class LogType { Log, Warning, Error, Exception };

// The one way engine and game code report what happened. Every line goes to
// stderr (unless echo is off), to the log file when one is set, and to every
// listener. Safe to call from any thread: worker threads (web requests, back-end
// callbacks) log too, so listeners may be called off the main thread.
class Debug {
public:
    using Listener = std::function<void(const std::string& text, const std::string& stack, LogType type)>;

    static void log(const std::string& msg);
    static void logWarning(const std::string& msg);
    static void logError(const std::string& msg);
    // Composite format ("{0}", "{1:00}", ...) as Format::format understands it.
    template <class... A>
    static void logErrorFormat(std::string_view fmt, A&&... args) {
        logError(Format::format(fmt, std::forward<A>(args)...));
    }
    static void logException(const std::exception& e);
    static void write(LogType type, const std::string& msg, const std::string& stack = {});

    // Inline so it answers for the build that calls it.
    static bool isDebugBuild() {
#ifdef NDEBUG
        return false;
#else
        return true;
#endif
    }

    // Returns an id for removeListener. A listener that logs itself does not hear
    // its own lines again (they still reach stderr and the file), so a console
    // that reports its own trouble cannot recurse forever.
    static int addListener(Listener l);
    static void removeListener(int id);

    // Lines are appended; the file is opened on every set. Empty closes it.
    // Returns false (and says so on stderr) when the file cannot be opened.
    static bool setLogFile(const std::string& path);
    static std::string logFile();
    static void setEchoToStderr(bool on);
    static bool echoToStderr();

    static const char* typeName(LogType type);
};

} // namespace hm

// Information lines, logged in every build: a player's log.txt must tell what happened before a
// problem. Kept as a macro so that call sites read alike across the code.
#define HM_LOG(msg) ::hm::Debug::log(msg)
