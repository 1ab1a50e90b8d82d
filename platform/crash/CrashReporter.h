#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace hm::platform {

// Stand-in for the crash-reporting SDK. A real SDK keeps the last log lines and the last value of
// every key and attaches them to the next crash report; here each call is also appended as one
// line to <data folder>/crash-breadcrumbs.txt so that a person (or a test) can read what a crash
// report would carry:
//   log: <text>
//   key: <key>=<value>
//   user-name: <name>
//   user-id: <id>
// Line breaks inside a text are written as "\n" so that one call stays one line.
// Main thread only.
class CrashReporter {
public:
    static constexpr const char* kFileName = "crash-breadcrumbs.txt";
    // A crash report carries this many of the most recent log lines.
    static constexpr std::size_t kMaxRecentLines = 64;

    static void log(const std::string& text);
    static void setKeyValue(const std::string& key, const std::string& value);
    static void setUserName(const std::string& name);
    static void setUserIdentifier(const std::string& id);

    // What the next crash report would carry.
    static std::vector<std::string> recentLogLines();
    static std::map<std::string, std::string> keys();
    // Empty when the key was never set.
    static std::string keyValue(const std::string& key);
    static std::string userName();
    static std::string userIdentifier();

    static std::string filePath();
    // Forgets everything held in memory (the file stays).
    static void resetForTests();

private:
    static void append(const std::string& line);
};

} // namespace hm::platform
