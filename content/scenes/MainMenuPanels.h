#pragma once

namespace hm {
class Transform;
}

namespace hm::content {

// The home title in two forms: styled rich text, and plain text for the languages whose script
// the styled face cannot draw; the switcher shows the one the player's language needs.
void addTitleLabels(Transform* home);

// The characters panel's skill selection, which slides in and out through the panel's animator.
void addSkillSelection(Transform* charactersPanel);

} // namespace hm::content
