#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/synth/ClipDef.h"

namespace synth {

// Every clip the synthesiser makes, in the order they are added.
class ClipTable {
 public:
  // The game's clips: every group of tools/synth/clips.
  static ClipTable standard();

  // Refuses (std::invalid_argument) a name that is taken or could not be a file name, or a row
  // without a render function.
  void add(ClipDef def);
  const std::vector<ClipDef>& clips() const { return clips_; }
  const ClipDef* find(std::string_view name) const;

  // A clip's finished sound: rendered, then levelled and given clean edges.
  static AudioBuffer renderClip(const ClipDef& def);
  // Writes <dir>/<name>.wav for every clip, then sounds.json (seconds, channels and loop of each);
  // WAVs of clips an earlier manifest listed but the table no longer has are removed.
  void writeAll(const std::filesystem::path& dir) const;

  static bool validName(std::string_view name);

 private:
  std::vector<ClipDef> clips_;
};

}  // namespace synth
