/*
 * Resolves the category's name id to display text through SkillLinks::text.
 */
#include "game/combat/SkillCategory.h"

#include "game/combat/SkillLinks.h"

namespace hm::game {

std::string SkillCategory::GetCategoryName() const { return SkillLinks::text(CategoryNameId); }

} // namespace hm::game
