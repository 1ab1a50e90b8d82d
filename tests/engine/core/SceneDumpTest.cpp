/*
 * Turns a small known scene into JSON with SceneDump and checks it field by field, then checks
 * that the written file parses back to the same value. SetUp registers and loads the scene before
 * each test: Root with a tag, a layer, a Marker and an inactive Child, followed by Second. The
 * field checks pick objects by index, so they depend on the order in which the scene builder
 * creates them.
 */
#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneDump.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

class Marker : public Behaviour {
  HM_COMPONENT(Marker)
};

class SceneDumps : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SceneManager::registerScene("DumpScene", [](Scene) {
      GameObject* root = GameObject::create("Root");
      root->setTag("Player");
      root->setLayer(LayerMask::kUI);
      root->transform()->setPosition({1, 2, 3});
      root->addComponent<Marker>();
      GameObject* child = GameObject::create("Child", root->transform());
      child->transform()->setLocalPosition({0, 0, 1});
      child->setActive(false);
      GameObject::create("Second");
    });
    SceneManager::loadScene("DumpScene");
    stepFrames(1);
  }
};

TEST_F(SceneDumps, DescribeEveryLoadedObjectWithItsChildren) {
  GameObject* kept = GameObject::create("Kept");
  dontDestroyOnLoad(kept);
  const JsonValue dump = SceneDump::toJson();
  EXPECT_EQ(dump["activeScene"], "DumpScene");
  // One entry is the loaded scene, the other holds what dontDestroyOnLoad moved out of it. ASSERT
  // stops the test here, as the indexing below needs both.
  ASSERT_EQ(dump["scenes"].size(), 2u);
  const JsonValue& scene = dump["scenes"][0];
  EXPECT_EQ(scene["name"], "DumpScene");
  ASSERT_EQ(scene["objects"].size(), 2u);

  const JsonValue& root = scene["objects"][0];
  EXPECT_EQ(root["name"], "Root");
  EXPECT_EQ(root["tag"], "Player");
  EXPECT_EQ(root["layer"], LayerMask::kUI);
  EXPECT_EQ(root["layerName"], LayerMask::layerToName(LayerMask::kUI));
  EXPECT_EQ(root["active"], true);
  EXPECT_EQ(root["position"], JsonValue::array({1.0f, 2.0f, 3.0f}));
  // Transform comes first although the scene builder adds only Marker.
  EXPECT_EQ(root["components"], JsonValue::array({"Transform", "Marker"}));
  ASSERT_EQ(root["children"].size(), 1u);
  const JsonValue& child = root["children"][0];
  EXPECT_EQ(child["name"], "Child");
  EXPECT_EQ(child["active"], false);
  EXPECT_EQ(child["activeInHierarchy"], false);
  // Local (0, 0, 1) under a parent at (1, 2, 3) gives (1, 2, 4). An inactive child is still
  // written out.
  EXPECT_EQ(child["position"], JsonValue::array({1.0f, 2.0f, 4.0f})) << "world position";
  EXPECT_EQ(scene["objects"][1]["name"], "Second");

  const JsonValue& persistent = dump["scenes"][1];
  EXPECT_EQ(persistent["name"], "DontDestroyOnLoad");
  ASSERT_EQ(persistent["objects"].size(), 1u);
  EXPECT_EQ(persistent["objects"][0]["name"], "Kept");
}

TEST_F(SceneDumps, AreWrittenAsJsonAndAnUnwritablePathFails) {
  const std::string path = (dataDir / "dump.json").string();
  ASSERT_TRUE(SceneDump::write(path));
  auto text = Files::readText(path);
  ASSERT_TRUE(text.has_value());
  auto parsed = Json::parse(*text);
  ASSERT_TRUE(parsed.has_value());
  // Compared with a fresh dump, so nothing in the scene may change between the write and this
  // line.
  EXPECT_EQ(*parsed, SceneDump::toJson());

  Files::writeText((dataDir / "file").string(), "x");
  // "file" is a regular file, so a path that uses it as a folder cannot be opened, whatever the
  // permissions are.
  EXPECT_FALSE(SceneDump::write((dataDir / "file" / "dump.json").string()));
  EXPECT_TRUE(log->containsError("Cannot write the scene dump"));
}

}  // namespace
}  // namespace hm
