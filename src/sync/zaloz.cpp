/*
 * Turns a class's typed name into a database name and draws class codes from a fixed word list;
 * both work in every build. With TREZALIA_KLASA, each server request goes through Admin, which
 * sends one login and keeps the last failure's reason for the line shown. zaloz_klase runs its
 * steps in a fixed order: it checks the server and the administrator, makes the database, then the
 * user whose password is the code, then the security document. It then reads the database as the
 * class itself, builds the link and sets CORS. A step that fails after the database exists calls
 * sprzataj before returning. Without TREZALIA_KLASA, making a class and changing a code only fail
 * with T_ZALOZ_NIE_TU.
 */
#include "sync/zaloz.h"

#include <random>

#include "jezyk/jezyk.h"
#include "storage/gracze.h"

namespace {

// Short words with no marks, easy to read aloud and to type on any keyboard.
const char *const SLOWA[64] = {
    "kot",   "lis",   "sowa",  "mysz",   "ryba",   "koza",   "owca",  "kura",  "foka",  "lew",   "zebra",
    "panda", "koala", "wilk",  "dzik",   "kret",   "lama",   "mors",  "krab",  "rak",   "dom",   "las",
    "most",  "park",  "kino",  "lato",   "zima",   "burza",  "mapa",  "flaga", "kula",  "rower", "auto",
    "balon", "lody",  "banan", "arbuz",  "kiwi",   "ser",    "chleb", "zupa",  "malina", "statek", "tygrys",
    "bocian", "wyspa", "rzeka", "morze", "sanki",  "narty",  "mewa",  "motyl", "konik", "kaczka", "tort",
    "miska", "kubek", "lampa", "okno",   "klucz",  "trawa",  "guzik", "nutka", "jajko"};

// Polish letters (small: the name is folded first) and their plain forms.
const char *const BEZ_OGONKOW[][2] = {{"ą", "a"}, {"ć", "c"}, {"ę", "e"}, {"ł", "l"}, {"ń", "n"},
                                      {"ó", "o"}, {"ś", "s"}, {"ź", "z"}, {"ż", "z"}};

}  // namespace

std::string baza_klasy(const std::string &nazwa) {
  // The name is trimmed and folded first, so "  Klasa 4b " becomes "klasa 4b"; the loop turns that
  // into "klasa-4b", and the result is "trezalia-klasa-4b".
  const std::string m = male_litery(przytnij(nazwa));
  std::string r;
  for (size_t i = 0; i < m.size();) {
    const char c = m[i];
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_') {
      r += c;
      i++;
      continue;
    }
    // A run of spaces gives a single '-', and no '-' goes in before the first kept character.
    if (c == ' ') {
      if (!r.empty() && r.back() != '-') r += '-';
      i++;
      continue;
    }
    // Any other byte must begin one of the letters in BEZ_OGONKOW, compared as a whole multi-byte
    // sequence at i; anything else, such as '.', makes the whole name unusable.
    size_t ile = 0;
    for (const auto &z : BEZ_OGONKOW) {
      const std::string o = z[0];
      if (m.compare(i, o.size(), o) == 0) {
        r += z[1];
        ile = o.size();
        break;
      }
    }
    if (!ile) return "";
    i += ile;
  }
  // The 40-character limit counts only the part made from the name, before "trezalia-" goes in
  // front.
  if (r.empty() || r.size() > 40) return "";
  return "trezalia-" + r;
}

std::string kod_klasy(unsigned long long los) {
  // Each part takes its own digits of los in a mixed base of 64, 63 and 100. With los = 130: 130 %
  // 64 = 2 gives "sowa"; 130 / 64 = 2, so the second word is (2 + 1 + 2) % 64 = 5, "koza"; 2 / 63
  // = 0 leaves the digits "00". The code is "sowa-koza-00".
  const unsigned pierwsze = los % 64;
  los /= 64;
  // The second word is never the first.
  const unsigned drugie = (pierwsze + 1 + los % 63) % 64;
  los /= 63;
  const unsigned cyfry = los % 100;
  return std::string(SLOWA[pierwsze]) + "-" + SLOWA[drugie] + "-" + char('0' + cyfry / 10) + char('0' + cyfry % 10);
}

std::string nowy_kod_klasy() {
  std::random_device los;
  // Two draws of the device fill the high and low halves of the 64-bit value that kod_klasy
  // divides.
  return kod_klasy(((unsigned long long)los() << 32) ^ los());
}

bool adres_administratora(const std::string &wpisany, std::string &serwer, std::string &login) {
  std::string a = przytnij(wpisany);
  while (!a.empty() && a.back() == '/') a.pop_back();
  const size_t schemat = a.find("://");
  if (schemat == std::string::npos || (a.compare(0, schemat, "http") != 0 && a.compare(0, schemat, "https") != 0))
    return false;
  const size_t malpa = a.find('@', schemat + 3);
  // The '@' is looked for only after the scheme; an '@' right after "://" means an empty login,
  // which fails.
  if (malpa == std::string::npos || malpa == schemat + 3) return false;
  const std::string reszta = a.substr(malpa + 1);
  // What follows the '@' must be host and port alone: no path, query, fragment, second '@', blank,
  // backslash or quote.
  if (reszta.empty() || reszta.find_first_of("/@?# \t\\\"") != std::string::npos) return false;
  login = a.substr(schemat + 3, malpa - schemat - 3);
  if (login.find_first_of(":/ \t") != std::string::npos) return false;
  serwer = a.substr(0, schemat + 3) + reszta;
  return true;
}

#if defined(TREZALIA_KLASA)
#include "platform/platforma_http.h"
#include "sync/dokumenty.h"

namespace {

struct Admin {
  std::string serwer, login, haslo;
  std::string powod;  // why the last request failed, for the line shown

  // One request as the administrator: the status (0 no answer) and the
  // JSON answer (null when none or not JSON).
  int zapytaj(const std::string &metoda, const std::string &sciezka, const Json *tresc, Json &odp) {
    // The administrator's login and password go with every request as the user and password of
    // ZapytanieHttp.
    ZapytanieHttp z;
    z.metoda = metoda;
    z.adres = serwer + sciezka;
    z.uzytkownik = login;
    z.haslo = haslo;
    if (tresc) z.tresc = tresc->dump();
    OdpowiedzHttp o;
    // odp is cleared first, so a failed or non-JSON answer never leaves an earlier request's value
    // in it.
    odp = Json();
    if (!http(z, o)) {
      powod = o.blad;
      return 0;
    }
    // Parsing without exceptions: a body that is not JSON comes back discarded, and odp stays
    // null.
    const Json j = Json::parse(o.tresc, nullptr, false);
    if (!j.is_discarded()) odp = j;
    // The reason is the status, followed by the answer's "reason" string when it has one, so a
    // bare status such as "412" is also possible.
    powod = std::to_string(o.status) + (odp.is_object() && odp.contains("reason") && odp["reason"].is_string()
                                            ? " " + odp["reason"].get<std::string>()
                                            : "");
    return o.status;
  }
};

// The origin of a web page's address: scheme, host and port.
std::string pochodzenie(const std::string &strona) {
  const size_t host = strona.find("://");
  if (host == std::string::npos) return "";
  return strona.substr(0, strona.find('/', host + 3));
}

// Lets the page's origin reach the server (CouchDB 3's node config, or the
// older /_config); false when the server does not let it.
bool ustaw_cors(Admin &a, const std::string &origin) {
  // Each config path is tried in turn; the first path for which all five settings answer 200 ends
  // the search.
  for (const std::string konfig : {"/_node/_local/_config", "/_config"}) {
    Json o;
    const int s = a.zapytaj("GET", konfig + "/cors/origins", nullptr, o);
    // A 404 means the setting is not there yet, and the list starts empty; any other status moves
    // on to the next path.
    if (s != 200 && s != 404) continue;
    std::string lista = s == 200 && o.is_string() ? o.get<std::string>() : "";
    if (lista != "*" && (", " + lista + ",").find(", " + origin + ",") == std::string::npos &&
        ("," + lista + ",").find("," + origin + ",") == std::string::npos)
      lista = lista.empty() ? origin : lista + ", " + origin;
    const Json tak = "true", origins = lista, naglowki = "accept, authorization, content-type, origin, referer";
    const Json metody = "GET, PUT, POST, HEAD, DELETE";
    Json nic;
    // The five writes run in order and stop at the first one not answered 200.
    if (a.zapytaj("PUT", konfig + "/httpd/enable_cors", &tak, nic) == 200 &&
        a.zapytaj("PUT", konfig + "/cors/origins", &origins, nic) == 200 &&
        a.zapytaj("PUT", konfig + "/cors/credentials", &tak, nic) == 200 &&
        a.zapytaj("PUT", konfig + "/cors/headers", &naglowki, nic) == 200 &&
        a.zapytaj("PUT", konfig + "/cors/methods", &metody, nic) == 200)
      return true;
  }
  return false;
}

// The class's user document's path.
std::string sciezka_uzytkownika(const std::string &baza) { return "/_users/" + do_url("org.couchdb.user:" + baza); }

// Removes what a failed making left: the user (when made) and the database.
void sprzataj(Admin &a, const std::string &baza, bool uzytkownik) {
  Json o;
  // The user can only be deleted with its current revision, so it is read first; when that read
  // fails, the user stays.
  if (uzytkownik && a.zapytaj("GET", sciezka_uzytkownika(baza), nullptr, o) == 200 && o.contains("_rev") &&
      o["_rev"].is_string())
    a.zapytaj("DELETE", sciezka_uzytkownika(baza) + "?rev=" + do_url(o["_rev"].get<std::string>()), nullptr, o);
  // The database is deleted whether or not the user part worked, and no answer here is checked.
  a.zapytaj("DELETE", "/" + baza, nullptr, o);
}

// Whether the server answers as CouchDB and takes the login as its
// administrator's; false with the line to show.
bool sprawdz_serwer(Admin &a, std::string &blad) {
  Json o;
  // At the root, 401 is let through as a server that wants a login first; 200 must carry "version"
  // and a "couchdb" or "express-pouchdb" key.
  const int s = a.zapytaj("GET", "/", nullptr, o);
  if (s == 0) {
    blad = std::string(tekst(T_ZALOZ_BRAK_SERWERA)) + a.powod;
    return false;
  }
  if (s != 200 && s != 401) {
    blad = tekst(T_ZALOZ_NIE_COUCHDB);
    return false;
  }
  if (s == 200 && !(o.is_object() && o.contains("version") && (o.contains("couchdb") || o.contains("express-pouchdb")))) {
    blad = tekst(T_ZALOZ_NIE_COUCHDB);
    return false;
  }
  const int sesja = a.zapytaj("GET", "/_session", nullptr, o);
  if (sesja == 401 || sesja == 403) {
    blad = tekst(T_ZALOZ_ZLE_HASLO);
    return false;
  }
  // Only the "_admin" role counts. A 200 without it is a valid login that is not the
  // administrator; any other session status is reported as not CouchDB.
  bool admin = false;
  if (sesja == 200 && o.is_object() && o.contains("userCtx") && o["userCtx"].is_object() &&
      o["userCtx"].contains("roles") && o["userCtx"]["roles"].is_array())
    for (const Json &r : o["userCtx"]["roles"]) admin = admin || r == "_admin";
  if (!admin) {
    blad = tekst(sesja == 200 ? T_ZALOZ_NIE_ADMIN : T_ZALOZ_NIE_COUCHDB);
    return false;
  }
  return true;
}

}  // namespace

std::string link_klasy(const std::string &strona, const std::string &adres, const std::string &kod) {
  if (strona.empty()) return "";
  const std::string s = strona.substr(0, strona.find('#'));
  return s + "#klasa=" + do_url(adres) + "&kod=" + do_url(kod);
}

bool zaloz_klase(const std::string &serwer, const std::string &login, const std::string &haslo,
                 const std::string &nazwa, const std::string &strona, NowaKlasa &k, std::string &blad) {
  // k is reset at once, so a failure never hands back a half-filled class.
  k = NowaKlasa();
  const std::string baza = baza_klasy(nazwa);
  if (baza.empty()) {
    blad = tekst(T_ZALOZ_ZLA_NAZWA);
    return false;
  }
  Admin a{serwer, login, haslo, ""};
  if (!sprawdz_serwer(a, blad)) return false;
  Json o;
  const int s = a.zapytaj("PUT", "/" + baza, nullptr, o);
  // A 412 means the database exists already; the name is taken and nothing is removed.
  if (s == 412) {
    blad = tekst(T_ZALOZ_ZAJETA);
    return false;
  }
  if (s != 201 && s != 202) {
    blad = std::string(tekst(T_ZALOZ_NIE_UDALO)) + a.powod;
    return false;
  }
  k.kod = nowy_kod_klasy();
  const Json uzytkownik = {{"_id", "org.couchdb.user:" + baza}, {"name", baza}, {"password", k.kod},
                           {"roles", Json::array()}, {"type", "user"}};
  const int su = a.zapytaj("PUT", sciezka_uzytkownika(baza), &uzytkownik, o);
  if (su != 201 && su != 202) {
    // A user of that name left by someone else is not ours to remove.
    blad = su == 409 ? tekst(T_ZALOZ_ZAJETA) : std::string(tekst(T_ZALOZ_NIE_UDALO)) + a.powod;
    // Only the database made just above is removed here.
    sprzataj(a, baza, false);
    return false;
  }
  // With no admins and one member name, the class user is the only ordinary user let into the
  // database.
  const Json ochrona = {{"admins", {{"names", Json::array()}, {"roles", Json::array()}}},
                        {"members", {{"names", {baza}}, {"roles", Json::array()}}}};
  if (a.zapytaj("PUT", "/" + baza + "/_security", &ochrona, o) != 200) {
    blad = std::string(tekst(T_ZALOZ_NIE_UDALO)) + a.powod;
    sprzataj(a, baza, true);
    return false;
  }
  k.adres = serwer + "/" + baza;
  // The class itself must be able to read its database with its code.
  Admin klasa{serwer, baza, k.kod, ""};
  // Reading as the class with its code checks both the password and the membership; a refusal
  // removes the user and the database.
  if (klasa.zapytaj("GET", "/" + baza, nullptr, o) != 200) {
    blad = std::string(tekst(T_ZALOZ_NIE_UDALO)) + klasa.powod;
    sprzataj(a, baza, true);
    // k is cleared again because kod and adres were already filled.
    k = NowaKlasa();
    return false;
  }
  k.link = link_klasy(strona, k.adres, k.kod);
  // CORS is asked for only when a page is given; its failure keeps the class and only fills
  // k.uwaga.
  if (!strona.empty() && !ustaw_cors(a, pochodzenie(strona))) k.uwaga = tekst(T_ZALOZ_BEZ_CORS);
  return true;
}

bool zmien_kod_klasy(const std::string &login, const std::string &haslo, const std::string &adres, std::string &kod,
                     std::string &blad) {
  const std::string baza = nazwa_bazy(adres);
  Admin a{adres.substr(0, adres.size() - baza.size() - 1), login, haslo, ""};
  if (!sprawdz_serwer(a, blad)) return false;
  Json u;
  if (a.zapytaj("GET", sciezka_uzytkownika(baza), nullptr, u) != 200 || !u.is_object()) {
    blad = tekst(T_ZALOZ_NIE_MA_KLASY);
    return false;
  }
  const std::string nowy = nowy_kod_klasy();
  // The whole user document, _rev included, goes back, so the PUT replaces the current revision;
  // only 201 counts as done.
  u["password"] = nowy;
  Json o;
  if (a.zapytaj("PUT", sciezka_uzytkownika(baza), &u, o) != 201) {
    blad = std::string(tekst(T_ZALOZ_NIE_UDALO)) + a.powod;
    return false;
  }
  // The new code reaches the caller only after the server has taken it.
  kod = nowy;
  return true;
}

#else

std::string link_klasy(const std::string &, const std::string &, const std::string &) { return ""; }

bool zaloz_klase(const std::string &, const std::string &, const std::string &, const std::string &,
                 const std::string &, NowaKlasa &k, std::string &blad) {
  k = NowaKlasa();
  blad = tekst(T_ZALOZ_NIE_TU);
  return false;
}

bool zmien_kod_klasy(const std::string &, const std::string &, const std::string &, std::string &, std::string &blad) {
  blad = tekst(T_ZALOZ_NIE_TU);
  return false;
}

#endif
