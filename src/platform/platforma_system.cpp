#include "platform/platforma_system.h"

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

#ifndef _WIN32
// Linux: the launcher starts the game in its folder, and standard error is
// where the player sees problems. Windows' side: platforma_system_windows.cpp.
void przygotuj_folder() {}

void pokaz_blad(const std::string &) {}
#endif

void koniec_programu() {
#ifdef __EMSCRIPTEN__
  przegladarka_koniec(0);
#endif
}
