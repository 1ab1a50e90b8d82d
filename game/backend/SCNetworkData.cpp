/*
 * Creates network records and arrays in the native library and forwards the two properties to it.
 * DataArray.h is included here because the header only declares that template, while
 * ConstructArray returns one by value and needs its full definition.
 */
#include "game/backend/SCNetworkData.h"

#include "game/backend/DataArray.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

SCNetworkData SCNetworkData::Construct() { return SCNetworkData(QUOR_NATIVE(Native_CreateSCUNetworkData)()); }

DataArray<SCNetworkData> SCNetworkData::ConstructArray(int ArraySize) {
    return DataArray<SCNetworkData>(QUOR_NATIVE(Native_CreateSCUNetworkDataArray)(ArraySize));
}

std::uint8_t SCNetworkData::NetworkType() const {
    return QUOR_NATIVE(Native_SCNetworkData_GetNetworkType)(DangerousGetHandle());
}
void SCNetworkData::setNetworkType(std::uint8_t v) {
    QUOR_NATIVE(Native_SCNetworkData_SetNetworkType)(DangerousGetHandle(), v);
}
// Returns a plain string, so the type itself cannot tell a missing id from an empty one.
std::string SCNetworkData::NetworkId() const {
    return internal::Utils::CopyText(QUOR_NATIVE(Native_SCNetworkData_GetNetworkId)(DangerousGetHandle()));
}
void SCNetworkData::setNetworkId(const std::string& v) {
    QUOR_NATIVE(Native_SCNetworkData_SetNetworkId)(DangerousGetHandle(), v.c_str());
}

} // namespace hm::game
