#include <allegro5/allegro_audio.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "jezyk/jezyk.h"
#include "app/menu.h"
#include "shell/ekrany.h"
#include "stan/geometria.h"
#include "platform/platforma_dzwiek.h"
#include "platform/platforma_obraz.h"
#include "stan/stan.h"
#include "media/zasoby.h"
#include "platform/platforma_system.h"
#include "platform/platforma_wejscie.h"

// The picture behind the globe mask kt.
static ALLEGRO_BITMAP *kwadrat_kuli = nullptr;
static void wymien(ALLEGRO_SAMPLE *&s, ALLEGRO_SAMPLE *nowy) {
  if (s) al_destroy_sample(s);
  s = nowy;
}

void init() {
  if (!al_install_system(ALLEGRO_VERSION_INT, atexit)) {
    std::fprintf(stderr, "trezalia: cannot start the Allegro library\n");
    std::exit(1);
  }
  al_init_image_addon();
  al_init_primitives_addon();
  al_init_font_addon();
  al_init_ttf_addon();
  std::srand(std::time(nullptr));

  otworz_okno();
  // The allocator's setting for the pictures once the renderer has started:
  // before, it made the window come a tenth later.
  ustaw_pamiec();
  // The keyboard and the mouse once the window is there: the keyboard's
  // set-up (the X input method's tables) is the slowest step before it,
  // and the library gives a keyboard installed later the open window.
  al_install_keyboard();
  al_install_mouse();
  otworz_kolejke();

  // Sound is set up once the window shows. Without a sound device the game
  // runs silently.
  wlacz_dzwiek();

  // The media check's verdict before any file is loaded: with a problem the
  // window closes again before anything of the game has shown in it.
  sprawdz_media();

  wczytaj(tlo, "media/tlo.jpg");
  // The bitmap init makes is bufor until the menu loads its own, and stays
  // the globe mask kt. The galleries draw a globe into kt only at (KULA_X,
  // KULA_Y) and read back only that square, so kt is a 1024 x 768 view
  // onto a picture of the square alone: 3 MB less held on every screen.
  // The square from before an F11 toggle that made a new display goes now.
  if (kwadrat_kuli) al_destroy_bitmap(kwadrat_kuli);
  al_set_new_bitmap_flags(ALLEGRO_VIDEO_BITMAP);
  kwadrat_kuli = al_create_bitmap(KULA_BOK, KULA_BOK);
  if (!kwadrat_kuli) {
    std::fprintf(stderr, "trezalia: cannot create a %d x %d picture\n", KULA_BOK, KULA_BOK);
    std::exit(1);
  }
  kt = bufor = al_create_sub_bitmap(kwadrat_kuli, -KULA_X, -KULA_Y, 1024, 768);
  al_set_target_bitmap(kt);
  al_clear_to_color(al_map_rgba(0, 0, 0, 0));
  cel_ekran();

  // Glyphs are cached in pictures of 256 x 256 (the library makes them up
  // to 1024 x 1024 for the large fonts, most of it never used).
  al_set_config_value(al_get_system_config(), "ttf", "max_page_size", "256");

  czcionki();

  wymien(samp1, dzwiek_z("media/s1.wav"));
  wymien(samp2, dzwiek_z("media/s2.wav"));
  wymien(samp3, dzwiek_z("media/s3.wav"));
}
