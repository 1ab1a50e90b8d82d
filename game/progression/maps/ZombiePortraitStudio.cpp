/*
 * Films a portrait of each listed enemy from a 3D model. awake() builds a booth per entry with a
 * model, a camera drawing into a texture and a lamp, and hands the texture over before anything is
 * drawn into it. update() turns the cameras on a few at a time, switches each off once its texture
 * has been rendered, and disables the component when all are done. The list of booths carries this
 * progress, and a booth without a camera counts as finished.
 */
#include "game/progression/maps/ZombiePortraitStudio.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/render/Light.h"
#include "game/core/EnemyConfig.h"
#include "game/progression/maps/EnemyPreviewModel.h"

namespace hm::game {

void ZombiePortraitStudio::awake() {
    if (!textures) return;
    // Without the enemy table there is no model to film: one line says so, not one per enemy.
    if (!EnemyConfig::hasInstance()) {
        Debug::logError("Enemy portraits need the enemy table; none are filmed");
        return;
    }
    int index = 0;
    for (const ZombieTextureEntry& entry : textures->icons) buildBooth(entry.id, index++);
}

void ZombiePortraitStudio::buildBooth(EnemyIds id, int index) {
    const auto idName = enumToName(id);
    const std::string name = idName ? std::string(*idName) : std::to_string(static_cast<int>(id));
    GameObject* booth = GameObject::create("Booth_" + name, transform());
    // Booths stand in a line, so the spacing has to keep neighbours out of each other's picture
    // and out of the lamp's range of 9.
    booth->transform()->setLocalPosition(Vector3(boothSpacing * static_cast<float>(index), 0, 0));
    Booth entry;
    entry.id = id;
    entry.model = EnemyPreviewModel::create(id, booth->transform(), name);
    // A missing model leaves the portrait empty rather than filming a bare booth.
    if (!entry.model) {
        // Still recorded, but without a camera, so update() passes over it.
        _booths.push_back(std::move(entry));
        return;
    }
    // Three-quarter view: the enemy turned a little towards the light.
    entry.model->transform()->setLocalRotation(Quaternion::euler(0, -20, 0));
    Vector3 lookAt;
    Vector3 at = booth->transform()->position();
    // Measured after the turn above, so that the framing is worked out for the pose being filmed.
    if (auto box = EnemyPreviewModel::boundsOf(entry.model.get()))
        at = cameraPositionFor(box->center, box->size(), fieldOfView, &lookAt);
    GameObject* camObject = GameObject::create("PortraitCamera", booth->transform());
    camObject->transform()->setPosition(at);
    camObject->transform()->lookAt(lookAt);
    auto* camera = camObject->addComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = backgroundColor;
    camera->fieldOfView = fieldOfView;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 30;
    // Waits for its turn in update().
    camera->setEnabled(false);
    entry.texture = RenderTexture::create(portraitSize, portraitSize, 16);
    camera->setTargetTexture(entry.texture);
    entry.camera = camera;
    auto* light = GameObject::create("PortraitLight", booth->transform())->addComponent<Light>();
    light->type = LightType::Point;
    light->color = Color(1, 0.93f, 0.82f, 1);
    light->range = 9;
    light->intensity = 1.8f;
    // Placed relative to the camera, so the lamp moves along with the framing of larger and
    // smaller enemies.
    light->transform()->setPosition(at + Vector3(-1.5f, 1.5f, 0.5f));
    if (textures) textures->SetTexture(id, entry.texture);
    // Has to come last, since moving gives away the entry's contents.
    _booths.push_back(std::move(entry));
}

void ZombiePortraitStudio::update() {
    int filming = 0;
    // The first pass retires cameras whose texture has been rendered and counts those still
    // waiting; the second fills the free places. With portraitsPerFrame at 2 and five booths, the
    // cameras run in groups of 2, 2 and 1 if each draws within its frame.
    for (Booth& booth : _booths) {
        if (booth.filmed || !booth.camera) continue;
        if (booth.camera->enabled()) {
            if (booth.texture && booth.texture->renderCount() > 0) {
                booth.camera->setEnabled(false);
                booth.filmed = true;
            } else {
                ++filming;
            }
        }
    }
    for (Booth& booth : _booths) {
        // The limit must be at least 1, or no camera would be turned on and the component would
        // keep updating.
        if (filming >= portraitsPerFrame) break;
        if (booth.filmed || !booth.camera || booth.camera->enabled()) continue;
        booth.camera->setEnabled(true);
        ++filming;
    }
    // Every portrait is filmed once; nothing is left for later frames.
    if (allFilmed()) setEnabled(false);
}

// Also true for an empty list, so a studio that built no booths stops at its first update.
bool ZombiePortraitStudio::allFilmed() const {
    return std::all_of(_booths.begin(), _booths.end(), [](const Booth& b) { return b.filmed || !b.camera; });
}

Vector3 ZombiePortraitStudio::cameraPositionFor(Vector3 boxCenter, Vector3 boxSize, float fov, Vector3* lookAt) {
    // The head and shoulders: the upper part of the body, framed with a small margin.
    const float top = boxCenter.y + boxSize.y * 0.5f;
    // The largest of the three wins, so a broad or deep enemy is not cut off. A box 1 wide, 2 high
    // and 0.5 deep gives 1.1, 0.8 and 0.3, so 1.1 is framed and the target lies 0.55 below the
    // top.
    const float framed = std::max({boxSize.y * 0.55f, boxSize.x * 0.8f, boxSize.z * 0.6f});
    const Vector3 target(boxCenter.x, top - framed * 0.5f, boxCenter.z);
    const float halfView = std::tan(fov * 0.5f * Mathf::Deg2Rad);
    // Half the framed size would be 0.5; 0.55 leaves the margin. Half the depth is added so that
    // the distance counts from the front of the box. For the box above and a 30 degree view this
    // is 0.605 / 0.268 + 0.25, about 2.5. The lower bound avoids dividing by zero for a tiny
    // angle.
    const float distance = framed * 0.55f / std::max(halfView, 0.01f) + boxSize.z * 0.5f;
    // Raises the camera about 17 degrees above the target, so it looks slightly down.
    const Vector3 direction = Vector3(0, 0.3f, 1).normalized();
    if (lookAt) *lookAt = target;
    return target + direction * distance;
}

} // namespace hm::game
