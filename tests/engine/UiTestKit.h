#pragma once
// Building blocks of the UI tests: canvases and images in a few lines, pointer gestures through the
// real input queue, and a component that writes every pointer event it gets into a journal.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace ui_test {

using Journal = std::vector<std::string>;

// Notes each pointer event as "<object>:<event>".
class PointerJournal : public engine::Component,
                       public engine::PointerEnterHandler,
                       public engine::PointerExitHandler,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::PointerClickHandler,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
 public:
  explicit PointerJournal(Journal& j, bool drags = true) : journal_(j), drags_(drags) {}
  void onPointerEnter(engine::PointerEventData&) override { note("enter"); }
  void onPointerExit(engine::PointerEventData&) override { note("exit"); }
  void onPointerDown(engine::PointerEventData&) override { note("down"); }
  void onPointerUp(engine::PointerEventData&) override { note("up"); }
  void onPointerClick(engine::PointerEventData&) override { note("click"); }
  void onBeginDrag(engine::PointerEventData&) override { note("beginDrag"); }
  void onDrag(engine::PointerEventData& e) override {
    note("drag");
    lastDelta = e.delta;
  }
  void onEndDrag(engine::PointerEventData&) override { note("endDrag"); }
  engine::Vec2 lastDelta;

 private:
  void note(const char* what) {
    if (!drags_ && std::string(what).find("rag") != std::string::npos) return;
    journal_.push_back(gameObject()->name() + ":" + what);
  }
  Journal& journal_;
  bool drags_;
};

class UiFixture : public testing_support::EngineFixture {
 protected:
  engine::RectTransform* rect(engine::GameObject* go) { return dynamic_cast<engine::RectTransform*>(&go->transform()); }

  // An overlay canvas over the whole (offscreen) screen, one canvas unit per pixel.
  engine::GameObject* canvas(const std::string& name, int sortingOrder = 0) {
    auto* go = engine::GameObject::create(name);
    go->addComponent<engine::RectTransform>();
    auto* c = go->addComponent<engine::Canvas>();
    c->setSortingOrder(sortingOrder);
    return go;
  }

  // A rectangle centred on `center` (parent units, from the parent's centre) of the given size.
  engine::GameObject* box(engine::GameObject* parent, const std::string& name, engine::Vec2 center, engine::Vec2 size,
                          engine::Color color = engine::Color::white()) {
    auto* go = engine::GameObject::create(name, parent);
    auto* rt = go->addComponent<engine::RectTransform>();
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(center);
    go->addComponent<engine::Image>()->setColor(color);
    return go;
  }

  PointerJournal* journal(engine::GameObject* go, bool drags = true) {
    return go->addComponent<PointerJournal>(log, drags);
  }

  // Screen pixels: the offscreen screen is 640 x 1136 with (0, 0) at the lower left.
  void press(engine::Vec2 at) {
    engine::Input::injectPointerDown(at);
    frames(1);
  }
  void moveTo(engine::Vec2 at) {
    engine::Input::injectPointerMove(at);
    frames(1);
  }
  void release(engine::Vec2 at) {
    engine::Input::injectPointerUp(at);
    frames(1);
  }
  void click(engine::Vec2 at) {
    press(at);
    release(at);
  }
  // Press, move in equal steps (one frame each), release.
  void dragPath(engine::Vec2 from, engine::Vec2 to, int steps) {
    press(from);
    for (int i = 1; i <= steps; ++i) moveTo(engine::Vec2::lerp(from, to, static_cast<float>(i) / steps));
    release(to);
  }

  static constexpr engine::Vec2 kCenter{320, 568};
  Journal log;
};

}  // namespace ui_test
