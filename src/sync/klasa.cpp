#ifdef TREZALIA_KLASA
#include "sync/klasa.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "platform/platforma_http.h"
#include "platform/platforma_pliki.h"
#include "storage/gracze.h"
#include "storage/historia_wynikow.h"
#include "storage/pamiec.h"
#include "storage/zapis.h"
#include "sync/dokumenty.h"

const char *const FOLDER_KLASY = "klasa";
static const char *const PLIK_KLASY = "klasa.json";
static const char *const PLIK_STANU = "stan.json";
static const size_t LIMIT_KLASY = 64 << 10, LIMIT_STANU = 16 << 20, LIMIT_WYNIKOW_CALYCH = 16 << 20;
// Documents a request carries or asks for at most.
static const int PACZKA = 500;

static std::string folder_klasy(const std::string &dane) { return dane + "/" + FOLDER_KLASY; }

static bool czytaj_json(const std::string &plik, size_t limit, Json &j) {
  std::string tekst, uwaga;
  if (!przeczytaj_caly(plik, limit, tekst, uwaga) || tekst.empty()) return false;
  j = Json::parse(tekst, nullptr, false);
  return !j.is_discarded() && j.is_object();
}

bool wczytaj_klase(const std::string &dane, Klasa &k) {
  Json j;
  if (dane.empty() || !czytaj_json(folder_klasy(dane) + "/" + PLIK_KLASY, LIMIT_KLASY, j)) return false;
  auto tekst = [&](const char *pole, std::string &v) {
    auto it = j.find(pole);
    if (it == j.end() || !it->is_string()) return false;
    v = it->get<std::string>();
    return true;
  };
  Klasa r;
  if (!tekst("adres", r.adres) || !tekst("kod", r.kod) || !tekst("urzadzenie", r.urzadzenie)) return false;
  std::string a;
  if (!adres_klasy(r.adres, a) || a != r.adres || !id_urzadzenia(r.urzadzenie)) return false;
  k = r;
  return true;
}

bool dolacz_do_klasy(const std::string &dane, const std::string &wpisany, const std::string &kod, std::string &uwaga) {
  Klasa k;
  if (!adres_klasy(wpisany, k.adres)) {
    uwaga = "\"" + wpisany + "\": not a class's address (https://server:5984/database)";
    return false;
  }
  if (!kod_klasy_dobry(kod)) {
    uwaga = "a class code is 1 to 200 characters";
    return false;
  }
  if (dane.empty()) {
    uwaga = brak_folderu_gracza();
    return false;
  }
  const std::string folder = folder_klasy(dane);
  if (!zrob_folder(folder, uwaga)) return false;
  tylko_dla_wlasciciela(folder);
  Klasa byla;
  k.kod = kod;
  k.urzadzenie = wczytaj_klase(dane, byla) ? byla.urzadzenie : losowe_id();
  const Json j = {{"adres", k.adres}, {"kod", k.kod}, {"urzadzenie", k.urzadzenie}};
  if (!zastap_plik(folder, PLIK_KLASY, j.dump(2) + "\n", uwaga)) return false;
  tylko_dla_wlasciciela(folder + "/" + PLIK_KLASY);
  // Another class's server state means nothing here.
  if (byla.adres != k.adres) plik_usun(folder + "/" + PLIK_STANU);
  return true;
}

bool adres_klasy_dobry(const std::string &wpisany) {
  std::string a;
  return adres_klasy(wpisany, a);
}

bool opusc_klase(const std::string &dane, std::string &uwaga) {
  const std::string folder = folder_klasy(dane);
  plik_usun(folder + "/" + PLIK_KLASY);
  plik_usun(folder + "/" + PLIK_STANU);
  if (plik_jest(folder + "/" + PLIK_KLASY)) {
    uwaga = folder + "/" + PLIK_KLASY + ": could not be removed";
    return false;
  }
  return true;
}

namespace {

// A card as the server holds it: its revision, moment and device.
struct NaSerwerze {
  std::string rev;
  int64_t chwila = 0;
  std::string urzadzenie;
};

struct Stan {
  Json since = "0";
  std::map<std::string, NaSerwerze> karty;
  std::set<std::string> wyniki, obce, gracze_na_serwerze;
  std::map<std::string, std::string> gracze;  // local id -> class id
};

Stan wczytaj_stan(const std::string &dane) {
  Stan s;
  Json j;
  if (!czytaj_json(folder_klasy(dane) + "/" + PLIK_STANU, LIMIT_STANU, j)) return s;
  try {
    if (j.contains("since")) s.since = j["since"];
    const Json karty = j.value("karty", Json::object()), gracze = j.value("gracze", Json::object());
    for (auto &e : karty.items())
      s.karty[e.key()] = {e.value().at(0).get<std::string>(), e.value().at(1).get<int64_t>(),
                          e.value().at(2).get<std::string>()};
    for (auto &e : gracze.items()) s.gracze[e.key()] = e.value().get<std::string>();
    s.wyniki = j.value("wyniki", std::set<std::string>());
    s.obce = j.value("obce", std::set<std::string>());
    s.gracze_na_serwerze = j.value("na_serwerze", std::set<std::string>());
  } catch (const Json::exception &) {
    // A damaged state costs a full pull and a push of what differs, nothing more.
    return Stan();
  }
  return s;
}

bool zapisz_stan(const std::string &dane, const Stan &s, std::string &uwaga) {
  Json karty = Json::object();
  for (const auto &e : s.karty) karty[e.first] = {e.second.rev, e.second.chwila, e.second.urzadzenie};
  const Json j = {{"since", s.since}, {"karty", karty}, {"gracze", s.gracze}, {"wyniki", s.wyniki},
                  {"obce", s.obce}, {"na_serwerze", s.gracze_na_serwerze}};
  return zastap_plik(folder_klasy(dane), PLIK_STANU, j.dump() + "\n", uwaga);
}

Karta karta_serwera(const NaSerwerze &n) {
  Karta k;
  k.chwila = n.chwila;
  k.urzadzenie = n.urzadzenie;
  return k;
}

// The results lines of a player's file, without their line breaks.
std::vector<std::string> linie_wynikow(const std::string &folder) {
  std::vector<Wynik> w;
  std::string uwaga;
  std::vector<std::string> r;
  if (!wczytaj_wyniki(folder + "/" + PLIK_WYNIKOW, w, uwaga, LIMIT_WYNIKOW_CALYCH)) return r;
  for (const Wynik &x : w) {
    std::string l = linia_wyniku(x);
    l.pop_back();
    r.push_back(l);
  }
  return r;
}

// What the local files hold beyond the server's state: the outbox.
// `s.gracze` gets a class id for every player who has none yet.
std::vector<Json> do_wyslania(const std::string &dane, Stan &s) {
  std::vector<Json> d;
  const ListaGraczy lista = wczytaj_graczy(dane);
  for (const Gracz &g : lista.gracze) {
    std::string &gid = s.gracze[g.id];
    if (gid.empty()) gid = losowe_id();
    if (!s.gracze_na_serwerze.count(gid)) d.push_back(dokument_gracza(gid, g));
    const std::string folder = folder_gracza_w(dane, g.id);
    Pamiec p;
    std::string uwaga;
    if (wczytaj_pamiec(folder, p, uwaga))
      for (const auto &e : p) {
        const std::string id = id_karty(gid, e.first);
        if (s.obce.count(id)) continue;
        auto it = s.karty.find(id);
        if (it != s.karty.end() && !pozniej_odpowiedziana(e.second, karta_serwera(it->second))) continue;
        Json doc = dokument_karty(gid, e.first, e.second);
        if (it != s.karty.end() && !it->second.rev.empty()) doc["_rev"] = it->second.rev;
        d.push_back(doc);
      }
    for (const std::string &l : linie_wynikow(folder))
      if (!s.wyniki.count(id_wyniku(gid, l))) d.push_back(dokument_wyniku(gid, l));
  }
  return d;
}

double sekundy_teraz() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Polaczenie {
  Klasa k;
  Przebieg &p;
  double koniec;

  // One request; its JSON answer, or false with the pass's state and note.
  bool zapytaj(const std::string &metoda, const std::string &sciezka, const Json *tresc, Json &odp) {
    if (koniec > 0 && sekundy_teraz() >= koniec) {
      p.stan = KLASA_BEZ_POLACZENIA;
      p.uwaga = "the time for syncing ran out";
      return false;
    }
    ZapytanieHttp z;
    z.metoda = metoda;
    z.adres = k.adres + sciezka;
    z.uzytkownik = nazwa_bazy(k.adres);
    z.haslo = k.kod;
    if (tresc) z.tresc = tresc->dump();
    if (koniec > 0) z.sekundy = std::max(1, std::min(z.sekundy, (int)(koniec - sekundy_teraz()) + 1));
    OdpowiedzHttp o;
    p.wyslane += z.tresc.size();
    if (!http(z, o)) {
      p.stan = KLASA_BEZ_POLACZENIA;
      p.uwaga = "the class's server did not answer: " + o.blad;
      return false;
    }
    p.odebrane += o.tresc.size();
    if (o.status == 401 || o.status == 403) {
      p.stan = KLASA_ZLY_KOD;
      p.uwaga = "the class's server did not take the class code (" + std::to_string(o.status) + ")";
      return false;
    }
    odp = Json::parse(o.tresc, nullptr, false);
    const bool json = o.typ.find("json") != std::string::npos && !odp.is_discarded();
    // 409 is an answer of its own in a bulk write's list, and a document's.
    if (!json || (o.status >= 300 && o.status != 409 && o.status != 404)) {
      p.stan = KLASA_BEZ_POLACZENIA;
      p.uwaga = "the class's server answered " + std::to_string(o.status) +
                (json ? "" : " with something not understood (" + (o.typ.empty() ? "no type" : o.typ) + ")");
      return false;
    }
    return true;
  }
};

// The changes since the last pass, every one; false when they did not all come.
bool pobierz_zmiany(Polaczenie &c, Stan &s, std::vector<Json> &dokumenty) {
  Json since = s.since;
  for (;;) {
    Json odp;
    const std::string od = since.is_string() ? since.get<std::string>() : since.dump();
    if (!c.zapytaj("GET", "/_changes?include_docs=true&conflicts=true&limit=" + std::to_string(PACZKA) +
                              "&since=" + do_url(od),
                   nullptr, odp))
      return false;
    auto wyniki = odp.find("results");
    auto ostatni = odp.find("last_seq");
    if (!odp.is_object() || wyniki == odp.end() || !wyniki->is_array() || ostatni == odp.end()) {
      c.p.stan = KLASA_BEZ_POLACZENIA;
      c.p.uwaga = "the class's server answered something not a list of changes";
      return false;
    }
    for (const Json &w : *wyniki)
      if (w.is_object() && w.contains("doc")) dokumenty.push_back(w["doc"]);
    since = *ostatni;
    if ((int)wyniki->size() < PACZKA) break;
  }
  s.since = since;
  return true;
}

// Documents written in _bulk_docs, PACZKA at a time; `wynik` gets each one's
// answer by id. False when not every batch was answered.
bool zapisz_na_serwerze(Polaczenie &c, const std::vector<Json> &docs, std::map<std::string, Json> &wynik) {
  for (size_t i = 0; i < docs.size(); i += PACZKA) {
    Json paczka = {{"docs", Json::array()}};
    for (size_t j = i; j < docs.size() && j < i + PACZKA; j++) paczka["docs"].push_back(docs[j]);
    Json odp;
    if (!c.zapytaj("POST", "/_bulk_docs", &paczka, odp)) return false;
    if (!odp.is_array()) {
      c.p.stan = KLASA_BEZ_POLACZENIA;
      c.p.uwaga = "the class's server answered a write with something not understood";
      return false;
    }
    for (const Json &o : odp)
      if (o.is_object() && o.contains("id") && o["id"].is_string()) wynik[o["id"].get<std::string>()] = o;
  }
  return true;
}

// The local id of a class player, "" none.
std::string lokalny(const Stan &s, const std::string &gid) {
  for (const auto &e : s.gracze)
    if (e.second == gid) return e.first;
  return "";
}

// The class's players made the device's own: a player unknown here is added
// to the list, or, when a player of that name who is not the class's yet is
// here, taken as that player (the class's names are one list).
// False when a player could not be taken: the changes are then pulled again
// next time, their cards and results with them.
bool przyjmij_graczy(const std::string &dane, const std::vector<Dokument> &docs, Stan &s, Przebieg &p) {
  bool wszyscy = true;
  for (const Dokument &d : docs) {
    if (d.rodzaj != DOK_GRACZ) continue;
    s.gracze_na_serwerze.insert(d.gid);
    if (!lokalny(s, d.gid).empty()) continue;
    const ListaGraczy lista = wczytaj_graczy(dane);
    // The first player named takes the files at the data folder's top
    // (played before players came): never a class's child. They wait for
    // this device's own first player.
    if (lista.gracze.empty() && (plik_jest(dane + "/" + PLIK_PAMIECI) || plik_jest(dane + "/" + PLIK_WYNIKOW))) {
      p.uwaga = "the class's players wait: this device's own progress needs a player first (Kto gra?)";
      wszyscy = false;
      continue;
    }
    const int i = gracz_o_imieniu(lista.gracze, d.gracz.imie);
    if (i >= 0 && !s.gracze.count(lista.gracze[i].id)) {
      s.gracze[lista.gracze[i].id] = d.gid;
      continue;
    }
    Gracz g = d.gracz;
    Imie imie;
    std::string uwaga;
    if (dodaj_gracza(dane, g, imie, uwaga) == ZMIANA_ZROBIONA) {
      s.gracze[g.id] = d.gid;
      p.gracze = true;
    } else {
      wszyscy = false;
      if (p.uwaga.empty())
        p.uwaga = "the class's player " + d.gracz.imie + " could not join this device's list" +
                  (uwaga.empty() ? "" : ": " + uwaga);
    }
  }
  return wszyscy;
}

// The cards and results of the changes laid into the players' files: a card
// where the server's was answered later, a results line where it is missing.
void przyjmij_reszte(const std::string &dane, const std::vector<Dokument> &docs, Stan &s, Przebieg &p) {
  std::map<std::string, Pamiec> karty;
  std::map<std::string, std::string> wyniki;
  for (const Dokument &d : docs) {
    if (d.rodzaj == DOK_OBCY) {
      if (d.usuniety) {
        s.karty.erase(d.id);
        s.obce.erase(d.id);
      } else if (!d.id.empty() && d.id.compare(0, 8, "_design/") != 0) {
        s.obce.insert(d.id);
        s.karty.erase(d.id);
      }
      continue;
    }
    s.obce.erase(d.id);
    const std::string l = lokalny(s, d.gid);
    if (d.rodzaj == DOK_KARTA) {
      s.karty[d.id] = {d.rev, d.karta.chwila, d.karta.urzadzenie};
      if (!l.empty()) karty[l][d.flaga] = d.karta;
    } else if (d.rodzaj == DOK_WYNIK) {
      s.wyniki.insert(d.id);
      if (!l.empty()) wyniki[l] += d.linia + "\n";
    }
  }
  for (const auto &e : karty) {
    const std::string folder = folder_gracza_w(dane, e.first);
    Pamiec moja, lepsze;
    std::string uwaga;
    if (!wczytaj_pamiec(folder, moja, uwaga)) {
      if (p.uwaga.empty()) p.uwaga = uwaga;
      continue;
    }
    for (const auto &k : e.second) {
      auto it = moja.find(k.first);
      if (it == moja.end() || pozniej_odpowiedziana(k.second, it->second)) lepsze[k.first] = k.second;
    }
    if (lepsze.empty()) continue;
    if (dolacz_pamiec(folder, lepsze, "", uwaga))
      p.pamieci.insert(e.first);
    else if (p.uwaga.empty())
      p.uwaga = uwaga;
  }
  for (const auto &e : wyniki) {
    std::string uwaga;
    const std::string folder = folder_gracza_w(dane, e.first);
    const size_t bylo = linie_wynikow(folder).size();
    if (!dolacz_wyniki(folder, std::string(NAGLOWEK_WYNIKOW) + "\n" + e.second, uwaga)) {
      if (p.uwaga.empty()) p.uwaga = uwaga;
    } else if (linie_wynikow(folder).size() != bylo) {
      p.pamieci.insert(e.first);
    }
  }
}

// Documents with conflicts resolved by the card's rule, on the server.
bool rozstrzygnij_konflikty(Polaczenie &c, const std::vector<Json> &docs, bool &byly) {
  std::vector<Json> zmiany;
  for (const Json &doc : docs) {
    const Dokument d = z_dokumentu(doc);
    if (d.konflikty.empty() || d.rodzaj != DOK_KARTA) continue;
    std::vector<Json> inne;
    for (const std::string &rev : d.konflikty) {
      Json o;
      if (!c.zapytaj("GET", "/" + do_url(d.id) + "?rev=" + do_url(rev), nullptr, o)) return false;
      inne.push_back(o);
    }
    for (const Json &z : rozstrzygnij(doc, inne)) zmiany.push_back(z);
  }
  byly = !zmiany.empty();
  std::map<std::string, Json> wynik;
  return zmiany.empty() || zapisz_na_serwerze(c, zmiany, wynik);
}

// What the server answered for the documents sent, noted in the state.
void po_wyslaniu(const std::vector<Json> &docs, const std::map<std::string, Json> &wynik, Stan &s) {
  for (const Json &doc : docs) {
    const std::string id = doc["_id"].get<std::string>();
    auto w = wynik.find(id);
    if (w == wynik.end()) continue;
    const bool ok = w->second.contains("rev") && w->second["rev"].is_string();
    const bool jest = w->second.value("error", "") == "conflict";
    const Dokument d = z_dokumentu(doc);
    if (d.rodzaj == DOK_GRACZ && (ok || jest)) s.gracze_na_serwerze.insert(d.gid);
    if (d.rodzaj == DOK_WYNIK && (ok || jest)) s.wyniki.insert(id);
    // A card's conflict: the server has a later revision, the next pull brings it.
    if (d.rodzaj == DOK_KARTA && ok)
      s.karty[id] = {w->second["rev"].get<std::string>(), d.karta.chwila, d.karta.urzadzenie};
  }
}

}  // namespace

int czekajace(const std::string &dane) {
  Stan s = wczytaj_stan(dane);
  return (int)do_wyslania(dane, s).size();
}

Przebieg synchronizuj(const std::string &dane, double koniec) {
  Przebieg p;
  Klasa k;
  if (!wczytaj_klase(dane, k)) return p;
  Stan s = wczytaj_stan(dane);
  Polaczenie c{k, p, koniec};
  bool ok = true;
  // Twice at most: a conflict resolved is a change to pull.
  for (int runda = 0; ok && runda < 2; runda++) {
    std::vector<Json> zmiany;
    const Json bylo = s.since;
    ok = pobierz_zmiany(c, s, zmiany);
    if (!ok) break;
    std::vector<Dokument> docs;
    for (const Json &z : zmiany) docs.push_back(z_dokumentu(z));
    if (!przyjmij_graczy(dane, docs, s, p)) s.since = bylo;
    przyjmij_reszte(dane, docs, s, p);
    bool byly = false;
    ok = rozstrzygnij_konflikty(c, zmiany, byly);
    if (!byly) break;
  }
  std::vector<Json> wyslane;
  if (ok) {
    wyslane = do_wyslania(dane, s);
    std::map<std::string, Json> wynik;
    ok = zapisz_na_serwerze(c, wyslane, wynik);
    po_wyslaniu(wyslane, wynik, s);
  }
  p.czeka = (int)do_wyslania(dane, s).size();
  std::string uwaga;
  if (!zapisz_stan(dane, s, uwaga) && p.uwaga.empty()) p.uwaga = uwaga;
  if (ok) p.stan = p.czeka ? KLASA_CZEKA : KLASA_ZSYNCHRONIZOWANA;
  return p;
}
#else
#include "sync/klasa.h"

// A build without the network seam joins no class.
const char *const FOLDER_KLASY = "klasa";
bool wczytaj_klase(const std::string &, Klasa &) { return false; }
bool dolacz_do_klasy(const std::string &, const std::string &, const std::string &, std::string &uwaga) {
  uwaga = "this build does not join a class yet";
  return false;
}
bool opusc_klase(const std::string &, std::string &) { return true; }
bool adres_klasy_dobry(const std::string &) { return false; }
int czekajace(const std::string &) { return 0; }
Przebieg synchronizuj(const std::string &, double) { return Przebieg(); }
#endif
