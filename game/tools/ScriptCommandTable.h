#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/tools/ScriptLine.h"

namespace game {

class ScriptPlayer;

// The words a play script knows: for each its arguments (so a script is checked whole before it runs)
// and the handler that runs it. A new command is one more entry.
class ScriptCommandTable {
 public:
  struct Arg {
    enum class Kind {
      Count,    // a whole number, 0 or more
      Seconds,  // a number, 0 or more
      Pixel,    // a number (reference-canvas pixels)
      Key,      // a key name ("escape", "return", "a")
      Word,     // one of `choices`, or any word when there are none
      File,     // the rest of the line
    };
    std::string name;
    Kind kind = Kind::Word;
    std::vector<std::string> choices;
    // May be left out (only the last arguments are).
    bool optional = false;
  };
  // False (with the reason in `error`) when the run must stop.
  using Handler = std::function<bool(ScriptPlayer&, const ScriptLine&, std::string& error)>;
  struct Command {
    std::string word;
    std::vector<Arg> args;
    // Runs frames (the screenshot that follows it needs its last frame drawn).
    bool runsFrames = false;
    Handler run;
  };

  ScriptCommandTable& Add(Command command);
  const Command* Find(std::string_view word) const;
  // "swipe X Y DX DY"
  static std::string Usage(const Command& command);

 private:
  std::vector<Command> commands_;
};

}  // namespace game
