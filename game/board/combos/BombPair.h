#pragma once
#include <cstddef>
#include <functional>

#include "game/board/ChipType.h"

namespace game {

// Two chip kinds that combine, in either order: the key of the combination table.
class BombPair {
 public:
  ChipType a = ChipType::None;
  ChipType b = ChipType::None;

  BombPair(ChipType pa, ChipType pb) : a(pa), b(pb) {}

  bool CompareTo(ChipType pa, ChipType pb) const { return (a == pa && b == pb) || (a == pb && b == pa); }
  bool CompareTo(const BombPair& other) const { return CompareTo(other.a, other.b); }
  bool operator==(const BombPair& other) const { return CompareTo(other); }
  // Crossed pairs hash alike.
  size_t Hash() const { return static_cast<size_t>(static_cast<int>(a) + static_cast<int>(b)); }
};

}  // namespace game

template <>
struct std::hash<game::BombPair> {
  size_t operator()(const game::BombPair& p) const noexcept { return p.Hash(); }
};
