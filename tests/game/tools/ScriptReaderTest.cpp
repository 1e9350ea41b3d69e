// Play scripts are read whole before anything runs: every command's arguments are checked, and the
// first line that does not read is named with what is wrong with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tools/ScriptPlayer.h"
#include "game/tools/ScriptReader.h"

namespace {

using game::ScriptLine;
using game::ScriptReader;

// Reads against the player's own table, so the cases below hold for the commands a real script can
// use.
const game::ScriptCommandTable& Commands() { return game::ScriptPlayer::Commands(); }

// The first half of the contract: a line that reads gives its command word, the arguments as text
// and a number for each of them.
TEST(ScriptReaderTest, EveryCommandReadsToItsWordAndArguments) {
  struct Case {
    std::string text;
    std::string word;
    std::vector<std::string> args;
    // Runs parallel to `args`. An argument that is a word or a file has 0 here, so "bot 0 keep"
    // gives {0, 0} and only `args` tells the two apart.
    std::vector<double> values;
  };
  // Arguments keep their spelling, as in "Return" and "-12.5". Leading tabs and a trailing comment
  // are gone before the words are split, and optional arguments that are left out add no entry.
  const Case cases[] = {
      {"frames 10", "frames", {"10"}, {10}},
      {"frames 0", "frames", {"0"}, {0}},
      {"\twait 1.5   # half a second more", "wait", {"1.5"}, {1.5}},
      {"idle", "idle", {}, {}},
      {"down 320 568", "down", {"320", "568"}, {320, 568}},
      {"move -12.5 1200", "move", {"-12.5", "1200"}, {-12.5, 1200}},
      {"up 0 0", "up", {"0", "0"}, {0, 0}},
      {"swipe 320 568 0 -70", "swipe", {"320", "568", "0", "-70"}, {320, 568, 0, -70}},
      {"tap 100 200", "tap", {"100", "200"}, {100, 200}},
      {"key escape", "key", {"escape"}, {0}},
      {"key Return", "key", {"Return"}, {0}},
      {"dump", "dump", {}, {}},
      {"wait-scene Lobby", "wait-scene", {"Lobby"}, {0}},
      {"bot", "bot", {}, {}},
      {"bot 12", "bot", {"12"}, {12}},
      {"bot 0 keep", "bot", {"0", "keep"}, {0, 0}},
      // A file is the rest of the line, blanks and all.
      {"screenshot shots/level 3 start.png", "screenshot", {"shots/level 3 start.png"}, {0}},
  };
  for (const Case& c : cases) {
    std::string error;
    auto lines = ScriptReader::Read(c.text, Commands(), error);
    // Stops at a line that did not read, since the lines below take the first element of the
    // result.
    ASSERT_TRUE(lines) << c.text << ": " << error;
    ASSERT_EQ(lines->size(), 1u) << c.text;
    const ScriptLine& line = lines->front();
    EXPECT_EQ(line.number, 1) << c.text;
    EXPECT_EQ(line.word, c.word) << c.text;
    EXPECT_EQ(line.args, c.args) << c.text;
    EXPECT_EQ(line.values, c.values) << c.text;
  }
}

TEST(ScriptReaderTest, CommentsAndBlankLinesAreSkippedButCounted) {
  std::string error;
  // Lines count from 1 with nothing left out: the comment is 1, the blank 2, frames 3, the blanks
  // 4, the comment 5, swipe 6 and dump 7. It also covers a carriage return before the newline, a
  // comment behind a command and a last line without a newline.
  auto lines = ScriptReader::Read("# start\n\nframes 2\r\n   \n# swipe up\nswipe 1 2 3 4 # there\ndump", Commands(), error);
  ASSERT_TRUE(lines) << error;
  ASSERT_EQ(lines->size(), 3u);
  EXPECT_EQ((*lines)[0].number, 3);
  EXPECT_EQ((*lines)[1].number, 6);
  EXPECT_EQ((*lines)[1].values, (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ((*lines)[2].number, 7);
  // A script with no commands reads to an empty list, which is a success and not the failed result
  // of a bad line.
  EXPECT_TRUE(ScriptReader::Read("", Commands(), error)->empty());
  EXPECT_TRUE(ScriptReader::Read("# nothing to do\n\n", Commands(), error)->empty());
}

// The other half of the contract: nothing is returned for a script with a bad line, and the
// message gives the line, the command and the argument at fault.
TEST(ScriptReaderTest, ALineThatDoesNotReadIsNamedWithWhatIsWrong) {
  struct Case {
    std::string text;
    std::string error;
  };
  // A wrong number of arguments answers with how the command is written, a wrong value with what
  // that argument may be. Numbers must be plain and read to their end: 'nan', 'inf', '1e9', '2s'
  // and a whole number too large to hold are all refused. Command words are case-sensitive. A
  // comment is cut off before arguments are counted, so "screenshot # only a comment" has no file.
  const Case cases[] = {
      {"jump 3", "line 1: there is no command 'jump'"},
      {"Frames 3", "line 1: there is no command 'Frames'"},
      {"frames ten", "line 1: frames: N is a whole number of 0 or more, not 'ten'"},
      {"frames -1", "line 1: frames: N is a whole number of 0 or more, not '-1'"},
      {"frames 2.5", "line 1: frames: N is a whole number of 0 or more, not '2.5'"},
      {"frames 99999999999999999999", "line 1: frames: N is a whole number of 0 or more, not '99999999999999999999'"},
      {"frames", "line 1: 'frames' is written frames N"},
      {"frames 1 2", "line 1: 'frames' is written frames N"},
      {"wait -0.5", "line 1: wait: T is a number of seconds of 0 or more, not '-0.5'"},
      {"wait nan", "line 1: wait: T is a number of seconds of 0 or more, not 'nan'"},
      {"wait 2s", "line 1: wait: T is a number of seconds of 0 or more, not '2s'"},
      {"idle now", "line 1: 'idle' is written idle"},
      {"swipe 1 2 3", "line 1: 'swipe' is written swipe X Y DX DY"},
      {"tap 1 two", "line 1: tap: Y is a number of pixels, not 'two'"},
      {"down inf 3", "line 1: down: X is a number of pixels, not 'inf'"},
      {"move 1e9 0", "line 1: move: X is a number of pixels, not '1e9'"},
      {"key nosuchkey", "line 1: key: there is no key named 'nosuchkey'"},
      {"key", "line 1: 'key' is written key NAME"},
      {"screenshot", "line 1: 'screenshot' is written screenshot FILE"},
      {"wait-scene Nowhere", "line 1: wait-scene: NAME is one of FirstLoad|Title|Lobby|Game|MapTool|LevelTestTool, not 'Nowhere'"},
      {"bot -2", "line 1: bot: K is a whole number of 0 or more, not '-2'"},
      {"bot 1 2", "line 1: bot: OFFER is one of decline|keep, not '2'"},
      {"bot 1 keep 3", "line 1: 'bot' is written bot [K] [decline|keep]"},
      {"screenshot # only a comment", "line 1: 'screenshot' is written screenshot FILE"},
      // The first bad line is named, after good, blank and comment lines.
      {"frames 1\n\n# then\nidle\nframe 2\njump", "line 5: there is no command 'frame'"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ScriptReader::Read(c.text, Commands(), error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// A command with a fixed set of words, the shape later commands take, is one more table entry.
TEST(ScriptReaderTest, ANewCommandIsOneEntryOfTheTable) {
  // Built from nothing and not from the player's table, so the new word works through the entry
  // alone.
  game::ScriptCommandTable table;
  int ran = 0;
  // An entry carries its word, its arguments with the words they may take, and the function that
  // runs it. Reading only checks a line against the entry; it has no player to hand to the
  // function.
  table.Add({"ad", {{"RESULT", game::ScriptCommandTable::Arg::Kind::Word, {"complete", "skip", "none"}}}, false,
             [&ran](game::ScriptPlayer&, const ScriptLine&, std::string&) { return ++ran > 0; }});
  std::string error;
  auto lines = ScriptReader::Read("ad skip", table, error);
  ASSERT_TRUE(lines) << error;
  EXPECT_EQ(lines->front().args, std::vector<std::string>{"skip"});
  EXPECT_FALSE(ScriptReader::Read("ad maybe", table, error));
  EXPECT_EQ(error, "line 1: ad: RESULT is one of complete|skip|none, not 'maybe'");
  // The usage text is made from the entry as well: an argument with a fixed set of words shows the
  // words in place of its name, so the two cannot drift apart.
  EXPECT_EQ(game::ScriptCommandTable::Usage(*table.Find("ad")), "ad complete|skip|none");
  EXPECT_FALSE(ScriptReader::Read("frames 1", table, error)) << "a table knows only its own words";
}

}  // namespace
