#pragma once
#include <string>

namespace game {

// Build identification texts shipped with the program, read once they are found.
class BuildNumber {
 public:
  static std::string GetSVNRevision();
  static std::string GetSVNRevisionDate();
  static std::string GetJenkinsBuildVersion();
  static std::string GetGitLashHash();
  static void ResetForTests();

 private:
  static inline std::string svnVersion, svnBuildDate, jenkinsBuildVersion, gitLastHash;
};

}  // namespace game
