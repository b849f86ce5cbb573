#include "platform/platforma_system.h"

#include <csignal>

#include "platform/platforma_przegladarka.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void oddaj_pamiec() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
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

#ifndef _WIN32
// Linux: the launcher starts the game in its folder, and standard error is
// where the player sees problems. Windows' side: platforma_system_windows.cpp.
void przygotuj_folder() {}

void pokaz_blad(const std::string &) {}

void pokaz_uwage(const std::string &) {}

void koniec_programu() {
#ifdef __EMSCRIPTEN__
  przegladarka_koniec(0);
#endif
}
#endif
