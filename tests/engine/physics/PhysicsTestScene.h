/*
 * Gives the physics tests two named layers and one-call builders that return a ready object with
 * its collider attached. The objects get no Rigidbody, so they stay static until a test adds one.
 */
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace hm::test {

// Small builders shared by the physics tests.
class PhysicsFixture : public EngineFixture {
 protected:
  // Layer indices, as setLayer() takes them. A query mask needs 1 << kEnemy instead.
  static constexpr int kEnemy = 8;
  static constexpr int kPlayer = 9;

  void SetUp() override {
    EngineFixture::SetUp();
    LayerMask::setLayerName(kEnemy, "Enemy");
    LayerMask::setLayerName(kPlayer, "Player");
  }

  // The position is the box's centre and the size its full edge lengths, so size 1 at z = 5 covers
  // 4.5 to 5.5.
  GameObject* box(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}, int layer = 0,
                  bool trigger = false) {
    GameObject* go = GameObject::create(name);
    go->setLayer(layer);
    go->transform()->setPosition(position);
    auto* c = go->addComponent<BoxCollider>();
    c->setSize(size);
    c->setIsTrigger(trigger);
    return go;
  }

  GameObject* sphere(const std::string& name, Vector3 position, float radius = 0.5f, int layer = 0,
                     bool trigger = false) {
    GameObject* go = GameObject::create(name);
    go->setLayer(layer);
    go->transform()->setPosition(position);
    auto* c = go->addComponent<SphereCollider>();
    c->setRadius(radius);
    c->setIsTrigger(trigger);
    return go;
  }

  // A static 40 × 1 × 40 slab whose top face is y = 0.
  GameObject* ground() { return box("Ground", {0, -0.5f, 0}, {40, 1, 40}); }
};

}  // namespace hm::test
