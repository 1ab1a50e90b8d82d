#include "content/templates/ProceduralShapes.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"

namespace hm::content {

namespace {

struct AttachmentLook {
    const char* path;
    const char* name;
    const char* color;
};

// One backpack per character, in the character's colour (the rows' CharacterAttachments).
const AttachmentLook kAttachments[] = {
    {"Characters/Attachments/AssaultRifleBackpack", "AssaultRifleBackpack", "#4A6B3A"},
    {"Characters/Attachments/FlamethrowerBackpack", "FlamethrowerBackpack", "#B8401C"},
    {"Characters/Attachments/ShotgunBackpack", "ShotgunBackpack", "#6B4A2A"},
    {"Characters/Attachments/GrenadeLauncherBackpack", "GrenadeLauncherBackpack", "#3C4A5A"},
    {"Characters/Attachments/MachineGunBackpack", "MachineGunBackpack", "#2B2B2B"},
};

} // namespace

void registerCharacterTemplates() {
    for (const AttachmentLook& a : kAttachments)
        Resources::registerTemplate(a.path, [&a] {
            GameObject* root = GameObject::create(a.name);
            addShape(root, PrimitiveType::Cube, colorFromHex(a.color), {0.45f, 0.55f, 0.25f}, {0, 0, -0.3f});
            return root;
        });
}

} // namespace hm::content
