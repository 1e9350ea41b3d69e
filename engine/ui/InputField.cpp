#include "engine/ui/InputField.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
std::vector<char32_t> decode(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    bool whole = n > 0 && i + n <= s.size();
    for (int k = 1; whole && k < n; ++k) whole = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (!whole) {
      ++i;  // a broken byte is dropped; what follows it is read on its own
      continue;
    }
    char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

std::string encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

void InputField::onEnable() {
  Selectable::onEnable();
  refreshDisplay();
}

void InputField::onDisable() {
  focused_ = false;
  refreshDisplay();
  Selectable::onDisable();
}

void InputField::setTextComponent(Text* t) {
  textComponent_ = t;
  // What the player types is shown as typed, never read as markup.
  if (t) t->setSupportRichText(false);
  refreshDisplay();
}

void InputField::setPlaceholder(Graphic* g) {
  placeholder_ = g;
  refreshDisplay();
}

void InputField::setCharacterLimit(int n) {
  limit_ = n < 0 ? 0 : n;
  set(text_, false);
}

void InputField::setText(const std::string& t) { set(t, true); }

void InputField::setTextWithoutNotify(const std::string& t) { set(t, false); }

void InputField::set(const std::string& t, bool notify) {
  std::string kept;
  int count = 0;
  for (char32_t c : decode(t)) {
    if (limit_ > 0 && count >= limit_) break;
    kept += encode(c);
    ++count;
  }
  if (kept == text_) return;
  text_ = kept;
  refreshDisplay();
  if (notify) onValueChanged.invoke(text_);
}

bool InputField::accepts(char32_t c, const std::string& before) const {
  if (c < 0x20 || c == 0x7F) return false;
  switch (content_) {
    case ContentType::Standard:
    case ContentType::Password:
      return true;
    case ContentType::IntegerNumber:
      return isDigit(c) || (c == '-' && before.empty());
    case ContentType::DecimalNumber:
      return isDigit(c) || (c == '-' && before.empty()) || (c == '.' && before.find('.') == std::string::npos);
    case ContentType::Pin:
      return isDigit(c);
    case ContentType::Alphanumeric:
      return isDigit(c) || isLetter(c);
    case ContentType::Name:
      return isLetter(c) || c == ' ' || c == '-' || c == '\'' || c > 0x7F;
    case ContentType::EmailAddress:
      return c != ' ' && c < 0x7F;
  }
  return false;
}

std::string InputField::filtered(const std::string& typed) const {
  std::string out = text_;
  for (char32_t c : decode(typed))
    if (accepts(c, out)) out += encode(c);
  return out;
}

void InputField::activateInputField() {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  if (!focused_) caretTime_ = 0;
  focused_ = true;
  if (EventSystem* es = EventSystem::current()) es->setSelectedGameObject(gameObject());
  refreshDisplay();
}

void InputField::deactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  refreshDisplay();
  onEndEdit.invoke(text_);
}

void InputField::onPointerClick(PointerEventData&) { activateInputField(); }

void InputField::onSelect() { activateInputField(); }

void InputField::onDeselect() { deactivateInputField(); }

void InputField::update() {
  Selectable::update();
  if (!focused_) return;
  if (!isInteractable()) {
    deactivateInputField();
    return;
  }
  caretTime_ += Time::unscaledDeltaTime();
  if (!readOnly_) {
    const std::string& typed = Input::inputString();
    if (!typed.empty()) set(filtered(typed), true);
    if (Input::getKeyDown(KeyCode::Backspace) && !text_.empty()) {
      auto cps = decode(text_);
      cps.pop_back();
      std::string shorter;
      for (char32_t c : cps) shorter += encode(c);
      set(shorter, true);
    }
  }
  bool enter = Input::getKeyDown(KeyCode::Return) || Input::getKeyDown(KeyCode::KeypadEnter);
  if (enter && lineType_ == LineType::MultiLineNewline && !readOnly_) {
    set(text_ + "\n", true);
  } else if (enter || Input::getKeyUp(KeyCode::Escape)) {
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
      es->setSelectedGameObject(nullptr);
    deactivateInputField();
    return;
  }
  refreshDisplay();
}

void InputField::refreshDisplay() {
  if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
  Text* t = textComponent_.get();
  if (!t) return;
  std::string shown;
  if (content_ == ContentType::Password || content_ == ContentType::Pin)
    shown.assign(decode(text_).size(), '*');
  else
    shown = text_;
  if (focused_ && std::fmod(caretTime_, 1.0f) < 0.5f) shown += "|";
  t->setText(shown);
}

}  // namespace engine
