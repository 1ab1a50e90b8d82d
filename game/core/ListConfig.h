#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/text/Fields.h"
#include "engine/text/Json.h"
#include "game/core/ConfigJson.h"
#include "game/core/IResetable.h"

namespace hm::game {

// Shared by every table type (ListConfig.cpp).
namespace list_config_detail {
// The row's object template; none for an empty path or one that does not load (logged).
GameObject* loadRowTemplate(const std::string& resourcePath, const std::string& rowName);
// The run's level index as the growth warning reports it.
int sessionLevelForLog();
void logPoolGrowth(const std::string& idName, std::size_t newLength, int level);
void registerDicCommand(const std::string& idTypeName, std::function<void()> action);
} // namespace list_config_detail

// A configuration table: a component holding rows keyed by an id enumeration, reached through
// static operations on the single table of its type, and owning the object pools of its kind.
// A pooled object is free while inactive and in use while active; nothing else records its
// state, so a user returns an object just by deactivating it.
//
// TConfig is the concrete table (it names its id type in `idTypeName`), TSpecs its row type.
template <class TConfig, class TSpecs, class TId>
class ListConfig : public Behaviour {
public:
    using PoolMap = std::map<int, std::vector<Ref<GameObject>>>;

    // ---- authored ----
    std::vector<TSpecs> specs;
    // What getIdByStringId answers for a name no row has.
    TId defaultId{};
    // A dry pool then yields nothing instead of growing.
    bool preventPoolIncrease = false;

    // ---- run-time state ----
    // Keyed by the row id as a number; none until createPools and again after clearPools.
    std::optional<PoolMap> pool;
    // Per pool, the highest index ever handed out; kept for the table's whole life, for tuning.
    std::map<int, int> usedPooledObjects;
    Ref<GameObject> _container;

    // ---- lookups (on the single table of this type) ----
    static TConfig* getInstance() {
        if (TConfig* t = instanceRef().get()) return t;
        Debug::logError("No config added to the scene!");
        return nullptr;
    }
    static bool hasInstance() { return static_cast<bool>(instanceRef()); }

    static std::vector<TSpecs>& getSpecsList() {
        if (TConfig* t = getInstance()) return t->specs;
        static std::vector<TSpecs> none;
        none.clear();
        return none;
    }

    static int getIndex(TId id) {
        TConfig* t = getInstance();
        return t ? t->indexOf(id) : -1;
    }

    static TSpecs* getSpecs(TId id) {
        TConfig* t = getInstance();
        if (!t) return nullptr;
        const int i = t->indexOf(id);
        return i < 0 ? nullptr : &t->specs[static_cast<std::size_t>(i)];
    }

    // Exact, case-sensitive match on the ids' enumeration names.
    static TId getIdByStringId(const std::string& text) {
        TConfig* t = getInstance();
        if (!t) return static_cast<TId>(-1);
        for (const TSpecs& row : t->specs) {
            auto n = enumToName(row.id);
            if (n && *n == text) return row.id;
        }
        return t->defaultId;
    }

    static void SetEditorSpecsNames() {
        if (TConfig* t = getInstance())
            for (TSpecs& row : t->specs) row.SetName();
    }

    // ---- pools ----
    // Pools for every row, or only for the listed ids. Objects of an earlier map are not destroyed
    // here: clearPools does that (or the unloading of their scene).
    static void createPools(const std::optional<std::vector<TId>>& ids = std::nullopt) {
        TConfig* t = getInstance();
        if (!t) return;
        t->_container = GameObject::create(std::string("PoolContainer_") + TConfig::idTypeName);
        Ref<TConfig> self(t);
        list_config_detail::registerDicCommand(TConfig::idTypeName, [self] {
            if (TConfig* cfg = self.get()) cfg->getDic();
        });
        t->pool = PoolMap{};
        for (const TSpecs& row : t->specs) {
            if (ids && std::find(ids->begin(), ids->end(), row.id) == ids->end()) continue;
            if (row.poolSize <= 0) continue;
            const int key = static_cast<int>(row.id);
            // Lookups take the first row of an id; a later duplicate must not orphan its pool.
            if (t->pool->count(key)) continue;
            std::vector<Ref<GameObject>> entries(static_cast<std::size_t>(row.poolSize));
            t->fillEntries(entries, 0, list_config_detail::loadRowTemplate(row.resourcePath, row.name));
            t->pool->emplace(key, std::move(entries));
        }
    }

    static bool PoolExists(const TSpecs& row) {
        TConfig* t = getInstance();
        return t && t->pool && t->pool->count(static_cast<int>(row.id)) > 0;
    }

    // Makes sure the row's objects are pooled; a pool that exists grows by the row's poolSize.
    static void AddNewElementsToPool(const TSpecs& item) {
        TConfig* t = getInstance();
        if (!t) return;
        if (!t->pool) {
            createPools(std::vector<TId>{item.id});
            return;
        }
        const int key = static_cast<int>(item.id);
        if (t->pool->count(key)) {
            t->increasePool(item.id, item.poolSize);
            return;
        }
        std::vector<Ref<GameObject>> entries(static_cast<std::size_t>(std::max(0, item.poolSize)));
        t->fillEntries(entries, 0, list_config_detail::loadRowTemplate(item.resourcePath, item.name));
        t->pool->emplace(key, std::move(entries));
    }

    // The first free object of the id's pool, reset, parented under the container and active.
    // None when the id has no pool, or the pool is dry and may not (or cannot) grow.
    static GameObject* getFromPool(TId id) {
        TConfig* t = getInstance();
        return t ? t->takeFromPool(id) : nullptr;
    }

    static void clearPools() {
        TConfig* t = getInstance();
        if (!t) return;
        if (!t->pool) {
            Debug::logWarning("Clearing pool that was already null, intentional?");
            return;
        }
        for (auto& [key, entries] : *t->pool)
            for (auto& e : entries)
                if (GameObject* go = e.get()) destroy(go);
        t->pool.reset();
    }

    // Grows one existing pool by that many new inactive copies of its row's template.
    void increasePool(TId id, int nrOfAddedElements) {
        if (nrOfAddedElements <= 0) return;
        if (!pool || !pool->count(static_cast<int>(id))) {
            Debug::logError("Cannot increase the " + idName(id) + " pool: it does not exist");
            return;
        }
        const int i = indexOf(id);
        const TSpecs* row = i < 0 ? nullptr : &specs[static_cast<std::size_t>(i)];
        GameObject* tpl = row ? list_config_detail::loadRowTemplate(row->resourcePath, row->name) : nullptr;
        if (!tpl) {
            // Empty entries would never be handed out, and a dry pool would then grow forever.
            Debug::logError("Cannot increase the " + idName(id) + " pool: its row has no object template");
            return;
        }
        auto& old = (*pool)[static_cast<int>(id)];
        std::vector<Ref<GameObject>> grown(old.size() + static_cast<std::size_t>(nrOfAddedElements));
        std::copy(old.begin(), old.end(), grown.begin());
        fillEntries(grown, old.size(), tpl);
        const std::size_t newLength = grown.size();
        old = std::move(grown);
        list_config_detail::logPoolGrowth(idName(id), newLength, list_config_detail::sessionLevelForLog());
    }

    // The action of the developer command "dic<IdType>": the high-water marks, for a debugger or a
    // debug panel (the command itself shows nothing).
    const std::map<int, int>& getDic() const { return usedPooledObjects; }

    // ---- authoring ----
    // Reads the table from its JSON: {"defaultId": ..., "preventPoolIncrease": ..., "specs": [...]}.
    // Rows without a name get their id's name. False (logged, rows untouched) when the text is
    // not a JSON object.
    bool loadSpecsFromJson(std::string_view text, const std::string& source) {
        std::string error;
        auto j = Json::parse(text, &error);
        if (!j || !j->is_object()) {
            Debug::logError(source + ": not a configuration table (" + (j ? "not an object" : error) + ")");
            return false;
        }
        if (auto it = j->find("defaultId"); it != j->end()) {
            if (auto v = ConfigJson::readEnum<TId>(*it)) defaultId = *v;
            else ConfigJson::logBadValue(source, "defaultId", *it);
        }
        if (auto it = j->find("preventPoolIncrease"); it != j->end() && it->is_boolean())
            preventPoolIncrease = it->template get<bool>();
        readTableSettings(*j, source);
        std::vector<TSpecs> rows;
        if (auto it = j->find("specs"); it != j->end() && it->is_array()) {
            for (std::size_t i = 0; i < it->size(); ++i) {
                TSpecs row{};
                if (!ConfigJson::readRow((*it)[i], row, source + " row " + std::to_string(i))) continue;
                if (row.name.empty()) row.SetName();
                for (const TSpecs& earlier : rows)
                    if (earlier.id == row.id)
                        Debug::logWarning(source + ": id " + idName(row.id) + " has more than one row; the first is used");
                rows.push_back(std::move(row));
            }
        } else {
            Debug::logError(source + ": the table has no \"specs\" array");
        }
        specs = std::move(rows);
        onSpecsEdited();
        return true;
    }

    static std::string idName(TId id) {
        if (auto n = enumToName(id)) return std::string(*n);
        return std::to_string(static_cast<std::int64_t>(id));
    }

protected:
    void awake() override { onCreated(); }
    bool usesFrameUpdates() const override { return false; }

    // When the table object is created: the first table of its type becomes the instance and
    // survives every scene load; a later one is switched off and destroyed with its object, so
    // the first table's rows stay in use.
    virtual void onCreated() {
        if (registerAsInstance()) return;
        // Freeing the object here would pull it from under the engine while it wakes the object;
        // switched off it is out of play at once and is gone at the end of the frame.
        gameObject()->setActive(false);
        destroy(gameObject());
    }

    bool registerAsInstance() {
        Ref<TConfig>& inst = instanceRef();
        if (inst && inst.get() != this) return false;
        inst = static_cast<TConfig*>(this);
        dontDestroyOnLoad(gameObject());
        return true;
    }

    // Table-level settings a concrete table reads from its JSON besides the rows.
    virtual void readTableSettings(const JsonValue& /*table*/, const std::string& /*source*/) {}
    // After the rows were replaced by authored data (the editor's validation step).
    virtual void onSpecsEdited() {}

    int indexOf(TId id) const {
        for (std::size_t i = 0; i < specs.size(); ++i)
            if (specs[i].id == id) return static_cast<int>(i);
        return -1;
    }

    Transform* containerTransform() {
        // The container goes with the scene it was made in; pools that outlive it grow into a
        // fresh one rather than into the scene root.
        if (!_container) _container = GameObject::create(std::string("PoolContainer_") + TConfig::idTypeName);
        return _container->transform();
    }

    void fillEntries(std::vector<Ref<GameObject>>& entries, std::size_t from, GameObject* tpl) {
        if (!tpl) return;
        Transform* parent = containerTransform();
        for (std::size_t i = from; i < entries.size(); ++i) {
            GameObject* go = instantiate(tpl, parent);
            if (!go) continue;
            go->setActive(false);
            entries[i] = go;
        }
    }

    GameObject* takeFromPool(TId id) {
        if (!pool) return nullptr;
        const int key = static_cast<int>(id);
        auto it = pool->find(key);
        if (it == pool->end()) return nullptr;
        if (GameObject* go = takeFree(key, it->second, 0)) return go;
        if (preventPoolIncrease) return nullptr;
        const std::size_t oldLength = it->second.size();
        increasePool(id, 5);
        it = pool->find(key);
        // Only the new entries can be free now; a pool that could not grow hands out nothing.
        return it == pool->end() ? nullptr : takeFree(key, it->second, oldLength);
    }

    GameObject* takeFree(int key, std::vector<Ref<GameObject>>& entries, std::size_t from) {
        for (std::size_t i = from; i < entries.size(); ++i) {
            GameObject* go = entries[i].get();
            if (!go || go->isDestroyRequested() || go->activeSelf()) continue;
            for (const auto& c : go->components())
                if (auto* r = componentCast<IResetable>(c.get()); r && !c->isDestroyRequested()) r->reset();
            go->transform()->setParent(containerTransform());
            go->setActive(true);
            const int index = static_cast<int>(i);
            auto used = usedPooledObjects.find(key);
            if (used == usedPooledObjects.end()) usedPooledObjects.emplace(key, index);
            else if (index > used->second) used->second = index;
            return go;
        }
        return nullptr;
    }

    static Ref<TConfig>& instanceRef() {
        static Ref<TConfig> instance;
        return instance;
    }
};

} // namespace hm::game
