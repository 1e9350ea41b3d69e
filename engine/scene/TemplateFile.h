#pragma once
#include <pugixml.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/TemplateScope.h"

namespace engine {

// A template file being read: turns element positions into lines for error messages.
class TemplateFile {
 public:
  TemplateFile(std::string path, std::string_view text);
  const std::string& path() const { return path_; }
  int lineOf(ptrdiff_t offset) const;
  TemplateSource sourceOf(const pugi::xml_node& node) const;

 private:
  std::string path_;
  std::vector<size_t> lineStarts_;
};

}  // namespace engine
