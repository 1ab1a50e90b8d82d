#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/core/EnemyIds.h"
#include "game/progression/maps/ZombieTextures.h"

namespace hm::game {

// Films the enemy portraits of the mission popups: one booth per listed enemy in the menu's
// staging area, holding a copy of the enemy's model and a camera of its own that draws it once
// into the enemy's texture. A portrait is a still, so each camera is switched off after its
// picture is taken; a few booths film per frame, so opening the menu does not stall on all of
// them at once.
class ZombiePortraitStudio : public Behaviour {
    HM_COMPONENT(ZombiePortraitStudio)

public:
    Ref<ZombieTextures> textures;
    int portraitSize = 128;
    // Booths stand this far apart along x, so that no camera sees its neighbour's enemy.
    float boothSpacing = 8;
    float fieldOfView = 28;
    Color backgroundColor{0.2f, 0.22f, 0.27f, 1};
    int portraitsPerFrame = 4;

    struct Booth {
        EnemyIds id = EnemyIds::ENEMY_NONE;
        Ref<GameObject> model;
        Ref<Camera> camera;
        std::shared_ptr<RenderTexture> texture;
        bool filmed = false;
    };
    const std::vector<Booth>& booths() const { return _booths; }
    // Every booth with a model has taken its picture.
    bool allFilmed() const;

    // Where a camera stands to frame the upper body of a model whose world box has this centre
    // and size, looking from the front (+z, where the enemies face) and a little above.
    static Vector3 cameraPositionFor(Vector3 boxCenter, Vector3 boxSize, float fieldOfView, Vector3* lookAt);

protected:
    void awake() override;
    void update() override;

private:
    void buildBooth(EnemyIds id, int index);

    std::vector<Booth> _booths;
};

} // namespace hm::game
