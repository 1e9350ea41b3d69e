/*
 * Collects named clip recipes, renders them and writes the results to a folder with a JSON
 * manifest. standard() fills a table through the group functions, and add() checks each row as it
 * arrives, so a bad or repeated name stops the run before rendering starts. writeAll() then takes
 * the rows in order through renderClip() and WavWriter, and writes the manifest last.
 */
#include "tools/synth/ClipTable.h"

#include <sstream>
#include <stdexcept>

#include "tools/common/GeneratedFolder.h"
#include "tools/synth/WavWriter.h"
#include "tools/synth/clips/ClipGroups.h"

namespace synth {

namespace {

constexpr double kEffectPeak = 0.8;
constexpr double kMusicPeak = 0.7;

}  // namespace

ClipTable ClipTable::standard() {
  ClipTable t;
  addBoardClips(t);
  addBoosterClips(t);
  addInterfaceClips(t);
  addJingleClips(t);
  addMusicClips(t);
  return t;
}

void ClipTable::add(ClipDef def) {
  if (!validName(def.name)) {
    throw std::invalid_argument("clip \"" + def.name + "\": name must be letters, digits and _");
  }
  if (find(def.name)) {
    throw std::invalid_argument("clip \"" + def.name + "\": name is already in the table");
  }
  if (!def.render) {
    throw std::invalid_argument("clip \"" + def.name + "\": no render function");
  }
  clips_.push_back(std::move(def));
}

// The pointer refers into the vector, so a later add() may invalidate it.
const ClipDef* ClipTable::find(std::string_view name) const {
  for (const auto& c : clips_) {
    if (c.name == name) {
      return &c;
    }
  }
  return nullptr;
}

bool ClipTable::validName(std::string_view name) {
  if (name.empty()) {
    return false;
  }
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) {
      return false;
    }
  }
  return true;
}

AudioBuffer ClipTable::renderClip(const ClipDef& def) {
  AudioBuffer b = def.render();
  // Loops skip the trim and the fade, since either would disturb the join between end and start.
  if (def.loop) {
    // Loops are already folded to length by their recipe; only their level is set here.
    b.normalize(kMusicPeak);
    return b;
  }
  // Every tone starts from silence, so only the trimmed end needs a fade.
  b.trimSilence(0.0005);
  b.fadeOut(0.003);
  // Levelling comes last, so the peak is 0.8 even if the fade lowered the loudest sample.
  b.normalize(kEffectPeak);
  return b;
}

void ClipTable::writeAll(const std::filesystem::path& dir) const {
  std::filesystem::create_directories(dir);
  tools::GeneratedFolder::removeStale(dir, "sounds.json", ".wav",
                                      [&](const std::string& name) { return !find(name) && validName(name); });
  // This JSON object sorts its keys, so the manifest is in name order whatever order the clips
  // were added in.
  nlohmann::json manifest = nlohmann::json::object();
  for (const auto& def : clips_) {
    AudioBuffer b = renderClip(def);
    WavWriter::write(b, dir / (def.name + ".wav"));
    manifest[def.name] = {{"seconds", b.seconds()}, {"channels", b.channels()}, {"loop", def.loop}};
  }
  // One clip a line, so a change of one clip is a one-line change.
  std::ostringstream out;
  out << "{\n";
  bool first = true;
  for (const auto& [name, meta] : manifest.items()) {
    out << (first ? " " : ",\n ") << nlohmann::json(name).dump() << ": " << meta.dump();
    first = false;
  }
  out << "\n}\n";
  tools::GeneratedFolder::writeText(dir / "sounds.json", out.str());
}

}  // namespace synth
