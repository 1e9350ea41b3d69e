/*
 * Reads build texts from resources and caches each result in a static string. An empty string
 * means not found yet, so a lookup that yields nothing is repeated on the next call. The revision
 * and its date are cut out of one shared text by their markers, while the other two take their
 * whole text without line breaks.
 */
#include "game/foundation/BuildNumber.h"

#include <algorithm>

#include "game/foundation/DateTime.h"
#include "game/foundation/Utils.h"

namespace game {

namespace {
std::string withoutLineBreaks(std::string s) {
  std::erase(s, '\r');
  std::erase(s, '\n');
  return s;
}
}  // namespace

std::string BuildNumber::GetSVNRevision() {
  if (svnVersion.empty()) {
    std::string text = Utils::GetResourcesStringFile("revision");
    const std::string marker = "Last Changed Rev: ";
    size_t at = text.find(marker);
    if (at != std::string::npos) {
      size_t from = at + marker.size();
      // The revision line ends at its line feed, wherever the line stands.
      size_t lf = text.find('\n', from);
      // With CRLF line ends the slice still carries the carriage return, which withoutLineBreaks
      // takes off.
      svnVersion = withoutLineBreaks(text.substr(from, lf == std::string::npos ? std::string::npos : lf - from));
    }
  }
  return svnVersion;
}

std::string BuildNumber::GetSVNRevisionDate() {
  if (svnBuildDate.empty()) {
    std::string text = Utils::GetResourcesStringFile("revision");
    const std::string marker = "Last Changed Date: ";
    size_t at = text.find(marker);
    if (at != std::string::npos) {
      size_t from = at + marker.size();
      // The text from " +" on, such as a zone offset, is dropped before parsing, so the clock time
      // is taken as written.
      size_t plus = text.find(" +", from);
      auto parsed = DateTime::Parse(text.substr(from, plus == std::string::npos ? std::string::npos : plus - from));
      // A date that does not parse is cached as this fixed text and not tried again.
      svnBuildDate = parsed ? parsed->ToString("M/d/yyyy H:mm:ss") : "1/1/0001 0:00:00";
    }
  }
  return svnBuildDate;
}

std::string BuildNumber::GetJenkinsBuildVersion() {
  if (jenkinsBuildVersion.empty()) jenkinsBuildVersion = withoutLineBreaks(Utils::GetResourcesStringFile("buildversion"));
  return jenkinsBuildVersion;
}

std::string BuildNumber::GetGitLashHash() {
  if (gitLastHash.empty()) gitLastHash = withoutLineBreaks(Utils::GetResourcesStringFile("gitlasthash"));
  return gitLastHash;
}

void BuildNumber::ResetForTests() { svnVersion = svnBuildDate = jenkinsBuildVersion = gitLastHash = ""; }

}  // namespace game
