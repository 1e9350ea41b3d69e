/*
 * Keeps one shared list of enabled colliders: onEnable appends with a fresh sequence number, while
 * onDisable, onDestroy and the destructor remove, so a freed collider leaves no pointer behind.
 */
#include "engine/input/Collider2D.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Collider2D*>& list() {
  static std::vector<Collider2D*> l;
  return l;
}
uint64_t gSequence = 1;
}  // namespace

Collider2D::~Collider2D() { std::erase(list(), this); }

const std::vector<Collider2D*>& Collider2D::all() { return list(); }

void Collider2D::onEnable() {
  // Enabling twice keeps the first place and number.
  if (std::find(list().begin(), list().end(), this) != list().end()) return;
  sequence_ = gSequence++;
  list().push_back(this);
}

void Collider2D::onDisable() { std::erase(list(), this); }

void Collider2D::onDestroy() { std::erase(list(), this); }

}  // namespace engine
