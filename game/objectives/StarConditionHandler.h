#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/objectives/StarConditionScript.h"

namespace hm::game {

// The heads-up row of one star condition: it binds the condition's kind to its own icon, fill and
// description, runs the kind's evaluation every frame, turns its icon into the star when the
// condition is met and dims its description when it fails. It only counts the star in the run; the
// results screen decides what is stored.
class StarConditionHandler : public Behaviour {
    HM_COMPONENT(StarConditionHandler)

public:
    Ref<Text> description;
    Ref<Image> starIcon;
    Ref<Image> starIconBg;
    Ref<Image> starProgressFill;
    Ref<Image> colorDot;

    void setStarCondition(StarCondition starCondition, bool starObtained);
    StarConditionScript* getStarConditionScript() const { return _starConditionScript.get(); }
    bool isSuccess() const;

protected:
    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    void subscribe();
    void unsubscribe();
    void onSuccessAction();
    void onFailureAction();

    Ref<StarConditionScript> _starConditionScript;
    bool _subscribed = false;
};

} // namespace hm::game
