#pragma once
// A throwaway PostgreSQL cluster for the tests: initdb and pg_ctl on a free loopback port in a temporary
// folder, started at the first use in a test process and stopped when it exits. As root (initdb refuses
// root) it runs as the unprivileged user "nobody". Each test gets a database of its own.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <pqxx/pqxx>
#include <string>

#include "tests/server/ServerProcess.h"

namespace cash_test {

class PgCluster {
 public:
  // A new empty database's address, or none with the reason in whyNot().
  static std::optional<std::string> freshDatabase() {
    PgCluster& c = instance();
    if (!c.url_) return std::nullopt;
    const std::string name = "t" + std::to_string(::getpid()) + "_" + std::to_string(++c.databases_);
    try {
      pqxx::connection admin(*c.url_ + "/postgres");
      pqxx::nontransaction n(admin);
      n.exec("CREATE DATABASE " + name);
    } catch (const std::exception& e) {
      c.whyNot_ = std::string("cannot create a database: ") + e.what();
      return std::nullopt;
    }
    return *c.url_ + "/" + name;
  }
  static const std::string& whyNot() { return instance().whyNot_; }

 private:
  PgCluster() { start(); }
  ~PgCluster() {
    if (url_) run(bin_ / "pg_ctl", "-D " + quoted(dir_ / "data") + " -m immediate stop");
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  static PgCluster& instance() {
    static PgCluster cluster;
    return cluster;
  }
  static std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

  static std::filesystem::path findBin() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
      if (std::filesystem::exists(entry.path() / "bin" / "initdb")) return entry.path() / "bin";
    }
    return {};
  }

  // Runs a cluster command, as "nobody" when this process is root.
  int run(const std::filesystem::path& program, const std::string& args) const {
    std::string cmd = quoted(program) + " " + args + " >> " + quoted(dir_ / "commands.log") + " 2>&1";
    if (::geteuid() == 0) cmd = "runuser -u nobody -- " + cmd;
    return std::system(cmd.c_str());
  }

  void start() {
    bin_ = findBin();
    if (bin_.empty()) {
      whyNot_ = "no PostgreSQL server programs under /usr/lib/postgresql (scripts/setup installs postgresql)";
      return;
    }
    std::string tmpl = (std::filesystem::temp_directory_path() / "cash-pg-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
      whyNot_ = "no temporary folder";
      return;
    }
    dir_ = tmpl;
    if (::geteuid() == 0) {
      const passwd* nobody = ::getpwnam("nobody");
      if (!nobody || ::chown(dir_.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
        whyNot_ = "running as root and cannot hand the cluster folder to the user nobody";
        return;
      }
    }
    if (run(bin_ / "initdb", "-D " + quoted(dir_ / "data") + " -U cash -A trust -E UTF8 --no-sync") != 0) {
      whyNot_ = "initdb failed (see " + (dir_ / "commands.log").string() + ")";
      return;
    }
    const int port = freePort();
    const std::string options = "-c listen_addresses=127.0.0.1 -p " + std::to_string(port) +
                                " -c unix_socket_directories=" + dir_.string() +
                                " -c fsync=off -c synchronous_commit=off -c max_connections=300";
    if (run(bin_ / "pg_ctl", "-D " + quoted(dir_ / "data") + " -l " + quoted(dir_ / "server.log") + " -o \"" +
                                 options + "\" -w -t 30 start") != 0) {
      whyNot_ = "pg_ctl start failed (see " + (dir_ / "server.log").string() + ")";
      return;
    }
    url_ = "postgresql://cash@127.0.0.1:" + std::to_string(port);
  }

  std::filesystem::path bin_;
  std::filesystem::path dir_;
  std::optional<std::string> url_;
  std::string whyNot_;
  int databases_ = 0;
};

}  // namespace cash_test
