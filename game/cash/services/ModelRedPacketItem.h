#pragma once

namespace game {

// One withdrawable red-packet item: its type, money in yuan, the score it needs and its counts.
struct ModelRedPacketItem {
  int ID = 1;
  double RMB = 10;
  int AP = 100000;
  int Count = 0;
  int AdCount = 0;

  ModelRedPacketItem() = default;
  ModelRedPacketItem(int id, double rmb, int ap, int count, int adCount)
      : ID(id), RMB(rmb), AP(ap), Count(count), AdCount(adCount) {}
};

}  // namespace game
