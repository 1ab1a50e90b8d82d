#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"
#include "game/enemies/AIAction.h"

namespace hm::game {

// A test a conditional action makes before it scores: judged once when the action is created, or
// at every scoring (a runtime condition). A plain authored record, not a component; each copy of
// an enemy gets copies of its conditions, tied to its own action.
class AICondition {
public:
    virtual ~AICondition() = default;
    virtual std::unique_ptr<AICondition> clone() const = 0;

    virtual bool IsRuntimeCondition() const = 0;
    virtual void RootAiAction(AIAction* action) { aiAction = action; }
    virtual void InitCondition() {}
    // A runtime condition counts as fulfilled here: it is judged at scoring.
    virtual bool IsInitConditionFulfilled() { return IsRuntimeCondition() || IsConditionFulfilled(); }
    virtual bool IsConditionFulfilled() = 0;

    Ref<AIAction> aiAction;
};

// An owned condition that copies deeply, so an authored template's conditions are copied with it.
class AIConditionPtr {
public:
    AIConditionPtr() = default;
    template <class T, class = std::enable_if_t<std::is_base_of_v<AICondition, T>>>
    AIConditionPtr(std::unique_ptr<T> c) : ptr_(std::move(c)) {}  // NOLINT: a condition converts
    AIConditionPtr(const AIConditionPtr& o) : ptr_(o.ptr_ ? o.ptr_->clone() : nullptr) {}
    AIConditionPtr& operator=(const AIConditionPtr& o) {
        if (this != &o) ptr_ = o.ptr_ ? o.ptr_->clone() : nullptr;
        return *this;
    }
    AIConditionPtr(AIConditionPtr&&) noexcept = default;
    AIConditionPtr& operator=(AIConditionPtr&&) noexcept = default;

    AICondition* get() const { return ptr_.get(); }
    AICondition* operator->() const { return ptr_.get(); }
    explicit operator bool() const { return static_cast<bool>(ptr_); }

private:
    std::unique_ptr<AICondition> ptr_;
};

} // namespace hm::game
