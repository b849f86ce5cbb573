#include "sync/klasa_gry.h"

#ifdef TREZALIA_KLASA
#include <chrono>
#include <condition_variable>
#include <mutex>
#include "platform/platforma_http.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <thread>
#endif

namespace {

// The queue: what the game asks, what the worker tells; the one thing the
// worker and the game share. Made once; the worker is joined at the end.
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

// A pass's outcome for the game (under the lock).
void po_przebiegu(Kolejka *k, const Przebieg &p, bool ostatni) {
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
  }
}

#ifdef __EMSCRIPTEN__
// The browser has no worker: a timer of the page steps the pass between
// frames (trezalia_klasa_krok), a request started in one step and its
// answer taken in a later one.
PrzebiegKlasy *przebieg = nullptr;
bool ostatni_przebieg = false;
int wymiana = -1;           // the request under way, -1 none
double po_ostatnim = 0;     // when the last pass ended

EM_JS(void, kroki_strony, (), {
  var krok = setInterval(function () {
    try {
      if (ABORT || !Module['_trezalia_klasa_krok']) throw 0;
      Module['_trezalia_klasa_krok']();
    } catch (e) {
      clearInterval(krok);
    }
  }, 50);
});

void krok(Kolejka *k) {
  if (przebieg && k->koniec) przebieg_do(przebieg, k->termin_konca);
  if (!przebieg) {
    const double t = teraz_s();
    // A pass every minute without answers, to bring the others' in.
    if (!k->pass && t >= po_ostatnim + 60) {
      k->pass = true;
      k->po = 0;
    }
    if (!k->koniec && !(k->pass && t >= k->po)) return;
    if (k->skonczyl) return;
    ostatni_przebieg = k->koniec;
    k->pass = false;
    przebieg = zacznij_przebieg(k->dane, ostatni_przebieg ? k->termin_konca : 0);
  }
  if (wymiana >= 0) {
    bool ok = false;
    OdpowiedzHttp o;
    if (!http_odebrane(wymiana, ok, o)) return;
    wymiana = -1;
    przyjmij_odpowiedz(przebieg, ok, o);
  }
  ZapytanieHttp z;
  if (nastepne_zapytanie(przebieg, z)) {
    wymiana = http_zacznij(z);
    return;
  }
  const Przebieg p = zakoncz_przebieg(przebieg);
  przebieg = nullptr;
  po_ostatnim = teraz_s();
  po_przebiegu(k, p, ostatni_przebieg);
}
#else
// Never destroyed: a program ended by exit() without klasa_koniec (damaged
// media) ends with the worker, not in std::terminate.
std::thread *watek = nullptr;

// One pass, a request at a time; the program's end asked for while it runs
// ends it by the end's moment.
Przebieg przebieg(Kolejka *k, const std::string &dane, double termin) {
  PrzebiegKlasy *c = zacznij_przebieg(dane, termin);
  ZapytanieHttp z;
  for (;;) {
    {
      std::lock_guard<std::mutex> l(k->m);
      if (k->koniec) przebieg_do(c, k->termin_konca);
    }
    if (!nastepne_zapytanie(c, z)) break;
    OdpowiedzHttp o;
    const bool ok = http(z, o);
    przyjmij_odpowiedz(c, ok, o);
  }
  return zakoncz_przebieg(c);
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
    const Przebieg p = przebieg(k, dane, termin);
    {
      std::lock_guard<std::mutex> l(k->m);
      po_przebiegu(k, p, ostatni);
      if (ostatni) return;
    }
  }
}
#endif

}  // namespace

void klasa_start(const std::string &dane) {
  Klasa k;
  if (kolejka || !wczytaj_klase(dane, k)) return;
  urzadzenie = k.urzadzenie;
  kolejka = new Kolejka;
  kolejka->dane = dane;
  kolejka->pass = true;
  kolejka->znak = {KLASA_CZEKA, czekajace(dane)};
#ifdef __EMSCRIPTEN__
  kroki_strony();
#else
  watek = new std::thread(pracuj, kolejka);
#endif
}

#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE void trezalia_klasa_krok() {
  if (kolejka) krok(kolejka);
}
#endif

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
#ifdef __EMSCRIPTEN__
  // The page's timer makes the last pass while the game rests here.
  l.unlock();
  while (!kolejka->skonczyl && teraz_s() < kolejka->termin_konca + 0.2) emscripten_sleep(20);
#else
  // Every request ends by the end's moment (one under way from an earlier
  // pass by its own limit): the worker is done with the files when joined.
  l.unlock();
  if (watek && watek->joinable()) watek->join();
#endif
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
#ifndef __EMSCRIPTEN__
  // The page's timer stops with the queue: nothing to wait for there.
  k->cv.wait_for(l, std::chrono::seconds(2), [k] { return k->skonczyl; });
#endif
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
