#pragma once
#include <string>
#include <vector>

namespace game {

// One command of a play script as read: its word and its arguments, checked against the command's
// shape (numbers are numbers, a file is given), with the line it came from for messages.
struct ScriptLine {
  int number = 0;  // line in the script, from 1
  std::string word;
  std::vector<std::string> args;  // as written
  std::vector<double> values;     // each argument read as a number (0 for words and files)
};

}  // namespace game
