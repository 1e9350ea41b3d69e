// sweetmatch-cash: the cash server. With no arguments it serves from the game's data folder, writing its
// configuration, the game's cash settings and the database there on the first run.
#include <pthread.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <vector>
#include <string>
#include <thread>

#include "server/AdminCommands.h"
#include "server/CashServer.h"
#include "server/ConfigSetup.h"
#include "server/DefaultConfig.h"
#include "server/ServerLog.h"
#include "server/Stores.h"

namespace {

// Turns the command line into either one operator command or a running server. main looks for the
// word admin first and hands the rest to admin(), which opens the stores itself and starts no
// server. Otherwise parse fills an Options, prepare settles which configuration file to use, and
// CashServer runs on the main thread while a second thread waits for the stop signals. Serving
// exits with 0 when stopped, 1 when something failed and 2 when the arguments could not be read.
void usage() {
  std::puts(
      "usage: sweetmatch-cash [--data-dir DIR] [--port N] [--init]\n"
      "       sweetmatch-cash --config FILE\n"
      "  --data-dir DIR  serve from DIR (default $XDG_DATA_HOME/sweetmatch): on the first run it writes\n"
      "                  DIR/cash-server.json (server settings with a fresh request password),\n"
      "                  DIR/cash.json (the game's copy of the password and the server-list address)\n"
      "                  and keeps the database in DIR/cash.db\n"
      "  --port N        the port a first run writes into the configuration (default 8750)\n"
      "  --init          only write the files that are missing, then exit\n"
      "  --config FILE   serve with an existing configuration file\n"
      "       sweetmatch-cash admin [--data-dir DIR | --config FILE] COMMAND   (admin --help lists them)");
}

// The defaults describe a run without arguments. An empty config means none was named, which is
// what prepare tests.
struct Options {
  std::filesystem::path dataDir = cash::ConfigSetup::defaultDataDir();
  std::filesystem::path config;
  int port = cash::DefaultConfig::kPort;
  bool initOnly = false;
  bool help = false;
};

// Whole numbers only: "80x" is a mistake, not port 80.
bool readPort(const std::string& text, int& port) {
  int value = 0;
  // from_chars reports overflow through ec and leaves end short of the text for "80x", so both
  // checks are needed. port is written only on success.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value <= 0 || value > 65535) return false;
  port = value;
  return true;
}

// An empty text when the arguments read; otherwise what is wrong with them.
std::string parse(int argc, char** argv, Options& o) {
  // Asking for help is answered whatever else the line holds.
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") o.help = true;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool hasValue = i + 1 < argc;
    if (a == "--help" || a == "-h") {
      // Already noted by the first pass; skipped here so it is not refused as unknown.
      continue;
    } else if (a == "--data-dir" && hasValue) {
      o.dataDir = argv[++i];
    } else if (a == "--config" && hasValue) {
      o.config = argv[++i];
    } else if (a == "--port" && hasValue) {
      std::string v = argv[++i];
      if (!readPort(v, o.port)) return "--port needs a port number from 1 to 65535, not '" + v + "'";
    } else if (a == "--init") {
      o.initOnly = true;
    } else if (a == "--data-dir" || a == "--config" || a == "--port") {
      // Reached only when the option is the last word, since the branches above take it whenever
      // something follows.
      return a + " needs a value";
    } else {
      return "unknown argument '" + a + "'";
    }
  }
  return {};
}

// A named configuration wins: it is returned at once, nothing is written, and the data folder and
// port go unused. Otherwise ensure works on the data folder. A mismatch between the two files is
// only a warning, and serving goes on with the server's own file.
std::filesystem::path prepare(const Options& o) {
  if (!o.config.empty()) return o.config;
  auto r = cash::ConfigSetup::ensure(o.dataDir, o.port);
  if (r.createdServer) cash::ServerLog::info("wrote " + r.serverConfig.string() + " with a new request password");
  if (r.createdGame) {
    cash::ServerLog::info("wrote " + (o.dataDir / cash::ConfigSetup::kGameFile).string() + " for the game");
  }
  if (r.gameDiffers) {
    cash::ServerLog::warning((o.dataDir / cash::ConfigSetup::kGameFile).string() +
                             " holds another password or server-list address than the server's configuration");
  }
  return r.serverConfig;
}

// sweetmatch-cash admin ...: the operator's commands, beside a running server on the same database.
int admin(int argc, char** argv) {
  std::filesystem::path dataDir = cash::ConfigSetup::defaultDataDir();
  std::filesystem::path config;
  std::vector<std::string> args;
  // Starts at 2 because argv[1] is the word admin itself.
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if ((a == "--data-dir" || a == "--config") && i + 1 < argc) {
      (a == "--config" ? config : dataDir) = argv[++i];
    } else if (a == "--help" || a == "-h") {
      std::puts(cash::AdminCommands::usage());
      return 0;
    } else {
      // Words keep their order, so the two path options may stand anywhere in the command.
      args.push_back(a);
    }
  }
  // A named file wins over the data folder. Unlike prepare, this only builds the path and does not
  // call ensure.
  if (config.empty()) config = dataDir / cash::ConfigSetup::kServerFile;
  try {
    cash::ServerLog::setEnabled(false);
    const auto settings = cash::ServerConfig::load(config);
    auto store = cash::Stores::open(settings);
    cash::AdminCommands commands(settings, *store, cash::SystemClock().now(), std::cout);
    return commands.run(args);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sweetmatch-cash admin: %s\n", e.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "admin") return admin(argc, argv);
  Options o;
  // The message is held back until help has been looked at, so "--port 80x --help" prints the
  // usage and exits with 0.
  const std::string wrong = parse(argc, argv, o);
  if (o.help) {
    usage();
    return 0;
  }
  if (!wrong.empty()) {
    std::fprintf(stderr, "sweetmatch-cash: %s\n", wrong.c_str());
    usage();
    return 2;
  }
  try {
    auto file = prepare(o);
    if (o.initOnly) return 0;
    auto config = cash::ServerConfig::load(file);
    // Built now because config is moved into the server below and must not be read after that.
    const std::string where = config.listenAddress + ":" + std::to_string(config.port);
    // SIGINT and SIGTERM are taken by a thread of their own, so stopping runs outside a signal handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before the server and the waiter are created: new threads inherit this mask, and
    // sigwait needs the signals blocked. A thread with them unblocked could take the signal and
    // end the process by its default action.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    cash::CashServer server(std::move(config));
    // Holds stopSignals and server by reference, so it has to be joined before either goes out of
    // scope.
    std::thread waiter([&] {
      int sig = 0;
      sigwait(&stopSignals, &sig);
      server.stop();
    });
    cash::ServerLog::info("serving on " + where + " (configuration " + file.string() + ")");
    const bool served = server.run();
    if (!served) cash::ServerLog::error("cannot listen on " + where);
    // Wake the waiter when the server ended on its own.
    pthread_kill(waiter.native_handle(), SIGTERM);
    // The waiter calls server.stop() even when run has already returned or never listened, so stop
    // has to cope with that.
    waiter.join();
    if (!served) return 1;
    cash::ServerLog::info("stopped");
  } catch (const std::exception& e) {
    cash::ServerLog::error(e.what());
    return 1;
  }
  return 0;
}
