/*
 * Makes game objects from templates by short name. On awake the instance publishes itself in main
 * and fills the name map; the longer GetItem overloads build on the plain one, so lookup and error
 * logging happen in one place.
 */
#include "game/board/ContentAssistant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"

namespace game {

void ContentAssistant::awake() {
  main = this;
  Register();
}

void ContentAssistant::onDestroy() {
  // An instance that main no longer points to must not clear its successor.
  if (main.get() == this) main.reset();
}

void ContentAssistant::Register() {
  content.clear();
  for (const auto& entry : cItems) {
    const size_t slash = entry.item.find_last_of('/');
    // A path "a/b" gets the key "b"; with equal names the later entry wins.
    content[slash == std::string::npos ? entry.item : entry.item.substr(slash + 1)] = entry.item;
  }
}

engine::GameObject* ContentAssistant::GetItem(const std::string& name) {
  auto it = content.find(name);
  if (it == content.end()) {
    engine::Log::once("content:" + name, engine::LogLevel::Error, "board: no template registered as '" + name + "'");
    return nullptr;
  }
  engine::GameObject* go = engine::Templates::instantiate(it->second);
  if (go) go->setName(name);
  zObj = go;
  return go;
}

engine::GameObject* ContentAssistant::GetItem(const std::string& name, engine::Vec3 position) {
  engine::GameObject* go = GetItem(name);
  if (go) go->transform().setPosition(position);
  return go;
}

engine::GameObject* ContentAssistant::GetItem(const std::string& name, engine::Vec3 position, engine::Quat rotation) {
  engine::GameObject* go = GetItem(name, position);
  if (go) go->transform().setRotation(rotation);
  return go;
}

}  // namespace game
