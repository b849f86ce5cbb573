// A device of a class: what it keeps in the data folder's klasa/ (the folder
// the user's only) and one sync pass over the network. Everything here works
// on files and the network only, never on the game's program-wide state: the
// sync worker (sync/klasa_gry) calls it.
//   klasa/klasa.json  the class's address, its code, this device's random id (0600)
//   klasa/stan.json   what the server holds as this device last saw it: each
//                     card's revision with its moment and device, the results
//                     it has, the players' class ids by local id, the
//                     changes' sequence
// What waits to go out (the outbox) is what the local files hold beyond
// klasa/stan.json: a card answered later than the server's, a results line
// the server lacks, a player with no class id. It survives a restart as the
// files do, and nothing the game saved can miss it.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "platform/platforma_http.h"

extern const char *const FOLDER_KLASY;

struct Klasa {
  std::string adres;       // the database's URL
  std::string kod;         // the class code: the password of the user named as the database
  std::string urzadzenie;  // this device's id
};

// The class the data folder's device joined; false when none (or the file
// is not whole).
bool wczytaj_klase(const std::string &dane, Klasa &k);
// Joins a class: the address as typed (adres_klasy), the code; the device
// keeps its id when it had one. False with a note.
bool dolacz_do_klasy(const std::string &dane, const std::string &adres, const std::string &kod, std::string &uwaga);
// The rules dolacz_do_klasy holds a join to, for a form to tell at once:
// an address adres_klasy takes (false in a build without classes), a code
// of 1 to NAJDLUZSZY_KOD bytes.
constexpr size_t NAJDLUZSZY_KOD = 200;
bool adres_klasy_dobry(const std::string &wpisany);
inline bool kod_klasy_dobry(const std::string &kod) { return !kod.empty() && kod.size() <= NAJDLUZSZY_KOD; }
// Leaves the class: klasa/ goes, the players and their files stay.
bool opusc_klase(const std::string &dane, std::string &uwaga);

// How the last pass went.
enum StanKlasy {
  KLASA_BRAK,            // no class joined
  KLASA_ZSYNCHRONIZOWANA,
  KLASA_CZEKA,           // answers wait (the server was not reached yet)
  KLASA_BEZ_POLACZENIA,  // no answer, or one not understood
  KLASA_ZLY_KOD,         // 401 or 403
};

struct Przebieg {
  StanKlasy stan = KLASA_BRAK;
  int czeka = 0;              // items still waiting to go out
  std::string uwaga;          // for one note, "" none
  bool gracze = false;        // players came from the class
  std::set<std::string> pamieci;  // local ids of players whose files the server changed
  size_t wyslane = 0, odebrane = 0;  // bytes of the bodies
};

// How many items wait to go out, from the files alone.
int czekajace(const std::string &dane);

// One pass: the changes since the last pulled in (players first), conflicts
// resolved, what waits pushed. `koniec`: the moment (steady clock, seconds)
// after which no new request starts and none lasts (0 none). Blocks on each
// request.
Przebieg synchronizuj(const std::string &dane, double koniec = 0);

// The same pass a request at a time, for a caller that makes the requests
// itself (the browser: one started in a frame, its answer taken in a later
// one). synchronizuj is this loop with http().
struct PrzebiegKlasy;
PrzebiegKlasy *zacznij_przebieg(const std::string &dane, double koniec = 0);
// The next request of the pass; false when the pass is over.
bool nastepne_zapytanie(PrzebiegKlasy *p, ZapytanieHttp &z);
// The pass ends by `koniec` (steady seconds) at the latest: no request
// starts after it, none lasts beyond it.
void przebieg_do(PrzebiegKlasy *c, double koniec);
// The answer to the last request (`ok` as http() returns it).
void przyjmij_odpowiedz(PrzebiegKlasy *p, bool ok, const OdpowiedzHttp &o);
// The pass's outcome, what it learned of the server kept; `p` freed.
Przebieg zakoncz_przebieg(PrzebiegKlasy *p);
