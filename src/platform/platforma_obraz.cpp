#include "platform/platforma_obraz.h"

#include <allegro5/allegro.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platforma_pliki.h"
#include "platform/platforma_przegladarka.h"
#include "stan/stan.h"
#include "platform/tempo.h"

static double okres = 1.0 / 60;   // shortest time between two flips
static double ostatnia = -1;      // time of the last flip

static bool gladki = false;       // ekran is drawn scaled with linear filtering

static bool liczyc();

int skala_okna(int mw, int mh) {
  int k = std::min(mw / 1024, mh / 768);
  return k < 1 ? 1 : k;
}

int skala_cala(int w, int h) {
  int k = std::min(w / 1024, h / 768);
  return k >= 1 && (w == 1024 * k || h == 768 * k) ? k : 0;
}

void dopasowanie(int w, int h, float *s, float *ox, float *oy) {
  float sx = w / 1024.0f, sy = h / 768.0f;
  int k = skala_cala(w, h);
  *s = k > 0 ? k : sx < sy ? sx : sy;
  *ox = std::floor((w - 1024 * *s) / 2);
  *oy = std::floor((h - 768 * *s) / 2);
}

// On Windows the OpenGL driver, not the library's default Direct3D: the
// screen pictures are drawn into and kept from frame to frame, and Direct3D
// loses what they hold when it resets its device on the switch to full
// screen and back (F11 twice left a black window); OpenGL keeps them.
#ifdef _WIN32
static const int STEROWNIK = ALLEGRO_OPENGL;
#else
static const int STEROWNIK = 0;
#endif

// A display of 1024 x 768 times k.
static bool sprobuj(int flagi, int k = 1) {
  al_set_new_display_flags(flagi | STEROWNIK | ALLEGRO_GENERATE_EXPOSE_EVENTS);
  al_set_new_display_option(ALLEGRO_VSYNC, 1, ALLEGRO_SUGGEST);
  okno = al_create_display(1024 * k, 768 * k);
  return okno != nullptr;
}

// The largest whole multiple of the picture that fits the monitor, as the
// library reports its size (the whole screen, panels included).
static int skala_monitora() {
  ALLEGRO_MONITOR_INFO m;
  if (!al_get_monitor_info(0, &m)) return 1;
  return skala_okna(m.x2 - m.x1, m.y2 - m.y1);
}

// ekran as a picture of its own filtering: nearest at whole scales, so
// every picture pixel becomes a sharp block, linear between them. Its
// content is kept.
static void filtr_ekranu(bool liniowy) {
  ALLEGRO_STATE st;
  al_store_state(&st, ALLEGRO_STATE_NEW_BITMAP_PARAMETERS | ALLEGRO_STATE_BLENDER | ALLEGRO_STATE_TARGET_BITMAP);
  al_set_new_bitmap_flags(ALLEGRO_VIDEO_BITMAP | (liniowy ? ALLEGRO_MIN_LINEAR | ALLEGRO_MAG_LINEAR : 0));
  ALLEGRO_BITMAP *nowy = al_create_bitmap(1024, 768);
  if (nowy) {
    al_set_target_bitmap(nowy);
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO);
    al_draw_bitmap(ekran, 0, 0, 0);
  }
  al_restore_state(&st);
  if (!nowy) return;
  const bool byl_celem = al_get_target_bitmap() == ekran;
  al_destroy_bitmap(ekran);
  ekran = nowy;
  if (byl_celem) al_set_target_bitmap(ekran);
  gladki = liniowy;
}

// Without a connection to the display server al_init still succeeds, but
// the system then has no video adapters and every display is refused: says
// why at once instead of trying again.
static void sprawdz_polaczenie() {
  if (al_get_num_video_adapters() > 0) return;
  const char *nazwa = std::getenv("DISPLAY");
  if (!nazwa || !*nazwa)
    std::fprintf(stderr, "trezalia: DISPLAY is not set\n");
  else
    std::fprintf(stderr, "trezalia: cannot connect to the display %s\n", nazwa);
  std::exit(1);
}

void otworz_okno() {
  sprawdz_polaczenie();
  bool ok = false;
  // A busy X server now and then refuses a display it gives a moment later:
  // tries for about five seconds before giving up.
  for (int proba = 0; proba < 10 && !ok; proba++) {
    if (proba > 0) al_rest(0.1 * proba);
#ifdef __EMSCRIPTEN__
    // In the browser the display is the page's canvas, always 1024 x 768:
    // the page fits it to its window and takes the full screen itself.
    ok = sprobuj(ALLEGRO_WINDOWED);
    continue;
#endif
    if (EK == 1) {
      ok = sprobuj(ALLEGRO_FULLSCREEN);
      if (!ok) ok = sprobuj(ALLEGRO_FULLSCREEN_WINDOW);
    }
    // A window that can be resized and maximised, opened at the largest
    // whole multiple of the picture that fits the monitor.
    const int k = skala_monitora();
    if (!ok) ok = sprobuj(ALLEGRO_WINDOWED | ALLEGRO_RESIZABLE, k);
    if (!ok && k > 1) ok = sprobuj(ALLEGRO_WINDOWED | ALLEGRO_RESIZABLE);
  }
  if (!ok) {
    std::fprintf(stderr, "trezalia: the display server refused a 1024 x 768 window\n");
    std::exit(1);
  }
  al_set_window_title(okno, "Trezalia");
  okres = okres_odswiezania(al_get_display_refresh_rate(okno));
  // With vsync the flip itself waits for the refresh; the clock only keeps
  // the loops from queueing flips ahead of it.
  if (al_get_display_option(okno, ALLEGRO_VSYNC) == 1) okres *= 0.9;
  al_set_new_bitmap_flags(ALLEGRO_VIDEO_BITMAP);
  ekran = al_create_bitmap(1024, 768);
  gladki = false;
  if (!ekran) {
    std::fprintf(stderr, "trezalia: cannot create the 1024 x 768 screen picture\n");
    std::exit(1);
  }
  al_set_target_bitmap(ekran);
  al_clear_to_color(al_map_rgb(0, 0, 0));
  // The count starts with the display, so a game that ends before its
  // first frame leaves 0 behind.
  if (liczyc()) zapisz_klatki();
}

bool pelny_ekran(bool pelny) {
#ifdef __EMSCRIPTEN__
  if (okno) return przegladarka_pelny_ekran(pelny);
#endif
  return okno && al_set_display_flag(okno, ALLEGRO_FULLSCREEN_WINDOW, pelny);
}

void zamknij_okno() {
  if (ekran) al_destroy_bitmap(ekran);
  ekran = nullptr;
  if (okno) al_destroy_display(okno);
  okno = nullptr;
}

void cel_ekran() {
  if (ekran) al_set_target_bitmap(ekran);
}

void na_obraz(int w, int h, int px, int py, int *ox, int *oy) {
  if (w == 1024 && h == 768) {
    *ox = px;
    *oy = py;
    return;
  }
  float s, ax, ay;
  dopasowanie(w, h, &s, &ax, &ay);
  // The picture pixel shown at the centre of the display pixel.
  *ox = (int)std::floor((px + 0.5f - ax) / s);
  *oy = (int)std::floor((py + 0.5f - ay) / s);
}

// The count of presents, for a benchmark or a test that names a file in
// TREZALIA_KLATKI: "count, time of the last present, time a wait for input
// last ended on an event, time of the first present after it" (seconds
// since the epoch). Written when the game is about to wait, at exit, and a
// few times a second while it presents without waiting.
static long klatki = 0, zapisane = -1;
static double t_zapisu = 0;
static double t_ostatnia = 0, t_budzenia = 0, t_po_budzeniu = 0;
static bool po_budzeniu = false;

static double zegar() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

void zapisz_klatki() {
  static const char *plik = std::getenv("TREZALIA_KLATKI");
  if (!plik || !*plik || klatki == zapisane) return;
  const std::string tymczasowy = std::string(plik) + ".tmp";
  std::FILE *f = plik_strumien(tymczasowy, "w");
  if (!f) return;
  std::fprintf(f, "%ld %.6f %.6f %.6f\n", klatki, t_ostatnia, t_budzenia, t_po_budzeniu);
  std::fclose(f);
  if (plik_zamien(tymczasowy, plik)) zapisane = klatki;
  t_zapisu = t_ostatnia;
}

void przebudzenie() {
  if (!std::getenv("TREZALIA_KLATKI")) return;
  t_budzenia = zegar();
  po_budzeniu = true;
}

// Whether presents are counted; the first call arranges the count's writing at exit.
static bool liczyc() {
  static const bool tak = [] {
    if (!std::getenv("TREZALIA_KLATKI")) return false;
    std::atexit(zapisz_klatki);
    return true;
  }();
  return tak;
}

static void policz_klatke() {
  klatki++;
  if (!liczyc()) return;
  t_ostatnia = zegar();
  if (po_budzeniu) t_po_budzeniu = t_ostatnia;
  po_budzeniu = false;
  if (t_ostatnia - t_zapisu >= 0.25) zapisz_klatki();
}

void pokaz_ponownie() {
  if (!okno || !ekran) return;
  int w = al_get_display_width(okno), h = al_get_display_height(okno);
  if ((skala_cala(w, h) == 0) != gladki) filtr_ekranu(!gladki);
  ALLEGRO_BITMAP *cel = al_get_target_bitmap();
  int op, src, dst, aop, asrc, adst;
  al_get_separate_blender(&op, &src, &dst, &aop, &asrc, &adst);
  al_set_target_backbuffer(okno);
  al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO);
  if (w == 1024 && h == 768) {
    al_draw_bitmap(ekran, 0, 0, 0);
  } else {
    float s, ox, oy;
    dopasowanie(w, h, &s, &ox, &oy);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_scaled_bitmap(ekran, 0, 0, 1024, 768, ox, oy, 1024 * s, 768 * s, 0);
  }
  al_flip_display();
  ostatnia = al_get_time();
  policz_klatke();
  al_set_separate_blender(op, src, dst, aop, asrc, adst);
  al_set_target_bitmap(cel);
}

void prezentuj() {
  if (!okno || !ekran) return;
  double d = do_klatki(al_get_time(), ostatnia, okres);
  if (d > 0) al_rest(d);
  pokaz_ponownie();
}
