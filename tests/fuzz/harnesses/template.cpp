// A template file with the engine's and the game's components, nested shipped templates allowed:
// read, built under a fresh root, run for one frame and destroyed.
#include <algorithm>

#include "FuzzEngine.h"
#include "FuzzHarness.h"
#include "engine/core/World.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/TemplateParser.h"
#include "engine/scene/Templates.h"
#include "game/GameScenes.h"

SWEETMATCH_FUZZ_HARNESS(template) {
  engine::Engine& eng = fuzz::FuzzEngine::get();
  static const bool registered = (game::registerGameScenes(eng.scenes()), true);
  (void)registered;

  engine::World& world = eng.world();
  // By handle, so an object made at the address of one destroyed meanwhile is not taken for it.
  std::vector<engine::Ref<engine::GameObject>> before;
  for (const auto& r : world.roots()) before.emplace_back(r.get());
  auto existedBefore = [&](engine::GameObject* go) {
    return std::any_of(before.begin(), before.end(), [&](const auto& b) { return b.get() == go; });
  };

  std::string error;
  auto load = [](const std::string& name, std::string& why) { return engine::Templates::load(name, &why); };
  auto doc = engine::TemplateParser::parse("Fuzz", "templates/Fuzz.xml", std::string(input), load, error);
  if (doc) {
    engine::TemplateBuilder builder;
    // Held by handle: the objects may destroy themselves during the frame (a timed effect does).
    engine::Ref<engine::GameObject> root(builder.instantiate(doc, nullptr));
    if (root) {
      eng.frame();
      if (root) engine::destroy(root.get());
    }
    eng.frame();
  }
  // Whatever the components made beside the root goes too, so each input starts from the same world.
  std::vector<engine::Ref<engine::GameObject>> made;
  for (const auto& r : world.roots())
    if (!existedBefore(r.get())) made.emplace_back(r.get());
  for (auto& go : made)
    if (go) engine::destroyImmediate(go.get());
}
