/*
 * Creates package records and arrays in the native library and moves the account id and package
 * text across. The text is copied on reading, so GetPackageAsObject parses a string of its own.
 */
#include "game/backend/SCPackageData.h"

#include "game/backend/internal/NativeLibrary.h"

namespace hm::game {

SCPackageData SCPackageData::Construct() { return SCPackageData(QUOR_NATIVE(Native_CreateSCUPackage)()); }

DataArray<SCPackageData> SCPackageData::ConstructArray(int ArraySize) {
    return DataArray<SCPackageData>(QUOR_NATIVE(Native_CreateSCUPackageArray)(ArraySize));
}

std::uint32_t SCPackageData::AccountId() const { return QUOR_NATIVE(Native_SCPackageData_GetAccountId)(DangerousGetHandle()); }
void SCPackageData::setAccountId(std::uint32_t v) { QUOR_NATIVE(Native_SCPackageData_SetAccountId)(DangerousGetHandle(), v); }
std::string SCPackageData::Package() const {
    return internal::Utils::CopyText(QUOR_NATIVE(Native_SCPackageData_GetPackage)(DangerousGetHandle()));
}
// Passes no length, just the C string, so the text must not contain a zero character.
void SCPackageData::setPackage(const std::string& v) {
    QUOR_NATIVE(Native_SCPackageData_SetPackage)(DangerousGetHandle(), v.c_str());
}

} // namespace hm::game
