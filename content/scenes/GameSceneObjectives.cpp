#include <cmath>
#include <string>

#include "content/scenes/GameSceneParts.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/objectives/MissionController.h"
#include "game/presentation/ObjectivePopup.h"

namespace hm::content::game_scene {

namespace {

// Until the objectives tracker exists, one line at the top names the running objective and how
// far it has got, so a player always knows what to do next.
class CurrentObjectiveLine : public Behaviour {
    HM_COMPONENT(CurrentObjectiveLine)

public:
    Ref<Text> label;

protected:
    void update() override {
        Text* text = label.get();
        game::MissionController* missions = game::MissionController::Instance();
        if (!text || !missions) return;
        const std::string name = missions->getCurrentObjectiveName();
        if (name.empty()) {
            text->setText("");
            return;
        }
        const int percent = static_cast<int>(std::floor(missions->getCurrentObjectiveProgress() * 100.0f));
        text->setText(name + "  " + std::to_string(percent) + "%");
    }
};

} // namespace

void buildObjectivePanels(game::MissionController* missions, Transform* canvas) {
    RectTransform* hud = ui::stretch("ObjectivePanels", canvas);

    RectTransform* line = ui::place("CurrentObjective", hud, Vector2(0.5f, 1), Vector2(0, -90), Vector2(760, 44));
    ui::panel(line, Color(0, 0, 0, 0.35f));
    Text* lineText = ui::label(ui::stretch("Text", line, 4), "", 26, TextAnchor::MiddleCenter, false);
    line->gameObject()->addComponent<CurrentObjectiveLine>()->label = lineText;

    // The top counter panel: the label's parent, scaled in when an objective with a counter runs.
    RectTransform* panel = ui::place("TopObjectiveCounterPanel", hud, Vector2(0.5f, 1), Vector2(0, -140), Vector2(320, 50));
    RectTransform* background = ui::place("Background", panel, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(80, 50));
    ui::panel(background, Color(0, 0, 0, 0.5f));
    Text* counter = ui::label(ui::stretch("Counter", panel), "", 30, TextAnchor::MiddleCenter, false);
    panel->setLocalScale(Vector3(0, 0, 0));
    panel->gameObject()->setActive(false);

    // The objective-complete popup.
    RectTransform* popupRect = ui::place("ObjectivePopupComplete", hud, Vector2(0.5f, 0.5f), Vector2(0, 220), Vector2(640, 110));
    ui::panel(popupRect, Color(0.1f, 0.11f, 0.13f, 0.92f));
    ui::label(ui::place("Title", popupRect, Vector2(0.5f, 1), Vector2(0, -28), Vector2(600, 40)), "OBJECTIVE_COMPLETE_1", 28,
              TextAnchor::MiddleCenter, true, ui::kAccent);
    Text* name = ui::label(ui::place("Name", popupRect, Vector2(0.5f, 0), Vector2(0, 32), Vector2(600, 44)), "", 30,
                           TextAnchor::MiddleCenter, false);
    auto* popup = popupRect->gameObject()->addComponent<game::ObjectivePopup>();
    popup->objectiveName = name;
    popupRect->gameObject()->setActive(false);

    if (!missions) return;
    missions->TopObjectiveCounter = counter;
    missions->TopObjectiveCounterBackground = background;
    missions->ObjectivePopupComplete = popupRect->gameObject();
}

} // namespace hm::content::game_scene
