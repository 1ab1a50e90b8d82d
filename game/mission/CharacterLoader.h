#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/CharacterSpecs.h"

namespace hm::game {

// Dresses the mission's hero model and the two hero models of the failure screens as the selected
// character: the body takes the character's mesh and every attachment of the character is put on
// its named attachment point of each model.
class CharacterLoader : public Behaviour {
    HM_COMPONENT(CharacterLoader)

public:
    // The body (its mesh holder and renderer) and the root searched for attachment points, of the
    // mission hero and of the two failure screens' hero models; any may be empty.
    Ref<MeshFilter> mainSkinnedMeshRenderer;
    Ref<Transform> transformForAttachments;
    Ref<MeshFilter> failScreenMeshRenderer;
    Ref<Transform> failScreenTransformForAttachments;
    Ref<MeshFilter> liveEventsFailScreenMeshRenderer;
    Ref<Transform> liveEventsFailScreenMeshTransformForAttachments;

    void loadCharacter(const CharacterSpecs& specs);

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
