#pragma once
#include <memory>
#include <string>

namespace hm {

class Object;

namespace detail {
// Shared by an object and every Ref to it; cleared when the object dies, so a Ref reads empty
// afterwards without the object having to know who points at it.
struct Liveness {
  Object* object = nullptr;
};
}  // namespace detail

// Base of everything with a name and a life: game objects, components, assets.
class Object {
 public:
  Object();
  explicit Object(std::string name);
  // A copy is a new object: it gets its own identity and liveness, only the name is copied.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::string& name() const { return name_; }
  virtual void setName(std::string name) { name_ = std::move(name); }

  // Stable for the object's life; used as a key by per-owner maps.
  int getInstanceID() const { return instanceId_; }

  // True once destroy() was asked for; the object still exists until the end of the frame.
  bool isDestroyRequested() const { return destroyRequested_; }

  const std::shared_ptr<detail::Liveness>& liveness() const { return liveness_; }

 protected:
  friend class Engine;
  friend class GameObject;
  void markDestroyRequested() { destroyRequested_ = true; }

 private:
  std::string name_;
  int instanceId_;
  bool destroyRequested_ = false;
  std::shared_ptr<detail::Liveness> liveness_;
};

}  // namespace hm
