#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Graphic;
class Text;

// A text the player types: pressed, it takes the keyboard (typed text, Backspace; Return ends a
// single-line edit, Escape ends any); pressing elsewhere ends the edit too. Shows its text in the
// text component (stars for passwords) with a blinking caret while edited, and the placeholder while
// empty. onValueChanged follows every change, onEndEdit the end of an edit.
class InputField : public Selectable, public PointerClickHandler, public SelectHandler, public DeselectHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  const char* typeName() const override { return "InputField"; }
  Signal<std::string> onValueChanged;
  Signal<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  void setText(const std::string& t);
  void setTextWithoutNotify(const std::string& t);
  Text* textComponent() const { return textComponent_.get(); }
  void setTextComponent(Text* t);
  Graphic* placeholder() const { return placeholder_.get(); }
  void setPlaceholder(Graphic* g);
  // Most characters kept; 0 for no limit.
  int characterLimit() const { return limit_; }
  void setCharacterLimit(int n);
  ContentType contentType() const { return content_; }
  void setContentType(ContentType c) { content_ = c; }
  LineType lineType() const { return lineType_; }
  void setLineType(LineType l) { lineType_ = l; }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool v) { readOnly_ = v; }
  bool isFocused() const { return focused_; }
  void activateInputField();
  void deactivateInputField();

  void onPointerClick(PointerEventData& e) override;
  void onSelect() override;
  void onDeselect() override;

 protected:
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void set(const std::string& t, bool notify);
  std::string filtered(const std::string& typed) const;
  bool accepts(char32_t c, const std::string& before) const;
  void refreshDisplay();

  std::string text_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  int limit_ = 0;
  ContentType content_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  bool readOnly_ = false;
  bool focused_ = false;
  float caretTime_ = 0;
};

}  // namespace engine
