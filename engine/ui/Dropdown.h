#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Image;
class Sprite;
class Text;

// A choice of one option from a list. Clicked, it shows a copy of its (inactive) template with one
// copy of the template's toggle item per option, over a full-screen blocker; picking an item sets
// the value, clicking the blocker just closes the list.
class Dropdown : public Selectable, public PointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
  };

  const char* typeName() const override { return "Dropdown"; }
  Signal<int> onValueChanged;

  const std::vector<OptionData>& options() const { return options_; }
  void setOptions(std::vector<OptionData> o);
  void addOptions(const std::vector<std::string>& texts);
  void clearOptions();
  int value() const { return value_; }
  void setValue(int v) { set(v, true); }
  void setValueWithoutNotify(int v) { set(v, false); }

  RectTransform* templateRect() const { return template_.get(); }
  void setTemplate(RectTransform* r) { template_ = r; }
  Text* captionText() const { return captionText_.get(); }
  void setCaptionText(Text* t);
  Image* captionImage() const { return captionImage_.get(); }
  void setCaptionImage(Image* i);
  Text* itemText() const { return itemText_.get(); }
  void setItemText(Text* t) { itemText_ = t; }
  Image* itemImage() const { return itemImage_.get(); }
  void setItemImage(Image* i) { itemImage_ = i; }

  void show();
  void hide();
  bool isExpanded() const { return static_cast<bool>(list_); }
  void refreshShownValue();

  void onPointerClick(PointerEventData& e) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void set(int v, bool notify);
  void select(int index);
  GameObject* makeBlocker();
  void fillItem(GameObject& item, const std::string& itemPath, const OptionData& option, int index);

  std::vector<OptionData> options_;
  int value_ = 0;
  Ref<RectTransform> template_;
  Ref<Text> captionText_;
  Ref<Image> captionImage_;
  Ref<Text> itemText_;
  Ref<Image> itemImage_;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace engine
