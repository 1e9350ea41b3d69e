/*
 * Carries a chip through a teleport as a routine over several frames: shrink, move to the target
 * slot with a lightning line, grow back. teleporting_ lists the carries under way, so a chip is
 * not taken twice. Chips are pooled, so each carry is tied to the chip's SpawnCount as well as to
 * its address.
 */
#include "game/board/AnimationAssistant.h"

#include <algorithm>

#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/board/Chip.h"
#include "game/board/Lightning.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/level/BusyHold.h"
#include "game/level/GameMain.h"

namespace game {

void AnimationAssistant::TeleportChip(Chip* chip, Slot* target) {
  // Drops entries whose routine was stopped before it reached its own clean-up at the end.
  std::erase_if(teleporting_, [](const Carried& c) { return c.routine.done(); });
  if (!chip || !chip->parentSlot || IsTeleporting(chip)) return;
  const unsigned life = chip->SpawnCount();
  engine::RoutineHandle routine = startRoutine(TeleportChipRoutine(chip, target));
  teleporting_.push_back({chip, life, routine});
}

bool AnimationAssistant::IsTeleporting(const Chip* chip) const {
  return std::any_of(teleporting_.begin(), teleporting_.end(), [chip](const Carried& c) {
    // A reused chip has a new SpawnCount, so an old entry does not block it.
    return c.chip.get() == chip && c.chip->SpawnCount() == c.life && !c.routine.done();
  });
}

engine::Routine AnimationAssistant::TeleportChipRoutine(engine::Ref<Chip> chip, engine::Ref<Slot> target) {
  if (!chip || !chip->parentSlot) co_return;
  // A chip crushed on the way goes back to the pool and may be handed out again at once as another
  // piece: from then on it is left alone.
  const unsigned life = chip->SpawnCount();
  auto ours = [&] { return chip && chip->SpawnCount() == life && chip->gameObject()->activeInHierarchy(); };
  // The chip travels while it shrinks, jumps and grows, so the board is not quiet meanwhile.
  BusyHold travelling;
  travelling.Raise(&GameMain::gravity);
  engine::Ref<engine::TrailRenderer> trail = chip->getComponentInChildren<engine::TrailRenderer>();
  const float trailTime = trail ? trail->time : 0;
  // With no trail time, the jump between slots draws no streak across the board.
  if (trail) trail->time = 0;
  // Scale falls by 10 a second, so a chip of scale 1 vanishes in about 0.1 s. d is kept to grow
  // back to.
  const float d = chip->transform().localScale().x;
  for (float s = d; ours() && s > 0;) {
    s -= 10 * engine::Time::deltaTime();
    chip->transform().setLocalScale({std::max(s, 0.f), std::max(s, 0.f), std::max(s, 0.f)});
    if (s <= 0) break;
    co_await engine::nextFrame();
  }
  // Checked after the shrink, since the target may have been filled meanwhile. The chip then grows
  // back where it was.
  if (target && !target->GetChip() && ours() && chip->parentSlot) {
    Slot* from = chip->parentSlot->slot.get();
    const engine::Color c =
        chip->id >= 0 && chip->id < 6 ? Chip::colors[static_cast<size_t>(chip->id)] : engine::Color::white();
    Lightning* line = from ? Lightning::CreateLightning(5, &from->transform(), &target->transform(), c) : nullptr;
    engine::Ref<Lightning> lineRef(line);
    target->SetChip(chip.get());
    chip->transform().setPosition(target->transform().position());
    co_await engine::nextFrame();
    if (lineRef) lineRef->endTransform.reset();
  }
  co_await engine::nextFrame();
  // Restored even if the chip is no longer ours, or the pooled object would keep a trail of zero
  // length.
  if (trail) trail->time = trailTime;
  for (float s = 0.2f; ours() && s < d; s += 10 * engine::Time::deltaTime()) {
    chip->transform().setLocalScale({s, s, s});
    co_await engine::nextFrame();
  }
  // The loop stops short of d, so the exact scale is set here.
  if (ours()) chip->transform().setLocalScale({d, d, d});
  std::erase_if(teleporting_, [&](const Carried& c) { return !c.chip || (c.chip == chip && c.life == life); });
  travelling.Lower();
}

}  // namespace game
