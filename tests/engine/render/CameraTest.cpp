/*
 * Checks how a camera maps between world, viewport and screen space, and how the static camera
 * queries follow cameras as they are enabled, tagged, copied and destroyed. The tests share one
 * fixture, which fixes the screen at 1280 by 720 so that pixel results can be worked out by hand,
 * and one helper that builds a camera with known settings. Mapping is tested twice: by sending
 * points out to the world and back, and against positions computed on paper. The screen size is
 * static state, so it has to be set before a test body runs and reset afterwards.
 */
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

class Cameras : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::setSize(1280, 720);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    Screen::resetForTests();
  }
  // Sets every lens value that the mapping depends on, so the expected numbers do not hang on the
  // component's defaults. The returned pointer is borrowed: the camera belongs to its game object
  // and goes when that is destroyed.
  Camera* make(const char* name, Vector3 pos, Vector3 euler, bool ortho) {
    auto* go = GameObject::create(name);
    go->transform()->setPosition(pos);
    go->transform()->setEulerAngles(euler);
    auto* c = go->addComponent<Camera>();
    c->orthographic = ortho;
    c->orthographicSize = 8;
    c->fieldOfView = 50;
    c->nearClipPlane = 0.5f;
    c->farClipPlane = 300;
    return c;
  }
};

struct Pose {
  const char* name;
  Vector3 position;
  Vector3 euler;
  Rect rect;
};

const Pose kPoses[] = {
    {"looking ahead", {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
    {"top-down game view", {-10, 12, -10}, {45, 45, 0}, {0, 0, 1, 1}},
    {"straight down", {3, 40, 2}, {90, 0, 0}, {0, 0, 1, 1}},
    {"rolled and in a corner rect", {5, -2, 7}, {-20, 200, 30}, {0.5f, 0.25f, 0.5f, 0.5f}},
};

TEST_F(Cameras, ScreenPointsRoundTripThroughTheWorldForBothProjections) {
  // The depths run from 1 to 250, inside the 0.5 to 300 clip range that make() sets.
  const Vector3 screens[] = {{640, 360, 10}, {0, 0, 1}, {1279, 719, 50}, {100, 600, 2.5f}, {900, 50, 250}};
  for (bool ortho : {false, true})
    for (const auto& pose : kPoses) {
      SCOPED_TRACE(std::string(pose.name) + (ortho ? " (orthographic)" : " (perspective)"));
      Camera* cam = make(pose.name, pose.position, pose.euler, ortho);
      cam->rect = pose.rect;
      const Rect pr = cam->pixelRect();
      for (Vector3 s : screens) {
        // Keep the point inside this camera's rect.
        s.x = pr.x + std::fmod(s.x, pr.width);
        // Wraps the point into the rect. For the corner rect, pixelRect is (640, 180, 640, 360),
        // so {900, 50} becomes x = 640 + 260 = 900 and y = 180 + 50 = 230. With the full rect the
        // points stay as they are.
        s.y = pr.y + std::fmod(s.y, pr.height);
        const Vector3 world = cam->screenToWorldPoint(s);
        const Vector3 back = cam->worldToScreenPoint(world);
        EXPECT_NEAR(back.x, s.x, 2e-2f);
        EXPECT_NEAR(back.y, s.y, 2e-2f);
        // The allowed depth error grows with distance, since float precision falls off with it:
        // 0.003 at depth 1, 0.501 at depth 250.
        EXPECT_NEAR(back.z, s.z, 2e-3f * s.z + 1e-3f);
        // z is the distance in front of the camera.
        EXPECT_NEAR(Vector3::dot(world - cam->transform()->position(), cam->transform()->forward()), s.z, 2e-3f * s.z + 1e-3f);

        const Ray ray = cam->screenPointToRay(s);
        // The ray passes through the world point, going away from the camera.
        const Vector3 toPoint = world - ray.origin;
        // Taking away the part of toPoint that runs along the ray leaves the sideways miss. This
        // holds only for a direction of length 1.
        const Vector3 off = toPoint - ray.direction * Vector3::dot(toPoint, ray.direction);
        EXPECT_LT(off.magnitude(), 2e-3f * s.z + 1e-3f);
        EXPECT_GT(Vector3::dot(ray.direction, cam->transform()->forward()), 0);
        // Rays start on the near plane, not at the camera's position, so the origin is 0.5 ahead
        // along forward.
        EXPECT_NEAR(Vector3::dot(ray.origin - cam->transform()->position(), cam->transform()->forward()),
                    cam->nearClipPlane, 1e-3f);
        // Orthographic rays are parallel, whatever pixel they start from; perspective rays fan
        // out, so they are only required to point forwards.
        if (ortho) {
          EXPECT_EQ(ray.direction, cam->transform()->forward());
        }
      }
      GameObject* go = cam->gameObject();
      destroyImmediate(go);
    }
}

TEST_F(Cameras, KnownPointsLandWhereExpected) {
  Camera* cam = make("Cam", {0, 0, -10}, {0, 0, 0}, false);
  cam->fieldOfView = 90;  // half height at distance d is d
  // The camera stands at z = -10, so the world origin is 10 in front of it and lands in the middle
  // of the screen.
  EXPECT_EQ(cam->worldToScreenPoint({0, 0, 0}), Vector3(640, 360, 10));
  // With a half height of 10 at distance 10, y = 10 is exactly the top edge. Screen y grows
  // upwards, so that edge is 720.
  EXPECT_EQ(cam->worldToScreenPoint({0, 10, 0}), Vector3(640, 720, 10));
  const float halfWidth = 10 * 1280.0f / 720.0f;
  EXPECT_EQ(cam->worldToScreenPoint({halfWidth, 0, 0}), Vector3(1280, 360, 10));
  EXPECT_EQ(cam->worldToViewportPoint({-halfWidth, -10, 0}), Vector3(0, 0, 10));
  EXPECT_EQ(cam->viewportToWorldPoint({0.5f, 1, 10}), Vector3(0, 10, 0));
  // A point behind the camera has a negative distance.
  EXPECT_LT(cam->worldToScreenPoint({0, 0, -20}).z, 0);

  cam->orthographic = true;
  cam->orthographicSize = 5;
  // In orthographic mode the size is half the visible height at any distance, so y = 5 is the top
  // edge even at depth 3 + 10 = 13.
  EXPECT_EQ(cam->worldToScreenPoint({0, 5, 3}), Vector3(640, 720, 13));
  EXPECT_EQ(cam->screenToWorldPoint({1280, 0, 1}), Vector3(5 * 1280.0f / 720.0f, -5, -9));
}

TEST_F(Cameras, PixelRectAndAspectFollowTheTarget) {
  Camera* cam = make("Cam", {}, {}, false);
  EXPECT_EQ(cam->pixelWidth(), 1280);
  EXPECT_EQ(cam->pixelHeight(), 720);
  EXPECT_FLOAT_EQ(cam->aspect(), 1280.0f / 720.0f);
  cam->rect = Rect(0.5f, 0, 0.5f, 1);
  EXPECT_EQ(cam->pixelRect(), Rect(640, 0, 640, 720));
  EXPECT_EQ(cam->viewportToScreenPoint({0, 0, 1}), Vector3(640, 0, 1));
  // A rect reaching outside the target is clipped to it.
  cam->rect = Rect(0.75f, -0.5f, 1, 1);
  // The rect spans 0.75 to 1.75 across and -0.5 to 0.5 up. Cut to 0..1, that leaves a quarter of
  // 1280 and half of 720.
  EXPECT_EQ(cam->pixelRect(), Rect(960, 0, 320, 360));
  cam->rect = Rect(0, 0, 1, 1);
  cam->setTargetTexture(RenderTexture::create(256, 128));
  EXPECT_EQ(cam->pixelWidth(), 256);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  // An aspect set by hand wins over the one derived from the target, here 256 / 128 = 2.
  cam->setAspect(1.0f);
  EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
}

TEST_F(Cameras, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  // This camera has no MainCamera tag, so it counts among all cameras but is passed over by
  // main(), even though it was made first.
  Camera* ui = make("UICamera", {}, {}, true);
  Camera* a = make("Main Camera", {}, {}, false);
  a->gameObject()->setTag("MainCamera");
  Camera* b = make("Other Main", {}, {}, false);
  b->gameObject()->setTag("MainCamera");
  EXPECT_EQ(Camera::main(), a);
  EXPECT_EQ(Camera::allCamerasCount(), 3);
  a->setEnabled(false);
  EXPECT_EQ(Camera::main(), b);
  b->gameObject()->setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // The list leaves out both a disabled camera and one on an inactive object, which leaves the
  // untagged one.
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{ui});
  a->setEnabled(true);
  EXPECT_EQ(Camera::main(), a);
  destroyImmediate(a->gameObject());
  // The other tagged camera still exists, but its object is inactive, so there is no main camera
  // to fall back on.
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(Cameras, CopiesKeepTheSettingsAndJoinAsTheirOwnCamera) {
  Camera* cam = make("Main Camera", {1, 2, 3}, {}, true);
  cam->cullingMask = 1 << 8;
  cam->depth = 3;
  GameObject* copy = instantiate(cam->gameObject());
  auto* c2 = copy->getComponent<Camera>();
  ASSERT_NE(c2, nullptr);
  EXPECT_TRUE(c2->orthographic);
  EXPECT_EQ(c2->cullingMask, 1 << 8);
  EXPECT_EQ(c2->depth, 3);
  // The copy registers itself with the camera list on being instantiated, without any further
  // call.
  EXPECT_EQ(Camera::allCamerasCount(), 2);
}

}  // namespace
}  // namespace hm
