/*
 * Answers name and tag queries by hashing the text and comparing it with the stored hashes; an
 * invalid snapshot matches nothing.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/animation/AnimatorController.h"

namespace hm {

bool AnimatorStateInfo::isName(const std::string& name) const {
  if (!valid) return false;
  int h = AnimatorController::stringToHash(name);
  return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::isTag(const std::string& tag) const {
  return valid && AnimatorController::stringToHash(tag) == tagHash;
}

}  // namespace hm
