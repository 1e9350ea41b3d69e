/*
 * Queues scene loads and unloads and carries them out at fixed phases of the frame. Requests only
 * append to pending_; the Events hook runs process, which handles them in the order asked. Unloads
 * then wait in unloading_ until the Destroy hook runs finishUnloads, which frees unused resources
 * before marking them done. Scene ids tie the World's objects to the entries of loaded_, and
 * activeId_ decides which scene newly created objects join.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {
SceneManager* gScenes = nullptr;
}

std::vector<GameObject*> Scene::rootObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : World::current().roots())
    if (r->sceneId() == id && !r->isPendingDestroy()) out.push_back(r.get());
  return out;
}

// Managers nest: each remembers the one before it and its destructor restores it, so they must be
// destroyed in reverse order of creation. The hooks capture this and are removed there too.
SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime), previous_(gScenes) {
  gScenes = this;
  eventsHook_ = runtime_.addHook(Phase::Events, [this] { process(); });
  destroyHook_ = runtime_.addHook(Phase::Destroy, [this] { finishUnloads(); });
}

SceneManager::~SceneManager() {
  runtime_.removeHook(eventsHook_);
  runtime_.removeHook(destroyHook_);
  gScenes = previous_;
}

// Requires a living manager; use currentOrNull where there may be none.
SceneManager& SceneManager::current() { return *gScenes; }
SceneManager* SceneManager::currentOrNull() { return gScenes; }

void SceneManager::registerScene(const std::string& name, Builder builder) {
  for (auto& e : registry_)
    if (e.name == name) {
      // Replaced in place, so the scene keeps its build index.
      e.builder = std::move(builder);
      return;
    }
  registry_.push_back({name, std::move(builder)});
}

bool SceneManager::hasScene(const std::string& name) const {
  return std::any_of(registry_.begin(), registry_.end(), [&](auto& e) { return e.name == name; });
}

std::string SceneManager::sceneNameAt(int buildIndex) const {
  if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= registry_.size()) return {};
  return registry_[static_cast<size_t>(buildIndex)].name;
}

std::shared_ptr<SceneOperation> SceneManager::loadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<SceneOperation>();
  op->scene = name;
  // An unknown name is never queued: the operation comes back already done, with progress still 0.
  if (!hasScene(name)) {
    Log::error("scene '" + name + "' is not registered");
    op->isDone = true;
    return op;
  }
  pending_.push_back({op, name, mode, false});
  return op;
}

std::shared_ptr<SceneOperation> SceneManager::loadSceneAsync(int buildIndex, LoadSceneMode mode) {
  std::string name = sceneNameAt(buildIndex);
  if (name.empty()) {
    Log::error("no scene at build index " + std::to_string(buildIndex));
    auto op = std::make_shared<SceneOperation>();
    op->isDone = true;
    return op;
  }
  return loadSceneAsync(name, mode);
}

std::shared_ptr<SceneOperation> SceneManager::unloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneOperation>();
  op->scene = name;
  // The mode is only a filler, as unload does not read it. The name is checked when the request
  // runs, so a load queued just before can be unloaded.
  pending_.push_back({op, name, LoadSceneMode::Additive, true});
  return op;
}

void SceneManager::process() {
  // Taken out first, because builders and callbacks may ask for more scenes. Those requests land
  // in the emptied pending_ and wait for the next run instead of disturbing this loop.
  auto work = std::move(pending_);
  pending_.clear();
  for (auto& p : work) {
    if (p.unload)
      unload(p);
    else
      load(p);
  }
}

void SceneManager::load(const Pending& p) {
  World& world = runtime_.world();
  if (p.mode == LoadSceneMode::Single) {
    for (auto& s : loaded_) world.destroyScene(s->id);
    // Ids start at 1, so 0 stands for objects created while no scene was active.
    world.destroyScene(0);
    loaded_.clear();
    // Nobody holds this operation. It makes unloading_ non-empty, so finishUnloads does not return
    // early and the replaced scenes' resources are freed.
    unloading_.push_back(std::make_shared<SceneOperation>());
  }
  auto scene = std::make_unique<Scene>();
  scene->id = nextId_++;
  scene->name = p.name;
  for (size_t i = 0; i < registry_.size(); ++i)
    if (registry_[i].name == p.name) scene->buildIndex = static_cast<int>(i);
  // A copy, so the running builder survives even if it registers scenes and changes registry_.
  Builder builder;
  for (auto& e : registry_)
    if (e.name == p.name) builder = e.builder;
  Scene* raw = scene.get();
  // Listed before it is built, so the builder can already find its scene by name.
  loaded_.push_back(std::move(scene));
  // An additive load also becomes active when no scene is, as with the very first one.
  if (p.mode == LoadSceneMode::Single || !activeScene()) activeId_ = raw->id;

  // Objects made by the builder belong to the new scene; their hooks run once it is all built.
  world.setCreationScene(raw->id);
  world.beginBatch();
  if (builder) builder(*raw);
  world.endBatch();
  // Later objects go to the active scene again. With scene 1 active and 2 loaded additively, only
  // what the builder made belongs to 2.
  world.setCreationScene(activeId_);
  raw->isLoaded = true;
  p.op->progress = 1;
  p.op->isDone = true;
  for (auto& f : p.op->completed) f();
}

void SceneManager::unload(const Pending& p) {
  // If a scene was loaded twice under one name, only the older one is unloaded.
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& s) { return s->name == p.name; });
  if (it == loaded_.end()) {
    Log::warning("unload of scene '" + p.name + "' that is not loaded");
    p.op->isDone = true;
    return;
  }
  int id = (*it)->id;
  runtime_.world().destroyScene(id);
  loaded_.erase(it);
  // The oldest remaining scene takes over: with 1, 2 and 3 loaded and 1 active, unloading 1 makes
  // 2 active.
  if (activeId_ == id) activeId_ = loaded_.empty() ? 0 : loaded_.front()->id;
  runtime_.world().setCreationScene(activeId_);
  // Completed in finishUnloads, once the objects are gone.
  unloading_.push_back(p.op);
}

void SceneManager::finishUnloads() {
  if (unloading_.empty()) return;
  // The scene's objects went in this frame's destroy phase; now free what they held.
  Resources::unloadUnused();
  auto ops = std::move(unloading_);
  unloading_.clear();
  for (auto& op : ops) {
    op->progress = 1;
    op->isDone = true;
    for (auto& f : op->completed) f();
  }
}

Scene* SceneManager::getSceneByName(const std::string& name) {
  for (auto& s : loaded_)
    if (s->name == name) return s.get();
  return nullptr;
}

Scene* SceneManager::activeScene() {
  for (auto& s : loaded_)
    if (s->id == activeId_) return s.get();
  return nullptr;
}

bool SceneManager::setActiveScene(Scene* scene) {
  // A scene still being built is refused.
  if (!scene || !scene->isLoaded) return false;
  activeId_ = scene->id;
  runtime_.world().setCreationScene(activeId_);
  return true;
}

// loaded_ keeps ownership, so these pointers last only until the scene is unloaded or a Single
// load replaces it.
std::vector<Scene*> SceneManager::loadedScenes() {
  std::vector<Scene*> out;
  for (auto& s : loaded_) out.push_back(s.get());
  return out;
}

}  // namespace engine
