/*
 * Builds one template per configuration table and then puts a live copy of each into the scene.
 * registerConfigTableTemplates must run first, as it ties a path to a builder; createConfigTables
 * then loads those paths one by one and instantiates what it finds. The path list is kept apart
 * from the registrations, so a new table has to be added in both places under the same path.
 */
#include <string>

#include "content/templates/Templates.h"
#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "game/core/CharacterConfig.h"
#include "game/core/ChestsConfig.h"
#include "game/core/ColorConfig.h"
#include "game/core/EnemyConfig.h"
#include "game/core/EquipmentConfig.h"
#include "game/core/ExampleConfig.h"
#include "game/core/PoolConfig.h"
#include "game/core/RarityConfig.h"
#include "game/core/SkillGroupConfig.h"
#include "game/core/SoundConfig.h"
#include "game/core/WeaponConfig.h"

namespace hm::content {

namespace {

// Each table's rows are authored in content/resources/Config/Tables/<table>.json.
template <class Table>
void registerTable(const char* name) {
    const std::string templatePath = std::string("Config/") + name;
    // The lambda keeps the pointer and not the text, so name must outlive the registration; the
    // callers here pass string literals, which do.
    Resources::registerTemplate(templatePath, [name] {
        GameObject* root = GameObject::create(name);
        auto* table = root->addComponent<Table>();
        const std::string dataPath = std::string("resources/Config/Tables/") + name + ".json";
        // A missing data file is logged but not fatal: the object is still returned, with a table
        // component that has loaded no rows.
        if (auto text = Resources::readContentFile(dataPath)) table->loadSpecsFromJson(*text, dataPath);
        else Debug::logError(std::string("Configuration table data missing: ") + dataPath);
        return root;
    });
}

// Order here is the order in which createConfigTables instantiates the tables.
const char* const kTablePaths[] = {
    "Config/CharacterConfig", "Config/ColorConfig",       "Config/EnemyConfig",      "Config/EquipmentConfig",
    "Config/PoolConfig",      "Config/RarityConfig",      "Config/SkillGroupConfig", "Config/SoundConfig",
    "Config/WeaponConfig",    "Config/ExampleConfig",     "Config/ChestsConfig",
};

} // namespace

void registerConfigTableTemplates() {
    registerTable<game::CharacterConfig>("CharacterConfig");
    registerTable<game::ColorConfig>("ColorConfig");
    registerTable<game::EnemyConfig>("EnemyConfig");
    registerTable<game::EquipmentConfig>("EquipmentConfig");
    registerTable<game::PoolConfig>("PoolConfig");
    registerTable<game::RarityConfig>("RarityConfig");
    registerTable<game::SkillGroupConfig>("SkillGroupConfig");
    registerTable<game::SoundConfig>("SoundConfig");
    registerTable<game::WeaponConfig>("WeaponConfig");
    registerTable<game::ExampleConfig>("ExampleConfig");
    // Registered by hand because this component gets no JSON file loaded into it.
    Resources::registerTemplate("Config/ChestsConfig", [] {
        GameObject* root = GameObject::create("ChestsConfig");
        root->addComponent<game::ChestsConfig>();
        return root;
    });
}

const char* const* configTablePaths(int* count) {
    // The array has no null terminator, so callers need this count to know where to stop; passing
    // null skips it.
    if (count) *count = static_cast<int>(sizeof(kTablePaths) / sizeof(kTablePaths[0]));
    return kTablePaths;
}

void createConfigTables() {
    for (const char* path : kTablePaths) {
        GameObject* tpl = Resources::loadTemplate(path);
        if (!tpl) {
            Debug::logError(std::string("No configuration table template at ") + path);
            // One absent template does not keep the later tables from being created.
            continue;
        }
        // Gives the copy exactly the template's name, whatever name instantiate left on it.
        if (GameObject* table = instantiate(tpl)) table->setName(tpl->name());
    }
}

} // namespace hm::content
