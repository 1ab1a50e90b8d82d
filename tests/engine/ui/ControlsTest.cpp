/*
 * Drives the UI controls with pointer, text and edit-key events, then checks their values, tints,
 * focus and listener calls. Most tests hand events straight to the fixture's event system, turning
 * canvas positions into pointer positions with screen(), while the final test queues scripted
 * input that is read as frames are stepped. Fades, inertia and spring-back are given time through
 * stepFrames, so a check on a settled state comes after enough frames. Listeners are lambdas that
 * append to locals of the test, and the order and number of entries are part of what is checked.
 * The time scale and the scripted input are shared beyond a single test, so the tests that change
 * them put them back at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/gui/GUIUtility.h"
#include "engine/input/ScriptedInput.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace hm {
namespace {

// A behaviour whose registered message an authored (persistent) listener calls.
class ClaimHandler : public Behaviour {
  HM_COMPONENT(ClaimHandler)
 public:
  bool usesFrameUpdates() const override { return false; }
  // Registers per instance and captures this, so a copied object records into its own list and not
  // the original's. The name has to match the one given to addPersistentListener.
  void awake() override {
    registerMessage("OnClaim", [this](const std::string& arg) { calls.push_back(arg); });
  }
  std::vector<std::string> calls;
};

class Controls : public test::UiFixture {
 protected:
  // The Image goes on before the Button, which gives the button a graphic on its own object; the
  // tint test reads targetGraphic() without ever assigning one.
  Button* button(const std::string& name, Vector2 pos, Vector2 size = Vector2(100, 40)) {
    Image* img = image(name, nullptr, pos, size);
    return img->gameObject()->addComponent<Button>();
  }
};

TEST_F(Controls, ButtonClickRunsListenersAndInteractableOrGroupsStopIt) {
  Button* b = button("Claim", Vector2::zero());
  int clicks = 0;
  // The id is kept because removal at the end of the test goes by id.
  const int id = b->onClick.addListener([&] { ++clicks; });
  click(screen(Vector2::zero()));
  EXPECT_EQ(clicks, 1);
  b->click();  // raised from code
  EXPECT_EQ(clicks, 2);
  // Being non-interactable has to stop both routes, the pointer and click() from code, so the
  // count stays at 2 through both calls.
  b->setInteractable(false);
  click(screen(Vector2::zero()));
  b->click();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);
  b->setInteractable(true);
  // The button's own flag is true again here, so the refusal below can come only from the group on
  // the same object.
  auto* group = b->gameObject()->addComponent<CanvasGroup>();
  group->interactable = false;
  EXPECT_FALSE(b->isInteractable());
  click(screen(Vector2::zero()));
  EXPECT_EQ(clicks, 2);
  group->interactable = true;
  // The group is interactable again before this removal, so the unchanged count after the next
  // click shows that the listener is gone, not that the button is blocked.
  EXPECT_TRUE(b->onClick.removeListener(id));
  click(screen(Vector2::zero()));
  EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, TintFollowsPointerStatesAndFades) {
  Button* b = button("Tinted", Vector2::zero());
  Graphic* g = b->targetGraphic();
  ASSERT_NE(g, nullptr);
  // Short enough for the ten frames stepped below to finish the fade. The tint is compared
  // exactly, so a fade still under way would fail the check.
  b->colors.fadeDuration = 0.1f;
  // The press is not released, so Pressed is the state the tint settles on, and disabling the
  // button later has to override a pointer that is still down.
  eventSystem->processPointer(-1, screen(Vector2::zero()), true);
  EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Pressed);
  stepFrames(10);
  EXPECT_EQ(g->tint(), b->colors.pressedColor);
  b->setInteractable(false);
  stepFrames(10);
  EXPECT_EQ(g->tint(), b->colors.disabledColor);
  b->gameObject()->setActive(false);  // a pooled button comes back clean
  // No frame is stepped after the deactivation, so the tint must reset at once and not through a
  // fade.
  EXPECT_EQ(g->tint(), Color::white());
}

TEST_F(Controls, PersistentListenersCallTheirTargetsAndSurviveCopiesRunTimeOnesDoNot) {
  Button* b = button("Claim", Vector2::zero());
  auto* handler = b->gameObject()->addComponent<ClaimHandler>();
  b->onClick.addPersistentListener(handler, "OnClaim", "gold");
  int runtime = 0;
  b->onClick.addListener([&] { ++runtime; });
  b->onClick.invoke();
  EXPECT_EQ(handler->calls, std::vector<std::string>{"gold"});
  EXPECT_EQ(b->onClick.getPersistentMethodName(0), "OnClaim");
  b->onClick.removeAllListeners();  // run-time ones only
  EXPECT_EQ(b->onClick.getPersistentEventCount(), 1);
  b->onClick.invoke();
  EXPECT_EQ(handler->calls.size(), 2u);
  // The run-time listener heard the first invoke and was removed before the second, hence 1
  // against the handler's 2 calls.
  EXPECT_EQ(runtime, 1);

  // Added again so that the original has a run-time listener when it is copied; had the copy taken
  // it along, invoking the copy would raise the count to 2.
  b->onClick.addListener([&] { ++runtime; });
  GameObject* copy = instantiate(b->gameObject(), canvasObject->transform());
  auto* cb = copy->getComponent<Button>();
  auto* ch = copy->getComponent<ClaimHandler>();
  EXPECT_EQ(cb->onClick.getPersistentTarget(0), ch);  // redirected to the copy's handler
  // Emptied so that the next check sees just the call made through the copy, whatever the list
  // held after instantiation.
  ch->calls.clear();
  cb->onClick.invoke();
  EXPECT_EQ(ch->calls, std::vector<std::string>{"gold"});
  EXPECT_EQ(handler->calls.size(), 2u);
  EXPECT_EQ(runtime, 1);  // the run-time listener stayed with the original
  // Switching the entry off mutes it, so the copy's call count stays at 1 after another invoke.
  cb->onClick.setPersistentListenerState(0, false);
  cb->onClick.invoke();
  EXPECT_EQ(ch->calls.size(), 1u);
}

TEST_F(Controls, TogglesInAGroupKeepOneOn) {
  GameObject* holder = GameObject::create("Tabs");
  auto* group = holder->addComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    Image* img = image("Tab" + std::to_string(i), nullptr, Vector2(-150.0f + 150.0f * i, 0), Vector2(100, 40));
    auto* t = img->gameObject()->addComponent<Toggle>();
    t->setGroup(group);
    // The index is captured by value because the loop variable is gone by the time the listener
    // runs; the list outlives the loop and is captured by reference.
    t->onValueChanged.addListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  toggles[0]->setIsOn(true);
  stepFrames(1);
  // Drops the notifications caused by switching tab 0 on, leaving those of the click alone.
  changes.clear();
  click(screen(Vector2(150, 0)));  // tab 2
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  // The order matters: the old toggle reports going off before the new one reports going on.
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
  click(screen(Vector2(150, 0)));  // clicking the one that is on does not leave none on
  EXPECT_TRUE(toggles[2]->isOn());
  // With this set, the same click that was refused a moment ago may turn the last toggle off.
  group->allowSwitchOff = true;
  click(screen(Vector2(150, 0)));
  EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(Controls, SliderValueFromPressAndDragClampedAndWhole) {
  RectTransform* track = rect("Slider", nullptr, Vector2::zero(), Vector2(200, 20));
  track->gameObject()->addComponent<Image>();
  RectTransform* fillArea = rect("Fill Area", track, Vector2::zero(), Vector2::zero());
  // Stretched to the track's corners with no extra size, the area is as wide as the track, so the
  // fill's width reads as a share of 200.
  fillArea->setAnchors(Vector2(0, 0), Vector2(1, 1));
  RectTransform* fill = RectTransform::create("Fill", fillArea);
  fill->setSizeDelta(Vector2::zero());
  auto* slider = track->gameObject()->addComponent<Slider>();
  slider->setFillRect(fill);
  slider->setMinValue(0);
  slider->setMaxValue(10);
  std::vector<float> values;
  slider->onValueChanged.addListener([&](float v) { values.push_back(v); });
  // The track spans -100 to 100, so a press at -50 is 50 / 200 = 0.25 along it: value 2.5 in the
  // range 0 to 10, and a fill 50 wide.
  eventSystem->processPointer(0, screen(Vector2(-50, 0)), true);
  EXPECT_NEAR(slider->value(), 2.5f, 1e-4f);
  EXPECT_NEAR(fill->rect().width, 50, 1e-3f);
  eventSystem->processPointer(0, screen(Vector2(500, 0)), true);  // dragged past the end
  EXPECT_FLOAT_EQ(slider->value(), 10);
  eventSystem->processPointer(0, screen(Vector2(500, 0)), false);
  slider->setWholeNumbers(true);
  // Whole numbers round to the nearest, so 3.6 becomes 4 and not 3.
  slider->setValue(3.6f);
  EXPECT_FLOAT_EQ(slider->value(), 4);
  slider->setValueWithoutNotify(7);
  // The last value heard is still the 4 from setValue, which shows that the 7 was stored silently;
  // 7 of 10 then gives 0.7.
  EXPECT_FLOAT_EQ(values.back(), 4);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
}

TEST_F(Controls, ScrollRectDragsClampsWithElasticityAndReportsNormalizedPosition) {
  RectTransform* view = rect("ShopScrollView", nullptr, Vector2::zero(), Vector2(300, 200));
  view->gameObject()->addComponent<Image>();
  RectTransform* content = RectTransform::create("Content", view);
  // Anchors and pivot at the top edge make an anchored y of 0 the top of the content, and larger
  // values scroll further down. With 800 of content in a view of 200, the scroll range is 600.
  content->setAnchors(Vector2(0, 1), Vector2(1, 1));
  content->setPivot(Vector2(0.5f, 1));
  content->setSizeDelta(Vector2(0, 800));
  content->setAnchoredPosition(Vector2::zero());
  auto* scroll = view->gameObject()->addComponent<ScrollRect>();
  scroll->setContent(content);
  scroll->horizontal = false;
  std::vector<Vector2> changes;
  scroll->onValueChanged.addListener([&](Vector2 v) { changes.push_back(v); });
  stepFrames(1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);  // at the top

  const Vector2 p = screen(Vector2::zero());
  eventSystem->processPointer(0, p, true);
  // A frame is stepped after each move so that the scroll view can measure a velocity, which the
  // flick check needs on release.
  for (int i = 1; i <= 10; ++i) {
    eventSystem->processPointer(0, p + Vector2(0, 30.0f * i), true);
    stepFrames(1);
  }
  eventSystem->processPointer(0, p + Vector2(0, 300), false);
  // The drag began at the first move (30 px, past the threshold): the content follows from there.
  EXPECT_NEAR(content->anchoredPosition().y, 270, 1e-3f);
  // 270 of the 600 range is scrolled, and 1 is the top, so the position is 1 - 0.45 = 0.55.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 270.0f / 600, 1e-3f);
  EXPECT_FALSE(changes.empty());
  const float flick = scroll->velocity().y;
  EXPECT_GT(flick, 100);  // moving up when let go
  stepFrames(20);
  EXPECT_GT(content->anchoredPosition().y, 270);  // inertia carries on
  EXPECT_LT(scroll->velocity().y, flick);

  // Dragged past the top: it resists, then springs back.
  scroll->stopMovement();
  scroll->setVerticalNormalizedPosition(1);
  eventSystem->processPointer(0, p, true);
  // This small move starts the drag, so the overshoot counts from -15: the pointer then travels
  // 185 further down, the bound used below.
  eventSystem->processPointer(0, p + Vector2(0, -15), true);
  eventSystem->processPointer(0, p + Vector2(0, -200), true);
  EXPECT_LT(content->anchoredPosition().y, 0);
  EXPECT_GT(content->anchoredPosition().y, -185);  // rubber band: less than the pointer moved
  eventSystem->processPointer(0, p + Vector2(0, -200), false);
  stepFrames(100);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(Controls, ScrollRectScrollsOnUnscaledTimeWhilePaused) {
  RectTransform* view = rect("View", nullptr, Vector2::zero(), Vector2(300, 200));
  RectTransform* content = RectTransform::create("Content", view);
  content->setSizeDelta(Vector2(300, 1000));
  auto* scroll = view->gameObject()->addComponent<ScrollRect>();
  scroll->setContent(content);
  scroll->setVelocity(Vector2(0, 500));
  // With scaled time stopped, movement in the next frames can come only from unscaled time.
  Time::setTimeScale(0);
  const float before = content->anchoredPosition().y;
  stepFrames(5);
  EXPECT_GT(content->anchoredPosition().y, before);
  // The time scale is global, so it is restored for the tests that follow.
  Time::setTimeScale(1);
}

TEST_F(Controls, InputFieldTakesTypedTextUpToItsLimitAndEndsEditing) {
  RectTransform* box = rect("Name", nullptr, Vector2::zero(), Vector2(200, 40));
  box->gameObject()->addComponent<Image>();
  RectTransform* labelRect = rect("Text", box, Vector2::zero(), Vector2(180, 30));
  auto* label = labelRect->gameObject()->addComponent<Text>();
  RectTransform* phRect = rect("Placeholder", box, Vector2::zero(), Vector2(180, 30));
  auto* placeholder = phRect->gameObject()->addComponent<Text>();
  placeholder->setText("Enter name...");
  auto* field = box->gameObject()->addComponent<InputField>();
  field->setTextComponent(label);
  field->setPlaceholder(placeholder);
  field->setCharacterLimit(12);
  std::vector<std::string> changed, ended;
  field->onValueChanged.addListener([&](std::string s) { changed.push_back(s); });
  field->onEndEdit.addListener([&](std::string s) { ended.push_back(s); });
  EXPECT_TRUE(placeholder->enabled());

  click(screen(Vector2::zero()));
  EXPECT_TRUE(field->isFocused());
  eventSystem->processTextInput("Hollow");
  // Six characters are in already, so just the first six of this text, the space and "March", fit.
  eventSystem->processTextInput(" March Rangers");  // past the 12 character limit
  EXPECT_EQ(field->text(), "Hollow March");
  EXPECT_EQ(label->text(), "Hollow March");
  EXPECT_FALSE(placeholder->enabled());
  eventSystem->processEditKey(EditKey::Backspace);
  EXPECT_EQ(field->text(), "Hollow Marc");
  // Backspace left 11 characters, so only the "<" is accepted before the limit of 12, which is why
  // the text ends in "Marc<".
  eventSystem->processTextInput("<b>");  // typed markup is shown as typed
  EXPECT_FALSE(label->supportRichText());
  eventSystem->processEditKey(EditKey::Return);
  EXPECT_FALSE(field->isFocused());
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0], "Hollow Marc<");
  // The change event fires once for a whole piece of typed text: the first entry is the full word,
  // not its first letter.
  EXPECT_EQ(changed.front(), "Hollow");

  // Clicking elsewhere ends editing too; Escape restores the text it had.
  click(screen(Vector2::zero()));
  eventSystem->processTextInput("!!");
  eventSystem->processEditKey(EditKey::Escape);
  EXPECT_EQ(field->text(), "Hollow Marc<");
  EXPECT_TRUE(field->wasCanceled());
  click(screen(Vector2::zero()));
  eventSystem->processTextInput("x");
  // Far outside the 200 by 40 box, so the press lands elsewhere and takes the focus away.
  click(screen(Vector2(500, 300)));
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.back(), field->text());
}

TEST_F(Controls, InputFieldContentTypesFilterCharacters) {
  RectTransform* box = rect("Pin", nullptr, Vector2::zero(), Vector2(200, 40));
  auto* field = box->gameObject()->addComponent<InputField>();
  field->contentType = InputField::ContentType::IntegerNumber;
  // The letter and the second minus are dropped; a minus is kept at the start only.
  field->setText("-12a3-4");
  EXPECT_EQ(field->text(), "-1234");
  field->contentType = InputField::ContentType::Alphanumeric;
  field->setText("ab c_9!");
  EXPECT_EQ(field->text(), "abc9");
  GUIUtility::setSystemCopyBuffer("pasted");
  field->activateInputField();
  // Sent to the field directly, without the event system. The pasted letters all pass the
  // alphanumeric filter and land after the existing text.
  field->onEditKey(EditKey::Paste);
  EXPECT_EQ(field->text(), "abc9pasted");
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// The event system reads the engine's Input each frame: scripted touches, the mouse, typed text.
TEST_F(Controls, EventSystemReadsInputTouchesMouseAndTyping) {
  Button* b = button("Claim", Vector2::zero());
  int clicks = 0;
  b->onClick.addListener([&] { ++clicks; });
  ScriptedInput::setTouchSupported(true);
  ScriptedInput::tap(screen(Vector2::zero()));
  stepFrames(3);
  EXPECT_EQ(clicks, 1);
  ScriptedInput::tap(screen(Vector2(400, 0)));  // a miss
  stepFrames(3);
  EXPECT_EQ(clicks, 1);

  ScriptedInput::setTouchSupported(false);
  ScriptedInput::click(screen(Vector2::zero()));
  stepFrames(3);
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(eventSystem->isPointerOverGameObject());  // the mouse still rests on it

  // Placed 100 above the button, so the two 40-high boxes do not overlap and each click hits one
  // of them.
  RectTransform* box = rect("Name", nullptr, Vector2(0, 100), Vector2(200, 40));
  box->gameObject()->addComponent<Image>();
  auto* field = box->gameObject()->addComponent<InputField>();
  ScriptedInput::click(screen(Vector2(0, 100)));
  stepFrames(2);
  // Typed text goes to the focused field, so the rest of the test means nothing without focus.
  ASSERT_TRUE(field->isFocused());
  ScriptedInput::type("Ace");
  ScriptedInput::keyPress(KeyCode::Backspace, 1, 1);
  ScriptedInput::keyPress(KeyCode::Return, 1, 3);
  stepFrames(6);
  // Backspace takes the "e" off "Ace" before Return ends the editing.
  EXPECT_EQ(field->text(), "Ac");
  EXPECT_FALSE(field->isFocused());
  // Scripted input is static state, so it is emptied to keep it out of the next test.
  ScriptedInput::clear();
}

}  // namespace
}  // namespace hm
