#pragma once
// Runs one of our programs through the shell and keeps what it printed (both streams) and its exit code.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

struct ProgramRun {
  int code = -1;  // -1: it did not start or did not exit by itself
  std::string out;
};

// A path quoted for the shell.
inline std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// The path of a program of this build.
inline std::filesystem::path program(const std::string& name) {
  return std::filesystem::path(SWEETMATCH_BIN_DIR) / name;
}

// The whole of a file a program wrote (empty when there is none).
inline std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline ProgramRun runProgram(const std::string& commandLine) {
  ProgramRun r;
  FILE* p = popen((commandLine + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace testing_support
