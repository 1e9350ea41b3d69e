#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "game/tools/PointerGesture.h"
#include "game/tools/ScriptCommandTable.h"
#include "game/tools/ScriptLine.h"

namespace game {

class LevelRun;

// Plays a level by a script (test tooling, also for designers): runs frames and game time, waits for
// the board to take input, presses the mouse at reference-canvas points, presses keys, prints the
// level's state as JSON lines and writes screenshots. Frames are drawn only where a screenshot needs
// them, so a script costs the game's logic; the picture is the frame a window would have shown.
class ScriptPlayer {
 public:
  // Game time `idle` waits for the board, and `wait-scene` for a scene, before the script fails.
  static constexpr double kIdleLimitSeconds = 60;

  // Every command the scripts know, with its arguments and its handler.
  static const ScriptCommandTable& Commands();

  ScriptPlayer(LevelRun& run, std::ostream& out) : run_(run), out_(out) {}
  // Runs the lines in order; false with the failing line in `error` ("line 7: ...").
  bool Run(const std::vector<ScriptLine>& lines, std::string& error);

 private:
  bool Frames(const ScriptLine& line, std::string& error);
  bool Wait(const ScriptLine& line, std::string& error);
  bool Idle(const ScriptLine& line, std::string& error);
  bool Pointer(const ScriptLine& line, std::string& error);
  bool Swipe(const ScriptLine& line, std::string& error);
  bool Tap(const ScriptLine& line, std::string& error);
  bool Key(const ScriptLine& line, std::string& error);
  bool Dump(const ScriptLine& line, std::string& error);
  bool Screenshot(const ScriptLine& line, std::string& error);
  bool WaitScene(const ScriptLine& line, std::string& error);
  bool Bot(const ScriptLine& line, std::string& error);
  bool Ad(const ScriptLine& line, std::string& error);
  bool Cash(const ScriptLine& line, std::string& error);

  // One frame; drawn when it may be the one a coming screenshot shows.
  void Frame(bool last);
  void Play(const PointerGesture::Frames& gesture);

  LevelRun& run_;
  std::ostream& out_;
  // A screenshot comes after the command being run, before any other command runs frames.
  bool screenshotFollows_ = false;
};

}  // namespace game
