/*
 * Looks up the endpoint and its handler before deciphering anything, so an unknown path never
 * costs an envelope. The request object is filled step by step: name, fields, time, then the
 * session that gate() adds, and the handler sees it only when complete. Exceptions are how a
 * handler refuses, and they become replies here.
 */
#include "server/CashRouter.h"

#include "protocol/Endpoints.h"
#include "protocol/Envelope.h"
#include "protocol/ReplyStatus.h"
#include "protocol/ValueReader.h"
#include "server/Reply.h"
#include "server/ServerLog.h"

namespace cash {

// A second handler under the same name replaces the first. The map has no lock, so registration
// belongs before serving starts.
void CashRouter::add(std::string_view name, Handler handler) { handlers_[std::string(name)] = std::move(handler); }

std::optional<nlohmann::ordered_json> CashRouter::gate(CashRequest& request) {
  const auto& f = request.fields;
  auto deviceId = protocol::ValueReader::readText(f, "deviceId");
  auto sid = protocol::ValueReader::readText(f, "sid");
  // Sent before the login: a -4 here would start a login that skips the ban query.
  if (!sid || sid->empty()) return Reply::error();
  if (!deviceId || deviceId->empty()) return Reply::invalid("deviceId is missing");
  if (services_.maintenance() && !services_.config.isWhite(*deviceId)) {
    return Reply::status(protocol::ReplyStatus::kMaintenance, "maintenance");
  }
  // An empty result covers an unknown sid, an expired one and one opened on another device alike.
  request.session = services_.sessions->touch(*sid, *deviceId, request.now);
  if (!request.session) return Reply::status(protocol::ReplyStatus::kLogInAgain, "please log in again");
  return std::nullopt;
}

nlohmann::ordered_json CashRouter::handle(std::string_view path, const std::optional<std::string>& data) {
  CashRequest request;
  request.name = protocol::Endpoints::routeName(path);
  auto endpoint = protocol::Endpoints::find(request.name);
  auto handler = handlers_.find(request.name);
  if (!endpoint || handler == handlers_.end() || !data) return Reply::error();
  auto opened = protocol::Envelope::open(*data, services_.config.password);
  if (!opened.ok()) return Reply::error();
  request.fields = std::move(opened.fields);
  request.now = services_.clock->now();
  if (endpoint->carriesSid) {
    if (auto refused = gate(request)) return *refused;
  }
  // The narrow catches come before std::exception, which would otherwise take them and hide the
  // refusal's text from the player.
  try {
    return handler->second(request);
  } catch (const InsufficientScore&) {
    return Reply::invalid("not enough points");
  } catch (const RequestRefused& refused) {
    return Reply::invalid(refused.what());
  } catch (const std::exception& e) {
    // The details go to the log only; the client gets the plain error.
    ServerLog::error(request.name + " failed: " + e.what());
    return Reply::error();
  }
}

}  // namespace cash
