/*
 * Forwards the properties of a player record to the native library and fetches the linked networks
 * as an array. Construct makes a new record; other instances wrap a handle obtained elsewhere,
 * such as from SCPlayerDataMap. Nothing is cached, so each read asks the library again.
 */
#include "game/backend/SCPlayerData.h"

#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

SCPlayerData SCPlayerData::Construct() { return SCPlayerData(QUOR_NATIVE(Native_CreateSCUPlayerkData)()); }

// The array is fetched anew on each call, so hold on to it when going through several networks.
DataArray<SCNetworkData> SCPlayerData::GetNetworksMapCopy() const {
    return DataArray<SCNetworkData>(QUOR_NATIVE(Native_GetNetworksMap)(DangerousGetHandle()));
}

std::uint32_t SCPlayerData::AccountId() const { return QUOR_NATIVE(Native_SCPlayerData_GetAccountId)(DangerousGetHandle()); }
void SCPlayerData::setAccountId(std::uint32_t v) { QUOR_NATIVE(Native_SCPlayerData_SetAccountId)(DangerousGetHandle(), v); }
// The texts of a player come back as plain strings, not optionals, so a caller sees no difference
// between missing and empty.
std::string SCPlayerData::PlayerName() const {
    return Utils::CopyText(QUOR_NATIVE(Native_SCPlayerData_GetPlayerName)(DangerousGetHandle()));
}
void SCPlayerData::setPlayerName(const std::string& v) {
    QUOR_NATIVE(Native_SCPlayerData_SetPlayerName)(DangerousGetHandle(), v.c_str());
}
std::string SCPlayerData::CustomData() const {
    return Utils::CopyText(QUOR_NATIVE(Native_SCPlayerData_GetCustomData)(DangerousGetHandle()));
}
void SCPlayerData::setCustomData(const std::string& v) {
    QUOR_NATIVE(Native_SCPlayerData_SetCustomData)(DangerousGetHandle(), v.c_str());
}
// The flag crosses as a number: nonzero reads as true, and true is written as 1.
bool SCPlayerData::IsPresent() const { return QUOR_NATIVE(Native_SCPlayerData_GetIsPresent)(DangerousGetHandle()) != 0; }
void SCPlayerData::setIsPresent(bool v) { QUOR_NATIVE(Native_SCPlayerData_SetIsPresent)(DangerousGetHandle(), v ? 1 : 0); }
std::string SCPlayerData::State() const {
    return Utils::CopyText(QUOR_NATIVE(Native_SCPlayerData_GetState)(DangerousGetHandle()));
}
void SCPlayerData::setState(const std::string& v) { QUOR_NATIVE(Native_SCPlayerData_SetState)(DangerousGetHandle(), v.c_str()); }

} // namespace hm::game
