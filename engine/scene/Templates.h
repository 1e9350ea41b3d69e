#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/scene/TemplateNode.h"

namespace engine {

// Objects made from the XML template files under assets/templates/ ("ui/Button" is
// templates/ui/Button.xml); the format is described in docs/templates.md.
class Templates {
 public:
  // The template's objects under parent (a root object when null), with their local placement from the file.
  // Creation hooks run once the whole tree exists. Null, with an error naming file and line in the log,
  // when the template is missing or broken; then nothing is made.
  static GameObject* instantiate(std::string_view name, GameObject* parent = nullptr);
  // The same, with the root placed at a world position and rotation before any hook runs.
  static GameObject* instantiate(std::string_view name, GameObject* parent, Vec3 position, Quat rotation);
  // A copy of a live object and its children: objects a template made get their template's components
  // and fields again, and every copy takes the original's name, active flag and placement. State that
  // code changed on components since is not copied. References into the copied tree point into the copy.
  static GameObject* instantiate(GameObject* original, GameObject* parent = nullptr);

  static bool exists(std::string_view name);
  // Reads the template once and keeps it; null when it is missing or broken (the reason in error).
  static std::shared_ptr<const TemplateDocument> load(std::string_view name, std::string* error = nullptr);
  // Why the last instantiate or load failed, "" after a success.
  static const std::string& lastError();
  // Forgets every read template (asset roots changed, or files were edited).
  static void clearCache();
};

}  // namespace engine
