/*
 * Keeps recent log lines, key values and the user's name and id in one process-wide state, and
 * writes each change to a breadcrumb file as well. The setters update memory first and then pass a
 * tagged single line to append(), so a failed write leaves the in-memory answers intact. The
 * getters read memory only and never the file.
 */
#include "platform/crash/CrashReporter.h"

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/app/Files.h"

namespace hm::platform {

namespace {

// Holds the texts as given; line breaks are escaped only in the copies written to the file.
struct State {
    std::deque<std::string> lines;
    std::map<std::string, std::string> keys;
    std::string userName;
    std::string userId;
    bool reportedWriteFailure = false;
};

// Built on first use, so calls made during static initialisation elsewhere find it ready.
State& state() {
    static State s;
    return s;
}

// Replaces each line feed or carriage return with two visible characters, so "a", line feed, "b"
// (3 characters) comes out as 4.
std::string oneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

} // namespace

std::string CrashReporter::filePath() { return Application::persistentDataPath() + "/" + kFileName; }

void CrashReporter::append(const std::string& line) {
    std::error_code ec;
    if (!Files::appendText(filePath(), line + "\n", &ec)) {
        // Breadcrumbs are best effort: report the first failure only, never fail the caller.
        if (!state().reportedWriteFailure) {
            state().reportedWriteFailure = true;
            // Not through Debug: the game mirrors log lines into breadcrumbs, which would recurse.
            std::fprintf(stderr, "CrashReporter: cannot write %s: %s\n", filePath().c_str(), ec.message().c_str());
        }
    }
}

void CrashReporter::log(const std::string& text) {
    State& s = state();
    // Adds first and trims afterwards: the 65th line pushes out the oldest, leaving 64 in memory,
    // while the file keeps growing.
    s.lines.push_back(text);
    while (s.lines.size() > kMaxRecentLines) s.lines.pop_front();
    append("log: " + oneLine(text));
}

void CrashReporter::setKeyValue(const std::string& key, const std::string& value) {
    state().keys[key] = value;
    append("key: " + oneLine(key) + "=" + oneLine(value));
}

void CrashReporter::setUserName(const std::string& name) {
    state().userName = name;
    append("user-name: " + oneLine(name));
}

void CrashReporter::setUserIdentifier(const std::string& id) {
    state().userId = id;
    append("user-id: " + oneLine(id));
}

std::vector<std::string> CrashReporter::recentLogLines() {
    return {state().lines.begin(), state().lines.end()};
}

std::map<std::string, std::string> CrashReporter::keys() { return state().keys; }

std::string CrashReporter::keyValue(const std::string& key) {
    auto it = state().keys.find(key);
    // Looks the key up with find rather than operator[], which would add an empty entry for each
    // unknown key asked about.
    return it == state().keys.end() ? std::string() : it->second;
}

std::string CrashReporter::userName() { return state().userName; }
std::string CrashReporter::userIdentifier() { return state().userId; }

// Also clears the write-failure flag, so the next failed write is reported again.
void CrashReporter::resetForTests() { state() = State{}; }

} // namespace hm::platform
