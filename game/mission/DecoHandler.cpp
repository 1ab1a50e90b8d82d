/*
 * Dresses a hero model with the head piece and particles of the chosen decoration, then turns the
 * head piece into a loose physics object once the hero is dead. The type comes from remote
 * configuration in start or from console text in ChangeDeco, and both paths end in Redecorate,
 * which builds the objects and records the shape and size of the piece's collider. update waits
 * for the death and builds a new collider from that record.
 */
#include "game/mission/DecoHandler.h"

#include <cstdlib>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/mission/LevelController.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void DecoHandler::awake() {
    Ref<DecoHandler> self(this);
    ConsoleCommandManager::RegisterConsoleCommand(
        "deco",
        ConsoleCommandManager::Handler([self](const std::string& text) {
            if (DecoHandler* d = self.get()) d->ChangeDeco(text);
        }),
        "Change drovan or robot decoration");
}

void DecoHandler::start() {
    currentType = static_cast<DecoType>(SWRVE::GetResourceAttribute<int>("Player", "Decoration", 0));
    Redecorate();
}

void DecoHandler::ChangeDeco(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it can't read, so "2" ends on the terminator and is
    // accepted while "2x" is rejected. A number without a decoration, such as "7", passes here and
    // ends in the error log of Redecorate.
    if (text.empty() || !end || *end != '\0') return;
    currentType = static_cast<DecoType>(static_cast<int>(value));
    Redecorate();
}

void DecoHandler::Redecorate() {
    if (SceneManager::getActiveScene().name() == "BaseBuilding") return;
    // The old objects go before the new type is looked up, so type 0 or an unknown type leaves the
    // hero bare.
    if (GameObject* old = _headPiece.get()) destroy(old);
    if (GameObject* old = _particleEffect.get()) destroy(old);
    _headPiece = nullptr;
    _particleEffect = nullptr;
    _dropped = false;
    LevelController* level = LevelController::Instance();
    if (currentType != DecoType::DecoNone) {
        const Decoration* entry = nullptr;
        for (const Decoration& d : Decorations)
            if (d.Type == currentType) {
                entry = &d;
                break;
            }
        // A number outside the enum has no name, so the message falls back to the number itself.
        if (!entry) {
            auto name = enumToName(currentType);
            Debug::logError("No decoration of type " +
                            (name ? std::string(*name) : std::to_string(static_cast<int>(currentType))) + " found!");
        } else {
            Transform* head = HeadBone ? HeadBone.get() : transform();
            if (GameObject* piece = entry->HeadPiece ? instantiate(entry->HeadPiece.get(), head) : nullptr) {
                piece->transform()->setLocalPosition(entry->HeadPivotOffset);
                piece->transform()->setLocalScale(Vector3::one() * entry->HeadScaleMultiplier);
                piece->transform()->setLocalRotation(piece->transform()->localRotation() *
                                                     Quaternion::euler(entry->HeadAdditionalRotation));
                _colliderKind = ColliderKind::None;
                if (Collider* c = piece->getComponent<Collider>()) {
                    if (dynamic_cast<BoxCollider*>(c)) _colliderKind = ColliderKind::Box;
                    else if (dynamic_cast<SphereCollider*>(c)) _colliderKind = ColliderKind::Sphere;
                    else if (dynamic_cast<CapsuleCollider*>(c)) _colliderKind = ColliderKind::Capsule;
                    // Read after the scale is set and before the collider is destroyed, because
                    // update needs the worn size and the collider is gone by then.
                    _colliderBounds = c->bounds();
                    destroyImmediate(c);
                }
                _headPiece = piece;
            }
            if (level && entry->ParticleEffect)
                if (GameObject* fx = instantiate(entry->ParticleEffect.get(), transform())) {
                    fx->transform()->setLocalPosition(Vector3::zero());
                    _particleEffect = fx;
                }
        }
    }
    // The health is looked up once and kept; while it is missing, update leaves the piece on the
    // head.
    if (level && !_health)
        if (GameObject* hero = level->player.get()) _health = hero->getComponent<HealthHandler>();
}

void DecoHandler::update() {
    GameObject* piece = _headPiece.get();
    const HealthHandler* health = _health.get();
    if (!piece || !health || !health->isDead() || _dropped) return;
    _dropped = true;
    // Keeping the world pose lets the piece fall from where it was worn.
    piece->transform()->setParent(nullptr, true);
    // A collider that fits the piece: the size it came with, in the piece's own scale.
    const Vector3 lossy = piece->transform()->lossyScale();
    const Vector3 size = _colliderBounds.size();
    // Collider sizes are scaled again by the transform, so the world size is divided by the scale:
    // 0.6 wide at scale 2 gives 0.3. A zero scale takes 0.2 instead of dividing.
    const Vector3 local(lossy.x != 0 ? size.x / lossy.x : 0.2f, lossy.y != 0 ? size.y / lossy.y : 0.2f,
                        lossy.z != 0 ? size.z / lossy.z : 0.2f);
    switch (_colliderKind) {
    case ColliderKind::Sphere: piece->addComponent<SphereCollider>()->setRadius(std::max(local.x, local.y) * 0.5f); break;
    case ColliderKind::Capsule: {
        auto* c = piece->addComponent<CapsuleCollider>();
        c->setRadius(std::max(local.x, local.z) * 0.5f);
        c->setHeight(local.y);
        break;
    }
    // Boxes and pieces with no known shape land here; an all-zero size becomes a 0.3 cube so that
    // there is something to collide with.
    default: piece->addComponent<BoxCollider>()->setSize(local == Vector3::zero() ? Vector3::one() * 0.3f : local); break;
    }
    piece->addComponent<Rigidbody>()->setMass(1.0f);
}

} // namespace hm::game
