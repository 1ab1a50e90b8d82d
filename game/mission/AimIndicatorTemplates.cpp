/*
 * Builds the object trees for two aim indicators, a strip and a landing marker with dots. Both
 * builders get their quads from flatSprite, add the indicator component to the root and hand it
 * the sprite and wrapper it will drive.
 */
#include "game/mission/AimIndicatorTemplates.h"

#include "engine/math/Quaternion.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mission/AimIndicatorRanged.h"
#include "game/mission/AimIndicatorSkill.h"

namespace hm::game::aim_indicator_templates {

namespace {

constexpr float kGroundLift = 0.03f;
constexpr float kDotSize = 0.25f;

// A sprite quad lying on the ground, transparent until its indicator shows it.
SpriteRenderer* flatSprite(const std::string& name, Transform* parent, const std::string& spriteName, Vector3 size,
                           Vector3 at) {
    GameObject* go = GameObject::create(name, parent);
    go->transform()->setLocalPosition(at);
    // The quarter turn about x makes the quad's local y run along z, so size.y is its extent along
    // the ground.
    go->transform()->setLocalRotation(Quaternion::euler(90, 0, 0));
    go->transform()->setLocalScale(size);
    auto* sprite = go->addComponent<SpriteRenderer>();
    sprite->setSprite(SpriteAtlas::get(spriteName));
    sprite->setColor(Color(1, 1, 1, 0));
    return sprite;
}

} // namespace

// The quad is centred at z 0.5 and one unit long, so it covers z 0 to 1 of the wrapper; a wrapper
// z scale of 6 makes it reach from 0 to 6 without widening it.
GameObject* buildRanged(const std::string& name, Color targetAimColor, float width, const std::string& spriteName) {
    GameObject* root = GameObject::create(name);
    GameObject* wrapper = GameObject::create("Wrapper", root->transform());
    // A unit-long strip starting at the hero: the wrapper's z scale is the length in world units.
    SpriteRenderer* sprite =
        flatSprite("Sprite", wrapper->transform(), spriteName, {width, 1, 1}, {0, kGroundLift, 0.5f});
    auto* indicator = root->addComponent<AimIndicatorRanged>();
    indicator->IndicatorSpriteRenderer = sprite;
    indicator->Wrapper = wrapper->transform();
    indicator->TargetAimColor = targetAimColor;
    return root;
}

GameObject* buildSkill(const std::string& name, int dots, float markerSize) {
    GameObject* root = GameObject::create(name);
    GameObject* wrapper = GameObject::create("Wrapper", root->transform());
    SpriteRenderer* sprite =
        flatSprite("Sprite", wrapper->transform(), "TargetCircle", {markerSize, markerSize, 1}, {0, 0, 0});
    auto* indicator = root->addComponent<AimIndicatorSkill>();
    indicator->IndicatorSpriteRenderer = sprite;
    indicator->Wrapper = wrapper->transform();
    for (int i = 0; i < dots; ++i) {
        // Dots hang under the root, not the wrapper, so moving the marker does not drag them
        // along.
        SpriteRenderer* dot = flatSprite("Dot" + std::to_string(i), root->transform(), "Dot", {kDotSize, kDotSize, 1},
                                         {0, 0, 0});
        // Dots are shown and hidden by their active flag, not by alpha, so the transparent colour
        // from flatSprite must be replaced here.
        dot->setColor(Color(1, 1, 1, 0.8f));
        dot->gameObject()->setActive(false);
        // List order is the order along the arc, and DrawIndicator skips the last entry: ten dots
        // give nine visible ones.
        indicator->TrajectoryDots.emplace_back(dot->gameObject());
    }
    return root;
}

} // namespace hm::game::aim_indicator_templates
