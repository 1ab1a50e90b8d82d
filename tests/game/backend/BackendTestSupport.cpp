/*
 * Gives back-end tests a real server process, a scripted server on its own thread, and two kinds
 * of client. Messages are JSON texts that end with a newline, so both FakeServer and LineClient
 * collect bytes in a string, cut off complete lines and keep the rest for the next read. Waits on
 * a process or a reply are bounded by a steady clock. The fixture sets up the engine first, clears
 * what the library still holds, then registers settings whose cipher values match those it writes
 * into service configurations; tear-down destroys the client object before it cleans the library
 * and ends the engine.
 */
#include "tests/game/backend/BackendTestSupport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/backend/ConfigurableSDKSettings.h"
#include "game/backend/SocialSDKLinks.h"
#include "game/backend/Ask.h"
#include "game/backend/internal/NativeLibrary.h"

// No header needs to declare this POSIX variable; spawnServer() passes it on so that the child
// inherits the test's environment.
extern char** environ;

namespace hm::test::backend {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Resolved through the running executable's link, so the result does not depend on the folder the
// tests are started from.
std::string exeFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

// Spawns the server with stdout and stderr on one pipe; returns the pid and the reading end.
pid_t spawnServer(const std::vector<std::string>& args, int& readFd) {
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the child, except for the copies that dup2 makes
    // at 1 and 2, which do not inherit the flag.
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    std::vector<std::string> all;
    all.push_back(serverExecutable());
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `all`, so that vector must be complete before this
    // loop: growing it later could move the strings. posix_spawn needs the closing null.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    // The parent's writing end is closed by now, on success and failure alike; while it stayed
    // open, the reader would never see end of file.
    if (rc != 0) {
        ::close(fds[0]);
        return -1;
    }
    readFd = fds[0];
    return pid;
}

// Reads what is there within `timeoutMs`; false at end of file.
bool readSome(int fd, std::string& out, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    // A timeout and a failed poll both return true, as "not ended yet", so callers must bound
    // their loops by the clock.
    if (::poll(&p, 1, timeoutMs) <= 0) return true;
    char buf[4096];
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) return false;
    out.append(buf, static_cast<std::size_t>(n));
    return true;
}

} // namespace

std::string serverExecutable() { return (std::filesystem::path(exeFolder()) / ".." / "bin" / "hollowmarch-server").lexically_normal().string(); }

std::uint16_t freeLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// One time limit covers both phases, reading the output and waiting for the exit. exitCode stays
// -1 when the process could not start or was killed here.
CommandResult runServerCommand(const std::vector<std::string>& args, double timeoutSeconds) {
    CommandResult result;
    int fd = -1;
    pid_t pid = spawnServer(args, fd);
    if (pid < 0) {
        result.output = "cannot start " + serverExecutable();
        return result;
    }
    auto started = Clock::now();
    // The work is done in the condition: the output is drained while the process runs, so the
    // command cannot get stuck on a full pipe.
    while (secondsSince(started) < timeoutSeconds && readSome(fd, result.output, 100)) {
    }
    ::close(fd);
    // Its output ended; the process itself may take a moment longer to exit.
    int status = 0;
    // With WNOHANG, waitpid gives 0 as long as the child is running and its pid once it has
    // exited.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (secondsSince(started) >= timeoutSeconds) {
            ::kill(pid, SIGKILL);
            // This wait may block, since SIGKILL cannot be ignored; it collects the child so that
            // no zombie stays behind.
            waitpid(pid, &status, 0);
            result.output += "\n(killed after the timeout)";
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The exit code means something only after a normal exit; a process ended by a signal reports
    // -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

ServerProcess::~ServerProcess() { kill(); }

// Overwrites pid_, so a process started earlier through this object must be stopped or killed
// first. False means that no process is left running.
bool ServerProcess::start(const std::string& dbPath, std::uint16_t port, const std::string& configPath,
                          double timeoutSeconds) {
    std::vector<std::string> args = {"--port", std::to_string(port), "--db", dbPath};
    if (!configPath.empty()) args.insert(args.end(), {"--config", configPath});
    int fd = -1;
    pid_ = spawnServer(args, fd);
    if (pid_ < 0) return false;
    // Collected over all reads, because the awaited words may be split between two of them; it
    // also serves as the failure message.
    std::string out;
    auto started = Clock::now();
    bool ready = false;
    while (secondsSince(started) < timeoutSeconds) {
        if (!readSome(fd, out, 100)) break;
        if (out.find("listening on") != std::string::npos) {
            ready = true;
            break;
        }
    }
    // The server keeps writing its log; nobody reads it from now on, and a full pipe must not
    // block it, so its end goes away (writes then fail quietly: SIGPIPE is ignored there).
    ::close(fd);
    if (!ready) {
        kill();
        ADD_FAILURE() << "hollowmarch-server did not start: " << out;
    }
    return ready;
}

// Needs a pid_ above 0 and leaves it at -1 on both ways out. That makes running() false and turns
// a later kill(), stop() or destructor call into a no-op.
void ServerProcess::reap(double timeoutSeconds) {
    auto started = Clock::now();
    int status = 0;
    while (secondsSince(started) < timeoutSeconds) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

void ServerProcess::kill() {
    // The check matters beyond saving work: the system's kill() takes 0 and negative numbers as
    // process groups, and -1 as every process it may signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    reap(10);
}

void ServerProcess::stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    reap(10);
}

// ---------------------------------------------------------------- fake server

FakeServer::FakeServer(Handler handler) : handler_(std::move(handler)) {
    // The socket is bound and listening before the constructor returns, so a test can use port()
    // and connect at once, even if the thread has not run yet. Port 0 lets the kernel choose, and
    // getsockname reads the choice back.
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listenFd_, 8);
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Non-blocking, because run() empties the pipe by reading until a read fails; a blocking read
    // would hang there. Without a pipe both ends are -1, which poll ignores, and the thread then
    // notices new work at its 100 ms timeout.
    if (::pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0) wake_[0] = wake_[1] = -1;
    // Started last, since run() uses the descriptors set up above.
    thread_ = std::thread(&FakeServer::run, this);
}

FakeServer::~FakeServer() {
    // The order matters: set the flag, wake the thread out of poll, join it, and only then close
    // the descriptors it was using.
    stop_ = true;
    char c = 1;
    if (wake_[1] >= 0) [[maybe_unused]] auto n = ::write(wake_[1], &c, 1);
    if (thread_.joinable()) thread_.join();
    ::close(listenFd_);
    for (int fd : wake_)
        if (fd >= 0) ::close(fd);
}

void FakeServer::sendRaw(const std::string& bytes) {
    {
        std::lock_guard lock(mutex_);
        raw_ += bytes;
    }
    // Ends the thread's poll early; without this byte the queued data could wait up to 100 ms.
    char c = 1;
    if (wake_[1] >= 0) [[maybe_unused]] auto n = ::write(wake_[1], &c, 1);
}

std::vector<std::string> FakeServer::ops() const {
    // The server thread appends to requests_ while tests look at it, so callers get a copy made
    // under the lock.
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& r : requests_) out.push_back(r.value("op", ""));
    return out;
}

std::vector<JsonValue> FakeServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::optional<std::string> FakeServer::standardReply(const JsonValue& request) {
    std::string op = request.value("op", "");
    JsonValue r = JsonValue::object();
    // "re" repeats the request's id, by which the asker matches the reply. For example, op "echo"
    // with id 5 and message "hi" gives re 5, ok true and message "hi".
    r["re"] = request.value("id", 0u);
    r["ok"] = true;
    auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    if (op == "hello") {
        r["protocol"] = 1;
        r["serverNonce"] = "00112233445566778899aabbccddeeff";
        r["serverTime"] = now;
    } else if (op == "auth") {
        r["registered"] = true;
        r["deviceId"] = 7;
        r["accountId"] = 70;
    } else if (op == "check_in") {
        r["accountId"] = 70;
        r["deviceId"] = 7;
        r["userName"] = "Fake";
        r["countryCode"] = "US";
        r["languageCode"] = "en";
        r["customData"] = "";
        r["networks"] = JsonValue::array();
        r["serverTime"] = now;
    } else if (op == "ping") {
        r["serverTime"] = now;
    } else if (op == "echo") {
        r["message"] = request.value("message", "");
    } else {
        return std::nullopt;
    }
    return Json::dump(r);
}

// Serves one client at a time. Each round sends the queued raw bytes, polls for at most 100 ms,
// then accepts and reads. `client` and `input` are locals of this thread and need no lock; the
// handler also runs here, without the mutex held, so it must not share unguarded data with the
// test.
void FakeServer::run() {
    int client = -1;
    std::string input;
    while (!stop_) {
        std::string pending;
        {
            std::lock_guard lock(mutex_);
            // Taken out under the lock but sent after it, so a slow send does not hold up
            // sendRaw(). While no client is connected the bytes stay queued.
            if (client >= 0) pending.swap(raw_);
        }
        if (!pending.empty() && client >= 0) {
            std::size_t sent = 0;
            while (sent < pending.size()) {
                // send may accept only a part, so the loop goes on from `sent`. MSG_NOSIGNAL turns
                // writing to a closed connection into an error instead of a SIGPIPE that would end
                // the test program.
                ssize_t n = ::send(client, pending.data() + sent, pending.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
        }
        pollfd fds[3] = {{listenFd_, POLLIN, 0}, {wake_[0], POLLIN, 0}, {client, POLLIN, 0}};
        // Without a client the third entry is left out and its revents keep their initial 0.
        int n = ::poll(fds, client >= 0 ? 3 : 2, 100);
        if (n <= 0) continue;
        if (fds[1].revents & POLLIN) {
            char drain[64];
            while (::read(wake_[0], drain, sizeof drain) > 0) {
            }
        }
        if (fds[0].revents & POLLIN) {
            int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                // A new connection replaces the old one, and input.clear() drops the old one's
                // unfinished line so that it cannot run into the new client's first.
                if (client >= 0) ::close(client);
                client = fd;
                input.clear();
                ++connections_;
            }
        }
        if (client >= 0 && (fds[2].revents & (POLLIN | POLLHUP))) {
            char buf[65536];
            ssize_t got = ::recv(client, buf, sizeof buf, 0);
            // 0 means that the peer closed, a negative value an error; both send the server back
            // to waiting for a client.
            if (got <= 0) {
                ::close(client);
                client = -1;
                continue;
            }
            input.append(buf, static_cast<std::size_t>(got));
            std::size_t nl;
            // One read can bring several lines or a part of one: from "A\nB" line A is handled
            // now, and B waits for its newline.
            while ((nl = input.find('\n')) != std::string::npos) {
                std::string line = input.substr(0, nl);
                input.erase(0, nl + 1);
                auto request = Json::parse(line);
                // A line that does not parse is neither recorded nor answered.
                if (!request) continue;
                {
                    std::lock_guard lock(mutex_);
                    // Recorded before the handler runs, so a client that has its reply can count
                    // on the request being in requests().
                    requests_.push_back(*request);
                }
                std::string out;
                // An empty list from the handler sends nothing, which is how a test plays a silent
                // service.
                for (const auto& reply : handler_(*request)) out += reply + "\n";
                std::size_t sent = 0;
                while (sent < out.size()) {
                    ssize_t s = ::send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
                    if (s <= 0) break;
                    sent += static_cast<std::size_t>(s);
                }
            }
        }
    }
    if (client >= 0) ::close(client);
}

// ---------------------------------------------------------------- line client

LineClient::~LineClient() {
    if (fd_ >= 0) ::close(fd_);
    if (embedded_ > 0) QUOR_NATIVE(Native_EmbeddedDevice_Close)(embedded_);
}

bool LineClient::connectEmbedded() {
    embedded_ = QUOR_NATIVE(Native_EmbeddedDevice_Open)();
    // A handle above 0 also selects the in-process way in call(), receive() and the destructor.
    return embedded_ > 0;
}

bool LineClient::receive(int timeoutMs) {
    // Over a socket a quiet period returns true and the caller tries again; in process an empty
    // poll returns false, which ends the caller's wait at once.
    if (embedded_ <= 0) return readSome(fd_, buffer_, timeoutMs);
    // In process nothing is in flight: what the service had for this device is there already.
    const char* lines = QUOR_NATIVE(Native_EmbeddedDevice_Poll)(embedded_);
    if (!lines || !*lines) return false;
    buffer_ += lines;
    return true;
}

bool LineClient::connect(std::uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    return ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
}

// Takes the first line that is not a push as the reply, without comparing its "re", so only one
// request may be under way. A line that does not parse gives an empty result.
std::optional<JsonValue> LineClient::call(JsonValue request, double timeoutSeconds) {
    request["id"] = nextId_++;
    std::string line = Json::dump(request) + "\n";
    if (embedded_ > 0) {
        // Replies from the in-process service go into the same buffer as socket data, so the loop
        // below handles both ways alike.
        const char* replies = QUOR_NATIVE(Native_EmbeddedDevice_Send)(embedded_, Json::dump(request).c_str());
        if (!replies) return std::nullopt;
        buffer_ += replies;
    } else if (::send(fd_, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size())) {
        return std::nullopt;
    }
    auto started = Clock::now();
    while (secondsSince(started) < timeoutSeconds) {
        std::size_t nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            std::string reply = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            auto parsed = Json::parse(reply);
            // Pushes may arrive ahead of the reply; they are set aside for takePushes().
            if (parsed && parsed->contains("push")) {
                pushes_.push_back(*parsed);
                continue;
            }
            return parsed;
        }
        if (!receive(100)) return std::nullopt;
    }
    return std::nullopt;
}

// Lines that are not pushes are discarded. With waitSeconds 0 only the buffered lines are looked
// at: the time check already holds in the first round, before any receive.
std::vector<JsonValue> LineClient::takePushes(double waitSeconds) {
    auto started = Clock::now();
    while (true) {
        std::size_t nl;
        while ((nl = buffer_.find('\n')) != std::string::npos) {
            auto parsed = Json::parse(buffer_.substr(0, nl));
            buffer_.erase(0, nl + 1);
            if (parsed && parsed->contains("push")) pushes_.push_back(*parsed);
        }
        if (!pushes_.empty() || secondsSince(started) >= waitSeconds) break;
        if (!receive(50)) break;
    }
    std::vector<JsonValue> out;
    // The swap empties pushes_, so a push is handed out once.
    out.swap(pushes_);
    return out;
}

CommandResult admin(const std::string& db, const std::vector<std::string>& args, bool expectSuccess) {
    std::vector<std::string> all = {"--db", db, "admin"};
    all.insert(all.end(), args.begin(), args.end());
    CommandResult r = runServerCommand(all);
    if (expectSuccess) {
        // EXPECT rather than ASSERT: the failure is recorded and the caller still gets the result.
        EXPECT_EQ(r.exitCode, 0) << "admin " << (args.empty() ? "" : args[0]) << ": " << r.output;
    }
    return r;
}

std::string embeddedStorage() { return Files::join(Application::persistentDataPath(), "backend.sqlite"); }

// Returns the reply of the first step that fails, so callers must check "ok" and not just that a
// reply came.
std::optional<JsonValue> LineClient::checkInAsNewDevice(const JsonValue& checkInArgs, const std::string& deviceSecret) {
    JsonValue hello = {{"op", "hello"}, {"protocol", 1}, {"app", 13}, {"gameVersion", "0.1.0"}, {"locale", "en-US"},
                       {"nonce", "0123456789abcdef0123456789abcdef"}};
    auto h = call(hello);
    if (!h || !h->value("ok", false)) return h;
    std::string secret = deviceSecret;
    // Steps through the hex digits by 7 from index 3: indices 3, 10, 1, 8 and so on. The result is
    // the same on every call, so two clients that must count as different devices need secrets of
    // their own.
    if (secret.empty())
        for (int i = 0; i < 64; ++i) secret.push_back("0123456789abcdef"[(i * 7 + 3) % 16]);
    auto a = call({{"op", "auth"}, {"device", secret}});
    if (!a || !a->value("ok", false)) return a;
    if (!a->value("registered", false)) {
        auto r = call({{"op", "register"}});
        if (!r || !r->value("ok", false)) return r;
    }
    JsonValue checkIn = checkInArgs;
    // Set after the copy, so an "op" among the caller's arguments has no effect.
    checkIn["op"] = "check_in";
    return call(checkIn);
}

// ---------------------------------------------------------------- fixture

namespace {
// Whatever an earlier test left in the library (queued completions, a connection) goes first.
void cleanLibrary() {
    if (game::internal::NativeLibrary::isLoaded()) QUOR_NATIVE(CleanUp)();
}
} // namespace

void BackendFixture::SetUp() {
    EngineFixture::SetUp();
    cleanLibrary();
    game::SocialSDKLinks::reset();
    // This counter is static and would otherwise carry on from the test before.
    game::Ask::LastAskID = 0;
    Resources::registerAsset(game::ConfigurableSDKSettings::ResourcePath, [] {
        auto asset = std::make_unique<game::ConfigurableSDKSettings>();
        asset->BlowFishKey = kCipherKey;
        asset->BlowFishPassword = kCipherPassword;
        return std::unique_ptr<Object>(std::move(asset));
    });
}

void BackendFixture::TearDown() {
    // The client object goes first, while the library and the engine it works with are still up.
    destroyClient();
    cleanLibrary();
    game::SocialSDKLinks::reset();
    EngineFixture::TearDown();
}

// The recorders are added before Initialize and AttachService, so what is reported during those
// calls is caught too. states and events start empty for a new client, while libraryLog keeps its
// lines until a test clears it.
game::SocialSDK* BackendFixture::makeClient(game::ESCLogLevel level) {
    states.clear();
    events.clear();
    GameObject* go = GameObject::create("SocialSDK");
    sdk = go->addComponent<game::SocialSDK>();
    sdk->OnConnectionStateChanged.add([this](game::EConnectionState s) { states.push_back(s); });
    sdk->OnSocialEvent.add([this](game::ESocialEvent e) { events.push_back(e); });
    sdk->OnLog.add([this](const std::string& line) { libraryLog.push_back(line); });
    sdk->Initialize(level, false);
    connection = sdk->AttachService<game::DefaultConnectionService>();
    return sdk;
}

void BackendFixture::destroyClient() {
    // Lets a test destroy its client itself; the call from TearDown then does nothing.
    if (!sdk) return;
    connection.reset();
    destroyImmediate(sdk->gameObject());
    sdk = nullptr;
}

bool BackendFixture::stepUntil(const std::function<bool()>& predicate, float seconds) {
    // With a frame time of 0.25 s, 1 s gives 4 + 1 = 5 frames. The predicate is tested before each
    // step and once more after the last.
    int frames = static_cast<int>(seconds / frameTime()) + 1;
    for (int i = 0; i < frames; ++i) {
        if (predicate()) return true;
        engine->step();
    }
    return predicate();
}

// The limit here is real time, so the simulated time that passes depends on how many frames fit
// into it.
bool BackendFixture::stepUntilReal(const std::function<bool()>& predicate, float seconds) {
    auto started = Clock::now();
    while (secondsSince(started) < seconds) {
        if (predicate()) return true;
        engine->step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return predicate();
}

std::string BackendFixture::writeServiceConfig(const std::string& name, const JsonValue& extra) {
    JsonValue config = JsonValue::object();
    config["cipherKey"] = kCipherKey;
    config["cipherPassword"] = kCipherPassword;
    // Copied last, so a member of `extra` replaces a cipher member of the same name.
    for (auto it = extra.begin(); it != extra.end(); ++it) config[it.key()] = it.value();
    std::string path = (dataDir / name).string();
    Files::writeText(path, Json::dump(config));
    return path;
}

// Searches everything recorded since makeClient(), not just the current state.
bool BackendFixture::sawState(game::EConnectionState s) const {
    return std::find(states.begin(), states.end(), s) != states.end();
}

bool BackendFixture::sawEvent(game::ESocialEvent e) const {
    return std::find(events.begin(), events.end(), e) != events.end();
}

} // namespace hm::test::backend
