/*
 * Carries out a script one line at a time: Run looks up each line's word in the command table and
 * calls the handler stored there. Handlers for frames, waits and gestures go through Frame, which
 * asks for drawing only where a coming screenshot may need it, while the bot and cash commands are
 * handed the level run itself. Handlers index a line's args and values without checking, so the
 * lines must already fit the table's argument shapes.
 */
#include "game/tools/ScriptPlayer.h"

#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/KeyName.h"
#include "game/tools/BotPlayer.h"
#include "game/tools/LevelDump.h"
#include "game/tools/LevelProbe.h"
#include "game/tools/LevelRun.h"
#include "game/tools/ScriptAds.h"
#include "game/tools/ScriptCash.h"

namespace game {

namespace {

using Arg = ScriptCommandTable::Arg;
using Kind = Arg::Kind;

// Sums of frame times are not exact; a microsecond is far below any frame.
constexpr double kTimeSlack = 1e-6;

bool StartsFrames(const ScriptLine& line) {
  const ScriptCommandTable::Command* c = ScriptPlayer::Commands().Find(line.word);
  return c && c->runsFrames;
}

// Needs two values from `first` on: Swipe reads its start at 0 and its travel at 2.
engine::Vec2 Point(const ScriptLine& line, size_t first) {
  return {static_cast<float>(line.values[first]), static_cast<float>(line.values[first + 1])};
}

}  // namespace

const ScriptCommandTable& ScriptPlayer::Commands() {
  // Built on the first call and never added to afterwards, so pointers from Find stay valid.
  static const ScriptCommandTable table = [] {
    ScriptCommandTable t;
    const Arg x{"X", Kind::Pixel, {}}, y{"Y", Kind::Pixel, {}};
    // Each handler is a member function pointer, which std::function calls on the ScriptPlayer it
    // is given. The flag before it must agree with what the handler does, because Run's search for
    // a screenshot stops at the next command that has it set. Arguments are matched by position,
    // so optional ones stand last.
    t.Add({"frames", {{"N", Kind::Count, {}}}, true, &ScriptPlayer::Frames})
        .Add({"wait", {{"T", Kind::Seconds, {}}}, true, &ScriptPlayer::Wait})
        .Add({"idle", {}, true, &ScriptPlayer::Idle})
        .Add({"down", {x, y}, false, &ScriptPlayer::Pointer})
        .Add({"move", {x, y}, false, &ScriptPlayer::Pointer})
        .Add({"up", {x, y}, false, &ScriptPlayer::Pointer})
        .Add({"swipe", {x, y, {"DX", Kind::Pixel, {}}, {"DY", Kind::Pixel, {}}}, true, &ScriptPlayer::Swipe})
        .Add({"tap", {x, y}, true, &ScriptPlayer::Tap})
        .Add({"key", {{"NAME", Kind::Key, {}}}, false, &ScriptPlayer::Key})
        .Add({"dump", {}, false, &ScriptPlayer::Dump})
        .Add({"screenshot", {{"FILE", Kind::File, {}}}, false, &ScriptPlayer::Screenshot})
        .Add({"ad", {{"WHAT", Kind::Word, {"complete", "skip", "none", "show", "paid"}}}, false, &ScriptPlayer::Ad})
        .Add({"wait-scene",
              {{"NAME", Kind::Word, {"FirstLoad", "Title", "Lobby", "Game", "MapTool", "LevelTestTool"}}},
              true,
              &ScriptPlayer::WaitScene})
        .Add({"bot", {{"K", Kind::Count, {}, true}, {"OFFER", Kind::Word, {"decline", "keep"}, true}}, true,
              &ScriptPlayer::Bot})
        .Add({"cash", {{"WHAT", Kind::Word, {"login", "idle"}, true}}, true, &ScriptPlayer::Cash});
    return t;
  }();
  return table;
}

bool ScriptPlayer::Run(const std::vector<ScriptLine>& lines, std::string& error) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const ScriptLine& line = lines[i];
    screenshotFollows_ = false;
    // Looks ahead to the next command that runs frames. For `frames 10`, `dump`, `screenshot
    // a.png`, `tap 5 5`, the search passes `dump`, finds the screenshot and stops at `tap`, so
    // only the tenth frame is drawn.
    if (StartsFrames(line))
      for (size_t j = i + 1; j < lines.size() && !StartsFrames(lines[j]); ++j)
        if (lines[j].word == "screenshot") screenshotFollows_ = true;
    std::string why;
    // The handler gives only the reason; the line number and word are put in front here. The
    // result of Find is used unchecked, so each word must be in the table.
    if (!Commands().Find(line.word)->run(*this, line, why)) {
      error = "line " + std::to_string(line.number) + ": " + line.word + ": " + why;
      return false;
    }
    // The game closed itself (the back key in the lobby, the settings' home button): a player has
    // nothing left to press.
    if (auto* runtime = engine::Runtime::currentOrNull(); runtime && runtime->quitRequested()) {
      // Counts as success: the lines left over are not run, and the JSON line tells where the
      // script stopped.
      out_ << "{\"quit\":true,\"line\":" << line.number << "}\n" << std::flush;
      return true;
    }
  }
  return true;
}

void ScriptPlayer::Frame(bool last) { run_.Frame(screenshotFollows_ && last); }

void ScriptPlayer::Play(const PointerGesture::Frames& gesture) {
  PointerGesture::Play(gesture, [this](bool last) { Frame(last); });
}

bool ScriptPlayer::Frames(const ScriptLine& line, std::string&) {
  const auto n = static_cast<uint64_t>(line.values[0]);
  // For N = 3 the last-frame flag is set at i = 2; N = 0 runs no frame.
  for (uint64_t i = 0; i < n; ++i) Frame(i + 1 == n);
  return true;
}

bool ScriptPlayer::Wait(const ScriptLine& line, std::string&) {
  const double seconds = line.values[0];
  // The wait rounds up to whole frames: 0.05 s at 0.02 s a frame runs three. The slack matters
  // when the sum falls a hair short: if five steps of 0.02 s add up to just under 0.1, no sixth
  // frame is run for it.
  for (double elapsed = 0; elapsed < seconds - kTimeSlack;) {
    // Read once per round, so the last-frame test and the sum use the same step.
    const double step = run_.FrameTime();
    Frame(elapsed + step >= seconds - kTimeSlack);
    elapsed += step;
  }
  return true;
}

// A board that already takes input costs no frame, and a level that has ended finishes the wait as
// a success too.
bool ScriptPlayer::Idle(const ScriptLine&, std::string& error) {
  // Which frame ends the wait is known only once it has run, so a screenshot after it has every
  // frame of the wait drawn.
  for (double waited = 0; !LevelProbe::TakesInput() && !LevelProbe::Ended(); waited += run_.FrameTime()) {
    if (waited >= kIdleLimitSeconds - kTimeSlack) {
      error = "the board took no input within 60 s of game time";
      return false;
    }
    Frame(true);
  }
  return true;
}

bool ScriptPlayer::Pointer(const ScriptLine& line, std::string&) {
  // One handler serves three commands, so the word itself picks the kind; `up` is what remains
  // after the other two.
  const PointerGesture::Kind kind = line.word == "down"   ? PointerGesture::Kind::Down
                                    : line.word == "move" ? PointerGesture::Kind::Move
                                                          : PointerGesture::Kind::Up;
  // No frame is run here, so the event waits for the next command that runs one. A drag is written
  // as `down`, `frames 1`, `move` and so on to spread its events over frames.
  PointerGesture::Inject({kind, Point(line, 0)});
  return true;
}

bool ScriptPlayer::Swipe(const ScriptLine& line, std::string&) {
  Play(PointerGesture::Swipe(Point(line, 0), Point(line, 2)));
  return true;
}

bool ScriptPlayer::Tap(const ScriptLine& line, std::string&) {
  Play(PointerGesture::Tap(Point(line, 0)));
  return true;
}

bool ScriptPlayer::Key(const ScriptLine& line, std::string&) {
  // Dereferenced without a test: the name must already have been checked with the same parse.
  engine::Input::injectKeyPress(*engine::KeyName::parse(line.args[0]));
  return true;
}

bool ScriptPlayer::Ad(const ScriptLine& line, std::string& error) {
  return ScriptAds::Run(line, run_.Frames(), out_, error);
}

bool ScriptPlayer::Cash(const ScriptLine& line, std::string& error) { return ScriptCash::Run(run_, line, out_, error); }

bool ScriptPlayer::Dump(const ScriptLine&, std::string&) {
  out_ << LevelDump::Line(run_.Frames()) << '\n' << std::flush;
  return true;
}

bool ScriptPlayer::WaitScene(const ScriptLine& line, std::string& error) {
  // Like Idle, each frame is passed as the last, since the one that brings up the scene is known
  // only afterwards. A scene already showing ends the wait at once.
  for (double waited = 0; !LevelProbe::InScene(line.args[0]); waited += run_.FrameTime()) {
    if (waited >= kIdleLimitSeconds - kTimeSlack) {
      error = "the game did not show " + line.args[0] + " within 60 s of game time";
      return false;
    }
    Frame(true);
  }
  return true;
}

// The bot plays the level on screen until it ends (or K moves) and prints its line; a lost level's
// continue offer is declined, or kept up for the script's next lines.
bool ScriptPlayer::Bot(const ScriptLine& line, std::string&) {
  // `bot` and `bot 0` both pass 0 moves to the bot.
  const int moves = line.values.empty() ? 0 : static_cast<int>(line.values[0]);
  // The offer word is found by position and so needs a K before it, as in `bot 0 keep`; left out,
  // the offer is declined.
  const bool keepOffer = line.args.size() > 1 && line.args[1] == "keep";
  out_ << BotPlayer(run_, moves, !keepOffer).Play().JsonLine() << '\n' << std::flush;
  return true;
}

bool ScriptPlayer::Screenshot(const ScriptLine& line, std::string& error) {
  // A frame the previous command had drawn is saved as it stands. The frame count of 0 is tested
  // separately because a last drawn frame of 0 would match it although no frame has run.
  engine::Renderer& renderer = run_.Engine().renderer();
  // Nothing drawn yet for this frame (no frame run, or `frames 0` before it): draw it now.
  if (run_.LastDrawnFrame() != run_.Frames() || run_.Frames() == 0) {
    // Drawing is on for this one picture only, so the frames that follow go back to being undrawn
    // unless asked for.
    renderer.setDrawEnabled(true);
    renderer.drawFrame();
    renderer.setDrawEnabled(false);
  }
  if (!renderer.saveScreenshot(line.args[0])) {
    error = "cannot write " + line.args[0];
    return false;
  }
  return true;
}

}  // namespace game
