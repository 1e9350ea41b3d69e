/*
 * Maps harness names to their functions, filled by static initialisers and searched by name
 * afterwards, and aborts the process on a broken rule.
 */
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "FuzzHarness.h"

namespace fuzz {

namespace {
std::map<std::string, Entry, std::less<>>& harnesses() {
  // Built on first call, because harnesses register during static initialisation, whose order
  // across files is not fixed.
  static std::map<std::string, Entry, std::less<>> all;
  return all;
}
}  // namespace

bool registerHarness(const char* name, Entry entry) {
  harnesses()[name] = entry;
  return true;
}

Entry findHarness(std::string_view name) {
  auto it = harnesses().find(name);
  return it == harnesses().end() ? nullptr : it->second;
}

void fail(const std::string& what) {
  std::fprintf(stderr, "fuzz harness: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz
