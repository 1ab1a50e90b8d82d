/*
 * Pins down how the QA bridge behaves in this game and what the version label shows. The bridge
 * accepts calls but stays uninitialised, hands back a null event and lets its starter objects
 * remove themselves, while its screen measuring and result types do real work. The label tests
 * point the resource root at a private folder, optionally write a revision file there and read the
 * text after one frame. Content root and revision are static, so that fixture resets both in
 * teardown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/devtools/PLComponents.h"
#include "game/devtools/PRELTManager.h"
#include "game/devtools/PRELTSDK.h"
#include "game/devtools/TWKOBEnabler.h"
#include "game/devtools/SVNRevision.h"
#include "game/devtools/VersionUIHandler.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

TEST(QABridge, StaysUninitialisedAndItsResultsCarryMessageOrError) {
    prelt::PRELTSDK::Initialize("Hollow March", "1");
    EXPECT_FALSE(prelt::PRELTSDK::IsInitialized());
    struct Case {
        int code;
        const char* message;
        const char* response;
        const char* error;
    };
    // Code 0 puts the message into Response; another code, negative or positive, puts it into
    // ErrorMessage and leaves Response empty.
    for (Case c : {Case{0, "ok", "ok", ""}, Case{-13, "bad", "", "bad"}, Case{90041, "x", "", "x"}}) {
        const prelt::ExecCommandResult result(c.code, c.message);
        EXPECT_EQ(result.Response, c.response) << c.code;
        EXPECT_EQ(result.ErrorMessage, c.error) << c.code;
        EXPECT_EQ(result.ErrorCode, c.code);
    }
    EXPECT_EQ(prelt::ExecCommandResult::Success().Response, "Success");
    EXPECT_EQ(prelt::ExecCommandResult::WrongParameters().ErrorCode, prelt::ResponseCodes::ERROR_EXEC_COMMAND_PARAMETERS);
    // Addresses are compared, not contents: the event handed back is the shared null event itself.
    EXPECT_EQ(&prelt::PRELTSDK::AddEvent("x"), &prelt::AnalyticsEvent::NullEvent());
}

class QABridgeScreen : public test::EngineFixture {};

TEST_F(QABridgeScreen, AButtonOnAnOverlayCanvasIsMeasuredFromTheTopLeft) {
    // A fixed screen size makes the pixel figures below independent of the machine.
    Screen::setSize(1080, 1920);
    GameObject* canvasObject = GameObject::create("Canvas");
    canvasObject->addComponent<Canvas>();
    RectTransform* button = RectTransform::create("PlayButton", canvasObject->transform());
    button->setSizeDelta({200, 100});
    button->setPivot({0.5f, 0.5f});
    button->setPosition({540, 960, 0});
    stepFrames(1);
    // The empty name argument makes the button take the name of its object.
    const prelt::Button measured = prelt::Button::FromTransform(*button, "", "7");
    EXPECT_EQ(measured.Name, "PlayButton");
    EXPECT_EQ(measured.Id, "7");
    // The pivot is the middle of the 200 x 100 button, so its left edge is 540 - 100 = 440. Its
    // top edge lies at 960 + 50 = 1010 from the bottom, which is 1920 - 1010 = 910 from the top.
    EXPECT_EQ(measured.PositionRect, Rect(440, 910, 200, 100));
    EXPECT_EQ(measured.Center, Vector2(0.5f, 0.5f));
    EXPECT_EQ(prelt::TextBox::FromTransform(*button, "Box", "1").PositionRect, Rect(440, 910, 200, 100));
}

TEST_F(QABridgeScreen, ACameraCanvasWithoutACameraIsAnError) {
    GameObject* canvasObject = GameObject::create("Canvas");
    // A camera canvas needs its camera to turn world positions into pixels, and none is assigned
    // here. The exception has to name the transform so that the object can be found.
    canvasObject->addComponent<Canvas>()->setRenderMode(RenderMode::ScreenSpaceCamera);
    RectTransform* button = RectTransform::create("Lost", canvasObject->transform());
    try {
        (void)prelt::Button::FromTransform(*button, "", "");
        FAIL() << "no error";
    } catch (const prelt::ScreenInfoException& e) {
        EXPECT_EQ(std::string(e.what()), "No Camera attached for Transform Lost");
    }
}

TEST_F(QABridgeScreen, TheBridgesStartersRemoveTheirOwnObjects) {
    GameObject* manager = GameObject::create("PRELT");
    manager->addComponent<prelt::PRELTManager>();
    GameObject* enabler = GameObject::create("TWKOB");
    enabler->addComponent<prelt::TWKOBEnabler>();
    GameObject* screen = GameObject::create("Screen");
    auto* profile = screen->addComponent<prelt::helper::PLProfileProvider>();
    // The starters remove their objects within this frame, so find() comes back empty afterwards.
    stepFrames(1);
    EXPECT_EQ(GameObject::find("PRELT"), nullptr);
    EXPECT_EQ(GameObject::find("TWKOB"), nullptr);
    profile->setProfile("{\"coins\": 5}");
    // The text passed to setProfile is dropped, and the provider goes on reporting an empty JSON
    // object.
    EXPECT_EQ(profile->Profile(), "{}");
}

class VersionLabel : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = dataDir / "content";
        std::filesystem::create_directories(root / "resources");
        Resources::setContentRoot(root.string());
        // Clears whatever revision an earlier test left behind, so the label has to look at this
        // test's folder.
        SVNRevision::resetForTests();
        Application::setVersion("1.4.2");
    }
    void TearDown() override {
        Resources::setContentRoot("");
        SVNRevision::resetForTests();
        EngineFixture::TearDown();
    }
    // Builds a label the way a scene would and returns its text. The Text is added first so that
    // it is in place when the handler starts, and the one frame gives the handler time to write. A
    // revision file has to exist before this is called.
    std::string shown() {
        GameObject* go = GameObject::create("Version");
        auto* text = go->addComponent<Text>();
        go->addComponent<VersionUIHandler>();
        stepFrames(1);
        return text->text();
    }
    std::filesystem::path root;
};

// The " r." suffix stays even when no revision follows it.
TEST_F(VersionLabel, ShowsTheVersionWithAnEmptyRevisionWithoutTheResource) { EXPECT_EQ(shown(), "1.4.2 r."); }

TEST_F(VersionLabel, ShowsTheRevisionTheBuildWroteWithoutItsWhiteSpace) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before shown() reads it.
    std::ofstream(root / "resources" / "SVN_Revision.txt") << "  5123\n";
    EXPECT_EQ(shown(), "1.4.2 r.5123");
    EXPECT_EQ(SVNRevision::GetRevision(), "5123");
}

} // namespace
} // namespace hm::game
