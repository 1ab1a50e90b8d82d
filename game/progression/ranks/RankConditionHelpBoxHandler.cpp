/*
 * Shows a condition's hint, or an empty text for null, and keeps the unowned pointer for the go
 * button, so the condition must outlive its display.
 */
#include "game/progression/ranks/RankConditionHelpBoxHandler.h"

namespace hm::game {

void RankConditionHelpBoxHandler::Show(const RankCondition* condition) {
    _condition = condition;
    gameObject()->setActive(true);
    if (HelpBoxHandler* box = helpBoxHandler.get()) box->Show();
    if (Text* text = DescriptionText.get()) text->setText(condition ? condition->GetHint() : std::string());
}

void RankConditionHelpBoxHandler::OnGoButtonClicked() {
    if (_condition) _condition->FollowHint();
}

} // namespace hm::game
