/*
 * Records where each line of the text begins and finds the line of a byte offset by binary search,
 * for error messages that name file and line.
 */
#include "engine/scene/TemplateFile.h"

#include <algorithm>

namespace engine {

TemplateFile::TemplateFile(std::string path, std::string_view text) : path_(std::move(path)) {
  lineStarts_.push_back(0);
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') lineStarts_.push_back(i + 1);
}

int TemplateFile::lineOf(ptrdiff_t offset) const {
  if (offset < 0) return 0;
  auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<size_t>(offset));
  return static_cast<int>(it - lineStarts_.begin());
}

TemplateSource TemplateFile::sourceOf(const pugi::xml_node& node) const {
  return {path_, lineOf(node.offset_debug())};
}

}  // namespace engine
