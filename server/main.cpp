// hollowmarch-server: the back-end service on a loopback TCP port, and the operator's commands
// on its storage file.
//
//   hollowmarch-server --port P --db FILE [--config FILE]
//   hollowmarch-server --db FILE [--config FILE] admin maintenance on [--message TEXT] [--end SECONDS]
//   hollowmarch-server --db FILE admin maintenance off
//   hollowmarch-server --db FILE admin min-version [VERSION]        (no VERSION clears it)
//   hollowmarch-server --db FILE admin ban ACCOUNT [--reason-name N] [--reason-text T] [--reason-other O]
//   hollowmarch-server --db FILE admin unban ACCOUNT
//   hollowmarch-server --config FILE admin identity-token --network TYPE --id ID [--valid-for SECONDS]
//
// The admin commands work on a storage file that a running service (this one or the game's
// embedded one) has open: the service reads the operator's state on every handshake and request.

#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>

#include "engine/app/Debug.h"
#include "server/Database.h"
#include "server/IdentityToken.h"
#include "server/Schema.h"
#include "server/Service.h"
#include "server/ServiceConfig.h"
#include "server/Store.h"
#include "server/TcpServer.h"

namespace {

std::atomic<bool> gStop{false};

void onSignal(int) { gStop.store(true); }

void installSignals() {
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0; // no SA_RESTART: poll() returns at once
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace

int main(int argc, char** argv) {
    using namespace hm::server;
    CLI::App app{"Hollow March back-end service"};
    int port = -1;
    std::string dbPath;
    std::string configPath;
    app.add_option("--port", port, "loopback TCP port to serve (0 picks a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--db", dbPath, "SQLite storage file (created when missing)");
    app.add_option("--config", configPath, "service configuration (JSON)");

    auto* admin = app.add_subcommand("admin", "operator commands on the storage file");
    admin->require_subcommand(1);

    auto* maint = admin->add_subcommand("maintenance", "switch maintenance on or off");
    std::string maintSwitch;
    std::string maintMessage;
    std::int64_t maintEnd = 0;
    maint->add_option("switch", maintSwitch, "on or off")->required()->check(CLI::IsMember({"on", "off"}));
    maint->add_option("--message", maintMessage, "text shown to players ({0} is replaced by the end time)");
    maint->add_option("--end", maintEnd, "announced end, seconds since 1970 (0: none)");

    auto* minVersion = admin->add_subcommand("min-version", "oldest game version served");
    std::string minVersionValue;
    minVersion->add_option("version", minVersionValue, "version text; omit to clear");

    auto* ban = admin->add_subcommand("ban", "ban an account");
    std::int64_t banAccount = 0;
    BanRow banRow{"OTHER", "", ""};
    ban->add_option("account", banAccount, "account id")->required();
    ban->add_option("--reason-name", banRow.reasonName, "reason name");
    ban->add_option("--reason-text", banRow.reasonText, "reason text");
    ban->add_option("--reason-other", banRow.reasonOther, "other reason");

    auto* unban = admin->add_subcommand("unban", "lift a ban");
    std::int64_t unbanAccount = 0;
    unban->add_option("account", unbanAccount, "account id")->required();

    auto* token = admin->add_subcommand("identity-token", "sign an identity token as the configured provider would");
    int tokenNetwork = 0;
    std::string tokenId;
    std::int64_t tokenValidFor = 3600;
    token->add_option("--network", tokenNetwork, "network type")->required();
    token->add_option("--id", tokenId, "network id")->required();
    token->add_option("--valid-for", tokenValidFor, "seconds the token stays valid");

    CLI11_PARSE(app, argc, argv);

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

    try {
        if (token->parsed()) {
            auto secret = config.identitySecrets.find(tokenNetwork);
            if (secret == config.identitySecrets.end()) {
                std::cerr << "hollowmarch-server: the configuration has no identity secret for network " << tokenNetwork << "\n";
                return 2;
            }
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
            Schema::migrate(db);
            Store store(db);
            if (maint->parsed()) {
                store.setMaintenance({maintSwitch == "on", maintMessage, maintEnd});
                std::cout << "maintenance " << maintSwitch << std::endl;
            } else if (minVersion->parsed()) {
                if (minVersionValue.empty()) store.clearServiceValue("minGameVersion");
                else store.setServiceValue("minGameVersion", minVersionValue);
                std::cout << "min-version " << (minVersionValue.empty() ? "cleared" : minVersionValue) << std::endl;
            } else if (ban->parsed()) {
                if (!store.account(banAccount)) {
                    std::cerr << "hollowmarch-server: no account " << banAccount << "\n";
                    return 1;
                }
                store.setBan(banAccount, banRow, Service::systemNow());
                std::cout << "banned " << banAccount << std::endl;
            } else if (unban->parsed()) {
                std::cout << (store.clearBan(unbanAccount) ? "unbanned " : "was not banned: ") << unbanAccount << std::endl;
            }
            return 0;
        }
        if (port < 0) {
            std::cerr << "hollowmarch-server: --port is required to serve\n";
            return 2;
        }
        installSignals();
        if (config.cipherKey.empty())
            hm::Debug::logWarning("hollowmarch-server: no cipher configuration; clients are not asked to prove theirs");
        Service service(dbPath, config);
        TcpServer server(service);
        std::string error;
        if (!server.listen(static_cast<std::uint16_t>(port), &error)) {
            std::cerr << "hollowmarch-server: " << error << "\n";
            return 1;
        }
        // Scripts and tests wait for this line before they connect.
        std::cout << "hollowmarch-server listening on 127.0.0.1:" << server.port() << std::endl;
        server.run(gStop);
        std::cout << "hollowmarch-server stopped" << std::endl;
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "hollowmarch-server: " << e.what() << "\n";
        return 1;
    }
}
