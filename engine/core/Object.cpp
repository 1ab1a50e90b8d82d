#include "engine/core/Object.h"

namespace hm {

namespace {
int nextInstanceId() {
  // Negative like the ids of scene objects in most component engines; only uniqueness matters.
  static int next = 0;
  return --next;
}
}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(nextInstanceId()), liveness_(std::make_shared<detail::Liveness>()) {
  liveness_->object = this;
}

Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() { liveness_->object = nullptr; }

}  // namespace hm
