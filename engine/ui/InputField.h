#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace hm {
class Text;

// A one-line (or multi-line) text entry. Clicking it focuses it: typed text (SDL text input when a
// window runs, EventSystem::processTextInput otherwise) and editing keys go into it until Return,
// a click elsewhere or deactivateInputField, which run onEndEdit. Escape puts back the text it had
// when focused. The label shows the text (bullets for passwords); the placeholder shows while empty.
class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
  HM_COMPONENT(InputField)

 public:
  enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3, Name = 4, Password = 5, Pin = 6 };
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

  InputField() = default;
  InputField(const InputField& o);

  void onEnable() override;
  void onDisable() override;

  const std::string& text() const { return text_; }
  // Trimmed to the character limit and the content type; onValueChanged runs when it changes.
  void setText(const std::string& text);
  void setTextWithoutNotify(const std::string& text);
  Text* textComponent() const { return textComponent_.get(); }
  void setTextComponent(Text* t);
  Graphic* placeholder() const { return placeholder_.get(); }
  void setPlaceholder(Graphic* g);
  // Characters (not bytes); 0 means no limit.
  int characterLimit() const { return characterLimit_; }
  void setCharacterLimit(int n);
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  bool readOnly = false;
  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;

  bool isFocused() const { return focused_; }
  bool wasCanceled() const { return canceled_; }
  int caretPosition() const { return caret_; }
  void setCaretPosition(int p);
  void activateInputField();
  void deactivateInputField();

  void onPointerClick(PointerEventData& eventData) override;
  void onSelect(BaseEventData& eventData) override;
  void onDeselect(BaseEventData& eventData) override;
  void onTextInput(const std::string& utf8) override;
  void onEditKey(EditKey key) override;

 private:
  std::string validated(const std::string& s) const;
  bool acceptsChar(char32_t c, const std::u32string& current, size_t at) const;
  void changeText(std::u32string next, bool notify);
  void refreshLabel();
  void startTextInput();
  void stopTextInput();

  std::string text_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  int characterLimit_ = 0;
  bool focused_ = false;
  bool canceled_ = false;
  std::string textAtFocus_;
  int caret_ = 0;
};

}  // namespace hm
