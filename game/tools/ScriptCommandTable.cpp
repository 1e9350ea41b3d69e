/*
 * Keeps the commands in the order they were added, finds one by its exact word and spells out its
 * usage.
 */
#include "game/tools/ScriptCommandTable.h"

namespace game {

ScriptCommandTable& ScriptCommandTable::Add(Command command) {
  commands_.push_back(std::move(command));
  return *this;
}

// The pointer leads into the vector, so a later Add may invalidate it.
const ScriptCommandTable::Command* ScriptCommandTable::Find(std::string_view word) const {
  for (const Command& c : commands_)
    if (c.word == word) return &c;
  return nullptr;
}

// Choices replace the argument's name: `bot` reads "bot [K] [decline|keep]".
std::string ScriptCommandTable::Usage(const Command& command) {
  std::string text = command.word;
  for (const Arg& a : command.args) {
    std::string arg;
    if (a.choices.empty()) arg = a.name;
    for (size_t i = 0; i < a.choices.size(); ++i) arg += (i ? "|" : "") + a.choices[i];
    text += " " + (a.optional ? "[" + arg + "]" : arg);
  }
  return text;
}

}  // namespace game
