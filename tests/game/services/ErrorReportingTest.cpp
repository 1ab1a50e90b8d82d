/*
 * Follows an error report from the button of the error popup to its end: posted to an address,
 * offered for copying, or not made at all. The fixture builds a scene with the core services, the
 * connection monitor and a popup, and the popup's additional button calls ReportIssue. Tests read
 * progress from the button's text, which moves from the report label to waiting and then to sent
 * or copy. Whether an address is configured, and what the fake transport answers, decides the
 * path. The transport and the configuration have to be in place before the button is pressed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/scenes/SceneUi.h"
#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/app/SystemInfo.h"
#include "engine/app/WebRequest.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/GUIUtility.h"
#include "engine/text/Base64.h"
#include "engine/text/Strings.h"
#include "game/services/ErrorReporting.h"
#include "game/services/InternetConnectionManager.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

using test::flow::textOf;
using test::flow::upperEnglish;

class IssueReports : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
        // The trailing space is deliberate: the report test expects it to be trimmed and the inner
        // one to be escaped.
        SystemInfo::setDeviceModel("Pixel 9 ");
        SystemInfo::setOperatingSystem("Linux 6.1");
        Application::setVersion("0.1.0");
    }
    void TearDown() override {
        // A test's transport may refer to that test's local variables, so it must not stay
        // installed for the next test.
        WebRequest::setTransport({});
        EngineFixture::TearDown();
    }

    // The request runs on a worker thread: frames until the button leaves "PLEASE WAIT...", with a
    // little real time each so a loaded machine cannot make the test race it.
    void stepUntilAnswered() {
        // The wait is bounded: 1000 rounds of 2 ms give the worker at least two seconds. When they
        // run out the helper simply returns, and the caller's expectations fail on the text that
        // is still waiting.
        for (int i = 0; i < 1000 && textOf(popup->AdditionalButtonText) == "PLEASE WAIT..."; ++i) {
            stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // An empty address writes no overlay, which leaves the report without a place to go. Otherwise
    // the file has to exist before the scene loads, because the configuration is taken up during
    // the 1.5 seconds stepped afterwards.
    void build(const std::string& reportUrl) {
        if (!reportUrl.empty())
            Files::writeText(Application::persistentDataPath() + "/" + platform::AnalyticsSDK::kOverlayFileName,
                             R"({"ErrorHandling": {"BlockReportURL": ")" + reportUrl + R"("}})");
        SceneManager::registerScene("ReportTest", [](Scene) {
            test::flow::coreServices();
            GameObject::create("InternetConnectionManager")->addComponent<InternetConnectionManager>();
            content::ui::popup(content::ui::canvas("PopupCanvas", 100));
        });
        SceneManager::loadScene("ReportTest");
        stepSeconds(1.5f);  // remote configuration arrives, the connection is checked
        popup = findObjectOfType<PopupHandler>(true);
        popup->ShowPopup(std::string("Info"), std::string("Something failed\n(error: 1.503.0)"), "SWRVE_MAITANANCE",
                         std::string("Exit"), std::nullopt, std::string("Report issue"), "", false, true, false,
                         Callback<>([this] { ++okPressed; }), Callback<>(), Callback<>([this] {
                             popup->getComponent<ErrorReporting>()->ReportIssue("1.503.0", "");
                         }));
        // The popup has to stay open after a click, since the same window goes on to show the
        // waiting, sent and copy states.
        popup->AutoCloseOnButtonClick = false;
        reporting = popup->getComponent<ErrorReporting>();
    }

    // Undoes the outer encoding of a report: Base64 first, then one entry per line, with empty
    // lines dropped. Values stay percent-escaped. Text that cannot be decoded fails the test and
    // gives an empty list.
    std::vector<std::string> decodedLines(const std::string& report) {
        auto text = Base64::decodeToString(report);
        EXPECT_TRUE(text.has_value());
        std::vector<std::string> keys;
        for (const std::string& line : Strings::split(text.value_or(""), '\n'))
            if (!line.empty()) keys.push_back(line);
        return keys;
    }

    PopupHandler* popup = nullptr;
    ErrorReporting* reporting = nullptr;
    int okPressed = 0;
};

TEST_F(IssueReports, AReportWithoutBackEndClientListsItsLinesInOrder) {
    build("");
    reporting->ErrorCodeToReport = "1.503.0";
    std::vector<std::string> lines = decodedLines(reporting->BuildReportData());
    std::vector<std::string> keys;
    // Keeps what stands before the first '=', so "ec=1.503.0" becomes "ec" and the order can be
    // compared without the values.
    for (const std::string& l : lines) keys.push_back(l.substr(0, l.find('=')));
    EXPECT_EQ(keys, (std::vector<std::string>{"gv", "ec", "sid", "dm", "osn", "osv"}));
    EXPECT_EQ(lines[1], "ec=1.503.0");
    EXPECT_EQ(lines[3], "dm=Pixel%209") << "trimmed, then escaped";
    EXPECT_EQ(lines[4], "osn=android");
    // The "det" line exists only when there is additional data, which is why the list of six keys
    // above lacks it. It is added at the end, and the report is built anew from the fields on each
    // call.
    reporting->AdditionalDataToReport = "extra";
    EXPECT_EQ(decodedLines(reporting->BuildReportData()).back(), "det=extra");
}

TEST_F(IssueReports, AnEmptyCodeReportsNothing) {
    build("");
    // The empty code ends the call before anything is stored or shown, even though additional data
    // is given.
    reporting->ReportIssue("", "x");
    EXPECT_TRUE(reporting->ErrorCodeToReport.empty());
    EXPECT_EQ(textOf(popup->AdditionalButtonText), "Report issue");
}

TEST_F(IssueReports, WithoutAnAddressTheReportIsOfferedForCopying) {
    build("");
    // One button does two jobs. The first click tries to report and, having no address, turns at
    // once into the copy offer; the second click copies.
    popup->OnAdditionalClick();
    EXPECT_EQ(textOf(popup->AdditionalButtonText), upperEnglish("COPY_TO_CLIPBOARD"));
    EXPECT_EQ(textOf(popup->PopupText), upperEnglish("PLEASE_COPY_RECORD"));
    EXPECT_EQ(textOf(popup->OkButtonText), upperEnglish("CANCEL"));
    popup->OnAdditionalClick();
    EXPECT_EQ(GUIUtility::systemCopyBuffer(), reporting->BuildReportData());
    // Cancel goes back to the error: its text, its ok action, and no report button.
    popup->OnOkClick();
    EXPECT_EQ(textOf(popup->PopupText), Strings::toUpper("Something failed\n(error: 1.503.0)"));
    EXPECT_EQ(textOf(popup->OkButtonText), "Exit");
    EXPECT_FALSE(popup->AdditionalButton->gameObject()->activeSelf());
    // The earlier ok click meant cancel and did not reach the popup's own action. Only this one
    // does, hence a count of exactly one.
    popup->OnOkClick();
    EXPECT_EQ(okPressed, 1);
}

TEST_F(IssueReports, ASentReportDisablesTheButtonUntilThePopupOpensAgain) {
    std::vector<WebRequestSpec> sent;
    // Runs on the worker thread and fills a local vector, so the test reads that vector only after
    // stepUntilAnswered has seen the answer.
    WebRequest::setTransport([&](const WebRequestSpec& spec, const std::atomic<bool>&) {
        sent.push_back(spec);
        WebResponse r;
        r.code = 200;
        return r;
    });
    build("https://reports.hollowmarch.example/block");
    popup->OnAdditionalClick();
    // No frame has been stepped yet: the button shows the waiting text as soon as the click
    // returns.
    EXPECT_EQ(textOf(popup->AdditionalButtonText), "PLEASE WAIT...");
    stepUntilAnswered();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(std::string(sent[0].body.begin(), sent[0].body.end()), reporting->BuildReportData());
    EXPECT_EQ(textOf(popup->AdditionalButtonText), "REPORT SENT");
    EXPECT_FALSE(popup->AdditionalButton->interactable());
    EXPECT_TRUE(reporting->HasBeenReported);
    // Closing the popup is what enables the button again and clears the flag, so the next error
    // shown in it can be reported.
    popup->ClosePopup();
    EXPECT_TRUE(popup->AdditionalButton->interactable());
    EXPECT_FALSE(reporting->HasBeenReported);
}

TEST_F(IssueReports, AFailedPostFallsBackToCopying) {
    WebRequest::setTransport([](const WebRequestSpec&, const std::atomic<bool>&) {
        WebResponse r;
        // The server did answer, but with an error status. That counts as a failed report and
        // leads to the same copy offer as a missing address.
        r.code = 500;
        return r;
    });
    build("https://reports.hollowmarch.example/block");
    popup->OnAdditionalClick();
    stepUntilAnswered();
    EXPECT_EQ(textOf(popup->AdditionalButtonText), upperEnglish("COPY_TO_CLIPBOARD"));
    // The button has to be clickable again, because copying needs a second click.
    EXPECT_TRUE(popup->AdditionalButton->interactable());
}

} // namespace
} // namespace hm::game
