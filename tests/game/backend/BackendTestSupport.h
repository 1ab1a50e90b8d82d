#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/text/Json.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/SocialEnums.h"
#include "game/backend/SocialSDK.h"
#include "tests/support/EngineFixture.h"

namespace hm::test::backend {

// The build tree's folder of executables and the back-end server in it.
std::string serverExecutable();
// A loopback port nobody listens on right now (bind port 0, read it, close).
std::uint16_t freeLoopbackPort();

struct CommandResult {
    int exitCode = -1;
    std::string output; // stdout and stderr
};
// Runs hollowmarch-server with these arguments to its end (killed after the timeout).
CommandResult runServerCommand(const std::vector<std::string>& args, double timeoutSeconds = 30);

// A hollowmarch-server the test starts and stops itself.
class ServerProcess {
public:
    ~ServerProcess();
    // Starts it and waits (bounded) for its "listening" line.
    bool start(const std::string& dbPath, std::uint16_t port, const std::string& configPath = {},
               double timeoutSeconds = 30);
    void kill(); // SIGKILL, as a crash would
    void stop(); // SIGTERM, bounded wait, then SIGKILL
    bool running() const { return pid_ > 0; }

private:
    void reap(double timeoutSeconds);
    pid_t pid_ = -1;
};

// A scripted TCP server on loopback: each request line goes to the handler, whose lines are sent
// back. Runs on its own thread; everything it is asked is recorded.
class FakeServer {
public:
    using Handler = std::function<std::vector<std::string>(const JsonValue& request)>;
    explicit FakeServer(Handler handler);
    ~FakeServer();
    std::uint16_t port() const { return port_; }
    // Bytes to write to the connected client as they are (after the current replies).
    void sendRaw(const std::string& bytes);
    std::vector<std::string> ops() const;
    std::vector<JsonValue> requests() const;
    int connections() const { return connections_.load(); }

    // The reply the real service gives to the handshake and check-in (for handlers to build on);
    // none for other operations.
    static std::optional<std::string> standardReply(const JsonValue& request);

private:
    void run();

    Handler handler_;
    int listenFd_ = -1;
    int wake_[2] = {-1, -1};
    std::uint16_t port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    std::string raw_;
    std::vector<JsonValue> requests_;
};

// A plain protocol client, as a second device would be: one request line out, one reply line in.
class LineClient {
public:
    ~LineClient();
    bool connect(std::uint16_t port);
    // The same device on the in-process service of the running client (needs one that started it).
    bool connectEmbedded();
    // The reply to `request` (its "id" is filled in), or none after the timeout.
    std::optional<JsonValue> call(JsonValue request, double timeoutSeconds = 10);
    // Handshake, registration and check-in as a new device (the given secret, 64 hex digits, or
    // the default one); the check-in reply. Needs a service without a cipher configuration.
    std::optional<JsonValue> checkInAsNewDevice(const JsonValue& checkInArgs, const std::string& deviceSecret = {});
    // The lines the service pushed so far (read for up to `waitSeconds` when none came yet).
    std::vector<JsonValue> takePushes(double waitSeconds = 0);

private:
    // More of the service's lines into the buffer; false when the connection ended (or, in
    // process, when nothing more is there).
    bool receive(int timeoutMs);

    int fd_ = -1;
    std::int32_t embedded_ = 0;
    std::uint32_t nextId_ = 1;
    std::string buffer_;
    std::vector<JsonValue> pushes_;
};

// Runs `hollowmarch-server --db <db> admin <args...>`: the operator's commands, which work on the
// embedded service's storage as on the server's. Expects success unless told otherwise.
CommandResult admin(const std::string& db, const std::vector<std::string>& args, bool expectSuccess = true);
// Where the embedded service of this test's engine keeps its data.
std::string embeddedStorage();

// A headless engine with a back-end client object, the test cipher configuration and links the
// tests can watch.
class BackendFixture : public EngineFixture {
protected:
    static constexpr const char* kCipherKey = "Tk7Q2mLp9Xw4Rz8B";
    static constexpr const char* kCipherPassword = "Pw3Nc6Yh1Vd5Ks0J";

    void SetUp() override;
    void TearDown() override;

    // A new client object (its facade initialised, the connection service attached); states and
    // events it reports are recorded.
    game::SocialSDK* makeClient(game::ESCLogLevel level = game::ESCLogLevel::None);
    void destroyClient();
    // Steps frames until the predicate holds or the (simulated) time is up.
    bool stepUntil(const std::function<bool()>& predicate, float seconds);
    // Same, but also sleeps a little per frame, for a real server on another process.
    bool stepUntilReal(const std::function<bool()>& predicate, float seconds);
    // A JSON service configuration with the test cipher (and any extra members) at `path`.
    std::string writeServiceConfig(const std::string& name, const JsonValue& extra = JsonValue::object());
    bool sawState(game::EConnectionState s) const;
    bool sawEvent(game::ESocialEvent e) const;

    game::SocialSDK* sdk = nullptr;
    std::shared_ptr<game::DefaultConnectionService> connection;
    std::vector<game::EConnectionState> states;
    std::vector<game::ESocialEvent> events;
    std::vector<std::string> libraryLog;
};

} // namespace hm::test::backend
