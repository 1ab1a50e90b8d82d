#include <string>

#include "content/scenes/GameSceneParts.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/SkillSlot.h"
#include "game/combat/SkillSlotAimedButton.h"
#include "game/mission/IngameActionPanel.h"
#include "game/mission/LevelController.h"
#include "game/mission/TargetAimJoystickHandler.h"

namespace hm::content::game_scene {

namespace {

constexpr float kSlotSize = 104.0f;
constexpr float kAimAreaSize = 180.0f;
constexpr float kIconSize = 72.0f;
constexpr float kBadgeSize = 38.0f;
// Around the aim stick's upper left, in reach of the right thumb.
const Vector2 kSlotPositions[] = {{-432, 218}, {-358, 362}, {-204, 425}};

Image* picture(RectTransform* rect, const std::string& sprite, Color color, bool raycast) {
    Image* img = ui::panel(rect, color);
    img->setSprite(SpriteAtlas::get(sprite));
    img->raycastTarget = raycast;
    return img;
}

Image* radialFill(RectTransform* rect, Color color) {
    Image* img = picture(rect, "Circle", color, false);
    img->setType(Image::Type::Filled);
    img->setFillMethod(Image::FillMethod::Radial360);
    img->setFillOrigin(2);  // from the top, like a clock
    img->setFillAmount(0.0f);
    return img;
}

game::SkillSlot* buildSlot(Transform* base, int index, game::HealthHandler* heroHealth, game::TargetAimJoystickHandler* stick) {
    RectTransform* root = ui::place("SkillSlot" + std::to_string(index), base, Vector2(1, 0), kSlotPositions[index],
                                    Vector2(kSlotSize, kSlotSize));
    // The aim area spreads round the button while it aims; behind everything else of the slot.
    RectTransform* area = ui::place("AimArea", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(kAimAreaSize, kAimAreaSize));
    Image* areaImage = picture(area, "Ring", Color(0.55f, 0.85f, 1.0f, 0.0f), false);
    areaImage->setColor(Color(0.55f, 0.85f, 1.0f, 0.0f));
    // The pressable disc.
    Image* disc = picture(ui::place("Disc", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(kSlotSize, kSlotSize)), "Circle",
                          Color(0.12f, 0.14f, 0.17f, 0.85f), true);
    // The knob carries the gear's icon, so the icon follows the finger while aiming.
    RectTransform* knob = ui::place("InnerElement", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(kIconSize, kIconSize));
    Image* icon = picture(ui::place("Icon", knob, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(kIconSize, kIconSize)), "White",
                          Color::white(), false);

    RectTransform* cooldown = ui::place("CooldownBase", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(kSlotSize, kSlotSize));
    Image* cooldownFill = radialFill(ui::stretch("CooldownFill", cooldown), Color(0, 0, 0, 0.6f));
    Image* flasher = radialFill(ui::stretch("CooldownFlasher", cooldown), Color(1, 0, 0, 0));
    cooldown->gameObject()->setActive(false);

    RectTransform* badge = ui::place("InstanceCount", root, Vector2(1, 1), Vector2(-8, -8), Vector2(kBadgeSize, kBadgeSize));
    picture(badge, "Circle", Color(0.08f, 0.09f, 0.1f, 0.95f), false);
    Image* countFill = radialFill(ui::stretch("InstanceCountFill", badge, 3), Color(0.95f, 0.75f, 0.25f, 0.9f));
    Text* countText = ui::label(ui::stretch("InstanceCountText", badge), "", 22, TextAnchor::MiddleCenter, false);
    badge->gameObject()->setActive(false);

    auto* slot = root->gameObject()->addComponent<game::SkillSlot>();
    slot->skillIndex = index;
    slot->cooldownBase = cooldown->gameObject();
    slot->cooldownImage = cooldownFill;
    slot->cooldownImageFlasher = flasher;
    slot->iconImage = icon;
    slot->instanceCountBase = badge->gameObject();
    slot->instanceCountFill = countFill;
    slot->instanceCountText = countText;
    slot->playerHealthHandler = heroHealth;

    auto* button = root->gameObject()->addComponent<game::SkillSlotAimedButton>();
    button->TargetAimJoystickHandlerRef = stick;
    button->InnerElement = knob;
    button->AimAreaTransform = area;
    button->AimAreaImage = areaImage;
    // A thumb's short drag reaches the whole placement range.
    button->MaxJoyDistance = 130.0f;
    button->DimmableImages = {disc, icon};
    return slot;
}

// One scheme's layout: the panel's rectangle and five children, the three slots' places, the
// weapon switch's and the aim stick's (a layout with four would put the stick off screen).
void layoutTemplate(Transform* panel, const char* name, bool row) {
    RectTransform* layout = row ? ui::place(name, panel, Vector2(1, 0), Vector2(0, 0), Vector2(400, 116))
                                : ui::stretch(name, panel);
    if (row) {
        // The tap scheme: the slots in a row along the bottom, left of the weapon switch.
        layout->setPivot(Vector2(1, 0));
        layout->setAnchoredPosition(Vector2(-445, 24));
    }
    for (int i = 0; i < 3; ++i) ui::place("Slot" + std::to_string(i), layout, Vector2(1, 0), kSlotPositions[i], Vector2(kSlotSize, kSlotSize));
    ui::place("WeaponSwitch", layout, Vector2(1, 0), Vector2(-375, 95), Vector2(120, 120));
    // The aim stick's centre, from the canvas's lower right.
    RectTransform* stick = ui::place("AimStick", panel, Vector2(1, 0), Vector2(-204, 204), Vector2(10, 10));
    stick->transform()->setParent(layout, true);
    layout->gameObject()->setActive(false);
}

} // namespace

GameObject* buildSkillSlots(Transform* canvas, GameObject* hero, GameObject* movementStick) {
    RectTransform* base = ui::stretch("SkillSlots", canvas);
    game::HealthHandler* health = hero ? hero->getComponent<game::HealthHandler>() : nullptr;
    game::TargetAimJoystickHandler* stick = game::TargetAimJoystickHandler::Instance();
    for (int i = 0; i < 3; ++i) buildSlot(base, i, health, stick);
    // In the tap scheme the slots follow the base's own row; the stick schemes place each one.
    auto* row = base->gameObject()->addComponent<HorizontalLayoutGroup>();
    row->spacing = 14.0f;
    row->childAlignment = TextAnchor::LowerRight;
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;

    RectTransform* panelRect = ui::stretch("IngameActionPanel", canvas);
    for (const char* name : {"LayoutStickAttackButton", "LayoutStickAutoAttack"}) layoutTemplate(panelRect, name, false);
    layoutTemplate(panelRect, "LayoutTapToMove", true);
    auto* panel = panelRect->gameObject()->addComponent<game::IngameActionPanel>();
    panel->actionButtons = base->gameObject();
    panel->joystickPlacer = movementStick;
    return base->gameObject();
}

} // namespace hm::content::game_scene
