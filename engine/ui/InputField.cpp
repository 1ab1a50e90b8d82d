#include "engine/ui/InputField.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUIUtility.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace hm {

InputField::InputField(const InputField& o)
    : Selectable(o),
      contentType(o.contentType),
      lineType(o.lineType),
      readOnly(o.readOnly),
      onValueChanged(o.onValueChanged),
      onEndEdit(o.onEndEdit),
      text_(o.text_),
      textComponent_(o.textComponent_),
      placeholder_(o.placeholder_),
      characterLimit_(o.characterLimit_) {}

void InputField::onEnable() {
  Selectable::onEnable();
  refreshLabel();
}

void InputField::onDisable() {
  if (focused_) deactivateInputField();
  Selectable::onDisable();
}

void InputField::setTextComponent(Text* t) {
  textComponent_ = t;
  refreshLabel();
}

void InputField::setPlaceholder(Graphic* g) {
  placeholder_ = g;
  refreshLabel();
}

void InputField::setCharacterLimit(int n) {
  characterLimit_ = std::max(0, n);
  setText(text_);
}

bool InputField::acceptsChar(char32_t c, const std::u32string& current, size_t at) const {
  if (c < 0x20 && !(c == '\n' && lineType == LineType::MultiLineNewline)) return false;
  if (c == 0x7f) return false;
  switch (contentType) {
    case ContentType::Standard:
    case ContentType::Password:
    case ContentType::Name:
      return true;
    case ContentType::IntegerNumber:
      if (c == '-') return at == 0 && current.find(U'-') == std::u32string::npos;
      return c >= '0' && c <= '9';
    case ContentType::DecimalNumber:
      if (c == '-') return at == 0 && current.find(U'-') == std::u32string::npos;
      if (c == '.' || c == ',') return current.find(U'.') == std::u32string::npos && current.find(U',') == std::u32string::npos;
      return c >= '0' && c <= '9';
    case ContentType::Pin:
      return c >= '0' && c <= '9';
    case ContentType::Alphanumeric:
      return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }
  return true;
}

std::string InputField::validated(const std::string& s) const {
  const std::u32string in = Utf8::decode(s);
  std::u32string out;
  for (char32_t c : in) {
    if (characterLimit_ > 0 && static_cast<int>(out.size()) >= characterLimit_) break;
    if (acceptsChar(c, out, out.size())) out.push_back(c);
  }
  return Utf8::encode(out);
}

void InputField::setText(const std::string& text) {
  const std::string v = validated(text);
  if (v == text_) return;
  text_ = v;
  caret_ = std::min(caret_, static_cast<int>(Utf8::length(text_)));
  refreshLabel();
  onValueChanged.invoke(text_);
}

void InputField::setTextWithoutNotify(const std::string& text) {
  text_ = validated(text);
  caret_ = std::min(caret_, static_cast<int>(Utf8::length(text_)));
  refreshLabel();
}

void InputField::setCaretPosition(int p) { caret_ = std::clamp(p, 0, static_cast<int>(Utf8::length(text_))); }

void InputField::changeText(std::u32string next, bool notify) {
  const std::string s = Utf8::encode(next);
  if (s == text_) return;
  text_ = s;
  refreshLabel();
  if (notify) onValueChanged.invoke(text_);
}

void InputField::refreshLabel() {
  if (Text* t = textComponent_.get()) {
    if (contentType == ContentType::Password || contentType == ContentType::Pin) {
      std::string bullets;
      for (size_t i = 0, n = Utf8::length(text_); i < n; ++i) bullets += "*";
      t->setText(bullets);
    } else {
      t->setText(text_);
    }
    // What a player types is shown as typed, never read as markup.
    t->setSupportRichText(false);
  }
  if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

void InputField::startTextInput() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  // Tells the platform where the field is, so an on-screen keyboard or IME window avoids it.
  if (auto* rt = dynamic_cast<RectTransform*>(transform())) {
    Canvas* c = getComponentInParent<Canvas>();
    const Rect r = RectTransformUtility::screenRect(rt, c ? c->eventCamera() : nullptr);
    SDL_Rect sr{static_cast<int>(r.x), static_cast<int>(static_cast<float>(Screen::height()) - r.yMax()),
                static_cast<int>(r.width), static_cast<int>(r.height)};
    SDL_SetTextInputRect(&sr);
  }
  SDL_StartTextInput();
}

void InputField::stopTextInput() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_StopTextInput();
}

void InputField::activateInputField() {
  if (!isActiveAndEnabled() || !isInteractable() || focused_) return;
  focused_ = true;
  canceled_ = false;
  textAtFocus_ = text_;
  caret_ = static_cast<int>(Utf8::length(text_));
  if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject() && !es->alreadySelecting())
    es->setSelectedGameObject(gameObject());
  startTextInput();
}

void InputField::deactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  stopTextInput();
  if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject() && !es->alreadySelecting())
    es->setSelectedGameObject(nullptr);
  onEndEdit.invoke(text_);
}

void InputField::onPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  activateInputField();
}

void InputField::onSelect(BaseEventData& eventData) {
  Selectable::onSelect(eventData);
  activateInputField();
}

void InputField::onDeselect(BaseEventData& eventData) {
  Selectable::onDeselect(eventData);
  deactivateInputField();
}

void InputField::onTextInput(const std::string& utf8) {
  if (!focused_ || readOnly) return;
  std::u32string cur = Utf8::decode(text_);
  size_t at = static_cast<size_t>(std::clamp(caret_, 0, static_cast<int>(cur.size())));
  bool changed = false;
  for (char32_t c : Utf8::decode(utf8)) {
    if (c == '\n' || c == '\r') {
      if (lineType != LineType::MultiLineNewline) {
        onEditKey(EditKey::Return);
        return;
      }
      c = '\n';
    }
    if (characterLimit_ > 0 && static_cast<int>(cur.size()) >= characterLimit_) break;
    if (!acceptsChar(c, cur, at)) continue;
    cur.insert(cur.begin() + static_cast<std::ptrdiff_t>(at), c);
    ++at;
    changed = true;
  }
  caret_ = static_cast<int>(at);
  if (changed) changeText(std::move(cur), true);
}

void InputField::onEditKey(EditKey key) {
  if (!focused_) return;
  std::u32string cur = Utf8::decode(text_);
  const int n = static_cast<int>(cur.size());
  caret_ = std::clamp(caret_, 0, n);
  switch (key) {
    case EditKey::Backspace:
      if (readOnly || caret_ == 0) return;
      cur.erase(static_cast<size_t>(caret_ - 1), 1);
      --caret_;
      changeText(std::move(cur), true);
      return;
    case EditKey::Delete:
      if (readOnly || caret_ >= n) return;
      cur.erase(static_cast<size_t>(caret_), 1);
      changeText(std::move(cur), true);
      return;
    case EditKey::Left:
      caret_ = std::max(0, caret_ - 1);
      return;
    case EditKey::Right:
      caret_ = std::min(n, caret_ + 1);
      return;
    case EditKey::Home:
      caret_ = 0;
      return;
    case EditKey::End:
      caret_ = n;
      return;
    case EditKey::Return:
      if (lineType == LineType::MultiLineNewline) {
        onTextInput("\n");
        return;
      }
      deactivateInputField();
      return;
    case EditKey::Escape:
    {
      canceled_ = true;
      const std::string before = text_;
      setTextWithoutNotify(textAtFocus_);
      if (text_ != before) onValueChanged.invoke(text_);
      deactivateInputField();
    }
      return;
    case EditKey::Copy:
      if (contentType != ContentType::Password && contentType != ContentType::Pin) GUIUtility::setSystemCopyBuffer(text_);
      return;
    case EditKey::Paste:
      if (!readOnly) onTextInput(GUIUtility::systemCopyBuffer());
      return;
    case EditKey::SelectAll:
      caret_ = n;
      return;
  }
}

}  // namespace hm
