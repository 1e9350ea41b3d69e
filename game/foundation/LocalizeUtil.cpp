/*
 * Looks texts up by key in one process-wide dictionary, which GetText fills from LocalizeCN on
 * first use. Keys are lowercased both when stored and when looked up, so their case does not
 * matter. The system language chooses the XML branch, and a missing key gives an empty string.
 */
#include "game/foundation/LocalizeUtil.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "game/foundation/Utils.h"

namespace game {

namespace {
// The unsigned char parameter keeps non-ASCII bytes non-negative, as std::tolower requires.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Every run of text inside the entry, CDATA included, as one text (a comment or CDATA splits the runs).
// False when elements lay deeper than kMaxEntryDepth below the entry; their text is left out.
bool innerText(const pugi::xml_node& node, int depth, std::string& out) {
  // The recursive call stands before "&& whole", so later siblings are still read after one branch
  // ran too deep.
  bool whole = true;
  for (auto child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      out += child.value();
    else if (child.type() == pugi::node_element)
      whole = (depth < LocalizeUtil::kMaxEntryDepth && innerText(child, depth + 1, out)) && whole;
  }
  return whole;
}
}  // namespace

std::map<std::string, std::string>& LocalizeUtil::dictionary() {
  static std::map<std::string, std::string> d;
  return d;
}

std::string LocalizeUtil::GetSysLanguage() {
  return engine::Device::systemLanguage() == engine::SystemLanguage::ChineseSimplified ? "Chinese" : "English";
}

void LocalizeUtil::LoadLocalizeXML() {
  // An empty dictionary counts as not loaded, so after a failed load the next GetText tries again.
  if (!dictionary().empty()) return;
  LoadLocalizeText(Utils::GetResourcesStringFile("LocalizeCN"), "LocalizeCN");
}

void LocalizeUtil::LoadLocalizeText(const std::string& text, const std::string& source) {
  auto& d = dictionary();
  pugi::xml_document doc;
  if (text.empty() || !doc.load_buffer(text.data(), text.size())) {
    engine::Log::once("localize-cn-broken:" + source, engine::LogLevel::Error,
                      source + " is missing or not readable XML");
    return;
  }
  // pugixml returns an empty node for a missing branch, so the loop then adds nothing.
  pugi::xml_node lang = doc.child("language").child(GetSysLanguage().c_str());
  for (auto entry : lang.children()) {
    if (entry.type() != pugi::node_element) continue;
    std::string key = lower(entry.name());
    // The first entry wins, also when two names differ only in case, such as Ok and OK.
    if (d.count(key)) {
      engine::Log::error(std::string("repeat key:") + entry.name());
      continue;
    }
    std::string value;
    if (!innerText(entry, 1, value))
      engine::Log::error(source + ": entry '" + std::string(entry.name()) + "' nests elements deeper than " +
                         std::to_string(kMaxEntryDepth) + " levels; their text is left out");
    d[key] = std::move(value);
  }
}

std::string LocalizeUtil::GetText(const std::string& key) {
  LoadLocalizeXML();
  auto& d = dictionary();
  std::string k = lower(key);
  auto it = d.find(k);
  if (it == d.end()) {
    engine::Log::once("localize-missing:" + k, engine::LogLevel::Warning, "no localised text for key '" + key + "'");
    return {};
  }
  return it->second;
}

}  // namespace game
