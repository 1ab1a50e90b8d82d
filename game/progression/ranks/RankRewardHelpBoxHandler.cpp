/*
 * Shows a reward's hint text, or an empty one for null, and keeps the unowned pointer; the go
 * button runs that reward's follow-hint command through the console, and an empty command does
 * nothing.
 */
#include "game/progression/ranks/RankRewardHelpBoxHandler.h"

#include "game/devtools/ConsoleCommandManager.h"

namespace hm::game {

void RankRewardHelpBoxHandler::Show(PlayerReward* reward) {
    _reward = reward;
    gameObject()->setActive(true);
    if (HelpBoxHandler* box = helpBoxHandler.get()) box->Show();
    if (Text* text = DescriptionText.get()) text->setText(reward ? reward->GetHintDescription() : std::string());
}

void RankRewardHelpBoxHandler::OnGoButtonClicked() {
    if (!_reward) return;
    const std::string line = _reward->GetFollowHintCommand();
    if (!line.empty()) ConsoleCommandManager::CallConsoleCommand(line);
}

} // namespace hm::game
