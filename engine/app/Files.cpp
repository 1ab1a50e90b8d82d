/*
 * Reads, replaces, appends, lists and deletes files through POSIX calls and std::filesystem. The
 * two whole-file readers share readAll and the two whole-file writers share writeAtomic, which
 * goes from temporary file to fsync to rename to a sync of the folder. The temporary names made
 * there are taken apart again by removeStaleTemporaries, so the two must change together. The only
 * state kept between calls is the counter that numbers those names.
 */
#include "engine/app/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace hm {
namespace {

// Reached only on failure: success leaves the caller's code as it was. A caller of the listing
// functions, which have no failure value, must therefore pass in a cleared code.
void setErr(std::error_code* ec, std::error_code e) {
    if (ec) *ec = e;
}
// Must run before any further system call, since close or unlink may overwrite errno.
void setErrno(std::error_code* ec) { setErr(ec, std::error_code(errno, std::generic_category())); }

// One write may take fewer bytes than asked: if 4 of 10 are accepted, the next round offers the
// remaining 6. Size 0 succeeds without touching data, and on failure errno still holds the reason.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

constexpr const char* kTemporaryMark = ".tmp-";

// Signal 0 delivers nothing and only checks that the process exists; EPERM means it does but
// belongs to another user. Zero and negative ids would address process groups, so they count as
// not running.
bool processRuns(long pid) {
    if (pid <= 0) return false;
    if (pid == static_cast<long>(::getpid())) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool writeAtomic(const std::string& path, const char* data, std::size_t size, std::error_code* ec) {
    // Atomic, so threads replacing the same file at once get different temporary names. Process
    // 812 writing "prefs.json" with the counter at 2 uses "prefs.json.tmp-812-2".
    static std::atomic<unsigned> counter{0};
    // The writer's process id is in the name, so that a later start can tell a leftover from a
    // write in progress (removeStaleTemporaries).
    std::string tmp = path + kTemporaryMark + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        setErrno(ec);
        return false;
    }
    // The data must be on disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    if (!writeAll(fd, data, size) || ::fsync(fd) != 0) {
        setErrno(ec);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    // Some file systems report a failed write only at close, so the target is not replaced until
    // this succeeds.
    if (::close(fd) != 0) {
        setErrno(ec);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        setErrno(ec);
        ::unlink(tmp.c_str());
        return false;
    }
    // The new content is already in place here. A failure now means that the rename may not
    // survive a power cut, not that the old file is still there.
    std::error_code dirEc;
    if (!Files::syncDir(Files::parentDir(path), &dirEc)) {
        setErr(ec, dirEc);
        return false;
    }
    return true;
}

// Appends to out, which can be a string or a byte vector. After a failure out may hold part of the
// file, so readText and readBytes drop it.
template <class Out>
bool readAll(const std::string& path, Out& out, std::error_code* ec) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setErrno(ec);
        return false;
    }
    struct stat st{};
    // Opening a folder read-only succeeds, so it has to be told apart here.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        setErr(ec, std::make_error_code(std::errc::is_a_directory));
        return false;
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            setErrno(ec);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return true;
}

// Entries that are neither folder nor regular file appear in neither listing. Names sort by
// character code, so "10" comes before "9".
std::vector<std::string> listEntries(const std::string& path, bool dirs, std::error_code* ec) {
    std::vector<std::string> out;
    std::error_code e;
    fs::directory_iterator it(path, e), end;
    if (e) {
        setErr(ec, e);
        return out;
    }
    for (; it != end; it.increment(e)) {
        if (e) break;
        std::error_code te;
        bool isDir = it->is_directory(te);
        bool isFile = it->is_regular_file(te);
        if (dirs ? isDir : isFile) out.push_back(it->path().string());
    }
    // A failed increment moves the iterator to the end and stops the loop; the entries found so
    // far are still returned, along with the reason.
    if (e) setErr(ec, e);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

std::optional<std::string> Files::readText(const std::string& path, std::error_code* ec) {
    std::string out;
    if (!readAll(path, out, ec)) return std::nullopt;
    return out;
}

std::optional<std::vector<std::uint8_t>> Files::readBytes(const std::string& path, std::error_code* ec) {
    std::vector<std::uint8_t> out;
    if (!readAll(path, out, ec)) return std::nullopt;
    return out;
}

bool Files::writeText(const std::string& path, std::string_view text, std::error_code* ec) {
    return writeAtomic(path, text.data(), text.size(), ec);
}

bool Files::writeBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::error_code* ec) {
    return writeAtomic(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), ec);
}

// Adds in place, without a temporary file, so a failure can leave part of the text at the end.
bool Files::appendText(const std::string& path, std::string_view text, std::error_code* ec) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        setErrno(ec);
        return false;
    }
    bool ok = writeAll(fd, text.data(), text.size());
    if (!ok) setErrno(ec);
    // A close error is reported only when the write went well, so the first reason is kept.
    if (::close(fd) != 0 && ok) {
        setErrno(ec);
        ok = false;
    }
    return ok;
}

bool Files::exists(const std::string& path) {
    std::error_code e;
    return fs::is_regular_file(path, e);
}

bool Files::dirExists(const std::string& path) {
    std::error_code e;
    return fs::is_directory(path, e);
}

bool Files::remove(const std::string& path, std::error_code* ec) {
    if (dirExists(path)) {
        setErr(ec, std::make_error_code(std::errc::is_a_directory));
        return false;
    }
    if (::unlink(path.c_str()) != 0) {
        setErrno(ec);
        return false;
    }
    return true;
}

// An existing file at the new name is replaced without notice; callers that must keep it check
// first.
bool Files::rename(const std::string& from, const std::string& to, std::error_code* ec) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        setErrno(ec);
        return false;
    }
    return true;
}

std::vector<std::string> Files::listDirs(const std::string& path, std::error_code* ec) { return listEntries(path, true, ec); }

std::vector<std::string> Files::listFiles(const std::string& path, std::error_code* ec) {
    return listEntries(path, false, ec);
}

bool Files::createDirs(const std::string& path, std::error_code* ec) {
    std::error_code e;
    fs::create_directories(path, e);
    if (fs::is_directory(path)) return true;
    setErr(ec, e ? e : std::make_error_code(std::errc::not_a_directory));
    return false;
}

bool Files::removeDir(const std::string& path, std::error_code* ec) {
    if (!dirExists(path)) {
        setErr(ec, std::make_error_code(std::errc::not_a_directory));
        return false;
    }
    if (::rmdir(path.c_str()) != 0) {
        setErrno(ec);
        return false;
    }
    return true;
}

// A missing folder is a failure, and an error midway can leave the tree partly deleted.
bool Files::removeDirRecursive(const std::string& path, std::error_code* ec) {
    if (!dirExists(path)) {
        setErr(ec, std::make_error_code(std::errc::not_a_directory));
        return false;
    }
    std::error_code e;
    fs::remove_all(path, e);
    if (e) {
        setErr(ec, e);
        return false;
    }
    return true;
}

bool Files::syncDir(const std::string& path, std::error_code* ec) {
    int fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        setErrno(ec);
        return false;
    }
    int r = ::fsync(fd);
    // Saved at once, because close may change errno.
    int err = errno;
    ::close(fd);
    // Some file systems cannot sync a folder; the rename is as durable as they allow.
    if (r != 0 && err != EINVAL && err != ENOTSUP) {
        setErr(ec, std::error_code(err, std::generic_category()));
        return false;
    }
    return true;
}

int Files::removeStaleTemporaries(const std::string& path, double maxAgeSeconds) {
    const fs::path target(path);
    const std::string prefix = target.filename().string() + kTemporaryMark;
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return 0;
    const auto now = fs::file_time_type::clock::now();
    int removed = 0;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::error_code typeEc;
        if (!entry.is_regular_file(typeEc)) continue;
        // <prefix><pid>-<n>; anything else with our prefix is no write of ours in progress either.
        const std::string rest = name.substr(prefix.size());
        long pid = 0;
        const std::size_t dash = rest.find('-');
        // Accepts only digits before the first dash: "812-2" gives 812, while "x12-2" leaves pid
        // at 0 and so counts as having no live writer.
        if (dash != std::string::npos && dash > 0 && rest.find_first_not_of("0123456789") == dash) {
            try {
                pid = std::stol(rest.substr(0, dash));
            } catch (const std::exception&) {
                pid = 0;
            }
        }
        std::error_code timeEc;
        const auto written = fs::last_write_time(entry.path(), timeEc);
        // A file whose time cannot be read counts as just over the limit and is removed.
        const double age =
            timeEc ? maxAgeSeconds + 1 : std::chrono::duration<double>(now - written).count();
        // Both tests are needed, because the system may have given a dead writer's id to another
        // process. With a limit of 60, a live id keeps a file aged 5 seconds but not one aged 90.
        if (processRuns(pid) && age <= maxAgeSeconds) continue;
        std::error_code removeEc;
        if (fs::remove(entry.path(), removeEc)) ++removed;
    }
    return removed;
}

// A bare name gives ".", so the result can be opened as a folder.
std::string Files::parentDir(const std::string& path) {
    std::string p = fs::path(path).parent_path().string();
    return p.empty() ? "." : p;
}

std::string Files::join(const std::string& dir, const std::string& name) { return (fs::path(dir) / name).string(); }

} // namespace hm
