#ifdef TREZALIA_KLASA
#include "sync/klasa.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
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
// Documents a request carries or asks for at most; changes a device with
// nothing pulled yet asks for at a time (a class's first pull is thousands,
// each batch must come within a request's time limit when the class's
// devices start together).
static const int PACZKA = 500, PACZKA_POCZATKU = 100;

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

// A player as the server holds it: the revision, the name and the emblem.
struct GraczNaSerwerze {
  std::string rev, imie, godlo;
};

struct Stan {
  Json since = "0";
  std::map<std::string, NaSerwerze> karty;
  std::set<std::string> wyniki, obce, gracze_na_serwerze;
  std::map<std::string, std::string> gracze;  // local id -> class id
  std::map<std::string, GraczNaSerwerze> imiona;  // class id -> as on the server
  int braki = 0;  // what the files lacked after the last pass (see brakujace)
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
    const Json imiona = j.value("imiona", Json::object());
    for (auto &e : imiona.items())
      s.imiona[e.key()] = {e.value().at(0).get<std::string>(), e.value().at(1).get<std::string>(),
                           e.value().at(2).get<std::string>()};
    s.braki = j.value("braki", 0);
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
  Json imiona = Json::object();
  for (const auto &e : s.imiona) imiona[e.first] = {e.second.rev, e.second.imie, e.second.godlo};
  const Json j = {{"since", s.since}, {"karty", karty}, {"gracze", s.gracze}, {"wyniki", s.wyniki},
                  {"obce", s.obce}, {"na_serwerze", s.gracze_na_serwerze}, {"imiona", imiona},
                  {"braki", s.braki}};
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
    auto im = s.imiona.find(gid);
    if (!s.gracze_na_serwerze.count(gid)) {
      d.push_back(dokument_gracza(gid, g));
    } else if (im != s.imiona.end() && (im->second.imie != g.imie || im->second.godlo != g.godlo)) {
      // Renamed or a new emblem here: over the revision last seen.
      d.push_back(dokument_gracza(gid, g));
      d.back()["_rev"] = im->second.rev;
    }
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

// The local id of a class player, "" none.
std::string lokalny(const Stan &s, const std::string &gid) {
  for (const auto &e : s.gracze)
    if (e.second == gid) return e.first;
  return "";
}

// A class player's name and emblem from the server (`jest`) taken here,
// unless they changed here since the server's last seen (`bylo`; that change
// goes out). A name this device's list refuses: the device keeps its own,
// noted as the server's so it is not sent back over the class's.
void przyjmij_imie(const std::string &dane, const std::string &l, const GraczNaSerwerze &bylo,
                   GraczNaSerwerze &jest, Przebieg &p) {
  const ListaGraczy lista = wczytaj_graczy(dane);
  for (const Gracz &g : lista.gracze) {
    if (g.id != l) continue;
    if (g.imie == jest.imie && g.godlo == jest.godlo) return;
    if (!bylo.rev.empty() && (g.imie != bylo.imie || g.godlo != bylo.godlo)) return;
    Gracz nowy = g;
    nowy.imie = jest.imie;
    nowy.godlo = jest.godlo;
    Imie imie;
    std::string uwaga;
    if (zmien_gracza(dane, nowy, imie, uwaga) == ZMIANA_ZROBIONA) {
      p.gracze = true;
      return;
    }
    if (p.uwaga.empty())
      p.uwaga = "the class's player " + g.imie + " could not be renamed " + jest.imie + (uwaga.empty() ? "" : ": " + uwaga);
    jest.imie = g.imie;
    jest.godlo = g.godlo;
    return;
  }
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
    const GraczNaSerwerze bylo = s.imiona.count(d.gid) ? s.imiona[d.gid] : GraczNaSerwerze();
    s.imiona[d.gid] = {d.rev, d.gracz.imie, d.gracz.godlo};
    const std::string l = lokalny(s, d.gid);
    if (!l.empty()) {
      przyjmij_imie(dane, l, bylo, s.imiona[d.gid], p);
      continue;
    }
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
    if (d.rodzaj == DOK_GRACZ && ok) s.imiona[d.gid] = {w->second["rev"].get<std::string>(), d.gracz.imie, d.gracz.godlo};
    if (d.rodzaj == DOK_WYNIK && (ok || jest)) s.wyniki.insert(id);
    // A card's conflict: the server has a later revision, the next pull brings it.
    if (d.rodzaj == DOK_KARTA && ok)
      s.karty[id] = {w->second["rev"].get<std::string>(), d.karta.chwila, d.karta.urzadzenie};
  }
}

// What the server holds of this device's players that their files lack: a
// card or a results line of a player on the list, or every player when the
// list itself is gone. Files lost (a folder restored from an old copy, a
// player's folder removed by hand): they are pulled again.
int brakujace(const std::string &dane, const Stan &s) {
  const ListaGraczy lista = wczytaj_graczy(dane);
  if (lista.gracze.empty()) return (int)s.gracze.size();
  int n = 0;
  for (const Gracz &g : lista.gracze) {
    auto m = s.gracze.find(g.id);
    if (m == s.gracze.end()) continue;
    const std::string folder = folder_gracza_w(dane, g.id);
    Pamiec p;
    std::string uwaga;
    wczytaj_pamiec(folder, p, uwaga);
    const std::string karta = id_karty(m->second, "");
    for (auto it = s.karty.lower_bound(karta); it != s.karty.end() && it->first.compare(0, karta.size(), karta) == 0;
         ++it)
      if (!p.count(it->first.substr(karta.size()))) n++;
    std::set<std::string> moje;
    for (const std::string &l : linie_wynikow(folder)) moje.insert(id_wyniku(m->second, l));
    const std::string wynik = "wynik:" + m->second + ":";
    for (auto it = s.wyniki.lower_bound(wynik); it != s.wyniki.end() && it->compare(0, wynik.size(), wynik) == 0;
         ++it)
      if (!moje.count(*it)) n++;
  }
  return n;
}

}  // namespace

// A pass as a few phases, each a request at a time: the changes pulled
// (PACZKA at a time; when the state knows documents already, the changes'
// ids and revisions first, then only the documents not held at that
// revision, so what this device sent does not come back), the conflicts'
// other revisions read, documents
// written in _bulk_docs (PACZKA at a time): the conflicts' outcome, then
// what waits.
struct PrzebiegKlasy {
  enum Faza { ZMIANY, DOKUMENTY, KONFLIKTY, ZAPIS, KONIEC };
  std::string dane;
  bool jest = false;  // the data folder's device joined a class
  Klasa k;
  Stan s;
  Przebieg p;
  double koniec = 0;
  bool ok = true;
  Faza faza = KONIEC;
  int runda = 0;  // twice at most: a conflict resolved is a change to pull
  // The changes: how far they came, the documents, how many a request
  // asks for; `stoi` when a batch's players could not all be taken (the
  // sequence kept goes no further this pass).
  Json since;
  std::vector<Json> zmiany;
  int paczka = PACZKA;
  bool stoi = false;
  // `pomijaj`: what the state holds at a change's revision is not asked
  // for (not when files are pulled again); the batch's documents to ask
  // for, its sequence, whether it was whole.
  bool pomijaj = false;
  std::vector<std::string> do_pobrania;
  size_t poczatek = 0;
  Json do_since;
  bool pelna = false;
  // The conflicts: (change, revision) to read, how many were, what came.
  std::vector<std::pair<size_t, std::string>> rewizje;
  size_t przeczytane = 0;
  std::map<size_t, std::vector<Json>> inne;
  // The writes: the documents, how many went, the answers by id; `wysylka`
  // when they are what waited.
  std::vector<Json> zapis;
  size_t wyslane = 0;
  std::map<std::string, Json> wynik;
  bool wysylka = false;
};

namespace {

void nie_wyszlo(PrzebiegKlasy &c, StanKlasy stan, const std::string &uwaga) {
  c.ok = false;
  c.p.stan = stan;
  c.p.uwaga = uwaga;
}

void zmiany_od_nowa(PrzebiegKlasy &c) {
  c.since = c.s.since;
  c.paczka = c.since == "0" ? PACZKA_POCZATKU : PACZKA;
  c.zmiany.clear();
  c.rewizje.clear();
  c.faza = PrzebiegKlasy::ZMIANY;
}

// Whether the state holds a change's document at its only revision: a card
// at that revision, a result (written once). Players always come.
bool znany(const Stan &s, const std::string &id, const std::string &rev) {
  if (id.compare(0, 6, "wynik:") == 0) return s.wyniki.count(id) > 0;
  auto k = s.karty.find(id);
  return id.compare(0, 6, "karta:") == 0 && k != s.karty.end() && k->second.rev == rev;
}

void zapisz_dokumenty(PrzebiegKlasy &c, std::vector<Json> docs, bool wysylka) {
  c.zapis = std::move(docs);
  c.wyslane = 0;
  c.wynik.clear();
  c.wysylka = wysylka;
  c.faza = c.zapis.empty() ? PrzebiegKlasy::KONIEC : PrzebiegKlasy::ZAPIS;
}

// What waits, pushed.
void wyslij(PrzebiegKlasy &c) { zapisz_dokumenty(c, do_wyslania(c.dane, c.s), true); }

// The conflicts' other revisions all read: each resolved by the card's rule.
void po_konfliktach(PrzebiegKlasy &c) {
  std::vector<Json> zmiany;
  for (const auto &e : c.inne)
    for (const Json &z : rozstrzygnij(c.zmiany[e.first], e.second)) zmiany.push_back(z);
  if (zmiany.empty()) wyslij(c);
  else zapisz_dokumenty(c, std::move(zmiany), false);
}

// A batch of changes (from `od` in c.zmiany) laid into the files and the
// sequence it reached kept at once: a pull cut off later keeps what came.
// Its conflicts' revisions wait to be read.
void po_paczce(PrzebiegKlasy &c, size_t od) {
  std::vector<Dokument> docs;
  for (size_t i = od; i < c.zmiany.size(); i++) docs.push_back(z_dokumentu(c.zmiany[i]));
  if (!przyjmij_graczy(c.dane, docs, c.s, c.p)) c.stoi = true;
  przyjmij_reszte(c.dane, docs, c.s, c.p);
  if (!c.stoi) c.s.since = c.since;
  std::string uwaga;
  if (!zapisz_stan(c.dane, c.s, uwaga) && c.p.uwaga.empty()) c.p.uwaga = uwaga;
  for (size_t i = 0; i < docs.size(); i++)
    if (docs[i].rodzaj == DOK_KARTA)
      for (const std::string &rev : docs[i].konflikty) c.rewizje.push_back({od + i, rev});
}

void po_zmianach(PrzebiegKlasy &c);

// A batch's documents all here: laid in, the next batch or the conflicts.
void paczka_cala(PrzebiegKlasy &c, size_t od) {
  c.since = c.do_since;
  po_paczce(c, od);
  if (c.pelna) c.faza = PrzebiegKlasy::ZMIANY;
  else po_zmianach(c);
}

// Every change pulled: its conflicts' revisions to read.
void po_zmianach(PrzebiegKlasy &c) {
  c.inne.clear();
  c.przeczytane = 0;
  if (c.rewizje.empty()) wyslij(c);
  else c.faza = PrzebiegKlasy::KONFLIKTY;
}

// A batch written: the next, or what follows the writes.
void po_zapisie(PrzebiegKlasy &c) {
  if (c.wyslane < c.zapis.size()) return;
  if (c.wysylka) {
    c.faza = PrzebiegKlasy::KONIEC;
  } else if (c.runda++ == 0) {
    zmiany_od_nowa(c);
  } else {
    wyslij(c);
  }
}

// An answer's JSON, or false with the pass's state and note.
bool odpowiedz_json(PrzebiegKlasy &c, bool ok, const OdpowiedzHttp &o, Json &odp) {
  if (!ok) {
    nie_wyszlo(c, KLASA_BEZ_POLACZENIA, "the class's server did not answer: " + o.blad);
    return false;
  }
  c.p.odebrane += o.tresc.size();
  if (o.status == 401 || o.status == 403) {
    nie_wyszlo(c, KLASA_ZLY_KOD, "the class's server did not take the class code (" + std::to_string(o.status) + ")");
    return false;
  }
  odp = Json::parse(o.tresc, nullptr, false);
  const bool json = o.typ.find("json") != std::string::npos && !odp.is_discarded();
  // 409 is an answer of its own in a bulk write's list, and a document's.
  if (!json || (o.status >= 300 && o.status != 409 && o.status != 404)) {
    nie_wyszlo(c, KLASA_BEZ_POLACZENIA,
               "the class's server answered " + std::to_string(o.status) +
                   (json ? "" : " with something not understood (" + (o.typ.empty() ? "no type" : o.typ) + ")"));
    return false;
  }
  return true;
}

}  // namespace

PrzebiegKlasy *zacznij_przebieg(const std::string &dane, double koniec) {
  PrzebiegKlasy *c = new PrzebiegKlasy;
  c->dane = dane;
  c->koniec = koniec;
  c->jest = wczytaj_klase(dane, c->k);
  if (!c->jest) return c;
  c->s = wczytaj_stan(dane);
  // More lacking than after the last pass: everything pulled again (once,
  // not every pass, for what cannot be written here).
  if (brakujace(dane, c->s) > c->s.braki) {
    c->s.since = "0";
    if (wczytaj_graczy(dane).gracze.empty()) c->s.gracze.clear();
  } else {
    c->pomijaj = !c->s.karty.empty() || !c->s.wyniki.empty();
  }
  zmiany_od_nowa(*c);
  return c;
}

bool nastepne_zapytanie(PrzebiegKlasy *c, ZapytanieHttp &z) {
  if (!c->ok || c->faza == PrzebiegKlasy::KONIEC) return false;
  // A request's whole seconds no more than what is left: none under one.
  const int zostalo = c->koniec > 0 ? (int)(c->koniec - sekundy_teraz()) : 1 << 20;
  if (zostalo < 1) {
    nie_wyszlo(*c, KLASA_BEZ_POLACZENIA, "the time for syncing ran out");
    return false;
  }
  z = ZapytanieHttp();
  z.sekundy = std::min(z.sekundy, zostalo);
  std::string sciezka;
  if (c->faza == PrzebiegKlasy::ZMIANY) {
    z.metoda = "GET";
    const std::string od = c->since.is_string() ? c->since.get<std::string>() : c->since.dump();
    sciezka = std::string("/_changes?") + (c->pomijaj ? "style=all_docs" : "include_docs=true&conflicts=true") +
              "&limit=" + std::to_string(c->paczka) + "&since=" + do_url(od);
  } else if (c->faza == PrzebiegKlasy::DOKUMENTY) {
    z.metoda = "POST";
    sciezka = "/_all_docs?include_docs=true&conflicts=true";
    z.tresc = Json({{"keys", c->do_pobrania}}).dump();
  } else if (c->faza == PrzebiegKlasy::KONFLIKTY) {
    z.metoda = "GET";
    const auto &r = c->rewizje[c->przeczytane];
    sciezka = "/" + do_url(z_dokumentu(c->zmiany[r.first]).id) + "?rev=" + do_url(r.second);
  } else {
    z.metoda = "POST";
    sciezka = "/_bulk_docs";
    Json paczka = {{"docs", Json::array()}};
    for (size_t j = c->wyslane; j < c->zapis.size() && j < c->wyslane + PACZKA; j++)
      paczka["docs"].push_back(c->zapis[j]);
    z.tresc = paczka.dump();
  }
  z.adres = c->k.adres + sciezka;
  z.uzytkownik = nazwa_bazy(c->k.adres);
  z.haslo = c->k.kod;
  c->p.wyslane += z.tresc.size();
  return true;
}

void przebieg_do(PrzebiegKlasy *c, double koniec) {
  if (c->koniec <= 0 || koniec < c->koniec) c->koniec = koniec;
}

void przyjmij_odpowiedz(PrzebiegKlasy *c, bool ok, const OdpowiedzHttp &o) {
  Json odp;
  if (!c->ok || c->faza == PrzebiegKlasy::KONIEC || !odpowiedz_json(*c, ok, o, odp)) return;
  if (c->faza == PrzebiegKlasy::ZMIANY) {
    auto wyniki = odp.find("results");
    auto ostatni = odp.find("last_seq");
    if (!odp.is_object() || wyniki == odp.end() || !wyniki->is_array() || ostatni == odp.end()) {
      nie_wyszlo(*c, KLASA_BEZ_POLACZENIA, "the class's server answered something not a list of changes");
      return;
    }
    c->do_since = *ostatni;
    c->pelna = (int)wyniki->size() >= c->paczka;
    c->do_pobrania.clear();
    const size_t od = c->poczatek = c->zmiany.size();
    for (const Json &w : *wyniki) {
      if (!w.is_object()) continue;
      if (w.contains("doc")) {
        c->zmiany.push_back(w["doc"]);
        continue;
      }
      const std::string id = w.value("id", "");
      const Json revs = w.value("changes", Json::array());
      if (id.empty() || !revs.is_array() || revs.empty() || !revs[0].is_object()) continue;
      const std::string rev = revs[0].value("rev", "");
      if (w.value("deleted", false) && revs.size() == 1)
        c->zmiany.push_back({{"_id", id}, {"_rev", rev}, {"_deleted", true}});
      else if (revs.size() > 1 || !znany(c->s, id, rev))
        c->do_pobrania.push_back(id);
    }
    if (c->do_pobrania.empty()) paczka_cala(*c, od);
    else c->faza = PrzebiegKlasy::DOKUMENTY;
  } else if (c->faza == PrzebiegKlasy::DOKUMENTY) {
    auto wiersze = odp.find("rows");
    if (!odp.is_object() || wiersze == odp.end() || !wiersze->is_array()) {
      nie_wyszlo(*c, KLASA_BEZ_POLACZENIA, "the class's server answered something not a list of documents");
      return;
    }
    for (const Json &w : *wiersze) {
      if (!w.is_object()) continue;
      const Json doc = w.value("doc", Json()), v = w.value("value", Json());
      if (doc.is_object()) c->zmiany.push_back(doc);
      else if (v.is_object() && v.value("deleted", false) && w.contains("id"))
        c->zmiany.push_back({{"_id", w["id"]}, {"_rev", v.value("rev", "")}, {"_deleted", true}});
    }
    paczka_cala(*c, c->poczatek);
  } else if (c->faza == PrzebiegKlasy::KONFLIKTY) {
    c->inne[c->rewizje[c->przeczytane].first].push_back(odp);
    if (++c->przeczytane == c->rewizje.size()) po_konfliktach(*c);
  } else {
    if (!odp.is_array()) {
      nie_wyszlo(*c, KLASA_BEZ_POLACZENIA, "the class's server answered a write with something not understood");
      return;
    }
    for (const Json &w : odp)
      if (w.is_object() && w.contains("id") && w["id"].is_string()) c->wynik[w["id"].get<std::string>()] = w;
    c->wyslane += PACZKA;
    po_zapisie(*c);
  }
}

Przebieg zakoncz_przebieg(PrzebiegKlasy *c) {
  std::unique_ptr<PrzebiegKlasy> zwolnij(c);
  if (!c->jest) return Przebieg();
  Przebieg &p = c->p;
  // What went out of what waited (all of it, or the batches answered).
  if (c->wysylka) po_wyslaniu(c->zapis, c->wynik, c->s);
  p.czeka = (int)do_wyslania(c->dane, c->s).size();
  if (c->ok) c->s.braki = brakujace(c->dane, c->s);
  std::string uwaga;
  if (!zapisz_stan(c->dane, c->s, uwaga) && p.uwaga.empty()) p.uwaga = uwaga;
  pliki_zapisane();
  if (c->ok) p.stan = p.czeka ? KLASA_CZEKA : KLASA_ZSYNCHRONIZOWANA;
  return p;
}

int czekajace(const std::string &dane) {
  Stan s = wczytaj_stan(dane);
  return (int)do_wyslania(dane, s).size();
}

Przebieg synchronizuj(const std::string &dane, double koniec) {
  PrzebiegKlasy *c = zacznij_przebieg(dane, koniec);
  ZapytanieHttp z;
  while (nastepne_zapytanie(c, z)) {
    OdpowiedzHttp o;
    const bool ok = http(z, o);
    przyjmij_odpowiedz(c, ok, o);
  }
  return zakoncz_przebieg(c);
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
