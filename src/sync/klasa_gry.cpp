#include "sync/klasa_gry.h"

#ifdef TREZALIA_KLASA
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// The queue: what the game asks, what the worker tells. Made once and never
// freed, so a worker still in a request at the program's end finds it.
struct Kolejka {
  std::mutex m;
  std::condition_variable cv;
  // game -> worker
  std::string dane;
  bool pass = false;        // a pass asked for
  double po = 0;            // not before this moment (steady seconds)
  bool koniec = false;
  double termin_konca = 0;
  // worker -> game
  ZnakKlasy znak;
  bool gracze = false;
  std::set<std::string> pamieci;
  std::string uwaga, ostatnia_uwaga;
  bool nowe = false;
  bool skonczyl = false;
};

Kolejka *kolejka = nullptr;
std::string urzadzenie;

double teraz_s() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void pracuj(Kolejka *k) {
  for (;;) {
    std::string dane;
    double termin = 0;
    bool ostatni = false;
    {
      std::unique_lock<std::mutex> l(k->m);
      // A pass every minute without answers, to bring the others' in.
      const auto do_kiedy = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (!k->koniec && !(k->pass && teraz_s() >= k->po)) {
        if (k->pass)
          k->cv.wait_for(l, std::chrono::duration<double>(k->po - teraz_s()));
        else if (k->cv.wait_until(l, do_kiedy) == std::cv_status::timeout)
          k->pass = true;
      }
      ostatni = k->koniec;
      termin = ostatni ? k->termin_konca : 0;
      k->pass = false;
      dane = k->dane;
    }
    const Przebieg p = synchronizuj(dane, termin);
    {
      std::lock_guard<std::mutex> l(k->m);
      k->znak = {p.stan, p.czeka};
      k->gracze = k->gracze || p.gracze;
      k->pamieci.insert(p.pamieci.begin(), p.pamieci.end());
      // One note for one kind of trouble, not one a pass.
      if (p.uwaga != k->ostatnia_uwaga) {
        k->ostatnia_uwaga = p.uwaga;
        if (!p.uwaga.empty()) k->uwaga = p.uwaga;
      }
      k->nowe = true;
      // Cards refused for a later revision go again soon.
      if (p.stan == KLASA_CZEKA && !k->pass) {
        k->pass = true;
        k->po = teraz_s() + 5;
      }
      if (ostatni) {
        k->skonczyl = true;
        k->cv.notify_all();
        return;
      }
    }
  }
}

}  // namespace

void klasa_start(const std::string &dane) {
  Klasa k;
  if (kolejka || !wczytaj_klase(dane, k)) return;
  urzadzenie = k.urzadzenie;
  kolejka = new Kolejka;
  kolejka->dane = dane;
  kolejka->pass = true;
  kolejka->znak = {KLASA_CZEKA, czekajace(dane)};
  std::thread(pracuj, kolejka).detach();
}

void klasa_po_odpowiedzi() {
  if (!kolejka) return;
  std::lock_guard<std::mutex> l(kolejka->m);
  if (!kolejka->pass) kolejka->po = teraz_s() + 2;
  kolejka->pass = true;
  kolejka->cv.notify_all();
}

ZnakKlasy klasa_znak() {
  if (!kolejka) return {};
  std::lock_guard<std::mutex> l(kolejka->m);
  return kolejka->znak;
}

bool klasa_odbierz(bool &gracze, std::set<std::string> &pamieci, std::string &uwaga) {
  if (!kolejka) return false;
  std::lock_guard<std::mutex> l(kolejka->m);
  if (!kolejka->nowe) return false;
  gracze = kolejka->gracze;
  pamieci.swap(kolejka->pamieci);
  uwaga.swap(kolejka->uwaga);
  kolejka->gracze = false;
  kolejka->pamieci.clear();
  kolejka->uwaga.clear();
  kolejka->nowe = false;
  return true;
}

void klasa_koniec() {
  if (!kolejka) return;
  std::unique_lock<std::mutex> l(kolejka->m);
  kolejka->koniec = true;
  kolejka->termin_konca = teraz_s() + 1.8;
  kolejka->cv.notify_all();
  kolejka->cv.wait_for(l, std::chrono::seconds(2), [] { return kolejka->skonczyl; });
}

const std::string &urzadzenie_klasy() { return urzadzenie; }

bool klasa_w_grze() { return true; }

void klasa_stop() {
  // The worker keeps its own queue (never freed): one still in a request
  // finds it, and tells nobody.
  Kolejka *k = kolejka;
  if (!k) return;
  kolejka = nullptr;
  urzadzenie.clear();
  std::unique_lock<std::mutex> l(k->m);
  k->koniec = true;
  k->termin_konca = teraz_s();
  k->cv.notify_all();
  k->cv.wait_for(l, std::chrono::seconds(2), [k] { return k->skonczyl; });
}

#else

// A build without the network seam: no class, no worker.
void klasa_start(const std::string &) {}
void klasa_po_odpowiedzi() {}
ZnakKlasy klasa_znak() { return {}; }
bool klasa_odbierz(bool &, std::set<std::string> &, std::string &) { return false; }
void klasa_koniec() {}
bool klasa_w_grze() { return false; }
void klasa_stop() {}
const std::string &urzadzenie_klasy() {
  static const std::string brak;
  return brak;
}
#endif
