/*
 * Checks the endpoint table in both directions: a name and a prefix give the client's address, and
 * a request path gives the name back. It also pins which requests go out without a sid.
 */
#include <gtest/gtest.h>

#include <set>

#include "protocol/Endpoints.h"

using protocol::Endpoints;

TEST(EndpointsTest, OldAndNewTemplatesOnOnePrefixRouteToTheirNames) {
  const std::string prefix = "http://127.0.0.1:8750/cash/";
  struct Case {
    std::string name, url;
  };
  // The prefix already ends in a slash, so a template with its own leading slash yields "//". The
  // routes below therefore have to accept doubled slashes.
  const Case cases[] = {
      {"login.php", "http://127.0.0.1:8750/cash/login.php"},
      {"getnoticelist.php", "http://127.0.0.1:8750/cash//getnoticelist.php"},
      {"getserverlist.php", prefix},  // a fixed address is a setting of its own
  };
  for (const auto& c : cases) {
    auto e = Endpoints::find(c.name);
    ASSERT_TRUE(e) << c.name;
    EXPECT_EQ(Endpoints::url(prefix, *e), c.url);
  }
  struct Route {
    std::string path, name;
  };
  // The name is the last non-empty path segment, with the query cut off and a trailing slash
  // ignored. A path of slashes alone gives an empty name.
  const Route routes[] = {
      {"/cash/login.php", "login.php"},
      {"/cash//getnoticelist.php", "getnoticelist.php"},
      {"//cash///event.php", "event.php"},
      {"/usercenter/getserverlist.php?x=1", "getserverlist.php"},
      {"/heartbeat.php/", "heartbeat.php"},
      {"event.php", "event.php"},
      {"/", ""},
  };
  for (const auto& r : routes) EXPECT_EQ(Endpoints::routeName(r.path), r.name) << r.path;
}

TEST(EndpointsTest, NamesAreUniqueAndOnlySessionRequestsLackTheSid) {
  std::set<std::string_view> names;
  std::set<std::string_view> withoutSid;
  for (const auto& e : Endpoints::all()) {
    // insert() reports false in second when the name is already in the set, which is how a
    // duplicate shows up.
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
    EXPECT_TRUE(e.name.ends_with(".php")) << e.name;
    if (!e.carriesSid) withoutSid.insert(e.name);
  }
  EXPECT_EQ(withoutSid, (std::set<std::string_view>{"getserverlist.php", "queryredeemban.php", "queryversionupdate.php",
                                                    "login.php", "queryauthentication.php"}));
}
