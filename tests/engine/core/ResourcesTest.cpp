/*
 * Loads small assets through Resources and checks sharing, the results of failed loads and the
 * completion of asynchronous requests, with the fixture's log showing the errors. SampleAsset
 * counts its onLoaded calls, so loading it twice from disk would show.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonDataAsset.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

struct SampleAsset : JsonDataAsset<SampleAsset> {
  std::string title = "default";
  int count = 0;
  std::vector<int> values;
  int loadedCalls = 0;
  void onLoaded() override { ++loadedCalls; }
  // loadedCalls is left out of the list, since it counts calls and is not part of the data.
  HM_FIELDS(title, count, values)
};

using ResourcesTest = test::EngineFixture;

TEST_F(ResourcesTest, DataAssetIsLoadedOnceAndShared) {
  auto* a = Resources::load<SampleAsset>("Tests/SampleAsset");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->title, "Sample");
  EXPECT_EQ(a->count, 3);
  EXPECT_EQ(a->values, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(a->loadedCalls, 1);
  a->count = 9;  // a run-time write is seen by every holder
  EXPECT_EQ(Resources::load<SampleAsset>("Tests/SampleAsset")->count, 9);
  EXPECT_EQ(Resources::load<TextAsset>("Tests/SampleAsset"), nullptr);
}

TEST_F(ResourcesTest, BrokenDataAssetKeepsDefaultsAndLogs) {
  auto* a = Resources::load<SampleAsset>("Tests/Broken");
  // Broken content still gives an object, with its defaults, while a missing path gives null; a
  // caller that checks for null alone will not notice this case.
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->title, "default");
  EXPECT_TRUE(log->containsError("Tests/Broken"));
}

TEST_F(ResourcesTest, MissingAndEscapingPathsGiveNull) {
  EXPECT_EQ(Resources::load<SampleAsset>("Tests/Nope"), nullptr);
  EXPECT_EQ(Resources::load<TextAsset>("../CMakeLists"), nullptr);
  EXPECT_TRUE(log->containsError("leaves the content folder"));
}

TEST_F(ResourcesTest, TextAssetAndAsyncLoad) {
  auto req = Resources::loadAsync<TextAsset>("Tests/Hello");
  EXPECT_FALSE(req->isDone());
  stepFrames(1);
  ASSERT_TRUE(req->isDone());
  auto* text = dynamic_cast<TextAsset*>(req->asset);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "hello world\n");
  auto op = Resources::unloadUnusedAssets();
  stepFrames(1);
  EXPECT_TRUE(op->isDone());
  // The count is 1 while req and text are still in scope: a plain pointer does not keep an asset
  // loaded, so text must not be read after the unload.
  EXPECT_EQ(Resources::lastReleasedCount(), 1u);
}

}  // namespace
}  // namespace hm
