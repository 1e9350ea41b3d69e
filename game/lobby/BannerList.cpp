/*
 * Pairs two parallel lists into a map at awake and answers lookups with a pointer into that map.
 */
#include "game/lobby/BannerList.h"

namespace game {

void BannerList::awake() {
  dicBannerList.clear();
  // The shorter list sets the length, and a kind listed twice keeps its later template.
  for (size_t i = 0; i < listBannerType.size() && i < listBannerObject.size(); ++i)
    dicBannerList[listBannerType[i]] = listBannerObject[i];
}

const std::string* BannerList::GetBanner(BannerType type) const {
  auto it = dicBannerList.find(type);
  return it == dicBannerList.end() ? nullptr : &it->second;
}

}  // namespace game
