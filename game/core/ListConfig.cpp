#include "game/core/ListConfig.h"

#include "engine/core/Resources.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"

namespace hm::game::list_config_detail {

GameObject* loadRowTemplate(const std::string& resourcePath, const std::string& rowName) {
    if (resourcePath.empty()) return nullptr;
    GameObject* tpl = Resources::loadTemplate(resourcePath);
    if (!tpl) Debug::logError("Config row " + rowName + ": no object template at '" + resourcePath + "'");
    return tpl;
}

int sessionLevelForLog() {
    // Pool growth is tuned per level: report it against the run's level index.
    const GameData* gd = GameData::Instance();
    return gd ? gd->getSessionLevel() : 0;
}

void logPoolGrowth(const std::string& idName, std::size_t newLength, int level) {
    Debug::logWarning("IMPORTANT! Increased " + idName + " pool size to " + std::to_string(newLength) +
                      ". Consider increasing default pool size for this type. Level " + std::to_string(level));
}

void registerDicCommand(const std::string& idTypeName, std::function<void()> action) {
    ConsoleCommandManager::RegisterConsoleCommand("dic" + idTypeName, ConsoleCommandManager::NoArgHandler(std::move(action)),
                                                  "Development purpose");
}

} // namespace hm::game::list_config_detail
