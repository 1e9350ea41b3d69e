#pragma once
// Something drawn over every camera in screen pixels (an overlay UI canvas). Screen drawables draw
// after all cameras, by screenSortingOrder, then screenTieBreak (default: the order they joined).
#include <cstdint>

namespace engine {

class Painter;

class ScreenDrawable {
 public:
  ScreenDrawable() = default;
  virtual ~ScreenDrawable();
  ScreenDrawable(const ScreenDrawable&) = delete;
  ScreenDrawable& operator=(const ScreenDrawable&) = delete;

  virtual bool screenVisible() const = 0;
  virtual int screenSortingOrder() const = 0;
  virtual uint64_t screenTieBreak() const { return sequence_; }
  virtual void drawScreen(Painter& painter) = 0;

  bool inScreenQueue() const { return queued_; }

 protected:
  void joinScreenQueue();
  void leaveScreenQueue();

 private:
  friend class RenderQueue;
  bool queued_ = false;
  uint64_t sequence_ = 0;
};

}  // namespace engine
