#include "engine/core/Ref.h"

namespace hm::detail {

thread_local CloneContext* CloneContext::current_ = nullptr;

CloneContext::CloneContext() : previous_(current_) { current_ = this; }

CloneContext::~CloneContext() {
  if (current_ == this) current_ = previous_;
}

void CloneContext::apply() {
  // Stop tracking first: the fixups assign refs, which must not register again.
  current_ = previous_;
  auto refs = std::move(refs_);
  for (auto& [ref, fix] : refs) fix(ref, objects_);
}

}  // namespace hm::detail
