/*
 * Keeps process-wide settings in one shared record and passes frame rate and quit requests to the
 * current Runtime, if there is one. Opening a link first checks the URL, then uses the installed
 * launcher, declines when headless, or runs xdg-open, in that order.
 */
#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

extern char** environ;

namespace engine {

namespace {
struct AppInfo {
  std::filesystem::path dataPath;
  std::string version = "1.0.0";
  std::string identifier = "com.qorvex.sweetmatch";
  bool headless = true;
  Application::Launcher launcher;
};
// Built on first use, so static initializers elsewhere can call in at any time.
AppInfo& info() {
  static AppInfo a;
  return a;
}

bool spawnDetached(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // posix_spawnp needs a null-terminated array; its pointers borrow the strings in argv, which
  // must stay unchanged during the call.
  args.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (rc != 0) return false;
  // xdg-open returns quickly once the browser is handed the page.
  int status = 0;
  // Blocks until the child exits, which reaps it and yields its exit code; anything but 0 counts
  // as failure.
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

const std::filesystem::path& Application::persistentDataPath() { return info().dataPath; }
void Application::setPersistentDataPath(std::filesystem::path p) { info().dataPath = std::move(p); }
const std::string& Application::version() { return info().version; }
const std::string& Application::identifier() { return info().identifier; }
void Application::setInfo(std::string identifier, std::string version) {
  info().identifier = std::move(identifier);
  info().version = std::move(version);
}
bool Application::isHeadless() { return info().headless; }
void Application::setHeadless(bool headless) { info().headless = headless; }

int Application::targetFrameRate() {
  auto* rt = Runtime::currentOrNull();
  return rt ? rt->targetFrameRate() : 30;
}

void Application::setTargetFrameRate(int fps) {
  if (auto* rt = Runtime::currentOrNull()) rt->setTargetFrameRate(fps);
}

void Application::quit() {
  if (auto* rt = Runtime::currentOrNull()) rt->requestQuit();
}

bool Application::isWebUrl(const std::string& url) {
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
  bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  return scheme && clean && url.size() > 8;
}

void Application::setLauncher(Launcher launcher) { info().launcher = std::move(launcher); }

bool Application::openURL(const std::string& url) {
  if (!isWebUrl(url)) {
    Log::warning("refused to open a link that is not http or https");
    return false;
  }
  std::vector<std::string> argv = {"xdg-open", url};
  // The launcher is asked before the headless check, so it sees the command in headless runs too,
  // and headless is the default.
  if (info().launcher) return info().launcher(argv);
  if (info().headless) {
    Log::info("headless: not opening " + url);
    return false;
  }
  bool ok = spawnDetached(argv);
  if (!ok) Log::warning("could not open the link in a browser");
  return ok;
}

}  // namespace engine
