/*
 * Asks the store whether other servers share it, since sessions in one process's memory would be
 * unknown to the others.
 */
#include "server/CashServices.h"

#include "server/DatabaseSessions.h"

namespace cash {

std::unique_ptr<Sessions> CashServices::sessionsFor(CashStore& store, int ttlSeconds) {
  if (store.sharedByServers()) return std::make_unique<DatabaseSessions>(store, ttlSeconds);
  return std::make_unique<SessionRegistry>(ttlSeconds);
}

}  // namespace cash
