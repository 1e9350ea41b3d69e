/*
 * Loads XML into the caller's document and returns its root element; the node points into that
 * document, so it is usable only while doc lives.
 */
#include "engine/anim/AnimFile.h"

namespace engine {

pugi::xml_node AnimFile::root(pugi::xml_document& doc, const std::string& xml, const std::string& source,
                              const char* rootName, std::string& error) {
  auto r = doc.load_string(xml.c_str());
  if (!r) {
    error = source + ": " + r.description() + " at byte " + std::to_string(r.offset);
    return {};
  }
  pugi::xml_node root = doc.child(rootName);
  if (!root) error = source + ": the root element must be <" + rootName + ">";
  return root;
}

}  // namespace engine
