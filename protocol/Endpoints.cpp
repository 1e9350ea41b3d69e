/*
 * Keeps the table of cash requests and translates between entries and addresses. url goes from a
 * prefix and an entry to an address; routeName goes from a path to the bare name, which find can
 * then look up in the same table. The table is constant once built, and the functions share no
 * other state.
 */
#include "protocol/Endpoints.h"

namespace protocol {

const std::vector<Endpoint>& Endpoints::all() {
  using T = TemplateForm;
  // Built on the first call and kept until the program ends. The names are views of string
  // literals, so the copies that find hands out do not depend on the table.
  static const std::vector<Endpoint> table = {
      {"getserverlist.php", T::Fixed, false},
      {"queryredeemban.php", T::Direct, false},
      {"queryversionupdate.php", T::Slash, false},
      {"login.php", T::Direct, false},
      {"heartbeat.php", T::Direct, true},
      {"event.php", T::Direct, true},
      {"updateevent.php", T::Direct, true},
      {"redeem.php", T::Direct, true},
      {"getredeemrecord.php", T::Direct, true},
      {"queryauthentication.php", T::Direct, false},
      {"bindweixin.php", T::Direct, true},
      {"getinvitedata.php", T::Direct, true},
      {"getcommissionprizerecord.php", T::Direct, true},
      {"claimcommissionprize.php", T::Direct, true},
      {"bindinvitecode.php", T::Direct, true},
      {"getnoticelist.php", T::Slash, true},
      {"rebornscore.php", T::Slash, true},
      {"getbonusdata.php", T::Slash, true},
      {"getrankinglist.php", T::Slash, true},
      {"createbonuspiece.php", T::Slash, true},
      {"claimdailybonusprize.php", T::Slash, true},
      {"redeembonus.php", T::Slash, true},
      {"claimpoint.php", T::Slash, true},
      {"getwheeldata.php", T::Direct, true},
      {"rotatewheel.php", T::Direct, true},
      {"getlevelprizedata.php", T::Direct, true},
      {"claimlevelprize.php", T::Direct, true},
      {"getguessdata.php", T::Direct, true},
      {"submitnumber.php", T::Direct, true},
      {"getguesswinningrecord.php", T::Direct, true},
      {"settlepreguess.php", T::Direct, true},
      {"getcatchdata.php", T::Direct, true},
      {"exchangecatchnumber.php", T::Direct, true},
      {"settleprecatch.php", T::Direct, true},
      {"getprecatch.php", T::Direct, true},
      {"getcatchwinningrecord.php", T::Direct, true},
      {"getscratchdata.php", T::Slash, true},
      {"scratchcard.php", T::Slash, true},
      {"claimscratchprize.php", T::Slash, true},
      {"redeemscratch.php", T::Slash, true},
      {"getredeemscratchrecord.php", T::Slash, true},
      {"getsigndata.php", T::Direct, true},
      {"sign.php", T::Direct, true},
      {"getcashsigndata.php", T::Slash, true},
      {"cashsign.php", T::Slash, true},
      {"getlimitedcond.php", T::Direct, true},
      {"watchvideo.php", T::Direct, true},
      {"getvideobuffdata.php", T::Direct, true},
  };
  return table;
}

// Compares the whole name, case included, so pass a bare name such as `login.php`, not a path. An
// unknown name gives nullopt.
std::optional<Endpoint> Endpoints::find(std::string_view name) {
  for (const auto& e : all()) {
    if (e.name == name) return e;
  }
  return std::nullopt;
}

std::string Endpoints::url(std::string_view prefix, const Endpoint& endpoint) {
  std::string out(prefix);
  if (endpoint.form == TemplateForm::Fixed) return out;
  // Direct adds no separator, so the prefix has to end in its own. With the prefix `base/`,
  // `sign.php` becomes `base/sign.php` and the Slash entry `cashsign.php` becomes
  // `base//cashsign.php`; routeName reduces both to the bare name.
  if (endpoint.form == TemplateForm::Slash) out += '/';
  out += endpoint.name;
  return out;
}

std::string Endpoints::routeName(std::string_view path) {
  // Query and fragment are not part of the path.
  auto cut = path.find_first_of("?#");
  // Cut before looking for slashes, because a query may hold some: `/a/login.php?next=/b` must
  // give `login.php`, not `b`.
  if (cut != std::string_view::npos) path = path.substr(0, cut);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  // Trailing slashes are gone by now, so the last one left stands before the name: `/a//sign.php/`
  // gives `sign.php`. A path of slashes alone gives an empty string, which matches no entry.
  auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace protocol
