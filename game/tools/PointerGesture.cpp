/*
 * Describes a gesture as a list of events per frame, then plays it by injecting each frame's
 * events and running that frame. Positions stay in reference canvas units until they are injected.
 */
#include "game/tools/PointerGesture.h"

#include "engine/input/Input.h"
#include "game/foundation/ReferenceCanvas.h"

namespace game {

void PointerGesture::Inject(const Event& event) {
  const engine::Vec2 screen = ReferenceCanvas::ToScreen(event.at);
  switch (event.kind) {
    case Kind::Down: engine::Input::injectPointerDown(screen); break;
    case Kind::Move: engine::Input::injectPointerMove(screen); break;
    case Kind::Up: engine::Input::injectPointerUp(screen); break;
  }
}

void PointerGesture::Play(const Frames& frames, const std::function<void(bool last)>& runFrame) {
  for (size_t i = 0; i < frames.size(); ++i) {
    // Events go in before the frame runs, so that frame can see them.
    for (const Event& e : frames[i]) Inject(e);
    runFrame(i + 1 == frames.size());
  }
}

// Takes five frames: from x 100 with travel 90, down at 100, moves to 130, 160 and 190, then up at
// 190.
PointerGesture::Frames PointerGesture::Swipe(engine::Vec2 from, engine::Vec2 travel) {
  Frames frames{{{Kind::Down, from}}};
  for (int step = 1; step <= 3; ++step) frames.push_back({{Kind::Move, from + travel * (static_cast<float>(step) / 3)}});
  frames.push_back({{Kind::Up, from + travel}});
  return frames;
}

// Down and up fall in separate frames, so the press lasts across a frame.
PointerGesture::Frames PointerGesture::Tap(engine::Vec2 at) { return {{{Kind::Down, at}}, {{Kind::Up, at}}}; }

}  // namespace game
