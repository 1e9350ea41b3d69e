#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

// The game scene's template registry: board objects are made from it by name.
class ContentAssistant : public engine::Component {
 public:
  // One registered template: its path below templates/ and a category; its name is the file name.
  struct ContentAssistantItem {
    std::string item;
    std::string category;
  };

  static inline engine::Ref<ContentAssistant> main;

  std::vector<ContentAssistantItem> cItems;
  std::map<std::string, std::string> content;  // name -> template path
  engine::Ref<engine::GameObject> zObj;        // the last object made

  const char* typeName() const override { return "ContentAssistant"; }

  // A new instance of the template registered under name; an unknown name is an error (logged) and
  // makes nothing.
  engine::GameObject* GetItem(const std::string& name);
  engine::GameObject* GetItem(const std::string& name, engine::Vec3 position);
  engine::GameObject* GetItem(const std::string& name, engine::Vec3 position, engine::Quat rotation);
  bool Has(const std::string& name) const { return content.count(name) > 0; }
  // Fills `content` from `cItems` (done when the object is created; again after cItems change).
  void Register();

 protected:
  void awake() override;
  void onDestroy() override;
  bool receivesFrameCalls() const override { return false; }
};

}  // namespace game
