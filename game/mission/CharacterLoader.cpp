/*
 * Gives up to three hero models the selected character's body mesh and attachments. awake looks up
 * the row for the selected id and leaves the models as they are when the profile, the config or
 * the row is missing. loadCharacter may meet a model that is already dressed, so it recognises
 * earlier attachments by their object name.
 */
#include "game/mission/CharacterLoader.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/text/Fields.h"
#include "game/core/CharacterConfig.h"
#include "game/core/GameData.h"
#include "game/core/GameObjectExtension.h"

namespace hm::game {

void CharacterLoader::awake() {
    GameData* gd = GameData::Instance();
    if (!gd || !CharacterConfig::hasInstance()) return;
    if (const CharacterSpecs* row = CharacterConfig::getSpecs(gd->getSelectedCharacterId())) loadCharacter(*row);
}

void CharacterLoader::loadCharacter(const CharacterSpecs& specs) {
    // An empty path is allowed and keeps the current meshes; a path that fails to load is logged
    // and keeps them too, and attachments are still processed.
    Mesh* mesh = specs.Mesh.empty() ? nullptr : Resources::load<Mesh>(specs.Mesh);
    if (!specs.Mesh.empty() && !mesh) Debug::logError("CharacterLoader: no body mesh at '" + specs.Mesh + "'");
    for (MeshFilter* body : {mainSkinnedMeshRenderer.get(), failScreenMeshRenderer.get(),
                             liveEventsFailScreenMeshRenderer.get()})
        if (body && mesh) body->setSharedMesh(mesh);

    struct Model {
        Transform* root;
        MeshFilter* body;
        bool failScreen;
    };
    const Model models[] = {
        {transformForAttachments.get(), mainSkinnedMeshRenderer.get(), false},
        {failScreenTransformForAttachments.get(), failScreenMeshRenderer.get(), true},
        {liveEventsFailScreenMeshTransformForAttachments.get(), liveEventsFailScreenMeshRenderer.get(), true},
    };
    // Used for the warning below; an id without a name is printed as its number.
    auto idName = enumToName(specs.id);
    const std::string characterName = idName ? std::string(*idName) : std::to_string(static_cast<int>(specs.id));
    for (const CharacterAttachment& attachment : specs.CharacterAttachments) {
        GameObject* tpl = attachment.Attachment.get();
        for (const Model& model : models) {
            if (!model.root) continue;
            Transform* point = GameObjectExtension::FindDeepChildContains(model.root, attachment.AttachTransformName);
            // The point is checked before the template, so a wrong point name is reported even for
            // an attachment that has no template.
            if (!point) {
                Debug::logWarning("Character " + characterName + " has wrong attachment transform name " + "(" +
                                  (tpl ? tpl->name() : std::string("none")) + ", " + attachment.AttachTransformName +
                                  ".");
                continue;
            }
            if (!tpl) continue;
            // A copy of a dressed hero (a ghost ally) is dressed already.
            const std::string copyName = "Attachment_" + tpl->name();
            // This finds copies by the name given below, so both must use copyName: a template
            // "Hat" becomes "Attachment_Hat". A second attachment with the same template name on
            // the same point is skipped as well.
            if (point->find(copyName)) continue;
            GameObject* copy = instantiate(tpl, point);
            if (!copy) continue;
            copy->setName(copyName);
            // The template's local position and rotation serve as its offset from the attachment
            // point.
            copy->transform()->setLocalPosition(tpl->transform()->localPosition());
            copy->transform()->setLocalRotation(tpl->transform()->localRotation());
            // The mission hero's copies are finished here and keep their own layer and materials.
            if (!model.failScreen) continue;
            // Taking the point's layer lets the copy be drawn together with the failure screen
            // model it hangs on.
            copy->setLayerRecursively(point->gameObject()->layer());
            // Attachments on a failure screen wear the body's material so that they match it; if
            // the body has no MeshRenderer they keep their own.
            if (model.body)
                if (auto* screenBody = model.body->gameObject()->getComponent<MeshRenderer>())
                    for (MeshRenderer* r : copy->getComponentsInChildren<MeshRenderer>(true))
                        r->setSharedMaterial(screenBody->sharedMaterial());
        }
    }
}

} // namespace hm::game
