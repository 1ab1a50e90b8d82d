#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace hm {

// Thin file-system helpers. Nothing here throws: each call reports failure by
// its return value and, when asked, the reason in *ec. Callers log.
class Files {
public:
    static std::optional<std::string> readText(const std::string& path, std::error_code* ec = nullptr);
    static std::optional<std::vector<std::uint8_t>> readBytes(const std::string& path, std::error_code* ec = nullptr);

    // Replaces the file as a whole: written to a temporary file in the same
    // folder, flushed to disk, then renamed over the target, so a crash leaves
    // either the old or the new content and never half of one.
    static bool writeText(const std::string& path, std::string_view text, std::error_code* ec = nullptr);
    static bool writeBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::error_code* ec = nullptr);
    // Creates the file when missing.
    static bool appendText(const std::string& path, std::string_view text, std::error_code* ec = nullptr);

    static bool exists(const std::string& path);    // a file (not a folder)
    static bool dirExists(const std::string& path); // a folder
    static bool remove(const std::string& path, std::error_code* ec = nullptr); // a file; missing is a failure
    static bool rename(const std::string& from, const std::string& to, std::error_code* ec = nullptr);

    // Full paths, sorted by name.
    static std::vector<std::string> listDirs(const std::string& path, std::error_code* ec = nullptr);
    static std::vector<std::string> listFiles(const std::string& path, std::error_code* ec = nullptr);

    static bool createDirs(const std::string& path, std::error_code* ec = nullptr); // true when it exists after
    static bool removeDir(const std::string& path, std::error_code* ec = nullptr);  // fails when not empty
    static bool removeDirRecursive(const std::string& path, std::error_code* ec = nullptr);

    // What interrupted replacements of `path` left behind: its temporary files whose writer no
    // longer runs, or that are older than `maxAgeSeconds` (a write takes far less). Removed; the
    // number removed. A replacement running now in a live process is left alone.
    static int removeStaleTemporaries(const std::string& path, double maxAgeSeconds = 60.0);

    // Flushes a folder's entries (a rename is only durable once its folder is).
    static bool syncDir(const std::string& path, std::error_code* ec = nullptr);
    static std::string parentDir(const std::string& path);
    static std::string join(const std::string& dir, const std::string& name);
};

} // namespace hm
