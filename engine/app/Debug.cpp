#include "engine/app/Debug.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <cxxabi.h>
#include <fstream>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace hm {
namespace {

// A listener is called under its own lock, so removeListener returns only once
// no other thread is still inside it (its owner may be destroyed right after).
struct ListenerEntry {
    int id = 0;
    Debug::Listener fn;
    std::recursive_mutex callMutex;
    bool removed = false;
};

struct LogState {
    std::mutex mutex; // guards everything below
    std::vector<std::shared_ptr<ListenerEntry>> listeners;
    int nextId = 1;
    std::string filePath;
    std::ofstream file;
    bool echo = true;
};

LogState& state() {
    static LogState* s = new LogState(); // never destroyed: logging from static destructors stays valid
    return *s;
}

// Initial-exec: this file is also linked into the back-end library the game loads at run time, and a
// dynamically allocated TLS block in such a library trips the leak checker's thread scan (it reads a
// bogus range and crashes at exit). Four bytes fit the static TLS reserve glibc keeps for loaded libraries.
__attribute__((tls_model("initial-exec"))) thread_local int dispatchDepth = 0;

std::string timestamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buf;
}

std::string demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

} // namespace

const char* Debug::typeName(LogType type) {
    switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Debug::write(LogType type, const std::string& msg, const std::string& stack) {
    auto& s = state();
    std::vector<std::shared_ptr<ListenerEntry>> toCall;
    {
        std::lock_guard lock(s.mutex);
        if (s.echo) {
            std::string line = std::string("[") + typeName(type) + "] " + msg + "\n";
            if (!stack.empty()) line += stack + (stack.back() == '\n' ? "" : "\n");
            std::fwrite(line.data(), 1, line.size(), stderr);
        }
        if (s.file.is_open()) {
            s.file << timestamp() << " [" << typeName(type) << "] " << msg << '\n';
            if (!stack.empty()) s.file << stack << (stack.back() == '\n' ? "" : "\n");
            s.file.flush(); // the last lines before a crash are the ones that matter
        }
        if (dispatchDepth == 0) {
            toCall.reserve(s.listeners.size());
            toCall = s.listeners;
        }
    }
    // Called outside the lock so a listener may add/remove listeners or log.
    ++dispatchDepth;
    for (auto& l : toCall) {
        std::lock_guard callLock(l->callMutex);
        if (l->removed) continue;
        try {
            l->fn(msg, stack, type);
        } catch (...) {
            // A faulty listener must not take the caller down with it.
        }
    }
    --dispatchDepth;
}

void Debug::log(const std::string& msg) { write(LogType::Log, msg); }
void Debug::logWarning(const std::string& msg) { write(LogType::Warning, msg); }
void Debug::logError(const std::string& msg) { write(LogType::Error, msg); }

void Debug::logException(const std::exception& e) {
    write(LogType::Exception, demangle(typeid(e).name()) + ": " + e.what());
}

int Debug::addListener(Listener l) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    auto e = std::make_shared<ListenerEntry>();
    e->id = s.nextId++;
    e->fn = std::move(l);
    s.listeners.push_back(e);
    return e->id;
}

void Debug::removeListener(int id) {
    auto& s = state();
    std::shared_ptr<ListenerEntry> entry;
    {
        std::lock_guard lock(s.mutex);
        for (auto it = s.listeners.begin(); it != s.listeners.end(); ++it) {
            if ((*it)->id == id) {
                entry = *it;
                s.listeners.erase(it);
                break;
            }
        }
    }
    if (!entry) return;
    std::lock_guard callLock(entry->callMutex); // waits for a call in progress elsewhere
    entry->removed = true;
}

bool Debug::setLogFile(const std::string& path) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    s.file.clear();
    s.filePath.clear();
    if (path.empty()) return true;
    s.file.open(path, std::ios::out | std::ios::app);
    if (!s.file.is_open()) {
        std::string line = "[Error] cannot open log file \"" + path + "\"\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
        return false;
    }
    s.filePath = path;
    return true;
}

std::string Debug::logFile() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.filePath;
}

void Debug::setEchoToStderr(bool on) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = on;
}

bool Debug::echoToStderr() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.echo;
}

} // namespace hm
