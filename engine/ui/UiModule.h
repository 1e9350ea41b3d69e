#pragma once
#include <memory>

namespace engine {

class EventSystem;
class Runtime;

// The engine's user-interface service: declares the engine components to the template registry,
// feeds pointer input to the event system at the start of each frame, and lays out canvases
// (scalers, layout groups, fitters) after late update, before drawing.
class UiModule {
 public:
  explicit UiModule(Runtime& runtime);
  ~UiModule();
  UiModule(const UiModule&) = delete;
  UiModule& operator=(const UiModule&) = delete;

  EventSystem& events() { return *events_; }
  // Scalers and layout now (code that reads sizes right after changing them).
  static void updateLayout();

 private:
  Runtime& runtime_;
  std::unique_ptr<EventSystem> events_;
  int eventsHook_ = 0;
  int layoutHook_ = 0;
};

}  // namespace engine
