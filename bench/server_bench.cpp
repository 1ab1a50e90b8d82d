// The back-end service: requests per second with 100 clients over loopback TCP, and the most
// expensive score fetch one request may ask for, on a board of 20,000 entries.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/text/Json.h"
#include "server/Crypto.h"
#include "server/Database.h"
#include "server/Leaderboards.h"
#include "server/Protocol.h"
#include "server/Service.h"
#include "server/TcpServer.h"

namespace {

using namespace hm;
using namespace hm::server;

// The process id keeps two runs at the same time apart. SQLite may keep a write-ahead log and a
// shared-memory file beside the database, so leftovers of these go too; a stale log must not meet
// a new database. Removing a file that does not exist is no error.
std::filesystem::path freshStorage(const std::string& name) {
    auto path = std::filesystem::temp_directory_path() / ("hm-bench-" + name + "-" + std::to_string(::getpid()) + ".sqlite");
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
    return path;
}

void removeStorage(const std::filesystem::path& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
}

// A blocking client that sends one request and waits for its reply (pushes are skipped).
class LineClient {
public:
    // A failed connect is only recorded in ok_; call() then returns nothing at once instead of
    // waiting.
    explicit LineClient(std::uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        ok_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~LineClient() { ::close(fd_); }

    // Only one request is under way at a time. Ids start at 1, and a line without "re" reads as 0,
    // so a push can never be taken for the reply; it is dropped and the next line is read.
    std::optional<JsonValue> call(JsonValue request) {
        request["id"] = ++seq_;
        std::string line = Json::dump(request) + "\n";
        std::size_t sent = 0;
        while (ok_ && sent < line.size()) {
            // send may take only part of the line, hence the loop. MSG_NOSIGNAL turns a closed
            // connection into an error result instead of a signal that would end the process.
            ssize_t n = ::send(fd_, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) ok_ = false;
            else sent += static_cast<std::size_t>(n);
        }
        while (ok_) {
            auto l = nextLine();
            if (!l) return std::nullopt;
            auto j = Json::parse(*l);
            if (j && j->is_object() && j->value("re", 0u) == seq_) return j;
        }
        return std::nullopt;
    }

private:
    // Waits up to 30 seconds for a full line. A timeout, a closed connection or a read error
    // clears ok_ for good, so later calls on this client fail without waiting again.
    std::optional<std::string> nextLine() {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            // The buffer is searched before the socket is read, because one read may bring several
            // lines: from "a\nb\n" this returns "a" and keeps "b\n" for the next call.
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string l = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return l;
            }
            pollfd p{fd_, POLLIN, 0};
            // Waiting in slices of 100 ms lets the loop look at its deadline again.
            if (::poll(&p, 1, 100) <= 0) continue;
            char buf[65536];
            ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) break;
            buffer_.append(buf, static_cast<std::size_t>(n));
        }
        ok_ = false;
        return std::nullopt;
    }

    int fd_ = -1;
    bool ok_ = false;
    std::uint32_t seq_ = 0;
    // Bytes received but not yet returned, possibly ending in part of a line.
    std::string buffer_;
};

// Through hello, auth, registration and check-in; the account id, 0 on failure.
std::int64_t checkIn(LineClient& c, int device) {
    // Room for 64 hexadecimal digits and the closing zero. The number is padded on the left, so
    // each device number gives its own string of the same length.
    char secret[65];
    std::snprintf(secret, sizeof secret, "%064x", device + 1);
    auto h = c.call({{"op", "hello"}, {"protocol", 1}, {"app", 13}, {"gameVersion", "1.0"}, {"locale", "en-US"},
                     {"nonce", "00112233445566778899aabbccddeeff"}});
    auto a = c.call({{"op", "auth"}, {"device", std::string(secret)}});
    if (!h || !a || !a->value("ok", false)) return 0;
    // Registers only if the auth reply does not say the device is registered already; otherwise
    // the second call is skipped.
    if (!a->value("registered", false) && !c.call({{"op", "register"}})) return 0;
    auto in = c.call({{"op", "check_in"}});
    return in && in->value("ok", false) ? in->value("accountId", std::int64_t{0}) : 0;
}

// 100 players at once, each in turn scoring, messaging the next player, and reading and clearing
// its inbox: every message must arrive exactly once and every score must be summed.
void BM_ServiceThroughput(benchmark::State& state) {
    constexpr int kClients = 100;
    constexpr int kRounds = 30;
    Debug::setEchoToStderr(false);
    auto path = freshStorage("load");
    for (auto _ : state) {
        Service service(path.string(), ServiceConfig{});
        // The board must exist before the clients start, since they add scores to board 1.
        service.leaderboards().create(1, BoardDirection::Descending, service.now());
        TcpServer server(service);
        // Port 0 lets the system pick a free port; the clients ask server.port() for it.
        if (!server.listen(0)) {
            state.SkipWithError("cannot listen on loopback");
            break;
        }
        std::atomic<bool> stop{false};
        // run() occupies a thread of its own until stop is set, so this thread is free to drive
        // the clients.
        std::thread serving([&] { server.run(stop); });

        // Accounts first, so that every client knows its neighbour's id.
        std::vector<std::unique_ptr<LineClient>> clients;
        std::vector<std::int64_t> accounts;
        for (int i = 0; i < kClients; ++i) {
            clients.push_back(std::make_unique<LineClient>(server.port()));
            accounts.push_back(checkIn(*clients.back(), i));
        }
        std::atomic<long> requests{0}, received{0}, failures{0};
        auto started = std::chrono::steady_clock::now();
        std::vector<std::thread> workers;
        for (int i = 0; i < kClients; ++i)
            workers.emplace_back([&, i] {
                // The index is captured by copy because the loop goes on changing it; everything
                // else is by reference and has to outlive the join below. Each worker uses only
                // its own client, which has no locking.
                LineClient& c = *clients[static_cast<std::size_t>(i)];
                // The clients form a ring: 0 writes to 1, and 99 writes to 0. The account list is
                // complete before the first worker starts and is only read from then on.
                std::int64_t next = accounts[static_cast<std::size_t>((i + 1) % kClients)];
                for (int round = 0; round < kRounds; ++round) {
                    auto s = c.call({{"op", "add_scores"}, {"scores", {{{"boardKey", 1}, {"value", 1}}}}});
                    auto m = c.call({{"op", "send_messages"},
                                     {"accountIds", {next}},
                                     {"messages", {{{"title", "hi"}, {"body", "round"}, {"isDurable", true}}}}});
                    auto got = c.call({{"op", "get_messages"}});
                    JsonValue ids = JsonValue::array();
                    // Only the messages just read are deleted. One that arrives between the two
                    // requests stays in the inbox and is picked up in a later round or by the
                    // final count.
                    if (got && got->contains("messages"))
                        for (const auto& msg : (*got)["messages"]) ids.push_back(msg["id"]);
                    auto d = c.call({{"op", "delete_messages"}, {"ids", ids}});
                    requests += 4;
                    // Counts what the server says it deleted, not what was read, so a message
                    // deleted twice or not at all would show up in the balance.
                    received += d ? d->value("deleted", 0) : 0;
                    // At most one failure is counted for a round, however many of its four
                    // requests went wrong. Reading and deleting fail here only by giving no reply.
                    if (!s || !m || !got || !d || !s->value("ok", false) || !m->value("ok", false)) ++failures;
                }
            });
        for (auto& w : workers) w.join();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // The last round's messages may still wait in the inboxes.
        std::int64_t left = 0;
        // The workers have been joined, so nothing is sent any more and the count is final.
        for (std::int64_t a : accounts) left += service.inbox().count(a);
        stop = true;
        serving.join();
        std::int64_t summed = 0;
        for (std::int64_t a : accounts)
            if (auto e = service.leaderboards().entry(BoardRow{1, BoardDirection::Descending}, a)) summed += e->value;
        state.counters["requests_per_second"] = static_cast<double>(requests.load()) / seconds;
        state.counters["failures"] = static_cast<double>(failures.load());
        // 100 clients in 30 rounds send 3,000 messages. Those deleted plus those left should make
        // the same number: a positive result means lost messages, a negative one doubled messages.
        state.counters["messages_lost_or_doubled"] =
            static_cast<double>(kClients * kRounds - (received.load() + left));
        // Each round adds 1 to the sender's entry, so the entries should add up to 3,000 if the
        // board sums what it is given.
        state.counters["scores_missing"] = static_cast<double>(kClients * kRounds - summed);
        removeStorage(path);
    }
}
// Starting the server and checking in 100 accounts fall inside the timed iteration. The
// requests_per_second counter has its own clock around the workers and is the figure to compare.
BENCHMARK(BM_ServiceThroughput)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// A storage with `boardCount` boards (ids 1...) of 20,000 entries each, a player with the most
// friends an account may have, all on every board, and the service's session checked in as that
// player.
struct BigBoards {
    static constexpr int kEntries = 20000;
    std::filesystem::path path = freshStorage("board");
    std::unique_ptr<Service> service;
    Session session;
    std::uint32_t nextId = 1;

    explicit BigBoards(int boardCount) {
        Debug::setEchoToStderr(false);
        service = std::make_unique<Service>(path.string(), ServiceConfig{});
        // The session must be opened before the first handle() call and then go through hello,
        // auth, register and check-in in that order; the account id comes from the last reply.
        service->open(session);
        call({{"op", "hello"}, {"protocol", 1}, {"app", 13}, {"gameVersion", "1.0"}, {"locale", "en-US"},
              {"nonce", "00112233445566778899aabbccddeeff"}});
        call({{"op", "auth"}, {"device", std::string(64, 'a')}});
        call({{"op", "register"}});
        JsonValue in = call({{"op", "check_in"}});
        std::int64_t me = in.value("accountId", std::int64_t{0});
        Database& db = service->store().database();
        // One transaction around the inserts saves SQLite a commit for each row, which would make
        // this set-up very slow. The rows go straight into the tables, without a request for each.
        Transaction tx(db);
        Statement account(db, "INSERT INTO accounts(name, created_at) VALUES('p', 0)");
        Statement score(db, "INSERT INTO scores(board_id, account_id, value, seq, updated_at) VALUES(?, ?, ?, ?, 0)");
        Statement befriend(db, "INSERT INTO friends(account_id, friend_id, created_at) VALUES(?, ?, 0)");
        std::vector<std::int64_t> accounts{me};
        // Starts at 1 because the player already holds the first place, which makes 20,000
        // accounts in total.
        for (int i = 1; i < kEntries; ++i) {
            account.reset();
            account.run();
            accounts.push_back(db.lastInsertRowId());
            // Friends spread over the whole board.
            if (i % (kEntries / static_cast<int>(Protocol::kMaxFriends)) == 0) {
                befriend.reset();
                // A friendship is stored as two rows, one in each direction.
                befriend.bind(1, me).bind(2, accounts.back()).run();
                befriend.reset();
                befriend.bind(1, accounts.back()).bind(2, me).run();
            }
        }
        // A simple generator that relies on unsigned wrap-around, so the scores are the same in
        // each run. It is not restarted between boards, so they get different values, from 0 to
        // 99999.
        std::uint32_t value = 12345;
        for (int b = 1; b <= boardCount; ++b) {
            service->leaderboards().create(b, BoardDirection::Descending, 0);
            for (int i = 0; i < kEntries; ++i) {
                value = value * 1103515245u + 12345u;
                score.reset();
                score.bind(1, b).bind(2, accounts[static_cast<std::size_t>(i)]).bind(3, static_cast<std::int64_t>(value % 100000u));
                // Gives each entry of a board its own sequence number, from 1 to 20,000.
                score.bind(4, i + 1).run();
            }
        }
        tx.commit();
    }
    ~BigBoards() {
        // The order matters: the session is closed while its service still exists, the service
        // then goes and lets go of the database, and only after that are the files removed.
        service->close(session);
        service.reset();
        removeStorage(path);
    }
    // Hands the request straight to the service, with no socket or text parsing, so the benchmark
    // times the handling alone. The argument is a copy, so a caller can send the same request
    // again while the id moves on.
    JsonValue call(JsonValue request) {
        request["id"] = nextId++;
        return service->handle(session, request);
    }
};

JsonValue subRequest(std::size_t id, const char* kind, const std::vector<int>& boards) {
    return {{"id", id}, {"kind", kind}, {"boards", boards}};
}

// The most a fetch may ask, spent where it costs most: the friends' entries (spread over the
// whole board), then ranges at the boards' ends, positions spread over them, value bands and the
// player's own entry, on every board, until the rows run out.
JsonValue worstScoresRequest(int boardCount) {
    // Fills the list to its limit by going round the board ids: with 3 boards it reads 1, 2, 3, 1,
    // 2 and so on, and with a single board it names that one each time.
    std::vector<int> all;
    for (std::size_t i = 0; i < Protocol::kMaxBoardsPerSubRequest; ++i) all.push_back(1 + static_cast<int>(i) % boardCount);
    std::size_t rows = Protocol::kMaxScoreRowsPerRequest;
    std::size_t perBoard = all.size();
    JsonValue list = JsonValue::array();
    list.push_back(subRequest(0, "friends", {1}));
    // Sets aside one row for each possible friend and one more before the rest is shared out.
    rows -= Protocol::kMaxFriends + 1;
    for (std::size_t i = 1; i < Protocol::kMaxScoreSubRequests; ++i) {
        // Splits the rows left evenly over the boards and the sub-requests still to come, with at
        // least one each. With 1,000 rows, 10 boards and 5 sub-requests to go, each is 20 and this
        // one takes 200. The last sub-request is divided by 1, so it can use up what rounding left
        // over.
        std::size_t each = std::max<std::size_t>(1, rows / perBoard / (Protocol::kMaxScoreSubRequests - i));
        // Stops once not even one row for each board fits, so the request stays within the row
        // limit and rows, being unsigned, never goes below zero.
        if (each * perBoard > rows) break;
        rows -= each * perBoard;
        switch (i % 4) {
        case 0: {
            JsonValue s = subRequest(i, "range", all);
            // Asks for the far end of the board: with each at 20 it starts at 19980 and takes the
            // last 20 entries.
            s["from"] = std::to_string(BigBoards::kEntries - each);
            s["count"] = std::to_string(each);
            list.push_back(s);
            break;
        }
        case 1: {
            JsonValue s = subRequest(i, "positions", all);
            s["positions"] = JsonValue::array();
            // Walks back from the last position in steps of 997: 19999, 19002, 18005. The
            // positions stay on the board as long as each is at most 21.
            for (std::size_t p = 0; p < each; ++p) s["positions"].push_back(std::to_string(BigBoards::kEntries - 1 - p * 997));
            list.push_back(s);
            break;
        }
        case 2: {
            JsonValue s = subRequest(i, "scoresRange", all);
            // Scores are spread over 0 to 99999, so on a board of 20,000 entries this band holds
            // about ten of them, however large count is.
            s["from"] = 0;
            s["to"] = 50;
            s["count"] = each;
            list.push_back(s);
            break;
        }
        // A player has one entry on a board, so the rest of the share goes back: with each at 20
        // and 10 boards, 190 rows return to the pool for later sub-requests.
        default: rows += (each - 1) * perBoard; list.push_back(subRequest(i, "player", all)); break;
        }
    }
    return {{"op", "get_scores"}, {"requests", list}};
}

void BM_WorstScoresRequest(benchmark::State& state) {
    int boardCount = static_cast<int>(state.range(0));
    BigBoards boards(boardCount);
    // Filling the boards and building the request happen before the loop and are not timed.
    JsonValue request = worstScoresRequest(boardCount);
    bool answered = true;
    std::size_t rows = 0;
    for (auto _ : state) {
        JsonValue reply = boards.call(request);
        // Once a reply is refused this stays false, so a single refusal marks the whole run as an
        // error after the loop.
        answered = answered && reply.value("ok", false);
        // Reset for each reply, so the counter shows the rows of one reply and not a running
        // total.
        rows = 0;
        if (reply.contains("responses"))
            for (const auto& r : reply["responses"])
                for (const auto& b : r["boards"]) rows += b["players"].size();
        benchmark::DoNotOptimize(reply);
    }
    if (!answered) state.SkipWithError("the request was refused");
    state.counters["rows"] = static_cast<double>(rows);
}
// One 20,000-entry board named by every sub-request, and as many different such boards as a fetch
// may name.
BENCHMARK(BM_WorstScoresRequest)->Arg(1)->Arg(static_cast<long>(Protocol::kMaxBoardsPerScoresRequest))->Unit(benchmark::kMillisecond);

} // namespace
