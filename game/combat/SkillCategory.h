#pragma once

#include <string>

#include "engine/core/JsonDataAsset.h"

namespace hm::game {

// A kind of skill (gear or character): where its remote tuning lives and how rewards show it.
class SkillCategory : public JsonDataAsset<SkillCategory> {
public:
    // Every skill of the category reads its remote values from this prefix + the skill asset's name.
    std::string ResourcePrefix;
    float IconScale = 1.0f;
    std::string CategoryNameId;

    HM_FIELDS(ResourcePrefix, IconScale, CategoryNameId)

    std::string GetCategoryName() const;
};

} // namespace hm::game
