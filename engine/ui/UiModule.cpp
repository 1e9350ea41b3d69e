#include "engine/ui/UiModule.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EngineComponents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

UiModule::UiModule(Runtime& runtime) : runtime_(runtime), events_(std::make_unique<EventSystem>()) {
  registerEngineComponents();
  // Asset roots may differ from the last engine's: read templates afresh.
  Templates::clearCache();
  LayoutRebuilder::clear();
  eventsHook_ = runtime_.addHook(Phase::Events, [this] {
    // Objects made since the last layout (late in the last frame) are placed before pointers look at them.
    updateLayout();
    events_->process();
  });
  layoutHook_ = runtime_.addHook(Phase::LateUpdate, [] { updateLayout(); });
}

UiModule::~UiModule() {
  runtime_.removeHook(eventsHook_);
  runtime_.removeHook(layoutHook_);
  LayoutRebuilder::clear();
}

void UiModule::updateLayout() {
  auto canvases = Canvas::all();
  for (Canvas* c : canvases) c->updateRootPlacement();
  LayoutRebuilder::rebuildDirty();
}

}  // namespace engine
