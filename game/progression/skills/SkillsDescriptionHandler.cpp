/*
 * Writes a skill's name and description into two texts; a null skill leaves the last one's words
 * standing.
 */
#include "game/progression/skills/SkillsDescriptionHandler.h"

namespace hm::game {

void SkillsDescriptionHandler::SetSkill(Skill* skill) {
    if (!skill || skill == _skill.get()) return;
    _skill = skill;
    if (Text* header = HeaderText.get()) header->setText(skill->GetName());
    if (Text* description = DescriptionText.get()) description->setText(skill->GetDescription());
}

} // namespace hm::game
