/*
 * Swaps a building's materials for see-through ones when the hero enters a box trigger, and puts
 * the originals back after he leaves. start sizes the box and records the original materials;
 * entering and leaving then tween the alpha between 1 and 0.25. renderers and
 * renderersInitialMaterials are parallel lists, so an entry must be added to or removed from both.
 * The two see-through materials and the hero reference are static and shared by all instances.
 */
#include "game/mission/AlphaFadeTrigger.h"

#include <cmath>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"
#include "game/mission/LevelController.h"

namespace hm::game {

namespace {

// Gives false while no hero is known, so nothing fades until player is set.
bool isHero(const Collider& other) {
    GameObject* hero = AlphaFadeTrigger::player.get();
    return hero && other.gameObject() == hero;
}

} // namespace

int AlphaFadeTrigger::Alpha() {
    // The id is looked up on the first call and kept for later ones.
    static const int id = Shader::propertyToID("_Alpha");
    return id;
}

int AlphaFadeTrigger::MainTex() {
    static const int id = Shader::propertyToID("_MainTex");
    return id;
}

Vector3 AlphaFadeTrigger::TriggerSize(Vector3 parentSize, float modificator) {
    // The root is x times 1.414, the diagonal of a square footprint. A 10 x 8 x 10 building with
    // modificator 1 gets width 14.1 + 10 = 24.1 and depth max(16, 10) = 16; with -0.1 the width is
    // 13.1.
    const float width = std::sqrt(2.0f * parentSize.x * parentSize.x) + modificator * 10.0f;
    const float depth = std::max(2.0f * parentSize.y, parentSize.z);
    return Vector3(width, 1.0f, depth);
}

void AlphaFadeTrigger::start() {
    if (ParentCollider) {
        const Vector3 size = TriggerSize(ParentCollider->size(), overSizeModificator);
        transform()->setRotation(Quaternion::euler(0.0f, 45.0f, 0.0f));
        BoxCollider* own = getComponent<BoxCollider>();
        // A box already on the object is resized but keeps its own trigger flag.
        if (!own) {
            own = gameObject()->addComponent<BoxCollider>();
            own->setIsTrigger(true);
        }
        own->setSize(size);
        // Shifting the centre by half the depth makes the box start at this object's origin and
        // extend along its turned z axis; y 0.5 puts the bottom of the one-unit height at 0.
        own->setCenter(Vector3(0.0f, 0.5f, size.z / 2.0f));
    }
    // Own copies: the resource cache may drop its materials (scene changes) while these live on.
    if (!globalMatAlpha)
        if (Material* m = Resources::load<Material>("GlobalMatAlpha")) globalMatAlpha = Material::copy(*m);
    if (!colorizableMatAlpha)
        if (Material* m = Resources::load<Material>("ColorizableMatAlpha")) colorizableMatAlpha = Material::copy(*m);
    renderers.clear();
    renderersInitialMaterials.clear();
    if (Renderers) {
        for (MeshRenderer* r : Renderers->getComponentsInChildren<MeshRenderer>(true)) {
            if (r->gameObject()->name().find("Glass") != std::string::npos) continue;
            renderers.emplace_back(r);
            renderersInitialMaterials.push_back(r->sharedMaterials());
        }
    }
    // The reference is static, so one instance that finds the hero serves the others. The tag
    // search is the fallback when the level has no hero to offer.
    if (!player) {
        if (LevelController* level = LevelController::Instance()) player = level->player;
        if (!player) player = GameObject::findWithTag("Player");
    }
}

void AlphaFadeTrigger::dropMissingRenderers() {
    // Walking backwards keeps the indices still to be visited valid after an erase.
    for (std::size_t i = renderers.size(); i-- > 0;) {
        if (renderers[i]) continue;
        renderers.erase(renderers.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < renderersInitialMaterials.size())
            renderersInitialMaterials.erase(renderersInitialMaterials.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void AlphaFadeTrigger::onTriggerEnter(Collider& other) {
    // The hero may not have existed yet when start ran, so the level is asked again.
    if (!player) {
        if (LevelController* level = LevelController::Instance()) player = level->player;
    }
    if (!isHero(other)) return;
    dropMissingRenderers();
    for (std::size_t i = renderers.size(); i-- > 0;) {
        MeshRenderer* r = renderers[i].get();
        // The originals come from the list recorded in start, not from the renderer, which may
        // still wear see-through materials if the hero returns during a fade-out.
        const auto& initial = renderersInitialMaterials[i];
        std::vector<std::shared_ptr<Material>> replaced;
        replaced.reserve(initial.size());
        for (const auto& m : initial) {
            // The choice goes by material name: one containing "Color" gets the colorizable
            // material, while other slots, empty ones included, get the global one.
            const bool colorizable = m && m->name().find("Color") != std::string::npos;
            if (colorizable && colorizableMatAlpha) colorizableMatAlpha->setTextureOffset(MainTex(), m->getTextureOffset(MainTex()));
            replaced.push_back(colorizable ? colorizableMatAlpha : globalMatAlpha);
        }
        // The swap must come before materials() is read, so that the copies adjusted below are of
        // the see-through materials and not of the originals.
        r->setSharedMaterials(replaced);
        // Each renderer's see-through copy shows what it stands in for: the same texture (the
        // city's palette), the same place on it and the same colour.
        std::vector<std::shared_ptr<Material>> own = r->materials();
        for (std::size_t s = 0; s < own.size() && s < initial.size(); ++s) {
            if (!own[s] || !initial[s]) continue;
            if (auto texture = initial[s]->mainTexture()) own[s]->setMainTexture(texture);
            own[s]->setTextureOffset(MainTex(), initial[s]->getTextureOffset(MainTex()));
            own[s]->setColor(initial[s]->color());
        }
    }
    // Both fades have this object as target, so killing by target stops an opposite fade from
    // writing the same alpha.
    tween::Tweens::kill(this);
    Ref<AlphaFadeTrigger> self(this);
    // The tween starts from the current alpha: if the hero returns when the building is back at
    // 0.6, it runs from 0.6 to 0.25 without a jump.
    tween::Tweens::to<float>([self] { return self ? self->currentAlphaValue : 1.0f; },
                             [self](const float& v) {
                                 if (self) self->updateAlphaValue(v);
                             },
                             0.25f, 0.5f)
        ->SetEase(tween::Ease::InOutCubic)
        ->SetTarget(this);
    ChangeObjectsToDisable(true);
}

void AlphaFadeTrigger::onTriggerExit(Collider& other) {
    if (!other.gameObject() || !other.gameObject()->compareTag("Player")) return;
    tween::Tweens::kill(this);
    Ref<AlphaFadeTrigger> self(this);
    tween::Tweens::to<float>([self] { return self ? self->currentAlphaValue : 1.0f; },
                             [self](const float& v) {
                                 if (self) self->updateAlphaValue(v);
                             },
                             1.0f, 0.5f)
        ->SetEase(tween::Ease::InOutCubic)
        ->SetTarget(this)
        ->OnComplete([self] {
            // The originals return once the alpha has reached 1; swapping earlier would make the
            // building turn opaque abruptly.
            if (self) self->restoreInitialShaders();
        });
}

void AlphaFadeTrigger::updateAlphaValue(float value) {
    currentAlphaValue = value;
    dropMissingRenderers();
    for (std::size_t i = renderers.size(); i-- > 0;)
        for (const auto& m : renderers[i]->materials())
            if (m) m->setFloat(Alpha(), value);
}

void AlphaFadeTrigger::restoreInitialShaders() {
    for (std::size_t i = 0; i < renderers.size() && i < renderersInitialMaterials.size(); ++i)
        if (renderers[i]) renderers[i]->setSharedMaterials(renderersInitialMaterials[i]);
    ChangeObjectsToDisable(false);
}

// True shows the listed objects: entering passes true, restoreInitialShaders passes false.
void AlphaFadeTrigger::ChangeObjectsToDisable(bool enable) {
    for (const auto& obj : ObjectsToDisable)
        if (obj) obj->setActive(enable);
}

} // namespace hm::game
