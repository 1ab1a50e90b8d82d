#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game::internal {

// A call into the back-end library that cannot be made: the library is not found, or lacks the
// entry point. It passes to the caller of that call.
class NativeLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The back-end client library, loaded by its name at run time on first use. Looked for, in this
// order: each folder of HM_NATIVE_LIBRARY_PATH (':'-separated), the executable's folder, its
// "../lib" and "lib" folders (where the build puts it), then the system's own search (the
// run path, LD_LIBRARY_PATH, the loader's cache).
class NativeLibrary {
public:
    static constexpr const char* kName = "SocialSDKWrapper";

    // The entry point's address; throws NativeLibraryError.
    static void* resolve(const char* entryPoint);
    template <class Fn>
    static Fn get(const char* entryPoint) {
        return reinterpret_cast<Fn>(resolve(entryPoint));
    }

    static bool isLoaded();
    // The file that was loaded, empty before.
    static std::string loadedPath();
    // The files tried, in order.
    static std::vector<std::string> candidates();
    // Lets the next call try to load again after a failure (a test that installs the library).
    static void forgetFailure();
};

} // namespace hm::game::internal

// Calls an entry point of the back-end library by name, with the signature the library header
// declares for it: QUOR_NATIVE(Tick)(dt).
#define QUOR_NATIVE(name) ::hm::game::internal::NativeLibrary::get<SCW_##name##_fn>(#name)
