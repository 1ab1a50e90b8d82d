#include "server/Store.h"

#include "server/Database.h"

namespace hm::server {

std::optional<DeviceRow> Store::findDevice(std::string_view secretHash) {
    Statement st(db_, "SELECT device_id, account_id FROM devices WHERE secret_hash = ?");
    st.bind(1, secretHash);
    if (!st.step()) return std::nullopt;
    return DeviceRow{st.columnInt(0), st.columnInt(1)};
}

std::optional<DeviceRow> Store::device(std::int64_t deviceId) {
    Statement st(db_, "SELECT device_id, account_id FROM devices WHERE device_id = ?");
    st.bind(1, deviceId);
    if (!st.step()) return std::nullopt;
    return DeviceRow{st.columnInt(0), st.columnInt(1)};
}

DeviceRow Store::registerDevice(std::string_view secretHash, std::int64_t now) {
    Transaction tx(db_);
    Statement acc(db_, "INSERT INTO accounts(created_at) VALUES(?)");
    acc.bind(1, now).run();
    std::int64_t accountId = db_.lastInsertRowId();
    Statement dev(db_, "INSERT INTO devices(secret_hash, account_id, created_at, last_seen_at) VALUES(?, ?, ?, ?)");
    dev.bind(1, secretHash).bind(2, accountId).bind(3, now).bind(4, now).run();
    DeviceRow row{db_.lastInsertRowId(), accountId};
    tx.commit();
    return row;
}

void Store::touchDevice(std::int64_t deviceId, std::int64_t now) {
    Statement st(db_, "UPDATE devices SET last_seen_at = ? WHERE device_id = ?");
    st.bind(1, now).bind(2, deviceId).run();
}

void Store::bindDevice(std::int64_t deviceId, std::int64_t accountId) {
    Statement st(db_, "UPDATE devices SET account_id = ? WHERE device_id = ?");
    st.bind(1, accountId).bind(2, deviceId).run();
}

namespace {

constexpr const char* kAccountQuery = "SELECT account_id, name, state, custom_data, country_code, language_code, "
                                      "active_device_id, is_tester FROM accounts WHERE account_id = ?";

AccountRow accountFrom(const Statement& st) {
    AccountRow row;
    row.accountId = st.columnInt(0);
    row.name = st.columnText(1);
    row.state = st.columnText(2);
    row.customData = st.columnText(3);
    row.countryCode = st.columnText(4);
    row.languageCode = st.columnText(5);
    if (!st.columnIsNull(6)) row.activeDeviceId = st.columnInt(6);
    row.isTester = st.columnInt(7) != 0;
    return row;
}

} // namespace

std::optional<AccountRow> Store::account(std::int64_t accountId) {
    Statement st(db_, kAccountQuery);
    st.bind(1, accountId);
    if (!st.step()) return std::nullopt;
    return accountFrom(st);
}

std::vector<AccountRow> Store::accounts(const std::vector<std::int64_t>& accountIds) {
    std::vector<AccountRow> out;
    Statement st(db_, kAccountQuery);
    for (std::int64_t id : accountIds) {
        st.reset();
        st.bind(1, id);
        if (st.step()) out.push_back(accountFrom(st));
    }
    return out;
}

bool Store::setTester(std::int64_t accountId, bool isTester) {
    Statement st(db_, "UPDATE accounts SET is_tester = ? WHERE account_id = ?");
    st.bind(1, isTester ? 1 : 0).bind(2, accountId).run();
    return db_.changes() > 0;
}

std::vector<std::int64_t> Store::accountIds() {
    Statement st(db_, "SELECT account_id FROM accounts ORDER BY account_id");
    std::vector<std::int64_t> out;
    while (st.step()) out.push_back(st.columnInt(0));
    return out;
}

void Store::setActiveDevice(std::int64_t accountId, std::int64_t deviceId, std::int64_t now) {
    Statement st(db_, "UPDATE accounts SET active_device_id = ?, last_check_in_at = ? WHERE account_id = ?");
    st.bind(1, deviceId).bind(2, now).bind(3, accountId).run();
}

void Store::setName(std::int64_t accountId, std::string_view name) {
    Statement st(db_, "UPDATE accounts SET name = ? WHERE account_id = ?");
    st.bind(1, name).bind(2, accountId).run();
}

void Store::setState(std::int64_t accountId, std::string_view state) {
    Statement st(db_, "UPDATE accounts SET state = ? WHERE account_id = ?");
    st.bind(1, state).bind(2, accountId).run();
}

void Store::setCustomData(std::int64_t accountId, std::string_view data) {
    Statement st(db_, "UPDATE accounts SET custom_data = ? WHERE account_id = ?");
    st.bind(1, data).bind(2, accountId).run();
}

void Store::setLocale(std::int64_t accountId, std::string_view countryCode, std::string_view languageCode) {
    Statement st(db_, "UPDATE accounts SET country_code = ?, language_code = ? WHERE account_id = ?");
    st.bind(1, countryCode).bind(2, languageCode).bind(3, accountId).run();
}

std::vector<NetworkRow> Store::networks(std::int64_t accountId) {
    Statement st(db_,
                 "SELECT network_type, network_id FROM networks WHERE account_id = ? ORDER BY verified_at, network_type");
    st.bind(1, accountId);
    std::vector<NetworkRow> out;
    while (st.step()) out.push_back({static_cast<int>(st.columnInt(0)), st.columnText(1)});
    return out;
}

std::optional<std::int64_t> Store::networkOwner(int networkType, std::string_view networkId) {
    Statement st(db_, "SELECT account_id FROM networks WHERE network_type = ? AND network_id = ?");
    st.bind(1, networkType).bind(2, networkId);
    if (!st.step()) return std::nullopt;
    return st.columnInt(0);
}

void Store::linkNetwork(int networkType, std::string_view networkId, std::int64_t accountId, std::int64_t now) {
    Statement st(db_,
                 "INSERT INTO networks(network_type, network_id, account_id, verified_at) VALUES(?, ?, ?, ?) "
                 "ON CONFLICT(network_type, network_id) DO UPDATE SET account_id = excluded.account_id, "
                 "verified_at = excluded.verified_at");
    st.bind(1, networkType).bind(2, networkId).bind(3, accountId).bind(4, now).run();
}

void Store::unlinkNetworksOfType(std::int64_t accountId, int networkType) {
    Statement st(db_, "DELETE FROM networks WHERE account_id = ? AND network_type = ?");
    st.bind(1, accountId).bind(2, networkType).run();
}

bool Store::unlinkNetwork(std::int64_t accountId, int networkType, std::string_view networkId) {
    Statement st(db_, "DELETE FROM networks WHERE account_id = ? AND network_type = ? AND network_id = ?");
    st.bind(1, accountId).bind(2, networkType).bind(3, networkId).run();
    return db_.changes() > 0;
}

void Store::setPackage(std::int64_t accountId, std::string_view package, std::int64_t now) {
    Statement st(db_,
                 "INSERT INTO packages(account_id, package, updated_at) VALUES(?, ?, ?) "
                 "ON CONFLICT(account_id) DO UPDATE SET package = excluded.package, updated_at = excluded.updated_at");
    st.bind(1, accountId).bind(2, package).bind(3, now).run();
}

std::optional<std::string> Store::package(std::int64_t accountId) {
    Statement st(db_, "SELECT package FROM packages WHERE account_id = ?");
    st.bind(1, accountId);
    if (!st.step()) return std::nullopt;
    return st.columnText(0);
}

std::optional<BanRow> Store::ban(std::int64_t accountId) {
    Statement st(db_, "SELECT reason_name, reason_text, reason_other FROM bans WHERE account_id = ?");
    st.bind(1, accountId);
    if (!st.step()) return std::nullopt;
    return BanRow{st.columnText(0), st.columnText(1), st.columnText(2)};
}

void Store::setBan(std::int64_t accountId, const BanRow& ban, std::int64_t now) {
    Statement st(db_,
                 "INSERT INTO bans(account_id, reason_name, reason_text, reason_other, created_at) VALUES(?, ?, ?, ?, ?) "
                 "ON CONFLICT(account_id) DO UPDATE SET reason_name = excluded.reason_name, "
                 "reason_text = excluded.reason_text, reason_other = excluded.reason_other");
    st.bind(1, accountId).bind(2, ban.reasonName).bind(3, ban.reasonText).bind(4, ban.reasonOther).bind(5, now).run();
}

bool Store::clearBan(std::int64_t accountId) {
    Statement st(db_, "DELETE FROM bans WHERE account_id = ?");
    st.bind(1, accountId).run();
    return db_.changes() > 0;
}

std::optional<std::string> Store::serviceValue(std::string_view key) {
    Statement st(db_, "SELECT value FROM service_state WHERE key = ?");
    st.bind(1, key);
    if (!st.step()) return std::nullopt;
    return st.columnText(0);
}

void Store::setServiceValue(std::string_view key, std::string_view value) {
    Statement st(db_, "INSERT INTO service_state(key, value) VALUES(?, ?) "
                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    st.bind(1, key).bind(2, value).run();
}

void Store::clearServiceValue(std::string_view key) {
    Statement st(db_, "DELETE FROM service_state WHERE key = ?");
    st.bind(1, key).run();
}

MaintenanceState Store::maintenance() {
    MaintenanceState state;
    state.enabled = serviceValue("maintenance.enabled").value_or("0") == "1";
    state.message = serviceValue("maintenance.message").value_or("");
    try {
        state.endTime = std::stoll(serviceValue("maintenance.endTime").value_or("0"));
    } catch (...) {
        state.endTime = 0;
    }
    return state;
}

void Store::setMaintenance(const MaintenanceState& state) {
    Transaction tx(db_);
    setServiceValue("maintenance.enabled", state.enabled ? "1" : "0");
    setServiceValue("maintenance.message", state.message);
    setServiceValue("maintenance.endTime", std::to_string(state.endTime));
    tx.commit();
}

} // namespace hm::server
