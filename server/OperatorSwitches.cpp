/*
 * Answers from a copy of the flag and the ban list held in memory, which refresh() reloads under
 * the mutex once it is a second old. The static setters write only to the database, so running
 * servers learn of a change at their next reload.
 */
#include "server/OperatorSwitches.h"

#include "server/Audit.h"
#include "server/CashStore.h"

namespace cash {

// The caller must hold mutex_; this takes no lock itself.
void OperatorSwitches::refresh() {
  const auto now = std::chrono::steady_clock::now();
  if (loaded_ && now - readAt_ < std::chrono::seconds(1)) return;
  // Filled in locals first: if the read throws, the old values and readAt_ stay, and the next call
  // tries again.
  bool maintenance = false;
  std::set<std::string, std::less<>> banned;
  store_.read([&](SqlConnection& db) {
    auto q = db.prepare("SELECT value FROM flags WHERE name = 'maintenance'");
    // With no row for the flag, maintenance is off.
    maintenance = q.step() && q.text(0) == "on";
    auto b = db.prepare("SELECT device_id FROM banned_devices");
    while (b.step()) banned.insert(b.text(0));
  });
  maintenance_ = maintenance;
  banned_ = std::move(banned);
  readAt_ = now;
  loaded_ = true;
}

bool OperatorSwitches::maintenance() {
  std::lock_guard lock(mutex_);
  refresh();
  return maintenance_;
}

bool OperatorSwitches::banned(std::string_view deviceId) {
  std::lock_guard lock(mutex_);
  refresh();
  return banned_.find(deviceId) != banned_.end();
}

void OperatorSwitches::setMaintenance(CashStore& store, bool on, std::int64_t now) {
  store.withDatabase(now, [&](SqlConnection& db) {
    db.prepare(
          "INSERT INTO flags (name, value) VALUES ('maintenance', ?) ON CONFLICT (name) DO UPDATE SET value = "
          "excluded.value")
        .bind(1, on ? "on" : "off")
        .run();
    // Recorded in the same transaction, so the switch and its audit row are kept or lost together.
    Audit::record(db, now, "operator", on ? "maintenance.on" : "maintenance.off", 0, "", "");
  });
}

void OperatorSwitches::ban(CashStore& store, std::string_view deviceId, bool banned, std::int64_t now) {
  store.withDatabase(now, [&](SqlConnection& db) {
    if (banned) {
      // Banning a device again keeps the time of its first ban.
      db.prepare("INSERT INTO banned_devices (device_id, at) VALUES (?, ?) ON CONFLICT (device_id) DO NOTHING")
          .bind(1, deviceId)
          .bind(2, now)
          .run();
    } else {
      db.prepare("DELETE FROM banned_devices WHERE device_id = ?").bind(1, deviceId).run();
    }
    Audit::record(db, now, "operator", banned ? "device.ban" : "device.unban", 0, deviceId, "");
  });
}

}  // namespace cash
