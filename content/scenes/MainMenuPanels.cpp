/*
 * Builds two parts of the main menu in code: the two forms of the home title and the skill
 * selection of the characters panel. Each function takes a transform that already exists, adds
 * child objects with the UI helpers and hands references to a game component, which does the work
 * at run time. The title's labels go to a switcher, and the skill buttons call the character
 * panel's show and hide methods.
 */
#include "content/scenes/MainMenuPanels.h"

#include <string>

#include "content/scenes/SceneUi.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/panels/MainMenuCharacterPanel.h"
#include "game/menus/panels/TextComponentTypeSwitcher.h"

namespace hm::content {

// Does nothing when home has no GameTitle child. The plain label already there is reused, and only
// the rich one is made here.
void addTitleLabels(Transform* home) {
    Transform* plain = home->find("GameTitle");
    if (!plain) return;
    GameObject* holder = GameObject::create("TitleLabels", home);
    // The holder stays off while the switcher gets its labels, so that it wakes with both lists
    // filled and not with empty ones.
    holder->setActive(false);
    auto* switcher = holder->addComponent<game::TextComponentTypeSwitcher>();
    Text* rich = ui::label(ui::place("GameTitleRich", home, Vector2(0.5f, 0.5f), Vector2(0, 215), Vector2(470, 80)),
                           "GAME_TITLE_RICH", 46, TextAnchor::MiddleCenter, true, ui::kText);
    rich->setSupportRichText(true);
    switcher->richTextLabels.emplace_back(rich);
    if (auto* text = plain->gameObject()->getComponent<Text>()) switcher->plainTextLabels.emplace_back(text);
    holder->setActive(true);
}

void addSkillSelection(Transform* charactersPanel) {
    auto* animator = charactersPanel->gameObject()->addComponent<Animator>();
    animator->controllerPath = "Animators/CharacterPanel";
    auto* panel = charactersPanel->gameObject()->addComponent<game::MainMenuCharacterPanel>();

    RectTransform* selection = ui::place("SkillSelection", charactersPanel, Vector2(0.5f, 0.5f), Vector2(820, -20),
                                         Vector2(340, 470));
    ui::panel(selection, Color(0.16f, 0.17f, 0.21f, 1));
    ui::label(ui::place("Header", selection, Vector2(0.5f, 1), Vector2(0, -34), Vector2(300, 44)), "SKILL_SELECTION",
              28, TextAnchor::MiddleCenter, true, ui::kAccent);
    struct Slot {
        const char* name;
        const char* sprite;
        const char* textId;
        Color tint;
    };
    const Slot slots[] = {
        {"GrenadeSlot", "Energy", "SKILL_GRENADE", Color(0.95f, 0.6f, 0.2f, 1)},
        {"TurretSlot", "Medal", "SKILL_TURRET", Color(0.6f, 0.75f, 0.95f, 1)},
        {"HealthPackSlot", "Heart", "SKILL_HEALTH_PACK", Color(0.9f, 0.3f, 0.3f, 1)},
    };
    // Rows are 90 high and 100 apart, so their centres fall at 110, 10 and -90. A fourth at -190
    // would run into the close button, which sits 48 above the bottom edge of the 470-high box.
    float y = 110;
    for (const Slot& s : slots) {
        RectTransform* row = ui::place(s.name, selection, Vector2(0.5f, 0.5f), Vector2(0, y), Vector2(300, 90));
        ui::panel(row, ui::kPanel);
        Image* icon = ui::panel(ui::place("Icon", row, Vector2(0, 0.5f), Vector2(50, 0), Vector2(64, 64)), s.tint);
        icon->setSprite(SpriteAtlas::get(s.sprite));
        ui::label(ui::place("Name", row, Vector2(0, 0.5f), Vector2(185, 0), Vector2(190, 60)), s.textId, 24,
                  TextAnchor::MiddleLeft, true);
        y -= 100;
    }
    Button* close = ui::button(ui::place("CloseSkills", selection, Vector2(0.5f, 0), Vector2(0, 48), Vector2(200, 56)),
                               "BACK", true, ui::kAccent);
    close->onClick.addListener(panel, &game::MainMenuCharacterPanel::hideSkills);
    Button* open = ui::button(ui::place("SkillsButton", charactersPanel, Vector2(1, 1), Vector2(-150, -130),
                                        Vector2(240, 64)),
                              "MENU_SKILLS", true, ui::kAccent);
    open->onClick.addListener(panel, &game::MainMenuCharacterPanel::showSkills);
}

} // namespace hm::content
