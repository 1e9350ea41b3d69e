// A template file with the engine's and the game's components, nested shipped templates allowed:
// read, built under a fresh root, run for one frame and destroyed.
#include <algorithm>
#include <set>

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
  std::set<engine::GameObject*> before;
  for (const auto& r : world.roots()) before.insert(r.get());

  std::string error;
  auto load = [](const std::string& name, std::string& why) { return engine::Templates::load(name, &why); };
  auto doc = engine::TemplateParser::parse("Fuzz", "templates/Fuzz.xml", std::string(input), load, error);
  if (doc) {
    engine::TemplateBuilder builder;
    if (engine::GameObject* root = builder.instantiate(doc, nullptr)) {
      eng.frame();
      engine::destroy(root);
    }
    eng.frame();
  }
  // Whatever the components made beside the root goes too, so each input starts from the same world.
  std::vector<engine::GameObject*> made;
  for (const auto& r : world.roots())
    if (!before.count(r.get())) made.push_back(r.get());
  for (engine::GameObject* go : made) engine::destroyImmediate(go);
}
