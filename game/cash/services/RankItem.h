#pragma once
#include <string>

namespace game {

// One ranking row.
struct RankItem {
  int playerid = 0;
  int score = 0;
  int ranking = 0;
  std::string nickname;
  std::string headImgUrl;
  int lv = 30;
};

}  // namespace game
