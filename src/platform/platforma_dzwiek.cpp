#include "platform/platforma_dzwiek.h"

#include <allegro5/allegro_acodec.h>

#include "shell/stan.h"

void wlacz_dzwiek() {
  if (!al_is_audio_installed()) {
    dzwiek = al_install_audio() && al_init_acodec_addon() && al_reserve_samples(3);
  }
}

void zagraj(ALLEGRO_SAMPLE *s, float glosnosc, float szybkosc) {
  if (dzwiek && s) al_play_sample(s, glosnosc, 0.0, szybkosc, ALLEGRO_PLAYMODE_ONCE, nullptr);
}
