/*
 * Exercises the native dialog's contract without a window: one dialog at a time, one answer per
 * dialog, and answers either pressed directly or queued ahead. The fixture's show helper routes
 * button presses and dismissals into counters, while a log listener collects errors. Dialog state
 * is static and is reset around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Debug.h"
#include "platform/dialog/NativeDialog.h"

namespace hm::platform {
namespace {

class NativeDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        NativeDialog::resetForTests();
        // The listener captures this fixture, so its handle is kept and TearDown must remove it
        // before the object dies.
        listener = Debug::addListener([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Error || type == LogType::Exception) errors.push_back(text);
        });
    }
    void TearDown() override {
        Debug::removeListener(listener);
        NativeDialog::resetForTests();
    }

    // Returns whether the dialog was accepted. Buttons are answered by index, so with the default
    // pair 0 is OK and 1 is Cancel.
    bool show(std::vector<std::string> buttons = {"OK", "Cancel"}) {
        return NativeDialog::show("Title", "Message", buttons, [this](int i) { pressed.push_back(i); },
                                  [this] { ++dismissals; });
    }

    int listener = 0;
    std::vector<std::string> errors;
    std::vector<int> pressed;
    int dismissals = 0;
};

TEST_F(NativeDialogTest, WithoutAWindowTheDialogWaitsForTheTestsAnswer) {
    // Automatic mode and no window open: the answer is the recorded one.
    ASSERT_TRUE(show());
    EXPECT_TRUE(NativeDialog::isOpen());
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(NativeDialog::press(0));
    EXPECT_EQ(pressed, std::vector<int>{0});
    EXPECT_FALSE(NativeDialog::isOpen());
    ASSERT_EQ(NativeDialog::shownDialogs().size(), 1u);
    EXPECT_EQ(NativeDialog::shownDialogs()[0].title, "Title");
    EXPECT_EQ(NativeDialog::shownDialogs()[0].message, "Message");
}

TEST_F(NativeDialogTest, QueuedAnswersAreUsedInOrder) {
    NativeDialog::recordAnswer(1);
    NativeDialog::recordAnswer(NativeDialog::kDismissed);
    // Queued answers are given as each dialog is shown: the first takes 1, the second the
    // dismissal, and the third finds the queue empty and stays open.
    show();
    show();
    show();
    EXPECT_EQ(pressed, std::vector<int>{1});
    EXPECT_EQ(dismissals, 1);
    EXPECT_TRUE(NativeDialog::isOpen()) << "the third dialog has no answer yet";
}

TEST_F(NativeDialogTest, EachDialogIsAnsweredAtMostOnce) {
    show();
    NativeDialog::press(1);
    EXPECT_FALSE(NativeDialog::press(1));
    EXPECT_FALSE(NativeDialog::dismiss());
    EXPECT_EQ(pressed, std::vector<int>{1});
    EXPECT_EQ(dismissals, 0);
}

TEST_F(NativeDialogTest, BadRequestsAndAnswersAreRefused) {
    EXPECT_FALSE(show({}));
    EXPECT_FALSE(NativeDialog::isOpen());
    ASSERT_TRUE(show({"OK"}));
    EXPECT_FALSE(show()) << "one dialog at a time";
    EXPECT_FALSE(NativeDialog::press(3));
    EXPECT_FALSE(NativeDialog::press(-2));
    EXPECT_TRUE(NativeDialog::isOpen());
    // Drops the dialog that is still open, which would otherwise make the next show refuse. The
    // collected errors belong to the fixture and are kept.
    NativeDialog::resetForTests();
    NativeDialog::recordAnswer(5);
    show({"OK"});
    EXPECT_TRUE(NativeDialog::isOpen()) << "a recorded answer naming no button answers nothing";
    EXPECT_FALSE(errors.empty());
}

TEST_F(NativeDialogTest, AThrowingHandlerIsLoggedAndTheDialogStillCloses) {
    NativeDialog::show("T", "M", {"OK"}, [](int) { throw std::runtime_error("handler failed"); }, nullptr);
    EXPECT_TRUE(NativeDialog::press(0));
    EXPECT_FALSE(NativeDialog::isOpen());
    bool found = false;
    for (const auto& e : errors) found = found || e.find("handler failed") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST_F(NativeDialogTest, AHandlerMayShowTheNextDialog) {
    // The inner show is accepted only if the first dialog already counts as closed when its
    // handler runs, since a second open dialog is refused.
    NativeDialog::show("First", "M", {"Next"}, [this](int) { show(); }, nullptr);
    NativeDialog::press(0);
    EXPECT_TRUE(NativeDialog::isOpen());
    EXPECT_EQ(NativeDialog::shownDialogs().back().title, "Title");
}

} // namespace
} // namespace hm::platform
