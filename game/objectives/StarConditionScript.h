#pragma once

#include <string>

#include "engine/core/JsonDataAsset.h"
#include "engine/core/Ref.h"
#include "engine/text/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/AssetRef.h"
#include "game/combat/TrackedEvent.h"

namespace hm::game {

// A kind of star condition: a shared data asset that one heads-up row binds per mission and the
// results screen reads at the end. The base decides nothing; each kind evaluates its own rule.
class StarConditionScript : public JsonDataAsset<StarConditionScript> {
public:
    // Names the kind in the remote star-condition pool; empty for kinds not offered there.
    std::string SWRVE_ID;

    TrackedEvent<> onSuccess;
    TrackedEvent<> onFailure;

    HM_FIELDS(SWRVE_ID)

    // Binds the heads-up row's pieces and forgets an earlier run's outcome.
    virtual void init(Image* starIcon, Image* progressFill, Text* description);
    virtual float getProgress() { return 0.0f; }
    virtual std::string getDescription() { return {}; }
    // Once per frame, from the row that bound it.
    virtual void update() {}
    virtual float GetTimeElapsed() { return 0.0f; }
    virtual bool getIsSuccess() const { return _success; }
    virtual bool getIsFailure() const { return _failure; }
    virtual void setStarConditionValue(const std::string& newValue) { (void)newValue; }
    virtual bool hasTimer() { return false; }

    // The kind's name as the mission-end report carries it.
    const std::string& conditionName() const { return name(); }

protected:
    Ref<Image> progressFillImage;
    Ref<Text> descriptionText;
    Ref<Image> starImage;
    bool _success = false;
    bool _failure = false;
    bool _successEvaluated = false;
};

// One star of a mission: its kind and the value text that parameterises it.
struct StarCondition {
    AssetRef<::hm::game::StarConditionScript> StarConditionScript;
    std::string StarConditionParam;

    HM_FIELDS(StarConditionScript, StarConditionParam)

    // Hands the value to the kind (nothing without one).
    void SetStarConditionValue();
};

} // namespace hm::game
