/*
 * Draws a two-point line that lives for a set time. Shoot takes a pooled object, fills in its
 * fields and books its return to the pool; lateUpdate then redraws the line from the share of its
 * life that has passed. The spawn hook clears age_ and follow_, so Shoot sets its fields only
 * after Spawn.
 */
#include "game/board/combos/ComboBeam.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/board/BoardPools.h"

namespace game {

namespace {

// The bright tints the candies are painted in.
constexpr std::array<engine::Color, 6> kCandy = {
    engine::Color::rgba8(0xff, 0x5a, 0x6a), engine::Color::rgba8(0xff, 0xa0, 0x40),
    engine::Color::rgba8(0xff, 0xe0, 0x50), engine::Color::rgba8(0x60, 0xe8, 0x60),
    engine::Color::rgba8(0x50, 0xa8, 0xff), engine::Color::rgba8(0xc8, 0x70, 0xff)};

}  // namespace

engine::Color ComboBeam::CandyColour(int id) {
  return id >= 0 && id < 6 ? kCandy[static_cast<size_t>(id)] : engine::Color::white();
}

ComboBeam* ComboBeam::Shoot(engine::Vec3 from, engine::Transform* follow, engine::Vec3 to, engine::Color colour,
                            float life) {
  engine::GameObject* go = BoardPools::Spawn(BoardPools::kGameEffect, kTemplate);
  ComboBeam* beam = go ? go->getComponent<ComboBeam>() : nullptr;
  if (!beam) {
    BoardPools::Despawn(BoardPools::kGameEffect, go);
    return nullptr;
  }
  beam->from_ = from;
  beam->to_ = to;
  beam->follow_ = follow;
  beam->colour_ = colour;
  // The floor keeps age_ / life_ in lateUpdate from dividing by zero.
  beam->life_ = std::max(life, 0.01f);
  // Draws straight away, so a reused line does not show the ends and colours of its last use.
  beam->lateUpdate();
  BoardPools::Despawn(BoardPools::kGameEffect, go, life);
  return beam;
}

void ComboBeam::onSpawned(engine::ObjectPool&) {
  age_ = 0;
  follow_.reset();
  line_ = getComponent<engine::LineRenderer>();
  if (line_) line_->setPositionCount(2);
}

void ComboBeam::lateUpdate() {
  engine::LineRenderer* line = line_.get();
  if (!line) return;
  age_ += engine::Time::deltaTime();
  // to_ keeps the last position seen, so the beam stays there once the followed piece is gone or
  // inactive.
  if (engine::Transform* f = follow_.get(); f && f->gameObject()->activeInHierarchy()) to_ = f->position();
  // Nearer the camera than the candies it points at.
  const engine::Vec3 lift{0, 0, -5};
  line->setPosition(0, from_ + lift);
  line->setPosition(1, to_ + lift);
  // It flares up fast, holds, and thins out over the last third of its life.
  const float t = std::clamp(age_ / life_, 0.f, 1.f);
  const float flare = std::min(1.f, t * 6);
  const float fade = t < 0.66f ? 1 : std::max(0.f, (1 - t) / 0.34f);
  // With width 18 this is 7.2 at t = 0, 18 from t = 1/6 until the fade starts at 0.66, and 9 at t
  // = 1, where the alpha has reached 0.
  const float w = width * (0.4f + 0.6f * flare) * (0.5f + 0.5f * fade);
  line->startWidth = w;
  line->endWidth = w * 0.7f;
  engine::Color c = colour_;
  c.a = colour_.a * flare * fade;
  line->startColor = c;
  line->endColor = engine::Color::lerp(c, engine::Color{1, 1, 1, c.a}, 0.5f);
}

}  // namespace game
