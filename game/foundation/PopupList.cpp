/*
 * Pairs the two lists by index into a map at awake, which TemplateOf then searches.
 */
#include "game/foundation/PopupList.h"

#include "engine/core/Log.h"

namespace game {

void PopupList::awake() {
  dicPopupList.clear();
  if (listPopupType.size() != listPopupObject.size())
    engine::Log::warning("popup list: " + std::to_string(listPopupType.size()) + " kinds but " +
                         std::to_string(listPopupObject.size()) + " templates; the extra entries are left out");
  // Stops at the shorter list: five kinds and three templates give three entries. A kind listed
  // twice keeps its last template.
  for (size_t i = 0; i < listPopupType.size() && i < listPopupObject.size(); ++i)
    dicPopupList[listPopupType[i]] = listPopupObject[i];
}

const std::string* PopupList::TemplateOf(PopupType type) const {
  auto it = dicPopupList.find(type);
  return it == dicPopupList.end() ? nullptr : &it->second;
}

}  // namespace game
