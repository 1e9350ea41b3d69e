// The server program's own arguments: mistakes are named and refused before anything is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

using testing_support::quoted;

TEST(CommandLineTest, MistakesAreNamedAndHelpWorksAnywhere) {
  testing_support::TempDir dir;
  const std::string cash = quoted(testing_support::program("sweetmatch-cash"));
  const std::string data = " --data-dir " + quoted(dir / "data");
  struct Case {
    std::string args;
    int code;
    std::string says;
  };
  const Case cases[] = {
      {data + " --port 80x --init", 2, "--port needs a port number from 1 to 65535, not '80x'"},
      {data + " --port 70000 --init", 2, "not '70000'"},
      {data + " --port", 2, "--port needs a value"},
      {data + " --bogus", 2, "unknown argument '--bogus'"},
      {data + " --help", 0, "usage: sweetmatch-cash"},
      {data + " --port 80x --help", 0, "usage: sweetmatch-cash"},
  };
  for (const Case& c : cases) {
    auto r = testing_support::runProgram(cash + c.args);
    EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "cash-server.json")) << c.args << ": nothing written";
  }
  auto init = testing_support::runProgram(cash + data + " --port 8751 --init");
  EXPECT_EQ(init.code, 0) << init.out;
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "cash-server.json"));
}
