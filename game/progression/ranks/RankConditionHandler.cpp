/*
 * Draws one condition row and passes its hint on to the shared help box. Setting a condition
 * updates the text, the progress and the two icons together; a press on the info sign later uses
 * the condition stored then.
 */
#include "game/progression/ranks/RankConditionHandler.h"

#include <string>

#include "engine/core/Transform.h"
#include "game/core/GameData.h"

namespace hm::game {

void RankConditionHandler::SetCondition(int rankNumber, const RankCondition* condition) {
    // Only the pointer is kept, so the condition must outlive its display here.
    _condition = condition;
    if (Text* text = DescriptionText.get()) text->setText(condition ? condition->GetDescription() : std::string());
    const GameData* gd = GameData::Instance();
    // The progress of a rank's conditions counts once the player stands at the rank before it.
    const bool counting = condition && gd && gd->getPlayerProgressionClaimedLevelNumber() >= rankNumber - 1;
    // Equality is enough because the progress is clamped: 7 of 5 reads as 5. The counting flag
    // also guards against a null condition.
    const bool done = counting && condition->GetCurrentProgress() == condition->TargetProgress;
    if (Text* progress = ProgressText.get()) {
        progress->gameObject()->setActive(counting);
        if (counting)
            progress->setText(std::to_string(condition->GetCurrentProgress()) + "/" + std::to_string(condition->TargetProgress));
    }
    if (GameObject* check = CompletedCheckmarkImage.get()) check->setActive(done);
    if (GameObject* info = InfoImage.get()) info->setActive(counting && !done);
}

void RankConditionHandler::ConditionHintButtonClicked() {
    RankConditionHelpBoxHandler* box = ConditionHelpBoxHandler.get();
    if (!box || !_condition) return;
    // The box is moved to the pressed row's sign before it shows the hint.
    if (GameObject* info = InfoImage.get()) box->transform()->setPosition(info->transform()->position());
    box->Show(_condition);
}

} // namespace hm::game
