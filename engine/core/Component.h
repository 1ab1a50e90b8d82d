#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace hm {

class GameObject;
class Transform;

// The kinds of component the engine casts to most (every behaviour of an object that is sent a
// message, the rect of every parent a layout asks about): their constructors mark them, so
// componentCast answers for them from the mark. ComponentKind<T>::bit is the mark of exactly T
// (specialised beside T; 0 for every other type, which are cast by their type).
enum ComponentKindBits : std::uint8_t { kBehaviourKind = 1, kRectTransformKind = 2 };
template <class T>
struct ComponentKind {
  static constexpr std::uint8_t bit = 0;
};

// The per-frame callbacks of a behaviour (fixedUpdate, update, lateUpdate, onGUI) that its type
// declares, itself or through a base between it and Behaviour. The engine calls only these: the
// others are Behaviour's empty ones.
enum FrameCallbackBits : std::uint8_t {
  kFixedUpdateCallback = 1,
  kUpdateCallback = 2,
  kLateUpdateCallback = 4,
  kGuiCallback = 8,
  kAllFrameCallbacks = 15
};
class Behaviour;
namespace detail {
// The class that declares the callback `&T::update` and the like pick: for a name with overloads
// (an update(float) beside it) the one without parameters is taken.
template <class C>
C* callbackClass(void (C::*)());
// The bits of the callbacks whose declaring classes (as callbackClass gives them) are not
// Behaviour itself.
template <class Fixed, class Update, class Late, class Gui>
constexpr std::uint8_t frameCallbackBits() {
  auto below = [](bool declaredBelow, FrameCallbackBits bit) { return declaredBelow ? static_cast<int>(bit) : 0; };
  return static_cast<std::uint8_t>(below(!std::is_same_v<Fixed, Behaviour*>, kFixedUpdateCallback) |
                                   below(!std::is_same_v<Update, Behaviour*>, kUpdateCallback) |
                                   below(!std::is_same_v<Late, Behaviour*>, kLateUpdateCallback) |
                                   below(!std::is_same_v<Gui, Behaviour*>, kGuiCallback));
}
}  // namespace detail

// Something attached to a game object. Copyable: instantiate() copies components with their copy
// constructors, so every concrete component implements clone() (use HM_COMPONENT(Type)).
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other) {}
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  // The object's transform, kept here as well: asked for everywhere, it is then one read of the
  // component itself.
  Transform* transform() const { return transform_; }
  const std::string& tag() const;
  bool compareTag(const std::string& tag) const;

  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;

  // A fresh copy of this component, detached from any object.
  virtual std::unique_ptr<Component> clone() const = 0;
  // The type's own name, for debug browsing and lookups by engine type name ("Halo").
  virtual const char* typeName() const = 0;
  // At most one of this type per object: addComponent returns null when one is present.
  virtual bool disallowMultiple() const { return false; }
  // Called on every component of an object and of everything below it once the object has been
  // moved under another parent (or to the top).
  virtual void onTransformParentChanged() {}

  // The FrameCallbackBits of this component's type. A type that does not say (a type made without
  // HM_COMPONENT, or one derived from such a type without its own) gets every callback.
  virtual std::uint8_t frameCallbacks() const { return kAllFrameCallbacks; }

  // The ComponentKindBits this component carries.
  std::uint8_t componentKinds() const { return kinds_; }

 protected:
  void markKind(std::uint8_t bit) { kinds_ = static_cast<std::uint8_t>(kinds_ | bit); }
  void unmarkKind(std::uint8_t bit) { kinds_ = static_cast<std::uint8_t>(kinds_ & ~bit); }

 private:
  friend class GameObject;
  friend struct InstantiateOps;
  // Puts the component on `go`, whose transform is `t` (the component itself for a transform).
  void setOwner(GameObject* go, Transform* t) {
    gameObject_ = go;
    transform_ = t;
  }
  GameObject* gameObject_ = nullptr;
  // The transform of gameObject_, set with it and again whenever the object's transform is
  // replaced (a plain one by a rect). Not copied.
  Transform* transform_ = nullptr;
  // Not copied: a copy is marked again by its own constructors.
  std::uint8_t kinds_ = 0;
};

}  // namespace hm

// Gives a concrete component its copy-based clone() and type name.
#define HM_COMPONENT(Type)                                                                     \
 public:                                                                                       \
  std::unique_ptr<::hm::Component> clone() const override { return std::make_unique<Type>(*this); } \
  const char* typeName() const override { return #Type; }                                      \
  /* Read from the types of the members, in the type's own scope (a callback may be protected; a */ \
  /* generic lambda, as a local class has no member templates): &Self::update names Behaviour's */ \
  /* own member exactly when no type on the way down declares one. */                          \
  static constexpr std::uint8_t declaredFrameCallbacks() {                                     \
    return [](auto* self) constexpr -> std::uint8_t {                                          \
      using Self = std::remove_pointer_t<decltype(self)>;                                      \
      if constexpr (std::is_base_of_v<::hm::Behaviour, Self>)                                  \
        return ::hm::detail::frameCallbackBits<decltype(::hm::detail::callbackClass(&Self::fixedUpdate)), \
                                               decltype(::hm::detail::callbackClass(&Self::update)),      \
                                               decltype(::hm::detail::callbackClass(&Self::lateUpdate)),  \
                                               decltype(::hm::detail::callbackClass(&Self::onGUI))>();    \
      else                                                                                     \
        return 0;                                                                              \
    }(static_cast<Type*>(nullptr));                                                            \
  }                                                                                            \
  std::uint8_t frameCallbacks() const override {                                               \
    return typeid(*this) == typeid(Type) ? declaredFrameCallbacks() : std::uint8_t{::hm::kAllFrameCallbacks}; \
  }                                                                                            \
  static constexpr const char* staticTypeName() { return #Type; }                              \
                                                                                               \
 private:
