/*
 * Loads the back-end library on the first resolve and hands out its entry points by name. The
 * candidates are tried in order and the first that opens wins. A failed load is remembered, so
 * later calls throw the same message without searching again until forgetFailure. One mutex guards
 * the shared State in all of this.
 */
#include "game/backend/internal/NativeLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "engine/app/Debug.h"
#include "engine/text/Strings.h"

namespace hm::game::internal {
namespace {

struct State {
    std::mutex mutex;
    void* handle = nullptr;
    bool failed = false;
    std::string failure;
    std::string path;
    std::unordered_map<std::string, void*> symbols;
};

State& state() {
    // Never deleted, so it stays usable for calls made while static objects are being destroyed at
    // exit.
    static State* s = new State();
    return *s;
}

std::string fileName() { return std::string("lib") + NativeLibrary::kName + ".so"; }

std::string executableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An empty result makes candidates() leave out the folders around the executable.
    return ec ? std::string() : exe.parent_path().string();
}

// Runs with the caller holding s.mutex, which is not recursive, so nothing called from here may
// use resolve or isLoaded.
void load(State& s) {
    std::string errors;
    for (const auto& candidate : NativeLibrary::candidates()) {
        // A bare name has no path to test and is left to the loader's own search.
        bool bare = candidate.find('/') == std::string::npos;
        if (!bare && !std::filesystem::exists(candidate)) continue;
        // Clears an older error, so that the text read after a failure belongs to this attempt.
        dlerror();
        if (void* h = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            s.handle = h;
            s.path = candidate;
            return;
        }
        const char* why = dlerror();
        errors += "\n  " + candidate + ": " + (why ? why : "unknown error");
    }
    s.failed = true;
    s.failure = std::string("the back-end library ") + NativeLibrary::kName + " could not be loaded" +
                (errors.empty() ? std::string(" (not found)") : errors);
    Debug::logError(s.failure);
}

} // namespace

std::vector<std::string> NativeLibrary::candidates() {
    std::vector<std::string> out;
    std::string name = fileName();
    // Folders named here come first: "/a:/b" tries /a, then /b, then the executable's
    // surroundings.
    if (const char* env = std::getenv("HM_NATIVE_LIBRARY_PATH"))
        for (const auto& dir : Strings::split(env, ':'))
            if (!dir.empty()) out.push_back((std::filesystem::path(dir) / name).string());
    std::string exe = executableFolder();
    if (!exe.empty()) {
        out.push_back((std::filesystem::path(exe) / name).string());
        out.push_back((std::filesystem::path(exe) / ".." / "lib" / name).lexically_normal().string());
        out.push_back((std::filesystem::path(exe) / "lib" / name).string());
    }
    out.push_back(name);
    return out;
}

void* NativeLibrary::resolve(const char* entryPoint) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.handle && !s.failed) load(s);
    if (!s.handle) throw NativeLibraryError(s.failure);
    auto it = s.symbols.find(entryPoint);
    if (it != s.symbols.end()) return it->second;
    dlerror();
    void* fn = dlsym(s.handle, entryPoint);
    // A missing entry is not cached, so each request for it looks again, logs and throws.
    if (!fn) {
        std::string message = std::string("the back-end library ") + kName + " has no entry point " + entryPoint;
        Debug::logError(message);
        throw NativeLibraryError(message);
    }
    s.symbols.emplace(entryPoint, fn);
    return fn;
}

// Never triggers a load, which SocialSDK::onDestroy relies on.
bool NativeLibrary::isLoaded() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.handle != nullptr;
}

std::string NativeLibrary::loadedPath() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.path;
}

void NativeLibrary::forgetFailure() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // The next resolve searches again; a library already loaded is unaffected.
    s.failed = false;
    s.failure.clear();
}

} // namespace hm::game::internal
