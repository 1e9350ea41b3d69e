#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/PopupType.h"

namespace game {

// Which popup template stands behind each kind: entry i of listPopupType pairs with template
// name i of listPopupObject.
class PopupList : public engine::Component {
 public:
  const char* typeName() const override { return "PopupList"; }
  std::vector<PopupType> listPopupType;
  std::vector<std::string> listPopupObject;
  std::map<PopupType, std::string> dicPopupList;

  // The template name of a kind, or null.
  const std::string* TemplateOf(PopupType type) const;

 protected:
  void awake() override;
  bool receivesFrameCalls() const override { return false; }
};

}  // namespace game
