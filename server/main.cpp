// hollowmarch-server: the back-end service on a loopback TCP port, and the operator's commands
// on its storage file.
//
//   hollowmarch-server --port P --db FILE [--config FILE]
//   hollowmarch-server --db FILE [--config FILE] admin maintenance on [--message TEXT] [--end SECONDS]
//   hollowmarch-server --db FILE admin maintenance off
//   hollowmarch-server --db FILE admin min-version [VERSION]        (no VERSION clears it)
//   hollowmarch-server --db FILE admin ban ACCOUNT [--reason-name N] [--reason-text T] [--reason-other O]
//   hollowmarch-server --db FILE admin unban ACCOUNT
//   hollowmarch-server --db FILE admin tester ACCOUNT on|off
//   hollowmarch-server --db FILE admin board create ID [--direction descending|ascending]
//   hollowmarch-server --db FILE admin board remove ID
//   hollowmarch-server --db FILE admin tournament create --id N --start T --end T [--name TEXT] [--span S]
//                      [--room-size N] [--time-buffer S] [--reward-expiration T] [--resource-id TEXT]
//                      [--direction D] [--league ID]... [--config KEY=VALUE]...
//   hollowmarch-server --db FILE admin tournament remove ID
//   hollowmarch-server --db FILE admin tournament list
//   hollowmarch-server --db FILE admin schedule load FILE
//   hollowmarch-server --db FILE admin message post (ACCOUNT... | --all) --body TEXT [--title TEXT]
//   hollowmarch-server --db FILE admin config set NAME (--text TEXT | --file FILE) [--type TYPE]
//   hollowmarch-server --db FILE admin config remove NAME
//   hollowmarch-server --db FILE admin event add --id N --start T --end T [--type T] [--name T] [--config T]
//   hollowmarch-server --db FILE admin event remove ID
//   hollowmarch-server --db FILE admin kv testers-only STORE KEY on|off
//   hollowmarch-server --config FILE admin identity-token --network TYPE --id ID [--valid-for SECONDS]
//
// Times (T) are seconds since 1970 or "now", "now+N", "now-N". The admin commands work on a
// storage file that a running service (this one or the game's embedded one) has open: the
// service reads the operator's state, tournaments and inboxes on every handshake and request.

#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "engine/app/Debug.h"
#include "server/Database.h"
#include "server/IdentityToken.h"
#include "server/Inbox.h"
#include "server/KeyValueSets.h"
#include "server/Leaderboards.h"
#include "server/Schedule.h"
#include "server/Schema.h"
#include "server/ServerConfigs.h"
#include "server/Service.h"
#include "server/ServiceConfig.h"
#include "server/Store.h"
#include "server/TcpServer.h"
#include "server/Tournaments.h"

namespace {

// Fills main's locals from the whole command line, then takes one of three paths: sign an identity
// token, which touches no storage; run one admin command on the migrated storage file; or serve
// until told to stop. The serving path and the signal handler share only gStop, which the handler
// sets and TcpServer::run receives. Beyond the parser's own codes, the exit code is 0 for success,
// 2 for unusable arguments or configuration, and 1 when the work itself fails.
std::atomic<bool> gStop{false};

// Does nothing but set the lock-free flag, because a signal handler may run between any two
// instructions and must not allocate, print or take locks. The flag is never cleared, so a signal
// that comes before the serving loop starts is not lost.
void onSignal(int) { gStop.store(true); }

// Wraps the text as a JSON string so that the command line takes the same time forms as schedule
// files. Relative forms count from the clock at this call: with the clock at 1000, "now+60" gives
// 1060. Text that is no time gives an empty optional, which the caller has to check.
std::optional<std::int64_t> timeArg(const std::string& text) {
    return hm::server::Schedule::parseTime(hm::JsonValue(text), hm::server::Service::systemNow());
}

// Returns the exit code so that main can write "return usage(...)". Code 2 means the arguments
// were refused; failures while doing the work use 1.
int usage(const std::string& why) {
    std::cerr << "hollowmarch-server: " << why << "\n";
    return 2;
}

void installSignals() {
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0; // no SA_RESTART: poll() returns at once
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    // Without this, writing to a connection that the client has already closed would kill the
    // whole process; with it, the write fails with EPIPE and the service goes on.
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace

int main(int argc, char** argv) {
    using namespace hm::server;
    CLI::App app{"Hollow March back-end service"};
    // -1 marks "not given". 0 can't serve for that, since it is a valid request for a free port.
    int port = -1;
    std::string dbPath;
    std::string configPath;
    app.add_option("--port", port, "loopback TCP port to serve (0 picks a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--db", dbPath, "SQLite storage file (created when missing)");
    app.add_option("--config", configPath, "service configuration (JSON)");

    auto* admin = app.add_subcommand("admin", "operator commands on the storage file");
    // Exactly one command must follow "admin", so at most one branch of the dispatch below
    // applies. "admin" itself is optional: leaving it out selects serving.
    admin->require_subcommand(1);

    auto* maint = admin->add_subcommand("maintenance", "switch maintenance on or off");
    std::string maintSwitch;
    std::string maintMessage;
    std::int64_t maintEnd = 0;
    // The parser refuses every word but "on" and "off", so the later comparison with "on" can take
    // anything else to mean off. The other switches below work the same way.
    maint->add_option("switch", maintSwitch, "on or off")->required()->check(CLI::IsMember({"on", "off"}));
    maint->add_option("--message", maintMessage, "text shown to players ({0} is replaced by the end time)");
    maint->add_option("--end", maintEnd, "announced end, seconds since 1970 (0: none)");

    auto* minVersion = admin->add_subcommand("min-version", "oldest game version served");
    std::string minVersionValue;
    minVersion->add_option("version", minVersionValue, "version text; omit to clear");

    auto* ban = admin->add_subcommand("ban", "ban an account");
    std::int64_t banAccount = 0;
    // The options write straight into this row, so a ban without --reason-name is stored with the
    // reason name "OTHER" and two empty texts.
    BanRow banRow{"OTHER", "", ""};
    ban->add_option("account", banAccount, "account id")->required();
    ban->add_option("--reason-name", banRow.reasonName, "reason name");
    ban->add_option("--reason-text", banRow.reasonText, "reason text");
    ban->add_option("--reason-other", banRow.reasonOther, "other reason");

    auto* unban = admin->add_subcommand("unban", "lift a ban");
    std::int64_t unbanAccount = 0;
    unban->add_option("account", unbanAccount, "account id")->required();

    auto* tester = admin->add_subcommand("tester", "mark an account as a tester (or not)");
    std::int64_t testerAccount = 0;
    std::string testerSwitch;
    tester->add_option("account", testerAccount, "account id")->required();
    tester->add_option("switch", testerSwitch, "on or off")->required()->check(CLI::IsMember({"on", "off"}));

    auto* board = admin->add_subcommand("board", "boards outside tournaments");
    board->require_subcommand(1);
    auto* boardCreate = board->add_subcommand("create", "create a board");
    auto* boardRemove = board->add_subcommand("remove", "remove a board and its scores");
    // Shared by create and remove. That works because only one of the two can be parsed in a run;
    // the same holds for tId, cfgName and eventRow.id below.
    std::int64_t boardId = 0;
    std::string boardDirection = "descending";
    boardCreate->add_option("id", boardId, "board id")->required();
    boardCreate->add_option("--direction", boardDirection, "descending (highest first) or ascending");
    boardRemove->add_option("id", boardId, "board id")->required();

    auto* tournament = admin->add_subcommand("tournament", "tournaments");
    tournament->require_subcommand(1);
    auto* tCreate = tournament->add_subcommand("create", "create or replace a tournament");
    auto* tRemove = tournament->add_subcommand("remove", "remove a tournament with its rooms, without results");
    auto* tList = tournament->add_subcommand("list", "list the tournaments as JSON lines");
    auto* tEndRooms = tournament->add_subcommand(
        "end-rooms", "end the rooms of the running period now; a running service sends their results within a second");
    std::int64_t tId = 0, tSpan = 0;
    std::int32_t tRoomSize = 0, tTimeBuffer = 0;
    // Times stay text here because they may be relative to now; Schedule turns them into seconds
    // when the command runs. That is also why the reward expiry defaults to the text "0" and not
    // to a number.
    std::string tName, tStart, tEnd, tRewardExpiration = "0", tResourceId, tDirection = "descending";
    std::vector<std::int32_t> tLeagues;
    std::vector<std::string> tConfig;
    tCreate->add_option("--id", tId, "tournament id")->required();
    tCreate->add_option("--name", tName, "name");
    tCreate->add_option("--start", tStart, "start: seconds since 1970, now, now+N, now-N")->required();
    tCreate->add_option("--end", tEnd, "end, as the start")->required();
    tCreate->add_option("--span", tSpan, "length of one period in seconds (0: the whole run)");
    tCreate->add_option("--room-size", tRoomSize, "players per room (0: no limit)");
    tCreate->add_option("--time-buffer", tTimeBuffer, "seconds scores are still taken after a period");
    tCreate->add_option("--reward-expiration", tRewardExpiration, "reward expiry time (0: none)");
    tCreate->add_option("--resource-id", tResourceId, "resource id passed on to clients");
    tCreate->add_option("--direction", tDirection, "descending (highest first) or ascending");
    tCreate->add_option("--league", tLeagues, "a league id (repeat for more; default one league 1)");
    tCreate->add_option("--config", tConfig, "a configuration value KEY=VALUE (repeat for more)");
    tRemove->add_option("id", tId, "tournament id")->required();
    tEndRooms->add_option("id", tId, "tournament id")->required();

    auto* schedule = admin->add_subcommand("schedule", "live-event schedules");
    schedule->require_subcommand(1);
    auto* scheduleLoad = schedule->add_subcommand("load", "load a schedule file (replaces what has its ids)");
    std::string schedulePath;
    scheduleLoad->add_option("file", schedulePath, "schedule JSON")->required();

    auto* message = admin->add_subcommand("message", "inbox messages");
    message->require_subcommand(1);
    auto* messagePost = message->add_subcommand("post", "leave a durable message in inboxes");
    std::vector<std::int64_t> messageAccounts;
    bool messageAll = false;
    std::string messageTitle, messageBody;
    messagePost->add_option("accounts", messageAccounts, "account ids");
    messagePost->add_flag("--all", messageAll, "every account");
    messagePost->add_option("--title", messageTitle, "title (\"control:tournament-end\" for a result)");
    messagePost->add_option("--body", messageBody, "body text")->required();

    auto* cfg = admin->add_subcommand("config", "server configs");
    cfg->require_subcommand(1);
    auto* cfgSet = cfg->add_subcommand("set", "set a config");
    auto* cfgRemove = cfg->add_subcommand("remove", "remove a config");
    std::string cfgName, cfgType = "json", cfgText, cfgFile;
    cfgSet->add_option("name", cfgName, "config name")->required();
    cfgSet->add_option("--type", cfgType, "type text");
    auto* cfgTextOpt = cfgSet->add_option("--text", cfgText, "config text");
    // Giving both --file and --text is a parse error, so neither has to win. Giving neither is
    // accepted and sets an empty config text.
    cfgSet->add_option("--file", cfgFile, "file holding the config text")->excludes(cfgTextOpt);
    cfgRemove->add_option("name", cfgName, "config name")->required();

    auto* event = admin->add_subcommand("event", "server events");
    event->require_subcommand(1);
    auto* eventAdd = event->add_subcommand("add", "add or replace an event");
    auto* eventRemove = event->add_subcommand("remove", "remove an event");
    hm::server::EventRow eventRow;
    std::string eventStart, eventEnd;
    eventAdd->add_option("--id", eventRow.id, "event id")->required();
    eventAdd->add_option("--type", eventRow.type, "type");
    eventAdd->add_option("--name", eventRow.name, "name");
    eventAdd->add_option("--config", eventRow.config, "configuration text");
    eventAdd->add_option("--start", eventStart, "start time")->required();
    eventAdd->add_option("--end", eventEnd, "end time")->required();
    eventRemove->add_option("id", eventRow.id, "event id")->required();

    auto* kv = admin->add_subcommand("kv", "key-value sets");
    kv->require_subcommand(1);
    auto* kvTesters = kv->add_subcommand("testers-only", "let only testers change a set (or everyone)");
    std::int32_t kvStore = 1;
    std::string kvKey, kvSwitch;
    kvTesters->add_option("store", kvStore, "store id")->required();
    kvTesters->add_option("key", kvKey, "set key")->required();
    kvTesters->add_option("switch", kvSwitch, "on or off")->required()->check(CLI::IsMember({"on", "off"}));

    auto* token = admin->add_subcommand("identity-token", "sign an identity token as the configured provider would");
    int tokenNetwork = 0;
    std::string tokenId;
    std::int64_t tokenValidFor = 3600;
    token->add_option("--network", tokenNetwork, "network type")->required();
    token->add_option("--id", tokenId, "network id")->required();
    token->add_option("--valid-for", tokenValidFor, "seconds the token stays valid");

    // Expands to a try block that returns from main on a parse error and also on --help, so
    // nothing below runs in either case. From here on, required options are present and the
    // checked ones are in range.
    CLI11_PARSE(app, argc, argv);

    // Stays at its defaults without --config. When a file is named it must load, even for admin
    // commands that never look at it: a broken file ends the run with 2 before the storage is
    // opened.
    ServiceConfig config;
    if (!configPath.empty()) {
        std::string error;
        auto loaded = ServiceConfig::load(configPath, &error);
        if (!loaded) {
            std::cerr << "hollowmarch-server: " << error << "\n";
            return 2;
        }
        config = std::move(*loaded);
    }

    // Exceptions derived from std::exception, such as those thrown while the storage is opened or
    // changed, end in the handler at the bottom as one line on stderr and exit code 1.
    try {
        // Handled ahead of the --db check and the general admin branch because signing needs only
        // the configured secret. Placed any later, the command would demand a storage file and
        // open it for nothing.
        if (token->parsed()) {
            // Looked up with find so that a network without a secret is reported. Indexing the map
            // would insert an empty secret and sign with that.
            auto secret = config.identitySecrets.find(tokenNetwork);
            if (secret == config.identitySecrets.end()) {
                std::cerr << "hollowmarch-server: the configuration has no identity secret for network " << tokenNetwork << "\n";
                return 2;
            }
            // The token carries an absolute expiry and not a duration. With the default of 3600
            // and a clock at 10000 it expires at 13600.
            std::cout << IdentityToken::make(secret->second, tokenNetwork, tokenId, Service::systemNow() + tokenValidFor)
                      << std::endl;
            return 0;
        }
        if (dbPath.empty()) {
            std::cerr << "hollowmarch-server: --db is required\n";
            return 2;
        }
        if (admin->parsed()) {
            Database db(dbPath);
            // Must come before Store and the other classes use the connection, since their
            // statements rely on the current tables. A storage file that was just created passes
            // through here as well.
            Schema::migrate(db);
            Store store(db);
            if (maint->parsed()) {
                // Replaces all three values together. Switching on again without --message or
                // --end therefore passes an empty message and an end of 0, not the ones given
                // earlier, and "off" does the same.
                store.setMaintenance({maintSwitch == "on", maintMessage, maintEnd});
                std::cout << "maintenance " << maintSwitch << std::endl;
            } else if (minVersion->parsed()) {
                // An omitted version and an explicitly empty one look alike here, and both clear
                // the limit.
                if (minVersionValue.empty()) store.clearServiceValue("minGameVersion");
                else store.setServiceValue("minGameVersion", minVersionValue);
                std::cout << "min-version " << (minVersionValue.empty() ? "cleared" : minVersionValue) << std::endl;
            } else if (ban->parsed()) {
                // Checked first so that a mistyped id gives an error and no ban row. The tester
                // command needs no such lookup, because setTester itself reports an unknown
                // account.
                if (!store.account(banAccount)) {
                    std::cerr << "hollowmarch-server: no account " << banAccount << "\n";
                    return 1;
                }
                store.setBan(banAccount, banRow, Service::systemNow());
                std::cout << "banned " << banAccount << std::endl;
            } else if (unban->parsed()) {
                // Lifting a ban that does not exist is only reported: the exit code is still 0, so
                // a script may repeat the command. The remove commands for boards, tournaments,
                // configs and events behave the same way.
                std::cout << (store.clearBan(unbanAccount) ? "unbanned " : "was not banned: ") << unbanAccount << std::endl;
            } else if (tester->parsed()) {
                if (!store.setTester(testerAccount, testerSwitch == "on")) {
                    std::cerr << "hollowmarch-server: no account " << testerAccount << "\n";
                    return 1;
                }
                std::cout << "tester " << testerSwitch << ": " << testerAccount << std::endl;
            } else if (board->parsed()) {
                Leaderboards boards(db);
                if (boardCreate->parsed()) {
                    auto direction = Schedule::parseDirection(boardDirection);
                    if (!direction) return usage("--direction is descending or ascending");
                    // Ids from kFirstRoomBoardId upwards are kept for the boards of tournament
                    // rooms. The highest id accepted here is one below it, so an operator's board
                    // can't take the id of a room's board.
                    if (boardId <= 0 || boardId >= Leaderboards::kFirstRoomBoardId)
                        return usage("board ids go from 1 to " + std::to_string(Leaderboards::kFirstRoomBoardId - 1));
                    if (!boards.create(boardId, *direction, Service::systemNow())) {
                        std::cerr << "hollowmarch-server: board " << boardId << " exists\n";
                        return 1;
                    }
                    std::cout << "board created: " << boardId << std::endl;
                } else {
                    std::cout << (boards.remove(boardId) ? "board removed: " : "no board ") << boardId << std::endl;
                }
            } else if (tournament->parsed()) {
                Leaderboards boards(db);
                Tournaments tournaments(db, boards);
                if (tCreate->parsed()) {
                    // Builds the options into a JSON object, so that tournamentFromJson reads the
                    // times, the direction and the leagues and there is no second parser to keep
                    // in step. A new tournament option needs its key set here under the name that
                    // function reads.
                    hm::JsonValue spec = hm::JsonValue::object();
                    spec["id"] = tId;
                    spec["name"] = tName;
                    spec["start"] = tStart;
                    spec["end"] = tEnd;
                    spec["roomTimeSpan"] = tSpan;
                    spec["roomSize"] = tRoomSize;
                    spec["timeBuffer"] = tTimeBuffer;
                    spec["rewardExpiration"] = tRewardExpiration;
                    spec["resourceId"] = tResourceId;
                    spec["direction"] = tDirection;
                    // The parser leaves the vector empty when no --league is given, and players
                    // can only join through a league, so league 1 is filled in. "--league 2
                    // --league 5" gives [2, 5] and does not add 1.
                    spec["leagues"] = tLeagues.empty() ? std::vector<std::int32_t>{1} : tLeagues;
                    spec["config"] = hm::JsonValue::object();
                    for (const auto& kvText : tConfig) {
                        // Splits at the first '=' only, so values may contain more of them:
                        // "rule=a=b" gives key "rule" and value "a=b". "rule=" is accepted with an
                        // empty value, while "=a" and "rule" are refused.
                        auto eq = kvText.find('=');
                        if (eq == std::string::npos || eq == 0) return usage("--config takes KEY=VALUE");
                        spec["config"][kvText.substr(0, eq)] = kvText.substr(eq + 1);
                    }
                    std::string error;
                    auto row = Schedule::tournamentFromJson(spec, Service::systemNow(), &error);
                    if (!row) return usage(error);
                    // put leaves the transaction to its caller, so that the definition and its
                    // leagues land together. It is opened only after the spec has been accepted,
                    // which keeps the write lock short and lets a refused spec leave the storage
                    // untouched.
                    Transaction tx(db);
                    tournaments.put(*row);
                    tx.commit();
                    std::cout << "tournament " << row->id << ": " << row->startTime << " to " << row->endTime << std::endl;
                } else if (tRemove->parsed()) {
                    Transaction tx(db);
                    bool removed = tournaments.remove(tId);
                    tx.commit();
                    std::cout << (removed ? "tournament removed: " : "no tournament ") << tId << std::endl;
                } else if (tEndRooms->parsed()) {
                    // This process sends no results. It only moves the rooms' due time; a service
                    // that has the same file open finds them once the commit is through. Rooms
                    // outside the period running now are not counted.
                    Transaction tx(db);
                    int ended = tournaments.endRunningRooms(tId, Service::systemNow());
                    tx.commit();
                    std::cout << "rooms ended: " << ended << " of tournament " << tId << std::endl;
                } else if (tList->parsed()) {
                    // Reads the ids directly because current and future each cover only part of
                    // the tournaments, while the list has to show finished ones too. The cursor
                    // stays open while get runs its own statements on the same connection, which
                    // SQLite allows.
                    Statement ids(db, "SELECT tournament_id FROM tournaments ORDER BY start_time, tournament_id");
                    while (ids.step()) {
                        auto t = tournaments.get(ids.columnInt(0));
                        if (!t) continue;
                        hm::JsonValue j = hm::JsonValue::object();
                        j["id"] = t->id;
                        j["name"] = t->name;
                        j["start"] = t->startTime;
                        j["end"] = t->endTime;
                        j["roomTimeSpan"] = t->roomTimeSpan;
                        // Set before the loop so that a tournament without leagues prints an empty
                        // array and not a missing key; the config object below is prepared for the
                        // same reason.
                        j["leagues"] = hm::JsonValue::array();
                        for (const auto& l : t->leagues) j["leagues"].push_back(l.id);
                        j["config"] = hm::JsonValue::object();
                        for (const auto& [k, v] : t->config) j["config"][k] = v;
                        std::cout << hm::Json::dump(j) << std::endl;
                    }
                }
            } else if (schedule->parsed()) {
                std::string error;
                // Reading and applying are separate steps: a file that can't be read or is refused
                // returns here, before apply has written anything.
                auto loaded = Schedule::load(schedulePath, Service::systemNow(), &error);
                if (!loaded) return usage(error);
                loaded->apply(db, Service::systemNow());
                std::cout << "schedule loaded: " << loaded->tournaments.size() << " tournaments, " << loaded->boards.size()
                          << " boards, " << loaded->configs.size() << " configs, " << loaded->events.size() << " events"
                          << std::endl;
            } else if (message->parsed()) {
                // True when both or neither were given. --all with ids compares true with true,
                // and no --all without ids compares false with false; both are refused, which
                // leaves exactly one way of choosing the receivers.
                if (messageAll == !messageAccounts.empty()) return usage("message post takes account ids or --all");
                std::vector<std::int64_t> to = messageAll ? store.accountIds() : messageAccounts;
                // Checks the whole list before the first message is added, so one unknown id among
                // many leaves every inbox as it was.
                for (std::int64_t a : to)
                    if (!store.account(a)) {
                        std::cerr << "hollowmarch-server: no account " << a << "\n";
                        return 1;
                    }
                if (messageTitle.size() > hm::server::Protocol::kMaxMessageTitleBytes ||
                    messageBody.size() > hm::server::Protocol::kMaxMessageBodyBytes)
                    return usage("the title or the body is too long");
                Inbox inbox(db);
                // One transaction covers all receivers, so a failure halfway does not leave some
                // with the message and others without. An id listed twice is added twice, as the
                // loop does not merge duplicates.
                Transaction tx(db);
                for (std::int64_t a : to) inbox.add(a, 0, messageTitle, messageBody, Service::systemNow());
                tx.commit();
                std::cout << "message posted to " << to.size() << " accounts" << std::endl;
            } else if (cfg->parsed()) {
                ServerConfigs configs(db);
                if (cfgSet->parsed()) {
                    std::string text = cfgText;
                    if (!cfgFile.empty()) {
                        // Opened in binary mode so that the bytes are stored exactly as they are
                        // in the file. An empty file gives an empty text.
                        std::ifstream in(cfgFile, std::ios::binary);
                        if (!in) return usage("cannot read " + cfgFile);
                        std::ostringstream ss;
                        ss << in.rdbuf();
                        text = ss.str();
                    }
                    // Comes after both sources have been merged into text, so the limit holds for
                    // --text and --file alike. It counts bytes, not characters.
                    if (text.size() > hm::server::Protocol::kMaxConfigBytes) return usage("the config is too large");
                    configs.setConfig(cfgName, cfgType, text);
                    std::cout << "config set: " << cfgName << std::endl;
                } else {
                    std::cout << (configs.removeConfig(cfgName) ? "config removed: " : "no config ") << cfgName << std::endl;
                }
            } else if (event->parsed()) {
                ServerConfigs configs(db);
                if (eventAdd->parsed()) {
                    auto start = timeArg(eventStart);
                    auto end = timeArg(eventEnd);
                    // Both times must parse, and the end must be strictly later: 100 to 100 is
                    // refused, 100 to 101 is accepted. The optionals are tested first because
                    // reading an empty one is undefined.
                    if (!start || !end || *end <= *start) return usage("an event needs a start and a later end");
                    // The parser has already written id, type, name and config into the row; only
                    // the times had to wait for conversion.
                    eventRow.timeStart = *start;
                    eventRow.timeEnd = *end;
                    configs.putEvent(eventRow);
                    std::cout << "event " << eventRow.id << ": " << *start << " to " << *end << std::endl;
                } else {
                    std::cout << (configs.removeEvent(eventRow.id) ? "event removed: " : "no event ") << eventRow.id
                              << std::endl;
                }
            } else if (kv->parsed()) {
                KeyValueSets sets(db);
                sets.setTestersOnly(kvStore, kvKey, kvSwitch == "on");
                std::cout << "testers-only " << kvSwitch << ": " << kvStore << " " << kvKey << std::endl;
            }
            return 0;
        }
        // Checked this late because --port is needed only for serving; an admin command has
        // returned by now.
        if (port < 0) {
            std::cerr << "hollowmarch-server: --port is required to serve\n";
            return 2;
        }
        // Installed before the storage and the port are opened, so that a stop request during
        // start-up sets the flag and does not kill the process in the middle of its work.
        installSignals();
        if (config.cipherKey.empty())
            hm::Debug::logWarning("hollowmarch-server: no cipher configuration; clients are not asked to prove theirs");
        // Declared before the server that uses it, so it is also destroyed after it. Swapping the
        // two would leave the server with a dead service during shutdown.
        Service service(dbPath, config);
        TcpServer server(service);
        std::string error;
        // The cast loses nothing, since the parser limits the port to 0 to 65535 and -1 was turned
        // away above. With 0 the system picks the port, so the line printed below asks the server
        // for the real number.
        if (!server.listen(static_cast<std::uint16_t>(port), &error)) {
            std::cerr << "hollowmarch-server: " << error << "\n";
            return 1;
        }
        // Scripts and tests wait for this line before they connect.
        std::cout << "hollowmarch-server listening on 127.0.0.1:" << server.port() << std::endl;
        // Blocks for the life of the service and gets the flag by reference, so it can see a later
        // change. A stop by SIGINT or SIGTERM returns normally from here and ends with exit code
        // 0.
        server.run(gStop);
        std::cout << "hollowmarch-server stopped" << std::endl;
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "hollowmarch-server: " << e.what() << "\n";
        return 1;
    }
}
