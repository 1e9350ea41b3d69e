// The command line of the scripted player and the bot: what it accepts, and each combination that
// would quietly mean something else is refused with the reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ProgramOptions.h"

namespace {

using Args = std::vector<std::string>;

// Each parse reads a complete command line into options of its own; the error text is asserted on
// only to explain a failed parse.
TEST(PlayerOptionsTest, ScriptAndBotRunsReadTheirLevelsSeedsAndMovesAndRunHeadless) {
  std::string error;
  // Both ranges keep their two ends as written: levels 2 to 5 and seeds 1 to 20. Headless is not
  // among the arguments, so it must follow from the bot run.
  auto bot = game::ProgramOptions::parse({"--level", "2-5", "--seeds", "1-20", "--play", "bot", "--moves", "12"}, error);
  ASSERT_TRUE(bot) << error;
  EXPECT_EQ(bot->level, 2);
  EXPECT_EQ(bot->levelLast, 5);
  EXPECT_EQ(bot->seeds, std::make_pair(1u, 20u));
  EXPECT_EQ(bot->moves, 12);
  EXPECT_TRUE(bot->headless) << "a player run never opens a window";
  auto script = game::ProgramOptions::parse({"--level", "7", "--seed", "3", "--script", "play.txt"}, error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->level, 7);
  // A single level is stored as a range of one, with first and last equal, so code that walks from
  // first to last needs no special case.
  EXPECT_EQ(script->levelLast, 7);
  EXPECT_EQ(script->script, "play.txt");
  EXPECT_TRUE(script->headless);
  auto lobby = game::ProgramOptions::parse({"--script", "play.txt", "--data-dir", "d"}, error);
  ASSERT_TRUE(lobby) << error;
  // Level 0 stands for no level given; it cannot clash with a real one, as --level refuses numbers
  // below 1.
  EXPECT_EQ(lobby->level, 0) << "a script without a level plays from the game's start";
  EXPECT_TRUE(lobby->headless);
  auto one = game::ProgramOptions::parse({"--level", "4", "--seeds", "9", "--play", "bot"}, error);
  ASSERT_TRUE(one) << error;
  // A lone seed is accepted by --seeds too and becomes the pair 9 to 9.
  EXPECT_EQ(one->seeds, std::make_pair(9u, 9u));
}

TEST(PlayerOptionsTest, CombinationsThatMeanNothingAreRefusedWithTheReason) {
  struct Case {
    Args args;
    std::string error;
  };
  // Each case breaks one rule. Bad values are quoted whole as typed, so '5-2' shows the reversed
  // range and '1-' the open one. A range of levels without the bot gets the same message with a
  // script as without.
  const Case cases[] = {
      {{"--level", "1", "--play", "robot"}, "--play knows only 'bot', not 'robot'"},
      {{"--level", "1", "--play", "bot", "--script", "s.txt"}, "--script and --play bot are two ways to play; give one"},
      {{"--play", "bot"}, "--play bot needs --level N to say which level to play"},
      {{"--level", "1-3", "--script", "s.txt"}, "a range of levels is played by the bot only (--play bot)"},
      {{"--level", "1-3"}, "a range of levels is played by the bot only (--play bot)"},
      {{"--level", "5-2", "--play", "bot"}, "--level needs a level number of 1 or more (or a range A-B), not '5-2'"},
      {{"--level", "0-2", "--play", "bot"}, "--level needs a level number of 1 or more (or a range A-B), not '0-2'"},
      {{"--level", "1-", "--play", "bot"}, "--level needs a level number of 1 or more (or a range A-B), not '1-'"},
      {{"--level", "1", "--play", "bot", "--seeds", "9-3"}, "--seeds needs a range of seeds C-D (whole numbers, C <= D), not '9-3'"},
      {{"--level", "1", "--play", "bot", "--moves", "0"}, "--moves needs a number of moves of 1 or more, not '0'"},
      {{"--level", "1", "--moves", "3"}, "--moves goes with --play bot"},
      {{"--level", "1", "--seeds", "1-2"}, "--seeds goes with --play bot"},
      {{"--level", "1", "--play", "bot", "--seed", "1", "--seeds", "1-2"}, "--seed and --seeds both say which seed to play; give one"},
      {{"--level", "1", "--script", "s.txt", "--screenshot", "a.png"},
       "--screenshot does not go with a scripted or bot run (a script says when to stop and what to capture)"},
      {{"--level", "1", "--play", "bot", "--frames", "9"},
       "--frames does not go with a scripted or bot run (a script says when to stop and what to capture)"},
  };
  // A fresh error string per case, so a message left from the case before cannot pass for this
  // one. The text is compared in full: rewording a message means changing it here too.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(game::ProgramOptions::parse(c.args, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
