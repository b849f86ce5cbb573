/*
 * Builds the class's CouchDB documents from players, memory cards and results lines, and reads
 * server documents back into Dokument, accepting one only when its id, typ, wersja and fields all
 * check out. Cards are checked by rebuilding the memory's tab-separated line for z_linii_karty, so
 * the file and the server share one parser.
 */
#ifdef TREZALIA_KLASA
#include "sync/dokumenty.h"

#include <random>

#include "storage/historia_wynikow.h"

std::string losowe_id() {
  std::random_device r;
  // Two draws from the random source form the high and low halves, printed zero-padded so the id
  // always has 16 lowercase hex digits.
  const uint64_t v = (uint64_t)r() << 32 | r();
  char s[17];
  std::snprintf(s, sizeof s, "%016llx", (unsigned long long)v);
  return s;
}

// Class ids and device ids are judged by one rule.
bool id_klasy(const std::string &id) { return id_urzadzenia(id); }

std::string id_gracza_dok(const std::string &gid) { return "gracz:" + gid; }
std::string id_karty(const std::string &gid, const std::string &flaga) { return "karta:" + gid + ":" + flaga; }

std::string skrot_linii(const std::string &linia) {
  uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : linia) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  char s[17];
  std::snprintf(s, sizeof s, "%016llx", (unsigned long long)h);
  return s;
}

std::string id_wyniku(const std::string &gid, const std::string &linia) {
  return "wynik:" + gid + ":" + skrot_linii(linia);
}

Json dokument_gracza(const std::string &gid, const Gracz &g) {
  return {{"_id", id_gracza_dok(gid)}, {"typ", "gracz"}, {"wersja", WERSJA_DOKUMENTOW}, {"imie", g.imie}, {"godlo", g.godlo}};
}

Json dokument_karty(const std::string &gid, const std::string &flaga, const Karta &k) {
  Json m = Json::object();
  for (const auto &e : k.mylone) m[e.first] = e.second;
  return {{"_id", id_karty(gid, flaga)}, {"typ", "karta"}, {"wersja", WERSJA_DOKUMENTOW}, {"gracz", gid},
          {"flaga", flaga}, {"pudelko", k.pudelko}, {"termin", data_z_dnia(k.termin)}, {"dobre", k.dobre},
          {"zle", k.zle}, {"widziana", data_z_dnia(k.widziana)}, {"mylone", m}, {"chwila", k.chwila},
          {"urzadzenie", k.urzadzenie}};
}

Json dokument_wyniku(const std::string &gid, const std::string &linia) {
  return {{"_id", id_wyniku(gid, linia)}, {"typ", "wynik"}, {"wersja", WERSJA_DOKUMENTOW}, {"gracz", gid},
          {"linia", linia}};
}

namespace {
bool tekst(const Json &d, const char *pole, std::string &v) {
  auto it = d.find(pole);
  // Absent or not a string gives false and leaves v untouched, so callers keep their defaults.
  if (it == d.end() || !it->is_string()) return false;
  v = it->get<std::string>();
  return true;
}

bool liczba(const Json &d, const char *pole, int64_t &v) {
  auto it = d.find(pole);
  if (it == d.end() || !it->is_number_integer()) return false;
  v = it->get<int64_t>();
  return true;
}

// A count or a box as the memory's line writes it.
std::string pole_liczby(const Json &d, const char *pole) {
  int64_t v;
  // Missing, negative or above LICZBA_MAX becomes "x" in the line, for z_linii_karty to judge.
  return liczba(d, pole, v) && v >= 0 && v <= LICZBA_MAX ? std::to_string(v) : "x";
}

// The card's fields made into the memory's line and read back by its
// reader: one set of range checks for the file and the server.
bool karta_z(const Json &d, const std::string &flaga, Karta &k) {
  std::string termin, widziana, urzadzenie;
  int64_t chwila;
  // chwila goes into the line as a plain number, so its bounds are checked here.
  if (!tekst(d, "termin", termin) || !tekst(d, "widziana", widziana) || !tekst(d, "urzadzenie", urzadzenie) ||
      !liczba(d, "chwila", chwila) || chwila < 0 || chwila > 999999999999LL)
    return false;
  std::string mylone;
  auto m = d.find("mylone");
  if (m == d.end() || !m->is_object()) return false;
  for (auto it = m->begin(); it != m->end(); ++it) {
    if (!it.value().is_number_integer()) return false;
    // Keys come in sorted order: {"FR":1,"DE":2} becomes "DE=2|FR=1"; an empty object, like an
    // empty device, becomes "-".
    mylone += (mylone.empty() ? "" : "|") + it.key() + "=" + std::to_string(it.value().get<int64_t>());
  }
  const std::string linia = flaga + "\t" + pole_liczby(d, "pudelko") + "\t" + termin + "\t" + pole_liczby(d, "dobre") +
                            "\t" + pole_liczby(d, "zle") + "\t" + widziana + "\t" + (mylone.empty() ? "-" : mylone) +
                            "\t" + std::to_string(chwila) + "\t" + (urzadzenie.empty() ? "-" : urzadzenie);
  std::string nazwa;
  // The reader must give back the same flag; a flag holding a tab would shift the fields and yield
  // another name.
  return z_linii_karty(linia, nazwa, k) && nazwa == flaga;
}
}  // namespace

Dokument z_dokumentu(const Json &d) {
  Dokument r;
  if (!d.is_object()) return r;
  tekst(d, "_id", r.id);
  tekst(d, "_rev", r.rev);
  auto del = d.find("_deleted");
  r.usuniety = del != d.end() && del->is_boolean() && del->get<bool>();
  auto k = d.find("_conflicts");
  if (k != d.end() && k->is_array())
    for (const Json &rev : *k)
      if (rev.is_string()) r.konflikty.push_back(rev.get<std::string>());
  std::string typ;
  int64_t wersja;
  // Deleted documents, and ones without typ or of another wersja, stop here with id, rev and
  // usuniety filled but no kind.
  if (r.usuniety || !tekst(d, "typ", typ) || !liczba(d, "wersja", wersja) || wersja != WERSJA_DOKUMENTOW) return r;
  // The gid lies between the first and second colon, or after the only one: "karta:ab12:PL" and
  // "gracz:ab12" both give "ab12", and an id with no colon gives "", which id_klasy refuses.
  const size_t dwukropek = r.id.find(':');
  const size_t drugi = dwukropek == std::string::npos ? dwukropek : r.id.find(':', dwukropek + 1);
  const std::string gid = r.id.substr(dwukropek == std::string::npos ? r.id.size() : dwukropek + 1,
                                      drugi == std::string::npos ? std::string::npos : drugi - dwukropek - 1);
  if (!id_klasy(gid)) return r;
  if (typ == "gracz" && r.id == id_gracza_dok(gid)) {
    Gracz g;
    if (!tekst(d, "imie", g.imie) || !tekst(d, "godlo", g.godlo)) return r;
    // The name must pass sprawdz_imie against no taken names, and the emblem must be empty or a
    // card's name; the trimmed name is kept.
    if (sprawdz_imie(g.imie, {}) != IMIE_DOBRE || (!g.godlo.empty() && !nazwa_karty(g.godlo))) return r;
    g.imie = przytnij(g.imie);
    r.gracz = g;
    r.rodzaj = DOK_GRACZ;
  } else if (typ == "karta" && drugi != std::string::npos) {
    r.flaga = r.id.substr(drugi + 1);
    std::string flaga;
    if (!tekst(d, "flaga", flaga) || flaga != r.flaga || !karta_z(d, r.flaga, r.karta)) return r;
    r.rodzaj = DOK_KARTA;
  } else if (typ == "wynik" && drugi != std::string::npos) {
    Wynik w;
    // Recomputing the id from the line refuses a result whose line no longer matches its id.
    if (!tekst(d, "linia", r.linia) || !z_linii(r.linia, w) || r.id != id_wyniku(gid, r.linia)) return r;
    r.rodzaj = DOK_WYNIK;
  } else {
    return r;
  }
  r.gid = gid;
  return r;
}

Json rozstrzygnij(const Json &zwyciezca, const std::vector<Json> &inne) {
  const Dokument z = z_dokumentu(zwyciezca);
  // The winner starts as the best only when it reads as a card; otherwise the first understood
  // card in inne does, and a later one replaces it only when pozniej_odpowiedziana says so.
  const Json *najlepszy = z.rodzaj == DOK_KARTA ? &zwyciezca : nullptr;
  Karta karta = z.karta;
  for (const Json &d : inne) {
    const Dokument o = z_dokumentu(d);
    if (o.rodzaj == DOK_KARTA && o.id == z.id && (!najlepszy || pozniej_odpowiedziana(o.karta, karta))) {
      najlepszy = &d;
      karta = o.karta;
    }
  }
  Json zmiany = Json::array();
  if (!najlepszy) return zmiany;
  // A better losing card is rewritten over the winner's revision, without its _conflicts, so it
  // goes in as the winner's next revision.
  if (najlepszy != &zwyciezca) {
    Json d = *najlepszy;
    d.erase("_conflicts");
    d["_rev"] = z.rev;
    zmiany.push_back(d);
  }
  for (const Json &d : inne) {
    const Dokument o = z_dokumentu(d);
    if (!o.rev.empty() && o.rev != z.rev) zmiany.push_back({{"_id", z.id}, {"_rev", o.rev}, {"_deleted", true}});
  }
  return zmiany;
}

bool adres_klasy(const std::string &wpisany, std::string &adres) {
  std::string a = przytnij(wpisany);
  while (!a.empty() && a.back() == '/') a.pop_back();
  // Refusing these characters keeps queries, fragments, whitespace and quoting out of the stored
  // address.
  if (a.empty() || a.size() > 500 || a.find_first_of(" \t\r\n?#\\\"") != std::string::npos) return false;
  const size_t schemat = a.find("://");
  if (schemat == std::string::npos) {
    const std::string host = a.substr(0, a.find_first_of(":/"));
    a = (host == "localhost" || host == "127.0.0.1" ? "http://" : "https://") + a;
  } else if (a.compare(0, 7, "http://") != 0 && a.compare(0, 8, "https://") != 0) {
    return false;
  }
  const size_t host = a.find("://") + 3;
  const size_t ukosnik = a.find('/', host);
  // A path after a non-empty host is required for the database, and '@' is refused so no user part
  // rides in the address.
  if (ukosnik == std::string::npos || ukosnik == host || a.find('@') != std::string::npos) return false;
  adres = a;
  // adres is set before this check, so on false for a name starting with '_' it still holds the
  // normalized text.
  return !nazwa_bazy(a).empty() && nazwa_bazy(a)[0] != '_';
}

std::string nazwa_bazy(const std::string &adres) {
  const size_t u = adres.rfind('/');
  return u == std::string::npos ? "" : adres.substr(u + 1);
}

std::string do_url(const std::string &s) {
  static const char *hex = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : s) {
    // Unreserved characters stay as they are; every other byte, including each byte of a UTF-8
    // letter, becomes %XX in upper-case hex, so ' ' becomes "%20".
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_' || c == '.' ||
        c == '~') {
      r += (char)c;
    } else {
      r += '%';
      r += hex[c >> 4];
      r += hex[c & 15];
    }
  }
  return r;
}
#endif
