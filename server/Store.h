#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm::server {

class Database;

struct AccountRow {
    std::int64_t accountId = 0;
    std::string name;
    std::string state;
    std::string customData;
    std::string countryCode;
    std::string languageCode;
    std::optional<std::int64_t> activeDeviceId;
    bool isTester = false; // may change the developer tools' key-value sets
};

struct DeviceRow {
    std::int64_t deviceId = 0;
    std::int64_t accountId = 0;
};

struct NetworkRow {
    int networkType = 0;
    std::string networkId;
};

struct BanRow {
    std::string reasonName;
    std::string reasonText;
    std::string reasonOther;
};

struct MaintenanceState {
    bool enabled = false;
    std::string message;
    std::int64_t endTime = 0; // seconds since 1970, 0 when no end is announced
};

// Every read and write of the service's tables. Callers hold the transaction when several writes
// must land together.
class Store {
public:
    explicit Store(Database& db) : db_(db) {}

    Database& database() { return db_; }

    // Devices and accounts.
    std::optional<DeviceRow> findDevice(std::string_view secretHash);
    std::optional<DeviceRow> device(std::int64_t deviceId);
    // A new account and a new device bound to it.
    DeviceRow registerDevice(std::string_view secretHash, std::int64_t now);
    void touchDevice(std::int64_t deviceId, std::int64_t now);
    void bindDevice(std::int64_t deviceId, std::int64_t accountId);
    std::optional<AccountRow> account(std::int64_t accountId);
    // The accounts of these ids that exist, in the order given, read with one statement.
    std::vector<AccountRow> accounts(const std::vector<std::int64_t>& accountIds);
    void setActiveDevice(std::int64_t accountId, std::int64_t deviceId, std::int64_t now);
    void setName(std::int64_t accountId, std::string_view name);
    void setState(std::int64_t accountId, std::string_view state);
    void setCustomData(std::int64_t accountId, std::string_view data);
    void setLocale(std::int64_t accountId, std::string_view countryCode, std::string_view languageCode);
    // False when there is no such account.
    bool setTester(std::int64_t accountId, bool isTester);
    std::vector<std::int64_t> accountIds();

    // Verified network identities.
    std::vector<NetworkRow> networks(std::int64_t accountId);
    std::optional<std::int64_t> networkOwner(int networkType, std::string_view networkId);
    // Links the identity to the account, taking it from any other account that held it.
    void linkNetwork(int networkType, std::string_view networkId, std::int64_t accountId, std::int64_t now);
    void unlinkNetworksOfType(std::int64_t accountId, int networkType);
    bool unlinkNetwork(std::int64_t accountId, int networkType, std::string_view networkId);

    // Packages.
    void setPackage(std::int64_t accountId, std::string_view package, std::int64_t now);
    std::optional<std::string> package(std::int64_t accountId);

    // Operator state.
    std::optional<BanRow> ban(std::int64_t accountId);
    void setBan(std::int64_t accountId, const BanRow& ban, std::int64_t now);
    bool clearBan(std::int64_t accountId);
    std::optional<std::string> serviceValue(std::string_view key);
    void setServiceValue(std::string_view key, std::string_view value);
    void clearServiceValue(std::string_view key);
    MaintenanceState maintenance();
    void setMaintenance(const MaintenanceState& state);

private:
    Database& db_;
};

} // namespace hm::server
