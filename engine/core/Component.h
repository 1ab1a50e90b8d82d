#pragma once
#include <cstdint>
#include <memory>
#include <string>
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

// Something attached to a game object. Copyable: instantiate() copies components with their copy
// constructors, so every concrete component implements clone() (use HM_COMPONENT(Type)).
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other) {}
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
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

  // The ComponentKindBits this component carries.
  std::uint8_t componentKinds() const { return kinds_; }

 protected:
  void markKind(std::uint8_t bit) { kinds_ = static_cast<std::uint8_t>(kinds_ | bit); }
  void unmarkKind(std::uint8_t bit) { kinds_ = static_cast<std::uint8_t>(kinds_ & ~bit); }

 private:
  friend class GameObject;
  friend struct InstantiateOps;
  GameObject* gameObject_ = nullptr;
  // Not copied: a copy is marked again by its own constructors.
  std::uint8_t kinds_ = 0;
};

}  // namespace hm

// Gives a concrete component its copy-based clone() and type name.
#define HM_COMPONENT(Type)                                                                     \
 public:                                                                                       \
  std::unique_ptr<::hm::Component> clone() const override { return std::make_unique<Type>(*this); } \
  const char* typeName() const override { return #Type; }                                      \
  static constexpr const char* staticTypeName() { return #Type; }                              \
                                                                                               \
 private:
