/*
 * Turns script text into checked lines. Read cuts the text at line ends, drops comments and blank
 * lines and gives the rest to ReadLine, which finds the command, splits the words and passes each
 * argument to Check. Problems travel up as message strings, empty meaning none, until Read adds
 * the line number and returns no lines at all.
 */
#include "game/tools/ScriptReader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/input/KeyName.h"

namespace game {

namespace {

using Arg = ScriptCommandTable::Arg;

// The carriage return counts as blank, so a script with Windows line ends reads the same. The
// result is a view into the caller's text.
std::string_view Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The line's words; a File argument takes the rest of the line, blanks and all.
std::vector<std::string> Split(std::string_view line, const ScriptCommandTable::Command* command) {
  std::vector<std::string> words;
  while (!(line = Trim(line)).empty()) {
    // With no words yet this wraps to the largest size_t; the emptiness test below comes before
    // any use of it.
    const size_t arg = words.size() - 1;  // index of the argument this word is (words[0] is the command)
    if (command && !words.empty() && arg < command->args.size() && command->args[arg].kind == Arg::Kind::File) {
      // Only the ends were trimmed, so `screenshot my shot.png` yields the single argument `my
      // shot.png`.
      words.emplace_back(line);
      break;
    }
    const size_t end = line.find_first_of(" \t");
    words.emplace_back(line.substr(0, end));
    // Has to stop here: substr with npos as its start would throw.
    if (end == std::string_view::npos) break;
    line = line.substr(end);
  }
  return words;
}

std::string Choices(const Arg& arg) {
  std::string text;
  for (const std::string& c : arg.choices) text += (text.empty() ? "" : "|") + c;
  return text;
}

bool Number(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it can't read, so the end test refuses `12px`. The finite
  // test refuses `inf`, `nan` and overflow such as `1e999`.
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

// Empty when the word reads as the argument; else what is wrong with it.
std::string Check(const Arg& arg, const std::string& word, double& value) {
  // Words, keys and files keep this 0, which holds their place in the line's values.
  value = 0;
  switch (arg.kind) {
    case Arg::Kind::Count: {
      long long n = 0;
      // Reads whole numbers only: `1.5` stops at the dot and `+5` does not start a number. The
      // upper bound also keeps the value within a 32-bit int, to which the bot's move count is
      // cast.
      auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
      if (ec != std::errc{} || end != word.data() + word.size() || n < 0 || n > 1'000'000'000)
        return arg.name + " is a whole number of 0 or more, not '" + word + "'";
      value = static_cast<double>(n);
      return {};
    }
    case Arg::Kind::Seconds:
      if (!Number(word, value) || value < 0 || value > 1e6) return arg.name + " is a number of seconds of 0 or more, not '" + word + "'";
      return {};
    case Arg::Kind::Pixel:
      if (!Number(word, value) || std::abs(value) > 1e6) return arg.name + " is a number of pixels, not '" + word + "'";
      return {};
    case Arg::Kind::Key:
      if (!engine::KeyName::parse(word)) return "there is no key named '" + word + "'";
      return {};
    case Arg::Kind::Word:
      if (arg.choices.empty()) return {};
      for (const std::string& c : arg.choices)
        if (c == word) return {};
      return arg.name + " is one of " + Choices(arg) + ", not '" + word + "'";
    case Arg::Kind::File: return {};
  }
  return {};
}

// Empty when the line reads; else the message (without its line number).
std::string ReadLine(std::string_view text, const ScriptCommandTable& commands, ScriptLine& line) {
  // Split twice, because only the command tells whether an argument takes the rest of the line;
  // this first pass just finds the word. The text must not be blank, or first[0] would not exist.
  const std::vector<std::string> first = Split(text, nullptr);
  const ScriptCommandTable::Command* command = commands.Find(first[0]);
  if (!command) return "there is no command '" + first[0] + "'";
  const std::vector<std::string> words = Split(text, command);
  size_t required = 0;
  for (const Arg& a : command->args) required += a.optional ? 0 : 1;
  // The command word is not counted: `swipe 1 2 3` has three arguments where four are required, so
  // the usage is returned.
  if (words.size() - 1 < required || words.size() - 1 > command->args.size())
    return "'" + command->word + "' is written " + ScriptCommandTable::Usage(*command);
  line.word = command->word;
  // args and values grow together, so the same index reads an argument as text and as a number.
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    double value = 0;
    std::string wrong = Check(command->args[i], words[i + 1], value);
    if (!wrong.empty()) return command->word + ": " + wrong;
    line.args.push_back(words[i + 1]);
    line.values.push_back(value);
  }
  return {};
}

}  // namespace

std::optional<std::vector<ScriptLine>> ScriptReader::Read(std::string_view text, const ScriptCommandTable& commands,
                                                          std::string& error) {
  std::vector<ScriptLine> lines;
  int number = 0;
  // The `<=` admits an empty last line, and stepping past the end stops the loop: for "a\n" pos
  // goes 0, 2, 3.
  for (size_t pos = 0; pos <= text.size();) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view raw = text.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    // The comment is cut before the words are split, so a file name cannot contain `#`.
    const std::string_view content = Trim(raw.substr(0, raw.find('#')));
    if (content.empty()) continue;
    ScriptLine line;
    line.number = number;
    const std::string wrong = ReadLine(content, commands, line);
    if (!wrong.empty()) {
      error = "line " + std::to_string(number) + ": " + wrong;
      return std::nullopt;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace game
