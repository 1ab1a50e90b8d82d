// The menu's small panels and helpers: lobby lines, the language-dependent label switch, the ultra
// boss rewards, the character panel's skill selection and the small utilities.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/menus/panels/ContentInfo.h"
#include "game/menus/panels/CopyImageFrom.h"
#include "game/menus/panels/MPMissionPlanelPlayerLineHandler.h"
#include "game/menus/panels/SmartDictionary.h"
#include "game/menus/panels/TextComponentTypeSwitcher.h"
#include "game/menus/panels/UltraBossRewardsPanelHandler.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/SoundServiceFixture.h"

namespace hm::game {
namespace {

using SmallPanels = test::SoundServiceFixture;

// Returns the Text component. Tests reach the object itself through gameObject() when they check
// whether a label is shown.
Text* label(const std::string& name, Transform* parent) {
    return GameObject::create(name, parent)->addComponent<Text>();
}

TEST_F(SmallPanels, ALobbyLineShowsLevelAndIconByLoadingState) {
    GameObject* line = GameObject::create("PlayerLine");
    // The handler has no field for this image, yet SetColors paints it with the main colour, so it
    // has to sit on the same object as the handler.
    auto* own = line->addComponent<Image>();
    auto* handler = line->addComponent<MPMissionPlanelPlayerLineHandler>();
    handler->PlayerName = label("Name", line->transform());
    handler->PlayerLevel = label("Level", line->transform());
    handler->CheckmarkIcon = GameObject::create("Check", line->transform());
    handler->LoadingIcon = GameObject::create("Loading", line->transform());
    handler->HighlightImage = GameObject::create("Highlight", line->transform())->addComponent<Image>();
    handler->CorImage = GameObject::create("Cor", line->transform())->addComponent<Image>();
    handler->EndImage = GameObject::create("End", line->transform())->addComponent<Image>();

    handler->SetName("Rook");
    handler->SetLevel(12);
    EXPECT_EQ(handler->PlayerName->text(), "Rook");
    EXPECT_EQ(handler->PlayerLevel->text(), "LVL. 12");

    // While loading, the level gives way to the loading icon, and loaded brings it back together
    // with the checkmark. The two states are opposites, so each step must change all three
    // objects.
    handler->SetIcon(MPMissionPlanelPlayerLineHandler::EIconType::ICON_LOADING);
    EXPECT_FALSE(handler->CheckmarkIcon->activeSelf());
    EXPECT_FALSE(handler->PlayerLevel->gameObject()->activeSelf());
    EXPECT_TRUE(handler->LoadingIcon->activeSelf());
    handler->SetIcon(MPMissionPlanelPlayerLineHandler::EIconType::ICON_LOADED);
    EXPECT_TRUE(handler->CheckmarkIcon->activeSelf());
    EXPECT_TRUE(handler->PlayerLevel->gameObject()->activeSelf());
    EXPECT_FALSE(handler->LoadingIcon->activeSelf());
    // 7 is none of the two kinds used above. The line was left in the loaded state, so a fallback
    // to loading would show as a missing checkmark.
    handler->SetIcon(static_cast<MPMissionPlanelPlayerLineHandler::EIconType>(7));
    EXPECT_TRUE(handler->CheckmarkIcon->activeSelf()) << "an unknown kind changes nothing";

    // Four different colours, so that two images swapped in SetColors could not pass unnoticed.
    const Color main(0.1f, 0.2f, 0.3f, 1), high(1, 0, 0, 1), cor(0, 1, 0, 1), end(0, 0, 1, 1);
    handler->SetColors(main, high, cor, end);
    EXPECT_EQ(own->color(), main);
    EXPECT_EQ(handler->HighlightImage->color(), high);
    EXPECT_EQ(handler->CorImage->color(), cor);
    EXPECT_EQ(handler->EndImage->color(), end);
}

TEST_F(SmallPanels, OnlyAnExactLanguageIdSwitchesToThePlainLabels) {
    // The four ids with true must match whole and in the same case. The others try a shortened id,
    // a longer one, another case and an empty one, and all of them keep the rich labels.
    const std::pair<const char*, bool> cases[] = {
        {"ja", true}, {"ko", true}, {"zhCN", true}, {"zhHK", true}, {"en", false},  {"", false},
        {"zh", false}, {"zhCNx", false}, {"jap", false}, {"k", false}, {"KO", false},
    };
    for (auto [language, plain] : cases) {
        // The language lives in a shared GameData instance and carries over between cases, so it
        // is set before each element is made.
        GameData::Instance()->SetPlayerLanguage(language);
        GameObject* go = GameObject::create("Element");
        // The label lists are filled while the element is inactive, so that both labels are
        // already known when activation chooses between them.
        go->setActive(false);
        auto* switcher = go->addComponent<TextComponentTypeSwitcher>();
        Text* rich = label("Rich", go->transform());
        Text* simple = label("Plain", go->transform());
        switcher->richTextLabels.emplace_back(rich);
        switcher->plainTextLabels.emplace_back(simple);
        go->setActive(true);
        EXPECT_EQ(switcher->isAsianLanguage, plain) << language;
        EXPECT_EQ(rich->gameObject()->activeSelf(), !plain) << language;
        EXPECT_EQ(simple->gameObject()->activeSelf(), plain) << language;
        // Closing the element hides whichever label was showing, so neither kind is left on,
        // whatever the language.
        go->setActive(false);
        EXPECT_FALSE(rich->gameObject()->activeSelf()) << language;
        EXPECT_FALSE(simple->gameObject()->activeSelf()) << language;
    }
}

TEST_F(SmallPanels, ALanguageChangeReachesTheSwitcherOnlyWhenItIsMadeAgain) {
    GameData::Instance()->SetPlayerLanguage("en");
    GameObject* go = GameObject::create("Element");
    // The element is active here, so the switcher takes up the language as it is added, while it
    // is still "en".
    auto* switcher = go->addComponent<TextComponentTypeSwitcher>();
    Text* rich = label("Rich", go->transform());
    switcher->richTextLabels.emplace_back(rich);
    GameData::Instance()->SetPlayerLanguage("ja");
    // Reopening applies the choice made at creation again and does not look at the language: the
    // rich label is shown although "ja" is now set. Menus that must follow a language change have
    // to create the element anew.
    go->setActive(false);
    go->setActive(true);
    EXPECT_FALSE(switcher->isAsianLanguage);
    EXPECT_TRUE(rich->gameObject()->activeSelf());
}

TEST_F(SmallPanels, TheUltraBossPanelShowsTheWeaponChestLineAndItsModelWhileOpen) {
    GameObject* panel = GameObject::create("UltraBossRewards");
    panel->setActive(false);
    auto* handler = panel->addComponent<UltraBossRewardsPanelHandler>();
    GameObject* lineObject = GameObject::create("ChestReward", panel->transform());
    // The line and the model both start hidden, so seeing them active proves that opening the
    // panel switched them on.
    lineObject->setActive(false);
    auto* line = lineObject->addComponent<UltraBossRewardsPanelReward>();
    line->RewardText = label("Text", lineObject->transform());
    handler->ChestReward = line;
    // The model is created without a parent, outside the panel, so it does not vanish along with
    // it. The handler has to switch it off when the panel closes.
    GameObject* model = GameObject::create("WeaponChest3D");
    model->setActive(false);
    handler->WeaponChest3DPanel = model;
    panel->setActive(true);
    EXPECT_TRUE(lineObject->activeSelf());
    EXPECT_TRUE(model->activeSelf());
    EXPECT_EQ(line->RewardText->text(), "Weapon chest");
    panel->setActive(false);
    EXPECT_FALSE(model->activeSelf());
}

TEST_F(SmallPanels, TheSmallUtilitiesFindOrMakeTheirRecords) {
    SmartDictionary<std::string, int> counts;
    // A missing key reads as the value type's default, 0 for int. Unlike operator[] of std::map,
    // the lookup inserts nothing, so the size stays 0.
    EXPECT_EQ(counts["missing"], 0);
    EXPECT_EQ(counts.size(), 0u) << "a lookup never adds the key";
    counts.set("coins", 3);
    // Setting an existing key replaces its value: 5, neither the first 3 nor a sum of 8.
    counts.set("coins", 5);
    EXPECT_EQ(counts["coins"], 5);
    SmartDictionary<int, std::shared_ptr<int>> shared;
    // For a pointer type the default is null, so callers can test the result directly but must do
    // so before using it.
    EXPECT_EQ(shared[4], nullptr);

    GameObject* go = GameObject::create("Label");
    // The first call adds the component and the second returns that same one, so an id stored on
    // it is kept. A null object gives null and creates nothing.
    ContentInfo* info = ContentInfo::AddOrGet(go);
    info->LocalizedFromId = "PLAY";
    EXPECT_EQ(ContentInfo::AddOrGet(go), info);
    EXPECT_EQ(ContentInfo::AddOrGet(nullptr), nullptr);

    auto* original = GameObject::create("Preview")->addComponent<RawImage>();
    original->setTexture(RenderTexture::create(64, 64));
    GameObject* copyObject = GameObject::create("Mirror");
    // Kept inactive until both images are assigned, so the copier does not start without its
    // source or target.
    copyObject->setActive(false);
    auto* copied = copyObject->addComponent<RawImage>();
    auto* copier = copyObject->addComponent<CopyImageFrom>();
    copier->OriginalImage = original;
    copier->CopiedImage = copied;
    copyObject->setActive(true);
    stepFrames(1);
    // Compares the pointers: the mirror shows the very same render texture, not a copy of its
    // pixels.
    EXPECT_EQ(copied->texture(), original->texture());
}

} // namespace
} // namespace hm::game
