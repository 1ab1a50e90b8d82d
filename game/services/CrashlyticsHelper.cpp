/*
 * Forwards the two private writers behind the header's Log and SetKeyValue templates, and the
 * public user setters, unchanged to CrashReporter, which keeps the SDK out of the template header.
 */
#include "game/services/CrashlyticsHelper.h"

#include "platform/crash/CrashReporter.h"

namespace hm::game {

void CrashlyticsHelper::writeLog(const std::string& line) { platform::CrashReporter::log(line); }
void CrashlyticsHelper::writeKey(const std::string& key, const std::string& value) {
    platform::CrashReporter::setKeyValue(key, value);
}
void CrashlyticsHelper::SetUserName(const std::string& name) { platform::CrashReporter::setUserName(name); }
void CrashlyticsHelper::SetUserIdentifier(const std::string& id) { platform::CrashReporter::setUserIdentifier(id); }

} // namespace hm::game
