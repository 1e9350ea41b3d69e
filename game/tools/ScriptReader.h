#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/tools/ScriptCommandTable.h"
#include "game/tools/ScriptLine.h"

namespace game {

// Reads a play script: one command a line, words separated by blanks, `#` to the end of a line is a
// comment, blank lines are skipped. The whole script is checked before anything runs; the first line
// that does not read is the error ("line 4: ...").
class ScriptReader {
 public:
  static std::optional<std::vector<ScriptLine>> Read(std::string_view text, const ScriptCommandTable& commands,
                                                     std::string& error);
};

}  // namespace game
