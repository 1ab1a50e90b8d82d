#pragma once

#include <string>
#include <utility>

#include "engine/app/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/text/Json.h"

namespace hm::game {

// A reference from one data asset to another, written in the asset's JSON as the resource path of
// the target ("Config/Skills/Gear/Grenade") or null for none. The target is loaded on first use and
// then held weakly, so a reference never outlives the engine that loaded its target. Code that
// builds assets by hand (tests, tools) can point a reference straight at an object instead.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : path_(std::move(path)) {}
    AssetRef(T* asset) { set(asset); }  // NOLINT: an asset converts to a reference to it

    const std::string& path() const { return path_; }

    // The target, loading it the first time; null for none or for a path with no asset behind it
    // (logged once).
    T* get() const {
        if (T* t = target_.get()) return t;
        if (path_.empty() || missingLogged_) return nullptr;
        T* loaded = Resources::load<T>(path_);
        if (!loaded) {
            missingLogged_ = true;
            Debug::logError("Missing asset '" + path_ + "'");
            return nullptr;
        }
        target_ = loaded;
        return loaded;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    void set(T* asset) {
        target_ = asset;
        path_.clear();
        missingLogged_ = false;
    }
    void setPath(std::string path) {
        path_ = std::move(path);
        target_ = nullptr;
        missingLogged_ = false;
    }
    void reset() { set(nullptr); }

    // Same target (by path when both have one, else by object).
    friend bool operator==(const AssetRef& a, const AssetRef& b) {
        if (!a.path_.empty() && !b.path_.empty()) return a.path_ == b.path_;
        return a.get() == b.get();
    }

private:
    std::string path_;
    mutable Ref<T> target_;
    mutable bool missingLogged_ = false;
};

template <class T>
JsonValue toJsonCustom(const AssetRef<T>& ref) {
    return ref.path().empty() ? JsonValue(nullptr) : JsonValue(ref.path());
}

template <class T>
bool fromJsonCustom(const JsonValue& j, AssetRef<T>& out) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string()) return false;
    out.setPath(j.get<std::string>());
    return true;
}

} // namespace hm::game
