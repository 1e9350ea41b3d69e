#pragma once
#include <memory>

#include "server/CashStore.h"
#include "server/Clock.h"
#include "server/MoveRateLimiter.h"
#include "server/OperatorSwitches.h"
#include "server/ServerCalendar.h"
#include "server/ServerConfig.h"
#include "server/SessionRegistry.h"
#include "server/TaskCatalogue.h"

namespace cash {

// What the request handlers share: configuration, storage, sessions, time and the task rules.
class CashServices {
 public:
  CashServices(ServerConfig configuration, std::shared_ptr<const Clock> clockSource, std::unique_ptr<CashStore> db)
      : config(std::move(configuration)),
        clock(std::move(clockSource)),
        store(std::move(db)),
        calendar(config.utcOffsetMinutes),
        sessions(sessionsFor(*store, config.limits.sessionTtlSeconds)),
        tasks(config.tasks),
        moves(config.limits.moveEventsPerMinute, config.limits.moveEventBurst),
        switches(*store) {}

  // The configuration's maintenance or the operator's.
  bool maintenance() { return config.maintenance || switches.maintenance(); }
  bool banned(std::string_view deviceId) { return config.isBanned(deviceId) || switches.banned(deviceId); }

  // In the process with the embedded store; in the database when several servers share one.
  static std::unique_ptr<Sessions> sessionsFor(CashStore& store, int ttlSeconds);

  const ServerConfig config;
  const std::shared_ptr<const Clock> clock;
  const std::unique_ptr<CashStore> store;
  const ServerCalendar calendar;
  const std::unique_ptr<Sessions> sessions;
  const TaskCatalogue tasks;
  MoveRateLimiter moves;
  OperatorSwitches switches;
};

}  // namespace cash
