/*
 * Checks the components that put localised text on screen, and the buttons and typewriter they
 * work with. The label and tip tests start from a small English table and an empty language
 * choice, the language list adds a popup and a button template on top of that, and the widget
 * tests need neither. A typical test builds objects in code, lets the engine run for some frames
 * or seconds, then compares the visible text or the button state. Tables and player data have to
 * be in place before a component wakes, because the shared Localizer loads its table on first use.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageButtonScript.h"
#include "game/core/LanguageSelectPopupHandler.h"
#include "game/core/LoadingScreenTextChanger.h"
#include "game/core/LocalizeMultiple.h"
#include "game/core/LocalizeThis.h"
#include "game/menus/widgets/DelayedButton.h"
#include "game/menus/widgets/DisableableButton.h"
#include "game/menus/widgets/Typewriter.h"
#include "tests/game/core/LocalizationTestSupport.h"

namespace hm::game {
namespace {

class LocalizationComponents : public LocalizerFixture {
protected:
    // The base SetUp runs first because it creates the folder that writeTable writes into.
    void SetUp() override {
        LocalizerFixture::SetUp();
        // Replaces the base fixture's English table. TITLE holds a backslash followed by the
        // letter n, which has to reach the label as a real line break. The tip ids jump from 0 to
        // 3, so a search that stopped at the first missing number would lose "Tip three".
        writeTable("en",
                   "ID;English\n"
                   "TITLE;Line one\\Nline two\n"
                   "NAME;Hunter\n"
                   "ZOMBIE_COMMENTS_0;Tip zero\n"
                   "ZOMBIE_COMMENTS_3;Tip three\n");
        gd = makeGameData("");
    }

    // A label template the way a designer places it: the text holds the id.
    static GameObject* labelTemplate(const std::string& path, const std::string& id, bool multiple) {
        // The builder copies id and multiple because it can run after this function has returned,
        // when references to the arguments would no longer be valid.
        Resources::registerTemplate(path, [id, multiple] {
            GameObject* go = GameObject::create("Label");
            // The label's own text is the id, or the text with placeholders, that the localising
            // component starts from.
            go->addComponent<Text>()->setText(id);
            if (multiple) go->addComponent<LocalizeMultiple>();
            else go->addComponent<LocalizeThis>();
            return go;
        });
        return Resources::loadTemplate(path);
    }

    GameData* gd = nullptr;
};

TEST_F(LocalizationComponents, PlacedLabelsLocaliseThemselvesOnceWhenCreated) {
    // Instantiating wakes the copy, and that alone translates it: no frame is stepped here.
    // StringId keeps the id after the label's text has been replaced.
    GameObject* copy = instantiate(labelTemplate("Tests/LocalizedLabel", "TITLE", false));
    auto* localize = copy->getComponent<LocalizeThis>();
    EXPECT_TRUE(localize->HasBeenLocalized());
    EXPECT_EQ(localize->StringId, "TITLE");
    EXPECT_EQ(copy->getComponent<Text>()->text(), "Line one\nline two");
    // The template has to keep the raw id, since later copies are made from it and look up
    // whatever its label holds.
    EXPECT_FALSE(Resources::loadTemplate("Tests/LocalizedLabel")->getComponent<LocalizeThis>()->HasBeenLocalized())
        << "the template itself never wakes";
}

TEST_F(LocalizationComponents, MultipleLabelsExpandTheirPlaceholders) {
    // Only the part in braces is an id here: {NAME} becomes "Hunter" through its table row, while
    // "Hi " and "!" stay.
    GameObject* copy = instantiate(labelTemplate("Tests/MultiLabel", "Hi {NAME}!", true));
    EXPECT_EQ(copy->getComponent<Text>()->text(), "Hi Hunter!");
    EXPECT_TRUE(copy->getComponent<LocalizeMultiple>()->HasBeenLocalized());
}

TEST_F(LocalizationComponents, ALabelWithoutTextComponentIsLeftAlone) {
    // The object is active, so the component wakes as it is added and finds no Text beside it. It
    // has to get through that and report that nothing was localised.
    auto* localize = GameObject::create("bare")->addComponent<LocalizeThis>();
    EXPECT_FALSE(localize->HasBeenLocalized());
}

// A typewriter label with a tip changer, as the loading screen has them.
struct TipScreen {
    Text* label = nullptr;
    Typewriter* typewriter = nullptr;
    LoadingScreenTextChanger* changer = nullptr;
};

// Builds the object while it is inactive, so that the components wake with their references and
// texts already set. The returned pointers are not owned by the struct; the objects belong to the
// engine.
TipScreen makeTipScreen(std::vector<std::string> texts) {
    TipScreen s;
    GameObject* go = GameObject::create("Tips");
    go->setActive(false);
    s.label = go->addComponent<Text>();
    s.typewriter = go->addComponent<Typewriter>();
    s.typewriter->targetText = s.label;
    // Fast enough to show a whole tip in one frame: at 50 characters a second one character
    // appears per frame, so 1000 gives about 20, and "Tip three" has nine.
    s.typewriter->charsPerSecond = 1000;
    s.changer = go->addComponent<LoadingScreenTextChanger>();
    s.changer->Typewriter = s.typewriter;
    s.changer->_texts = std::move(texts);
    // Components wake here. Activating earlier would start the changer without its typewriter and
    // its texts.
    go->setActive(true);
    return s;
}

TEST_F(LocalizationComponents, LoadingTipsComeFromTheTableAndRotateEveryFiveSeconds) {
    // A fixed seed makes the random choice of tips the same on every run.
    Random::initState(1);
    TipScreen s = makeTipScreen({"fallback"});
    stepFrames(3);
    // Tips found in the table replace the object's own texts altogether; "fallback" is gone rather
    // than kept beside them.
    EXPECT_EQ(s.changer->_texts, (std::vector<std::string>{"Tip zero", "Tip three"}));
    EXPECT_TRUE(s.label->text() == "Tip zero" || s.label->text() == "Tip three") << s.label->text();
    const auto& used = Localizer::Instance()->usedIds();
    EXPECT_NE(std::find(used.begin(), used.end(), "ZOMBIE_COMMENTS_3"), used.end()) << "looked up, so counted as used";

    std::set<std::string> shown;
    // Which tip comes first is left open. Twelve changes are collected in a set, which must end up
    // with both tips and nothing else.
    for (int i = 0; i < 12; ++i) {
        stepSeconds(5.0f);
        // Gives the typewriter time to finish the new tip. A half-typed text would enter the set
        // as a third entry and fail the comparison.
        stepFrames(2);
        shown.insert(s.label->text());
    }
    EXPECT_EQ(shown, (std::set<std::string>{"Tip zero", "Tip three"}));
}

TEST_F(LocalizationComponents, WithoutTableTipsTheObjectsTextsAreLocalisedWhereTheyCan) {
    writeTable("en", "ID;English\nNAME;Hunter\n");
    // Makes the rewritten table the current one. It has no ZOMBIE_COMMENTS rows, so the changer
    // turns to its own texts and treats each as an id: "NAME" becomes "Hunter".
    Localizer::Instance()->loadStrings("");
    TipScreen s = makeTipScreen({"NAME"});
    stepFrames(3);
    EXPECT_EQ(s.changer->_texts, std::vector<std::string>{"Hunter"});
    EXPECT_EQ(s.label->text(), "Hunter");
}

// ---------------------------------------------------------------------------------------------
// The language list

class LanguageList : public LocalizationComponents {
protected:
    void SetUp() override {
        LocalizationComponents::SetUp();
        // The button carries the parts the popup and the widgets work on: a CanvasGroup to fade, a
        // DelayedButton to press, a DisableableButton for the state, and a Text on a child object
        // for the language name.
        Resources::registerTemplate("Tests/LanguageButton", [] {
            GameObject* go = GameObject::create("LanguageButton");
            go->addComponent<CanvasGroup>();
            go->addComponent<DelayedButton>();
            go->addComponent<DisableableButton>();
            GameObject* label = GameObject::create("Label", go->transform());
            label->addComponent<Text>();
            return go;
        });
        GameObject* popupGo = GameObject::create("LanguagesPopup");
        popup = popupGo->addComponent<LanguageSelectPopupHandler>();
        content = GameObject::create("Content", popupGo->transform());
        popup->Content = content;
        popup->LanguageButtonPrefab = Resources::loadTemplate("Tests/LanguageButton");
    }

    // Returns the names in child order, which is the order of the list. It expects a Text below
    // every child and does not check for one.
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const auto& child : content->children()) out.push_back(child->getComponentInChildren<Text>(true)->text());
        return out;
    }

    LanguageSelectPopupHandler* popup = nullptr;
    GameObject* content = nullptr;
};

TEST_F(LanguageList, OneButtonPerShownLanguageInUpperCaseTheCurrentOneDisabled) {
    // Set before the buttons are generated, because their state follows the language that is
    // current at that moment.
    gd->getPlayerData()->language = "ru";
    popup->GenerateLanguages();
    // Twelve names for thirteen supported entries, as the hidden Chinese one gets no button. Upper
    // case has to work beyond ASCII too, as in "FRANÇAIS". The Russian name starts with a Latin P,
    // so retyping it in Cyrillic would break the comparison.
    EXPECT_EQ(labels(), (std::vector<std::string>{"ENGLISH", "FRANÇAIS", "ITALIANO", "DEUTSCH", "ESPAÑOL", "PORTUGUÊS",
                                                  "中国", "中國", "한국의", "日本語", "PУССКИЙ", "POLSKI"}));
    // Russian is entry 11 of the supported languages but child 10 here, because the hidden entry
    // at index 6 is skipped.
    GameObject* russian = content->children()[10].get();
    EXPECT_FALSE(russian->getComponent<DelayedButton>()->interactable());
    EXPECT_FALSE(russian->getComponent<DisableableButton>()->GetState());
    GameObject* english = content->children()[0].get();
    EXPECT_TRUE(english->getComponent<DelayedButton>()->interactable());
    EXPECT_TRUE(english->getComponent<DisableableButton>()->GetState());
}

TEST_F(LanguageList, ASecondOpeningKeepsTheFirstButtons) {
    popup->GenerateLanguages();
    GameObject* first = content->children()[0].get();
    popup->GenerateLanguages();
    EXPECT_EQ(content->children().size(), 12u);
    // Comparing the pointer matters: clearing the list and building it again would also give
    // twelve children.
    EXPECT_EQ(content->children()[0].get(), first);
}

TEST_F(LanguageList, PressingALanguageLoadsItAndStoresTheChoice) {
    // Without this table, choosing "fr" would store the choice but still show English.
    writeFrench();
    popup->GenerateLanguages();
    GameObject* french = content->children()[1].get();
    PointerEventData click;
    // The press only starts the delay. The language is loaded and stored when the delay has
    // passed, so the choice is still empty right afterwards.
    french->getComponent<DelayedButton>()->onPointerClick(click);
    EXPECT_EQ(gd->GetPlayerLanguage(), "") << "the click arrives after the press delay";
    stepSeconds(0.2f);
    EXPECT_EQ(gd->GetPlayerLanguage(), "fr");
    EXPECT_EQ(Localizer::text("HELLO"), "Bonjour");
}

TEST_F(LanguageList, TheLanguageButtonShowsTheShownEntryOfTheCurrentLanguage) {
    // Two supported entries share the id zhCN and the hidden one comes first, so taking the first
    // match would show the wrong name.
    gd->getPlayerData()->language = "zhCN";
    auto* label = GameObject::create("LanguageButton")->addComponent<Text>();
    label->gameObject()->addComponent<LanguageButtonScript>();
    stepFrames(1);
    EXPECT_EQ(label->text(), "中国") << "never the hidden \"Chinese\" entry";

    // With no stored choice the button falls back to the device language. No Polish table exists
    // here, so the name has to come from the list of languages and not from a table.
    gd->getPlayerData()->language = "";
    Application::setSystemLanguage(SystemLanguage::Polish);
    auto* second = GameObject::create("LanguageButton2")->addComponent<Text>();
    second->gameObject()->addComponent<LanguageButtonScript>();
    stepFrames(1);
    EXPECT_EQ(second->text(), "POLSKI");
}

// ---------------------------------------------------------------------------------------------
// The widgets the localisation components use

using Widgets = test::EngineFixture;

TEST_F(Widgets, ADelayedButtonClicksOnceAfterItsDelayOnRealTime) {
    auto* button = GameObject::create("Button")->addComponent<DelayedButton>();
    int clicks = 0;
    button->onClick.addListener([&clicks] { ++clicks; });
    // With the time scale at zero, game time stands still. The click can arrive only if the delay
    // is counted in real time.
    Time::setTimeScale(0);
    PointerEventData click;
    button->onPointerClick(click);
    button->onPointerClick(click);  // within the delay: ignored
    EXPECT_EQ(clicks, 0);
    stepSeconds(0.2f);
    EXPECT_EQ(clicks, 1);
    // The time scale is global, so it is put back before other code runs on it.
    Time::setTimeScale(1);
}

TEST_F(Widgets, ADelayedButtonSwitchedOffMeanwhileDeliversNothing) {
    auto* button = GameObject::create("Button")->addComponent<DelayedButton>();
    int clicks = 0;
    button->onClick.addListener([&clicks] { ++clicks; });
    PointerEventData click;
    button->onPointerClick(click);
    // Switching the object off during the delay drops the waiting click, and switching it on again
    // must not bring it back. Both halves are given 0.2 seconds, the time in which a click would
    // otherwise arrive.
    button->gameObject()->setActive(false);
    stepSeconds(0.2f);
    button->gameObject()->setActive(true);
    stepSeconds(0.2f);
    EXPECT_EQ(clicks, 0);
    button->setInteractable(false);
    button->onPointerClick(click);
    stepSeconds(0.2f);
    EXPECT_EQ(clicks, 0) << "a non-interactable button fires no click";
}

TEST_F(Widgets, ADisableableButtonRemembersAStateAskedForBeforeItWoke) {
    GameObject* go = GameObject::create("Button");
    go->setActive(false);
    go->addComponent<CanvasGroup>();
    auto* button = go->addComponent<Button>();
    auto* image = go->addComponent<Image>();
    image->setColor(Color(1, 0, 0, 1));
    auto* disableable = go->addComponent<DisableableButton>();
    disableable->Images = {image};
    // Asked for while the object is inactive, so nothing has woken yet. The state has to be kept
    // and applied when setActive(true) wakes the component.
    disableable->SetState(false);
    go->setActive(true);
    EXPECT_FALSE(button->enabled());
    EXPECT_FLOAT_EQ(go->getComponent<CanvasGroup>()->alpha(), 0.6f);
    // The listed image is darkened from red 1.0 to 0.3. Enabling must return it to exactly 1.0, so
    // the original colour has to survive the disabled state.
    EXPECT_FLOAT_EQ(image->color().r, 0.3f);
    disableable->SetState(true);
    EXPECT_TRUE(button->enabled());
    EXPECT_FLOAT_EQ(go->getComponent<CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(image->color().r, 1.0f);
}

TEST_F(Widgets, ATypewriterRevealsItsTextAndAdoptsAWrittenLabel) {
    GameObject* go = GameObject::create("Typed");
    auto* label = go->addComponent<Text>();
    auto* typewriter = go->addComponent<Typewriter>();
    typewriter->targetText = label;
    typewriter->charsPerSecond = 50;  // one character a frame
    int completions = 0;
    typewriter->onCompletionEnded = [&completions] { ++completions; };
    typewriter->setText("Prêt");
    stepFrames(2);
    EXPECT_EQ(label->text(), "Pr");
    stepFrames(2);
    // "Prêt" is four letters but five bytes in UTF-8. After four frames it is complete, which
    // holds only if letters are counted instead of bytes.
    EXPECT_EQ(label->text(), "Prêt") << "never half a letter";
    // The last letter appears in the fourth frame; readiness is checked one frame later.
    stepFrames(1);
    EXPECT_TRUE(typewriter->isReady());
    // Only growth from this count is checked later, so the number of calls made for the first text
    // is left open.
    const int before = completions;

    // Writes to the label directly, past the typewriter. It has to notice a text it did not type,
    // take it as its new target and start again, so one frame later only "N" is visible.
    label->setText("New text");
    stepFrames(1);
    EXPECT_EQ(typewriter->getText(), "New text");
    EXPECT_EQ(label->text(), "N");
    // Seven letters are still to come at one per frame, so ten frames are enough.
    stepFrames(10);
    EXPECT_EQ(label->text(), "New text");
    EXPECT_GT(completions, before);
}

} // namespace
} // namespace hm::game
