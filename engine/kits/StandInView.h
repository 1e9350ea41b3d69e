#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"

namespace engine {

// A stand-in's view made from its template, kept across scene changes; null (logged) when the
// template is missing or lacks the view's component.
template <class View>
View* makeStandInView(const char* templateName) {
  auto* go = Templates::instantiate(templateName);
  auto* view = go ? go->getComponent<View>() : nullptr;
  if (!view) {
    Log::error(std::string("the stand-in view ") + templateName + " cannot be made");
    if (go) World::current().destroy(go);
    return nullptr;
  }
  World::current().dontDestroyOnLoad(go);
  return view;
}

}  // namespace engine
