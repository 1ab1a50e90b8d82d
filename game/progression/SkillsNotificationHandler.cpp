/*
 * Recounts the upgradable skills from scratch on each call and pushes the result to the label and
 * the badge. Start and enabling trigger a recount; there is no subscription to token or level
 * changes here, so a change while the button stays enabled shows only after another
 * UpdateNotificationStatus call.
 */
#include "game/progression/SkillsNotificationHandler.h"

#include <algorithm>

#include "game/core/GameData.h"
#include "game/core/RarityConfig.h"

namespace hm::game {

void SkillsNotificationHandler::UpdateNotificationStatus() {
    GameData* gd = GameData::Instance();
    DrovanSkills* registry = gd ? gd->getSkills() : nullptr;
    _readyToUpgrade = 0;
    if (registry) {
        for (const auto& [id, skill] : registry->SkillsDictionary) {
            if (!skill) continue;
            const SkillCategory* category = skill->Category.get();
            const bool counted = std::any_of(skillCategory.begin(), skillCategory.end(),
                                             [&](const Ref<SkillCategory>& c) { return c.get() == category; });
            if (!counted) continue;
            // The skill's own rarity decides: a rare card is not ready on the common requirement.
            const RaritySpecs* rarity = RarityConfig::getSpecs(skill->UpgradePrices);
            const int level = gd->getSkillLevel(skill->Id);
            // The top level is Levels() - 1: of a skill with 5 levels, level 3 can still count,
            // level 4 cannot, however many tokens are held.
            if (rarity && gd->getTokenCount(skill->Id) >= rarity->getRequiredTokensAtLevel(level) &&
                level < skill->Levels() - 1)
                ++_readyToUpgrade;
        }
    }
    if (Text* text = SkillsCountText.get()) text->setText(_readyToUpgrade > 9 ? "9+" : std::to_string(_readyToUpgrade));
    if (GameObject* badge = notificationBadge.get()) badge->setActive(_readyToUpgrade > 0);
}

} // namespace hm::game
