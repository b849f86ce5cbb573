// "Podobne flagi": a round of look-alike flags side by side, "Który to
// Czad?"; after each answer the place where they differ is circled on each
// flag and their names are written under them.
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "kraje/kraje.h"
#include "jezyk/jezyk.h"
#include "media/zasoby.h"
#include "platform/platforma_wejscie.h"
#include "practice/podobne.h"
#include "practice/powtorka.h"
#include "shell/ekrany.h"
#include "shell/klawisze.h"
#include "shell/pamiec_gry.h"
#include "stan/stan.h"
#include "shell/wspolne.h"

// The flags' boxes: side by side, centred, the top at PODOBNE_Y.
constexpr int PODOBNE_Y = 250, PODOBNE_H = 200;
// The circle's colour.
static const unsigned char KOLO[3] = {255, 40, 40};

static std::vector<PytaniePodobnych> runda;
static ALLEGRO_BITMAP *obrazy[4] = {nullptr, nullptr, nullptr, nullptr};
static int fx_[4], fy_[4], fw_[4], fh_[4];  // where each flag is drawn

static int los_z_rand() { return std::rand(); }

// The place of flag i (0..n-1) of n: the largest box of its picture's
// proportions within its cell.
static void uloz(int n) {
  const int szer = std::min(300, 960 / n);
  for (int i = 0; i < n; i++) {
    const int w = al_get_bitmap_width(obrazy[i]), h = al_get_bitmap_height(obrazy[i]);
    const int mw = szer - 30;
    int dw = mw, dh = h * mw / std::max(1, w);
    if (dh > PODOBNE_H) {
      dh = PODOBNE_H;
      dw = w * PODOBNE_H / std::max(1, h);
    }
    fw_[i] = dw;
    fh_[i] = dh;
    fx_[i] = 512 - szer * n / 2 + szer * i + (szer - dw) / 2;
    fy_[i] = PODOBNE_Y + (PODOBNE_H - dh) / 2;
  }
}

static int flaga_pod(int px, int py, int n) {
  for (int i = 0; i < n; i++)
    if (fx_[i] - 10 <= px && px < fx_[i] + fw_[i] + 10 && fy_[i] - 10 <= py && py < fy_[i] + fh_[i] + 10) return i + 1;
  return 0;
}

static void cele(int n) {
  std::vector<CelDotyku> c;
  for (int i = 0; i < n; i++) c.push_back({fx_[i] - 10, fy_[i] - 10, fw_[i] + 20, fh_[i] + 20, false});
  c.push_back(cel_przycisku_menu());
  cele_dotyku(c);
}

// The fixed picture: the title and the "menu" button on the information
// page's background.
static void tlo_podobnych() {
  wczytaj(bufor, "media/tlo1.png");
  wczytaj(el, "media/el.png");
  al_set_target_bitmap(bufor);
  rysuj_przycisk_menu();
  al_draw_text(f30, al_map_rgb(71, 171, 171), 30, 20, ALLEGRO_ALIGN_LEFT, tekst(T_PODOBNE_TYTUL));
  cel_tylny();
}

// The question on screen: the words, the flags, the lit one; after the
// answer (`odp` the slot chosen, 0 before) the circles and the names.
static void rysuj(const PytaniePodobnych &q, int pod, int odp) {
  const int n = (int)q.flagi.size();
  char slowa[300];
  std::snprintf(slowa, sizeof slowa, tekst(T_KTORY_TO), nazwa_w_jezyku(q.szukana, jezyk).c_str());
  for (int d = -1; d <= 1; d += 2)
    al_draw_text(f40, al_map_rgb(0, 0, 0), 512 + d, 140 + d, ALLEGRO_ALIGN_CENTRE, slowa);
  al_draw_text(f40, al_map_rgb(222, 222, 0), 512, 140, ALLEGRO_ALIGN_CENTRE, slowa);
  int szukana = 0;
  for (int i = 0; i < n; i++)
    if (q.flagi[i] == q.szukana) szukana = i;
  for (int i = 0; i < n; i++) {
    al_draw_scaled_bitmap(obrazy[i], 0, 0, al_get_bitmap_width(obrazy[i]), al_get_bitmap_height(obrazy[i]), fx_[i],
                          fy_[i], fw_[i], fh_[i], 0);
    ALLEGRO_COLOR rama = al_map_rgb(200, 200, 200);
    if (odp && i == szukana) rama = al_map_rgb(25, 225, 25);
    else if (odp && i == odp - 1) rama = al_map_rgb(230, 60, 60);
    else if (!odp && i == pod - 1) rama = al_map_rgb(255, 255, 0);
    const float grub = (odp && (i == szukana || i == odp - 1)) || (!odp && i == pod - 1) ? 5 : 1;
    al_draw_rectangle(fx_[i] - 6, fy_[i] - 6, fx_[i] + fw_[i] + 6, fy_[i] + fh_[i] + 6, rama, grub);
    if (!odp) continue;
    // The difference: on the one asked against the one chosen (or its
    // nearest look-alike when the answer was right), on each other against
    // the one asked.
    std::string wobec = q.szukana;
    if (i == szukana) {
      wobec = odp - 1 != szukana ? q.flagi[odp - 1] : "";
      for (const std::string &p : partnerzy(podobienstwa(), q.szukana))
        if (wobec.empty() && std::count(q.flagi.begin(), q.flagi.end(), p)) wobec = p;
      if (wobec.empty()) wobec = q.flagi[(szukana + 1) % n];
    }
    kolko_roznicy(q.flagi[i], wobec, fx_[i], fy_[i], fw_[i], fh_[i], 4);
    const ALLEGRO_COLOR c = i == szukana ? al_map_rgb(25, 225, 25) : al_map_rgb(230, 230, 230);
    al_draw_text(f20, c, fx_[i] + fw_[i] / 2, PODOBNE_Y + PODOBNE_H + 40, ALLEGRO_ALIGN_CENTRE,
                 nazwa_w_jezyku(q.flagi[i], jezyk).c_str());
  }
}

bool sa_podobne() { return !podobienstwa().grupy.empty(); }

void kolko_roznicy(const std::string &na, const std::string &wobec, float x, float y, float w, float h, float grub) {
  const Miejsce m = miejsce_roznicy(podobienstwa(), na, wobec, na);
  const float x0 = x + w * m.x0 / 1000.0f, x1 = x + w * m.x1 / 1000.0f;
  const float y0 = y + h * m.y0 / 1000.0f, y1 = y + h * m.y1 / 1000.0f;
  const float najmniej = 3 * grub;
  const float rx = std::max(najmniej, (x1 - x0) / 2 * 1.2f + grub), ry = std::max(najmniej, (y1 - y0) / 2 * 1.2f + grub);
  al_draw_ellipse((x0 + x1) / 2, (y0 + y1) / 2, rx, ry, al_map_rgb(KOLO[0], KOLO[1], KOLO[2]), grub);
}

void podobne_flagi() {
  znikanie_obrazu();
  tlo_podobnych();
  std::vector<std::string> listy[7];
  wczytaj_katalog(listy);
  odswiez_pamiec();
  runda = runda_podobnych(pamiec, podobienstwa(), flagi_rundy(listy, 0), los_z_rand);
  size_t poz = 0;
  int wybor = 0, odp = 0, n = 0;
  bool nowe = true;
  ukazywanie_obrazu();
  while (ekran_trwa() && poz < runda.size()) {
    const PytaniePodobnych &q = runda[poz];
    if (nowe) {
      n = (int)q.flagi.size();
      for (int i = 0; i < n; i++) wczytaj(obrazy[i], "media/gfx/" + q.flagi[i] + ".png");
      uloz(n);
      cele(n);
      cel_tylny();
      odp = 0;
      wybor = 0;
      nowe = false;
      zapomnij_klawisze();
    }
    mouse();
    if (mz != POLE_MENU) mz = flaga_pod(mx, my, n);
    czytaj_klawisze();
    klawisze_ekranu(EKRAN_PODOBNE, wybor, n);
    if (mb == 1 && mz != POLE_MENU) {
      if (!odp && 1 <= mz && mz <= n) {
        odp = mz;
        if (q.flagi[odp - 1] == q.szukana) ss1();
        else ss2();
      } else if (odp) {
        poz++;
        nowe = true;
      }
      czekaj_na_puszczenie(0.01);
      mb = 0;
    }
    al_draw_bitmap(bufor, 0, 0, 0);
    if (!nowe) rysuj(q, mz, odp);
    if (koniec_klatki()) break;
  }
  runda.clear();
}

void podobne_flagi_z_menu() {
  podobne_flagi();
  powrot_do_menu();
}
