#pragma once
// What the clip and animator files share: an XML text under anim/ with one root element, read once
// per name and kept, a missing or broken file kept as none after one log line.
#include <map>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace engine {

class AnimFile {
 public:
  // The <rootName> element of an XML text; a null node, with the reason in error, when the text is
  // broken or its root is another element.
  static pugi::xml_node root(pugi::xml_document& doc, const std::string& xml, const std::string& source,
                             const char* rootName, std::string& error);

  // The loaded files of one kind, by name.
  template <class T>
  static std::map<std::string, std::shared_ptr<const T>>& cache() {
    static std::map<std::string, std::shared_ptr<const T>> c;
    return c;
  }

  // anim/<name> made by parse(text, source, error), cached; `what` names the kind in the log and
  // `missingKey` keys the one warning of a missing file.
  template <class T, class Parse>
  static std::shared_ptr<const T> load(const std::string& name, const std::string& what, const std::string& missingKey,
                                       Parse parse) {
    auto& c = cache<T>();
    if (auto it = c.find(name); it != c.end()) return it->second;
    std::shared_ptr<T> made;
    std::string source = "anim/" + name;
    if (auto text = Resources::tryLoadText(source)) {
      std::string error;
      made = parse(*text, source, error);
      if (!made) Log::error(what + " " + error);
    } else {
      Log::once(missingKey + name, LogLevel::Warning, what + " not found: '" + source + "'");
    }
    c[name] = made;
    return made;
  }
};

}  // namespace engine
