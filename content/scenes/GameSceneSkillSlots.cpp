#include <string>

#include "content/scenes/GameSceneParts.h"
#include "content/scenes/SceneUi.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/SkillSlot.h"
#include "game/combat/SkillSlotAimedButton.h"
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

} // namespace

GameObject* buildSkillSlots(Transform* canvas, GameObject* hero) {
    RectTransform* base = ui::stretch("SkillSlots", canvas);
    game::HealthHandler* health = hero ? hero->getComponent<game::HealthHandler>() : nullptr;
    game::TargetAimJoystickHandler* stick = game::TargetAimJoystickHandler::Instance();
    for (int i = 0; i < 3; ++i) buildSlot(base, i, health, stick);
    return base->gameObject();
}

} // namespace hm::content::game_scene
