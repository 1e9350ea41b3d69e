#include "game/foundation/LocalizeUtil.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "game/foundation/Utils.h"

namespace game {

namespace {
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Every run of text inside the entry, CDATA included, as one text (a comment or CDATA splits the runs).
std::string innerText(const pugi::xml_node& node) {
  std::string out;
  for (auto child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      out += child.value();
    else if (child.type() == pugi::node_element)
      out += innerText(child);
  }
  return out;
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
  auto& d = dictionary();
  if (!d.empty()) return;
  std::string text = Utils::GetResourcesStringFile("LocalizeCN");
  pugi::xml_document doc;
  if (text.empty() || !doc.load_buffer(text.data(), text.size())) {
    engine::Log::once("localize-cn-broken", engine::LogLevel::Error, "LocalizeCN is missing or not readable XML");
    return;
  }
  pugi::xml_node lang = doc.child("language").child(GetSysLanguage().c_str());
  for (auto entry : lang.children()) {
    if (entry.type() != pugi::node_element) continue;
    std::string key = lower(entry.name());
    if (d.count(key)) {
      engine::Log::error(std::string("repeat key:") + entry.name());
      continue;
    }
    d[key] = innerText(entry);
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
