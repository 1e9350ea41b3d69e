/*
 * Turns one operator command line into reads or changes of the game database and prints the
 * result. run checks the command's shape and numbers, then hands over to one method per command or
 * to OperatorSwitches. Listings go through store_.read, while withdrawal decisions and period
 * closing go through store_.withDatabase. Results leave the callbacks through captured locals,
 * from which the exit code is taken afterwards.
 */
#include "server/AdminCommands.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "server/Audit.h"
#include "server/CashStore.h"
#include "server/LotteryBook.h"
#include "server/OperatorSwitches.h"
#include "server/QuizBook.h"
#include "server/ServerCalendar.h"
#include "server/SqlPlayerTransaction.h"
#include "server/TaskEventLog.h"
#include "server/WithdrawalBook.h"

namespace cash {

namespace {

// Accepts a positive decimal number that fills the whole text. "12x", "+5", "0", "-3", an empty
// text and a value too large for 64 bits all give nullopt.
std::optional<std::int64_t> number(const std::string& text) {
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v <= 0) return std::nullopt;
  return v;
}

// Rebuilds free text that the shell split into words: for "reject 12 wrong account", joining from
// index 2 gives "wrong account".
std::string joined(const std::vector<std::string>& args, size_t from) {
  std::string out;
  for (size_t i = from; i < args.size(); ++i) out += (i > from ? " " : "") + args[i];
  return out;
}

}  // namespace

const char* AdminCommands::usage() {
  return "usage: sweetmatch-cash admin [--data-dir DIR | --config FILE] COMMAND\n"
         "  players [N]                    the N newest players (default 20)\n"
         "  player ID                      one player: balances, bound identity, invite links, ledger tail\n"
         "  events ID [N]                  one player's N newest task events (default 100) and their totals\n"
         "  withdrawals                    pending withdrawals first, then the latest\n"
         "  approve ID PAYOUT-REFERENCE    mark a pending withdrawal paid\n"
         "  reject ID REASON...            refuse a pending withdrawal; its cost is booked back\n"
         "  ban DEVICE | unban DEVICE      refuse or allow a device's logins\n"
         "  maintenance on|off             maintenance for every server on this database\n"
         "  close quiz|lottery             end the running period now and draw it";
}

// A command with the wrong argument count or a bad number matches no branch and ends at the usage
// text with code 2. Each number is tested before it is dereferenced, so the order of the
// conditions matters.
int AdminCommands::run(const std::vector<std::string>& a) {
  const std::string cmd = a.empty() ? "" : a[0];
  // The one command without a shape check here: players itself replaces an unreadable N with 20
  // and ignores further arguments.
  if (cmd == "players") return players(a);
  if (cmd == "player" && a.size() == 2 && number(a[1])) return player(*number(a[1]));
  if (cmd == "events" && (a.size() == 2 || (a.size() == 3 && number(a[2]))) && number(a[1])) {
    return events(*number(a[1]), a.size() == 3 ? *number(a[2]) : 100);
  }
  if (cmd == "withdrawals" && a.size() == 1) return withdrawals();
  // At least three arguments are required, so an approval always comes with a payout reference and
  // a rejection with a reason.
  if ((cmd == "approve" || cmd == "reject") && a.size() >= 3 && number(a[1])) {
    return decide(*number(a[1]), joined(a, 2), cmd == "approve");
  }
  if ((cmd == "ban" || cmd == "unban") && a.size() == 2 && !a[1].empty()) {
    OperatorSwitches::ban(store_, a[1], cmd == "ban", now_);
    out_ << (cmd == "ban" ? "banned " : "unbanned ") << a[1] << "\n";
    return 0;
  }
  if (cmd == "maintenance" && a.size() == 2 && (a[1] == "on" || a[1] == "off")) {
    OperatorSwitches::setMaintenance(store_, a[1] == "on", now_);
    out_ << "maintenance " << a[1] << "\n";
    return 0;
  }
  if (cmd == "close" && a.size() == 2 && (a[1] == "quiz" || a[1] == "lottery")) return closePeriod(a[1]);
  out_ << usage() << "\n";
  return 2;
}

int AdminCommands::players(const std::vector<std::string>& a) {
  const std::int64_t n = a.size() > 1 ? number(a[1]).value_or(20) : 20;
  store_.read([&](SqlConnection& db) {
    auto q = db.prepare(
        "SELECT id, device_id, score, union_id, COALESCE(invite_code, ''), created_at FROM players ORDER BY id DESC "
        "LIMIT ?");
    q.bind(1, n);
    out_ << "id\tdevice\tscore\tbound\tinvite\n";
    while (q.step()) {
      out_ << q.integer(0) << "\t" << q.text(1) << "\t" << q.integer(2) << "\t" << (q.text(3).empty() ? "-" : q.text(3))
           << "\t" << q.text(4) << "\n";
    }
  });
  return 0;
}

int AdminCommands::player(std::int64_t id) {
  bool found = false;
  store_.read([&](SqlConnection& db) {
    // An unknown id leaves found false, which becomes the message and exit code 1 after the read.
    auto p = SqlPlayerTransaction::load(db, id);
    if (!p) return;
    found = true;
    out_ << "player " << p->id << " device " << p->deviceId << "\n"
         << "score " << p->score << " msgId " << p->msgId << " level " << p->level << "\n"
         << "bound identity " << (p->unionId.empty() ? "none" : p->unionId + " (open id " + p->openId + ")") << "\n"
         << "invite code " << p->inviteCode << " parent " << p->parentId << " children "
         << db.prepare("SELECT COUNT(*) FROM players WHERE parent_id = ?").bind(1, id).scalar() << "\n";
    auto b = db.prepare("SELECT currency, amount FROM balances WHERE player_id = ? ORDER BY currency");
    b.bind(1, id);
    while (b.step()) out_ << b.text(0) << " " << b.integer(1) << "\n";
    out_ << "ledger (newest last):\n";
    // Descending order with a limit selects the newest 20 entries; inserting each row at the front
    // then turns them round, so the newest is printed last.
    auto l = db.prepare(
        "SELECT id, currency, delta, balance, reason, reference FROM ledger WHERE player_id = ? ORDER BY id DESC LIMIT "
        "20");
    l.bind(1, id);
    std::vector<std::string> rows;
    while (l.step()) {
      rows.insert(rows.begin(), "  " + std::to_string(l.integer(0)) + " " + l.text(1) + " " +
                                    std::to_string(l.integer(2)) + " -> " + std::to_string(l.integer(3)) + " " +
                                    l.text(4) + " " + l.text(5) + "\n");
    }
    for (const auto& r : rows) out_ << r;
  });
  if (!found) out_ << "no player " << id << "\n";
  return found ? 0 : 1;
}

int AdminCommands::events(std::int64_t id, std::int64_t limit) {
  const ServerCalendar calendar(config_.utcOffsetMinutes);
  bool found = false;
  store_.read([&](SqlConnection& db) {
    // Loaded only to tell an unknown player from one without events, who still gets the headings
    // and code 0.
    if (!SqlPlayerTransaction::load(db, id)) return;
    found = true;
    out_ << "id\ttype\tcode\textra\tcount\tcounted\tmsgId\tat\n";
    // The limit is capped while still 64 bits wide, so the narrowing to int cannot overflow: a
    // request for 5000000000 events becomes 100000.
    for (const auto& e : TaskEventLog::recent(db, id, static_cast<int>(std::min<std::int64_t>(limit, 100000)))) {
      out_ << e.id << "\t" << e.targetType << "\t" << e.targetId << "\t" << e.targetExtra << "\t" << e.finishCount
           << "\t" << (e.counted ? "yes" : "no") << "\t" << e.msgId << "\t" << calendar.dateTime(e.createdAt) << "\n";
    }
    // Counted over all the player's events, not just those listed above, so the totals can exceed
    // the number of printed rows.
    auto totals = db.prepare(
        "SELECT target_type, target_id, COUNT(*) FROM task_events WHERE player_id = ? GROUP BY target_type, "
        "target_id ORDER BY target_type, target_id");
    totals.bind(1, id);
    out_ << "totals (type/code: events):\n";
    while (totals.step()) {
      out_ << "  " << totals.integer(0) << "/" << totals.integer(1) << ": " << totals.integer(2) << "\n";
    }
  });
  if (!found) out_ << "no player " << id << "\n";
  return found ? 0 : 1;
}

int AdminCommands::withdrawals() {
  const ServerCalendar calendar(config_.utcOffsetMinutes);
  store_.read([&](SqlConnection& db) {
    out_ << "id\tplayer\tkind\tamount(yuan)\tto\tstatus\tasked\tnote\n";
    for (const auto& w : WithdrawalBook::list(db, 0, {}, true, 100)) {
      // Amounts are stored in 1/10000 yuan, so 3000 is printed as 0.3.
      out_ << w.id << "\t" << w.playerId << "\t" << w.kind << "\t" << static_cast<double>(w.amount) / 10000 << "\t"
           << w.unionId << "\t" << w.status << "\t" << calendar.dateTime(w.createdAt) << "\t"
           << (w.payoutReference.empty() ? w.reason : w.payoutReference) << "\n";
    }
  });
  return 0;
}

// The text is the payout reference for an approval and the reason for a rejection. WithdrawalBook
// reports a refusal as a non-empty message, which is printed as it stands with exit code 1.
int AdminCommands::decide(std::int64_t id, const std::string& text, bool approve) {
  std::string error;
  store_.withDatabase(now_, [&](SqlConnection& db) {
    error = approve ? WithdrawalBook::approve(db, id, text, now_) : WithdrawalBook::reject(db, id, text, now_);
  });
  if (!error.empty()) {
    out_ << error << "\n";
    return 1;
  }
  out_ << "withdrawal " << id << (approve ? " approved" : " rejected and refunded") << "\n";
  return 0;
}

// Closes and draws the activity's running period through its book, which is handed a way to reach
// the players it pays. Code 1 means the book had nothing to close.
int AdminCommands::closePeriod(const std::string& activity) {
  const ServerCalendar calendar(config_.utcOffsetMinutes);
  bool closed = false;
  store_.withDatabase(now_, [&](SqlConnection& db) {
    // One transaction object per player for the whole draw, so repeated requests for the same
    // payee work on the same state. The objects live on the heap, so references handed out stay
    // valid while the map grows.
    std::map<std::int64_t, std::unique_ptr<SqlPlayerTransaction>> payees;
    auto payee = [&](std::int64_t playerId) -> PlayerTransaction& {
      auto& slot = payees[playerId];
      if (!slot) slot = std::make_unique<SqlPlayerTransaction>(db, *SqlPlayerTransaction::load(db, playerId), now_);
      return *slot;
    };
    if (activity == "quiz") {
      closed = QuizBook(config_.activities.quiz, calendar).close(db, now_, payee);
    } else {
      closed = LotteryBook(config_.activities.lottery, calendar).close(db, now_, payee);
    }
    // Recorded on the same connection inside the callback, next to the draw it describes, and only
    // when a period was closed. Player 0 stands for no particular player.
    if (closed) Audit::record(db, now_, "operator", activity + ".close", 0, "", "");
  });
  out_ << (closed ? activity + " period closed and drawn" : "no " + activity + " period to close") << "\n";
  return closed ? 0 : 1;
}

}  // namespace cash
