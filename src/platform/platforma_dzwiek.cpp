#include "platform/platforma_dzwiek.h"

#include <allegro5/allegro_acodec.h>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#include <cstdlib>
#endif

#include "stan/stan.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// ALSA's error handler: the library's messages go nowhere.
static void bez_komunikatow(const char *, int, const char *, int, const char *, ...) {}
#endif

void przycisz_biblioteki_dzwieku() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  // OpenAL Soft logs nothing with level 0 (read when it starts); a level the
  // player set is kept.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  // ALSA, which OpenAL loads for its ALSA backend, prints its errors through
  // one handler per process; the game's own replaces the default one. The
  // library is there already (the sound libraries link it) or is loaded now
  // and stays; without it there is nothing to quiet.
  if (void *alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL)) {
    typedef void (*Obsluga)(const char *, int, const char *, int, const char *, ...);
    typedef int (*Ustaw)(Obsluga);
    if (Ustaw ustaw = (Ustaw)dlsym(alsa, "snd_lib_error_set_handler")) ustaw(bez_komunikatow);
  }
#endif
}

void wlacz_dzwiek() {
  if (!al_is_audio_installed()) {
    dzwiek = al_install_audio() && al_init_acodec_addon() && al_reserve_samples(3);
  }
}

void zagraj(ALLEGRO_SAMPLE *s, float glosnosc, float szybkosc) {
  if (dzwiek && s) al_play_sample(s, glosnosc, 0.0, szybkosc, ALLEGRO_PLAYMODE_ONCE, nullptr);
}
