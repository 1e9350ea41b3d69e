/*
 * Turns the argument list into a ProgramOptions or an error text. parse() reads the options in one
 * pass, checking each value's form as it comes, and only then tests the rules between options, so
 * their order on the command line does not matter. checkPlayerRun holds the rules for scripted and
 * bot runs, and the first broken rule decides the message.
 */
#include "game/ProgramOptions.h"

#include <charconv>

namespace game {

namespace {
// Accepts the text only if all of it is a number that fits T: "12x" stops at the x and fails, as
// do "", " 5" and "+5". A minus sign passes for signed types only. out may be changed even on
// failure ("12x" leaves 12 in it).
template <class T>
bool number(const std::string& text, T& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && p == text.data() + text.size();
}

// "N" or "A-B" with A <= B.
template <class T>
bool range(const std::string& text, T& first, T& last) {
  // Splits at the first dash: "5" gives 5 and 5, "3-7" gives 3 and 7, and "7-3" fails. "-5" fails
  // too, because the part before its dash is empty, so negative numbers never get through.
  const size_t dash = text.find('-');
  if (dash == std::string::npos) {
    if (!number(text, first)) return false;
    last = first;
    return true;
  }
  return number(text.substr(0, dash), first) && number(text.substr(dash + 1), last) && first <= last;
}

// The rules between the options of a scripted or bot run.
bool checkPlayerRun(const ProgramOptions& o, std::string& error) {
  // Comes first, so that below a non-empty play can only mean the bot.
  if (!o.play.empty() && o.play != "bot") {
    error = "--play knows only 'bot', not '" + o.play + "'";
    return false;
  }
  if (!o.script.empty() && !o.play.empty()) {
    error = "--script and --play bot are two ways to play; give one";
    return false;
  }
  if (!o.play.empty() && o.level == 0) {
    error = "--play bot needs --level N to say which level to play";
    return false;
  }
  // Equal ends count as a single level, so "--level 4-4" needs no bot. Without --level both are 0
  // and the test passes.
  if (o.level != o.levelLast && o.play.empty()) {
    error = "a range of levels is played by the bot only (--play bot)";
    return false;
  }
  if ((o.moves || o.seeds) && o.play.empty()) {
    error = std::string(o.moves ? "--moves" : "--seeds") + " goes with --play bot";
    return false;
  }
  if (o.seeds && o.seed) {
    error = "--seed and --seeds both say which seed to play; give one";
    return false;
  }
  if (o.playerRun() && (o.frames != 0 || !o.screenshot.empty())) {
    error = std::string(o.frames != 0 ? "--frames" : "--screenshot") +
            " does not go with a scripted or bot run (a script says when to stop and what to capture)";
    return false;
  }
  return true;
}
}  // namespace

const char* ProgramOptions::usage() {
  return "usage: sweetmatch [--headless] [--frames N] [--seed S] [--data-dir DIR] [--assets DIR]\n"
         "                  [--log-level debug|info|warning|error|exception|off] [--scene NAME]\n"
         "                  [--screenshot FILE] [--level N [--level-file FILE]]\n"
         "       sweetmatch --headless [--level N] [--seed S] --script FILE\n"
         "       sweetmatch --headless --level N|A-B [--seed S | --seeds C-D] --play bot [--moves K]\n";
}

std::optional<ProgramOptions> ProgramOptions::parse(const std::vector<std::string>& args, std::string& error) {
  ProgramOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the current one and moves i past it, so the loop does not read the
    // value as an option. i stays put on failure.
    auto value = [&](std::string& out) {
      // An empty value would quietly mean the default (no screenshot, the usual data folder).
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = o.headlessForced = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad argument later still gives an error instead of the
      // help flag.
      o.help = true;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!number(v, o.frames)) {
        error = "--frames needs a whole number, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // The 32-bit type sets the limit: 4294967295 is accepted, while 4294967296 and -1 are
      // refused.
      uint32_t s = 0;
      if (!number(v, s)) {
        error = "--seed needs a whole number, not '" + v + "'";
        return std::nullopt;
      }
      o.seed = s;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--assets") {
      if (!value(o.assetsDir)) return std::nullopt;
    } else if (a == "--log-level") {
      if (!value(o.logLevel)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--level") {
      if (!value(v)) return std::nullopt;
      // range() ensures first <= last, so testing the first level covers both. 0 must be refused
      // because it stands for "no level given" in the checks after the loop.
      if (!range(v, o.level, o.levelLast) || o.level <= 0) {
        error = "--level needs a level number of 1 or more (or a range A-B), not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--play") {
      if (!value(o.play)) return std::nullopt;
    } else if (a == "--moves") {
      if (!value(v)) return std::nullopt;
      int k = 0;
      if (!number(v, k) || k <= 0) {
        error = "--moves needs a number of moves of 1 or more, not '" + v + "'";
        return std::nullopt;
      }
      o.moves = k;
    } else if (a == "--seeds") {
      if (!value(v)) return std::nullopt;
      uint32_t first = 0, last = 0;
      if (!range(v, first, last)) {
        error = "--seeds needs a range of seeds C-D (whole numbers, C <= D), not '" + v + "'";
        return std::nullopt;
      }
      o.seeds = std::make_pair(first, last);
    } else if (a == "--level-file") {
      if (!value(o.levelFile)) return std::nullopt;
    } else {
      error = "unknown argument '" + a + "'";
      return std::nullopt;
    }
  }
  if (o.level > 0 && !o.scene.empty()) {
    error = "--level opens its own scene, so it cannot go with --scene";
    return std::nullopt;
  }
  if (!o.levelFile.empty() && o.level == 0) {
    error = "--level-file needs --level N to say which of its levels to play";
    return std::nullopt;
  }
  if (!checkPlayerRun(o, error)) return std::nullopt;
  // headlessForced is left alone, so callers can still tell a given --headless from this implied
  // one.
  if (o.playerRun()) o.headless = true;
  return o;
}

}  // namespace game
