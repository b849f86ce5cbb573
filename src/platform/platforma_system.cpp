#include "platform/platforma_system.h"

#include <csignal>

#include "platform/platforma_przegladarka.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include <termios.h>
#include <unistd.h>
#endif
#ifndef __EMSCRIPTEN__
#include <thread>
#endif

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

void oddaj_pamiec() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

#ifndef __EMSCRIPTEN__
static std::thread *watek = nullptr;  // the task w_tle started, until waited for

static void zaczekaj_przy_wyjsciu() { zaczekaj_na_tlo(); }
#endif
static bool zrobione = false;          // a task ran at once, not yet waited for

void w_tle(void (*zadanie)()) {
  zaczekaj_na_tlo();
#ifndef __EMSCRIPTEN__
  // An exit while the task runs (no display, say) waits for it first: it
  // must not run on while the program's statics are taken down.
  static const bool przy_wyjsciu = std::atexit(zaczekaj_przy_wyjsciu) == 0;
  (void)przy_wyjsciu;
  try {
    watek = new std::thread(zadanie);
    return;
  } catch (const std::system_error &) {
    watek = nullptr;  // no thread to be had: the task runs here
  }
#endif
  zadanie();
  zrobione = true;
}

bool zaczekaj_na_tlo() {
#ifndef __EMSCRIPTEN__
  if (watek) {
    watek->join();
    delete watek;
    watek = nullptr;
    return true;
  }
#endif
  bool bylo = zrobione;
  zrobione = false;
  return bylo;
}

void ustaw_pamiec() {
#ifdef __GLIBC__
  // Pictures are 3 MB blocks that come and go with every screen: always
  // mapped on their own, so freeing one gives it back at once.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

static volatile std::sig_atomic_t konczy = 0;

void zadaj_konca() { konczy = 1; }

bool koniec_zadany() { return konczy != 0; }

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
static void na_sygnal(int) { konczy = 1; }
#endif

static void (*zachowaj_ukryta)() = nullptr;

void zachowuj_gdy_ukryta(void (*zachowaj)()) { zachowaj_ukryta = zachowaj; }

#ifdef __EMSCRIPTEN__
// Called by the page: hidden or closed it saves what waits; given to
// another tab it ends as Escape ends it.
extern "C" EMSCRIPTEN_KEEPALIVE void trezalia_zachowaj() {
  if (zachowaj_ukryta) zachowaj_ukryta();
}

extern "C" EMSCRIPTEN_KEEPALIVE void trezalia_zakoncz() { zadaj_konca(); }
#endif

void lap_sygnaly() {
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
  // Calls interrupted by the signal go on: the loops see the flag.
  struct sigaction sa {};
  sa.sa_handler = na_sygnal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGHUP, SIGINT}) sigaction(s, &sa, nullptr);
#endif
  // Windows: a game without a console gets no signals; the session's end
  // comes to its window (sledz_koniec_sesji).
}

#ifdef __EMSCRIPTEN__
void jezyk_gry(const char *kod) { przegladarka_jezyk(kod); }
#else
void jezyk_gry(const char *) {}
#endif

#ifndef _WIN32
#ifdef __EMSCRIPTEN__
std::string jezyki_systemu() { return przegladarka_jezyki(); }
#else
std::string jezyki_systemu() {
  // LANGUAGE counts only beside a locale that is set (as gettext has it).
  std::string lista;
  for (const char *z : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char *w = std::getenv(z);
    if (!w || !*w) continue;
    if (!lista.empty()) lista += ":";
    lista += w;
  }
  const char *lang = std::getenv("LANG");
  const char *all = std::getenv("LC_ALL");
  if ((!lang || !*lang) && (!all || !*all)) return "";
  return lista;
}
#endif

#ifdef __EMSCRIPTEN__
std::string czytaj_haslo(const std::string &) { return ""; }
#else
std::string czytaj_haslo(const std::string &pytanie) {
  termios stary;
  const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &stary) == 0;
  if (terminal) {
    std::fputs(pytanie.c_str(), stderr);
    std::fflush(stderr);
    termios cichy = stary;
    cichy.c_lflag &= ~(tcflag_t)ECHO;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &cichy);
  }
  std::string haslo;
  int c;
  while ((c = std::getchar()) != EOF && c != '\n') haslo += (char)c;
  if (!haslo.empty() && haslo.back() == '\r') haslo.pop_back();
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &stary);
    std::fputc('\n', stderr);
  }
  return haslo;
}
#endif

// Linux: the launcher starts the game in its folder, and standard error is
// where the player sees problems. Windows' side: platforma_system_windows.cpp.
void przygotuj_folder() {}

std::vector<std::string> argumenty(int argc, char **argv) { return std::vector<std::string>(argv + (argc > 0), argv + argc); }

void pokaz_blad(const std::string &) {}

void pokaz_uwage(const std::string &linia) {
#ifdef __EMSCRIPTEN__
  przegladarka_uwaga(linia);
#else
  (void)linia;
#endif
}

void pokaz_uwage_o_linku(const std::string &szczegol) {
#ifdef __EMSCRIPTEN__
  przegladarka_uwaga_klasy(szczegol);
#else
  (void)szczegol;
#endif
}

void koniec_programu() {
#ifdef __EMSCRIPTEN__
  przegladarka_koniec(0);
#endif
}
#endif
