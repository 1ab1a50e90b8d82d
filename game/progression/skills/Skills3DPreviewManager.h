#pragma once

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/combat/Skill.h"
#include "game/progression/skills/Skills3DPreview.h"

namespace hm::game {

// A panel's model view: the preview made from its template on wake, the coloured disc under the
// model and the bursts on a change of skill.
class Skills3DPreviewManager : public Behaviour {
    HM_COMPONENT(Skills3DPreviewManager)

public:
    Ref<Transform> SkillsParent;
    Ref<GameObject> PreviewTemplate;
    std::vector<Ref<ParticleSystem>> ParticleSystems;
    Ref<ParticleSystem> EquipParticleSystem;
    Ref<Image> CircleSprite;

    void SetSkill(const Skill* skill);
    void ActivateSkillChangedEffect();
    Skills3DPreview* preview() const { return _preview.get(); }

protected:
    void awake() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Ref<Skills3DPreview> _preview;
};

} // namespace hm::game
