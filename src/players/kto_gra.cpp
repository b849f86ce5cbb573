// "Kto gra?": who plays, on the menu's background in its fonts.
#include "players/kto_gra.h"
#include "players/raport.h"

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <algorithm>
#include <set>

#include "jezyk/jezyk.h"
#include "kraje/kraje.h"
#include "media/zasoby.h"
#include "platform/platforma_dotyk.h"
#include "platform/platforma_pliki.h"
#include "platform/platforma_system.h"
#include "platform/platforma_wejscie.h"
#include "shell/znak_klasy.h"
#include "shell/ekrany.h"
#include "shell/flagi_jezykow.h"
#include "shell/klawisze.h"
#include "shell/pamiec_gry.h"
#include "stan/stan.h"
#include "shell/wspolne.h"
#include "storage/gracze.h"
#include "storage/uwagi.h"
#include "sync/klasa_gry.h"

bool w_polu(const Pole &p, int px, int py) {
  return p.x <= px && px < p.x + p.w && p.y <= py && py < p.y + p.h;
}

Pole pole_gracza(int i, int n) {
  if (n <= 12) {
    const int w = 300, h = 100, odstep = 20;
    return {(1024 - 3 * w - 2 * odstep) / 2 + (i % 3) * (w + odstep), 116 + (i / 3) * (h + 12), w, h};
  }
  const int w = 235, h = 46, odstep = 8;
  return {(1024 - 4 * w - 3 * odstep) / 2 + (i % 4) * (w + odstep), 114 + (i / 4) * (h + 5), w, h};
}

Pole przycisk_kto_gra(int k) {
  return k == 6 ? Pole{812, 68, 190, 41} : k == 5 ? Pole{22, 68, 190, 41} : Pole{22 + k * 198, 640, 190, 41};
}

int przyciskow_kto_gra() { return klasa_w_grze() ? PRZYCISKOW_KTO_GRA : PRZYCISKOW_KTO_GRA - 1; }

// Whether the device is in a class: the sign of its sync stands.
static bool w_klasie() { return klasa_znak().stan != KLASA_BRAK; }

int pozycja_kto_gra(int px, int py, int n) {
  if (w_celu(cel_przycisku_menu(), px, py)) return POLE_MENU;
  for (int i = 0; i < n; i++)
    if (w_polu(pole_gracza(i, n), px, py)) return i + 1;
  for (int k = 0; k < przyciskow_kto_gra(); k++)
    if (w_polu(przycisk_kto_gra(k), px, py)) return n + 1 + k;
  return 0;
}

bool godlo_z_katalogu(const std::string &nazwa) {
  static std::set<std::string> katalog;
  if (katalog.empty()) {
    const std::vector<std::string> *listy = listy_katalogu();
    for (int k = 1; k <= 6; k++) katalog.insert(listy[k].begin(), listy[k].end());
  }
  return !nazwa.empty() && katalog.count(nazwa);
}

CelDotyku cel(const Pole &p) { return {p.x, p.y, p.w, p.h, false}; }

// --- Alphabetical order ---

// A small letter's place in the order of a language; other characters
// (spaces, digits, marks) before every letter, in their code's order.
static unsigned waga(unsigned u, Jezyk j) {
  static const char32_t lacinskie[] = U"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";
  static const char32_t angielskie[] = U"aabccdeefghijkllmnnoopqrsstuvwxyzzz";
  static const char32_t cyrylica[] = U"абвгґдеєёжзиіїйклмнопрстуфхцчшщъыьэюя";
  unsigned lac = 0, cyr = 0;
  for (int i = 0; lacinskie[i]; i++)
    if (lacinskie[i] == u) lac = 1 + (unsigned)(j == EN ? std::u32string(lacinskie).find(angielskie[i]) : i);
  for (int i = 0; cyrylica[i]; i++)
    if (cyrylica[i] == u) cyr = 1 + (unsigned)i;
  if (lac) return (j == UK ? 0x2000 : 0x1000) + lac;
  if (cyr) return (j == UK ? 0x1000 : 0x2000) + cyr;
  return u < 0x80 ? u : 0x10000 + u;
}

bool przed_w_alfabecie(const std::string &a, const std::string &b, Jezyk j) {
  std::vector<unsigned> za, zb;
  kody_znakow(male_litery(a), za);
  kody_znakow(male_litery(b), zb);
  std::vector<unsigned> wa, wb;
  for (unsigned u : za) wa.push_back(waga(u, j));
  for (unsigned u : zb) wb.push_back(waga(u, j));
  if (wa != wb) return wa < wb;
  return a < b;
}

void po_alfabecie(std::vector<Gracz> &gracze, Jezyk j) {
  std::stable_sort(gracze.begin(), gracze.end(),
                   [j](const Gracz &a, const Gracz &b) { return przed_w_alfabecie(a.imie, b.imie, j); });
}

// --- Drawing ---

static const ALLEGRO_COLOR &zielony() {
  static const ALLEGRO_COLOR c = al_map_rgb(105, 160, 105);
  return c;
}

// An emblem fitted into a box of height h at (x, y), framed; nothing for
// a flag the catalogue lacks. Its width.
static int rysuj_godlo(const std::string &godlo, int x, int y, int h) {
  if (!godlo_z_katalogu(godlo)) return 0;
  ALLEGRO_BITMAP *f = obraz("media/gf/" + godlo + ".png");
  const int fw = al_get_bitmap_width(f), fh = al_get_bitmap_height(f);
  const int w = fh > 0 ? fw * h / fh : h;
  al_draw_scaled_bitmap(f, 0, 0, fw, fh, x, y, w, h, 0);
  if (godlo != "Nepal") al_draw_rectangle(x, y, x + w, y + h, al_map_rgb(0, 0, 0), 1);
  al_destroy_bitmap(f);
  return w;
}

// Where a player's button holds the emblem: its left edge and height.
static int x_godla(const Pole &p, bool duzy) { return p.x + (duzy ? 18 : 12); }
static int h_godla(bool duzy) { return duzy ? 54 : 28; }

Pole pole_imienia(const Pole &p, bool duzy) {
  // Names start in one column whatever the flags' shapes (2:1 the widest).
  const int tx = x_godla(p, duzy) + 2 * h_godla(duzy) + (duzy ? 10 : 6);
  return {tx, p.y + 4, p.x + p.w - 12 - tx, p.h - 8};
}

// The longest start of t (whole characters) no wider than szer.
static std::string poczatek(ALLEGRO_FONT *f, const std::string &t, int szer) {
  std::string s;
  for (size_t i = 0; i < t.size();) {
    size_t j = i + 1;
    while (j < t.size() && (t[j] & 0xC0) == 0x80) j++;
    if (al_get_text_width(f, t.substr(0, j).c_str()) > szer) break;
    s = t.substr(0, j);
    i = j;
  }
  return s;
}

bool linie_imienia(ALLEGRO_FONT *f, const std::string &imie, const Pole &p, std::string &l1, std::string &l2) {
  auto miesci = [&](const std::string &t) { return al_get_text_width(f, t.c_str()) <= p.w; };
  const int lh = al_get_font_line_height(f);
  l1 = imie;
  l2.clear();
  if (miesci(imie)) return lh <= p.h;
  if (2 * lh > p.h) return false;
  // Two lines: at the space that balances them best, else where the first is full.
  int najlepsza = -1;
  for (size_t i = imie.find(' '); i != std::string::npos; i = imie.find(' ', i + 1)) {
    const std::string a = imie.substr(0, i), b = imie.substr(i + 1);
    if (!miesci(a) || !miesci(b)) continue;
    const int w = std::max(al_get_text_width(f, a.c_str()), al_get_text_width(f, b.c_str()));
    if (najlepsza < 0 || w < najlepsza) {
      najlepsza = w;
      l1 = a;
      l2 = b;
    }
  }
  if (najlepsza >= 0) return true;
  l1 = poczatek(f, imie, p.w);
  l2 = imie.substr(l1.size());
  return !l1.empty() && miesci(l2);
}

ALLEGRO_FONT *czcionka_imion(const std::vector<std::string> &imiona, const Pole &p,
                             std::initializer_list<ALLEGRO_FONT *> fonty) {
  ALLEGRO_FONT *f = nullptr;
  for (ALLEGRO_FONT *k : fonty) {
    f = k;
    bool wszystkie = true;
    std::string a, b;
    for (const std::string &i : imiona) wszystkie = wszystkie && linie_imienia(k, i, p, a, b);
    if (wszystkie) break;
  }
  return f;
}

ALLEGRO_FONT *czcionka_siatki(const std::vector<std::string> &imiona) {
  const int n = (int)imiona.size();
  const bool duzy = n <= 12;
  const Pole p = pole_imienia(pole_gracza(0, n), duzy);
  return duzy ? czcionka_imion(imiona, p, {f30, f20, f10, f16, f14, f12})
              : czcionka_imion(imiona, p, {f20, f10, f16, f14, f12});
}

// A name in its box in font f: its lines left-aligned, the block centred in
// height, cut at the box's right edge at worst.
static void napis_imienia(const std::string &imie, const Pole &p, ALLEGRO_COLOR c, ALLEGRO_FONT *f) {
  std::string l1, l2;
  linie_imienia(f, imie, p, l1, l2);
  const int lh = al_get_font_line_height(f), y = p.y + p.h / 2 - (l2.empty() ? lh / 2 : lh);
  int cx, cy, cw, ch;
  al_get_clipping_rectangle(&cx, &cy, &cw, &ch);
  al_set_clipping_rectangle(p.x, 0, p.w, 768);
  al_draw_text(f, c, p.x, y, ALLEGRO_ALIGN_LEFT, l1.c_str());
  if (!l2.empty()) al_draw_text(f, c, p.x, y + lh, ALLEGRO_ALIGN_LEFT, l2.c_str());
  al_set_clipping_rectangle(cx, cy, cw, ch);
}

void rysuj_przycisk(const Pole &p, const char *napis) {
  al_draw_scaled_bitmap(el, 0, 0, 200, 41, p.x, p.y, p.w, p.h, 0);
  napis_przycisku(p.x, p.y + 10, p.w, zielony(), napis);
}

static void godlo_gracza(const Gracz &g, const Pole &p, bool duzy) {
  const int h = h_godla(duzy);
  rysuj_godlo(g.godlo, x_godla(p, duzy), p.y + (p.h - h) / 2, h);
}

// A player's button; its name in the grid's font.
static void rysuj_gracza(const Gracz &g, const Pole &p, bool duzy, ALLEGRO_FONT *f) {
  al_draw_scaled_bitmap(el, 0, 0, 200, 41, p.x, p.y, p.w, p.h, 0);
  godlo_gracza(g, p, duzy);
  const ALLEGRO_COLOR c = g.id == gracz.id ? al_map_rgb(222, 222, 0) : zielony();
  napis_imienia(g.imie, pole_imienia(p, duzy), c, f);
}

void podswietl_gracza(const Gracz &g, const Pole &p, bool duzy) {
  podswietl_pole(p);
  // The flag in its own colours: the light goes around it.
  godlo_gracza(g, p, duzy);
}

Pole pole_znaku_gracza() {
  return {ZNAK_GRACZA_X + 6, ZNAK_GRACZA_Y, ZNAK_GRACZA_W - 6, ZNAK_GRACZA_H};
}

Pole pole_imienia_znaku(int w) {
  const Pole z = pole_znaku_gracza();
  const int tx = w ? z.x + w + 11 : z.x;
  return {tx, z.y, z.x + z.w - tx, z.h};
}

ALLEGRO_FONT *czcionka_znaku(const std::string &imie, const Pole &p) {
  return czcionka_imion({imie}, p, {f20, f10, f16, f14, f12});
}

// The sign's emblem: its left edge at x, its width (0 with none).
static int godlo_znaku(int x) {
  const int sr = ZNAK_GRACZA_Y + ZNAK_GRACZA_H / 2;
  return godlo_z_katalogu(gracz.godlo) ? rysuj_godlo(gracz.godlo, x, sr - WYS_GODLA_ZNAKU / 2, WYS_GODLA_ZNAKU) : 0;
}

void rysuj_znak_gracza() {
  const Pole z = pole_znaku_gracza();
  if (gracz.id.empty()) {
    al_draw_text(f20, al_map_rgb(150, 170, 170), z.x, z.y + z.h / 2 - 12, ALLEGRO_ALIGN_LEFT, tekst(T_KTO_GRA));
    return;
  }
  const Pole p = pole_imienia_znaku(godlo_znaku(z.x));
  napis_imienia(gracz.imie, p, al_map_rgb(200, 200, 200), czcionka_znaku(gracz.imie, p));
}

void godlo_znaku_gracza() {
  if (!gracz.id.empty()) godlo_znaku(pole_znaku_gracza().x);
}

// --- The screen ---

enum Tryb { GRAJ, IMIE, GODLO, USUWANIE, PRZYWRACANIE };

static std::vector<Gracz> lista;
// While a removed player is being brought back, the removed ones stand in
// the players' places (their ids "usunieci/<folder>", never a player's).
static std::vector<Usuniety> usunieci;
static std::vector<Gracz> usunieci_na_ekranie;
static bool zapisywalna = true;
static bool nieczytelna = false;  // none of the list can be used
static Tryb tryb = GRAJ;
static std::string komunikat;  // a line for the player: why something was refused

// A folder removed before names were kept: "Gracz 2".
static std::string imie_usunietego(const Usuniety &u) { return tekst(T_KOL_GRACZ) + std::string(" ") + u.folder; }

static void wczytaj_liste() {
  ListaGraczy l = wczytaj_graczy(folder_gracza());
  lista = l.gracze;
  zapisywalna = l.zapisywalna;
  nieczytelna = l.nieczytelna;
  if (!l.uwaga.empty()) uwaga_graczy(l.uwaga);
  po_alfabecie(lista, jezyk);
  usunieci = usunieci_gracze(folder_gracza());
  usunieci_na_ekranie.clear();
  for (const Usuniety &u : usunieci) {
    Gracz g = u.gracz;
    g.id = "usunieci/" + u.folder;
    if (g.imie.empty()) g.imie = imie_usunietego(u);
    usunieci_na_ekranie.push_back(g);
  }
  po_alfabecie(usunieci_na_ekranie, jezyk);
  if ((int)usunieci_na_ekranie.size() > NAJWIECEJ_GRACZY) usunieci_na_ekranie.resize(NAJWIECEJ_GRACZY);
}

// The players on the buttons: the list, or the removed ones to bring back.
static const std::vector<Gracz> &na_ekranie() { return tryb == PRZYWRACANIE ? usunieci_na_ekranie : lista; }

static const char *napis_przycisku(int k) {
  const char *napisy[PRZYCISKOW_KTO_GRA] = {tekst(T_NOWY_GRACZ), tekst(T_ZMIEN_IMIE), tekst(T_ZMIEN_GODLO), tekst(T_USUN),
                                           tekst(T_POSTEPY), tekst(T_PRZYWROC),
                                           tekst(w_klasie() ? T_OPUSC_KLASE : T_DOLACZ_DO_KLASY)};
  if ((k == 1 && tryb == IMIE) || (k == 2 && tryb == GODLO) || (k == 3 && tryb == USUWANIE) ||
      (k == 5 && tryb == PRZYWRACANIE))
    return tekst(T_ANULUJ);
  return napisy[k];
}

std::vector<CelDotyku> cele_kto_gra(int n, bool nowy_pisze, bool gracze_pisza) {
  std::vector<CelDotyku> cele;
  for (int i = 0; i < n; i++) {
    cele.push_back(cel(pole_gracza(i, n)));
    cele.back().pisanie = gracze_pisza;
  }
  for (int k = 0; k < przyciskow_kto_gra(); k++) cele.push_back(cel(przycisk_kto_gra(k)));
  cele[n].pisanie = nowy_pisze;
  // Joining opens the field for the class's address.
  if (klasa_w_grze()) cele[n + 6].pisanie = !w_klasie();
  cele.push_back(cel_przycisku_menu());
  cele_flag_jezykow(cele);
  return cele;
}

static void szykowanie_kto_gra() {
  wczytaj(bufor, "media/tlo2.png");
  wczytaj(el, "media/el.png");
  al_set_target_bitmap(bufor);
  // The heading on the background's ribbon, as the menu's F11 hint.
  al_draw_text(f30, al_map_rgb(0, 66, 66), 512, 44, ALLEGRO_ALIGN_CENTRE, tekst(T_KTO_GRA));
  const std::vector<Gracz> &gracze = na_ekranie();
  const int n = (int)gracze.size();
  std::vector<std::string> imiona;
  for (const Gracz &g : gracze) imiona.push_back(g.imie);
  ALLEGRO_FONT *fi = czcionka_siatki(imiona);
  for (int i = 0; i < n; i++) rysuj_gracza(gracze[i], pole_gracza(i, n), n <= 12, fi);
  for (int k = 0; k < przyciskow_kto_gra(); k++) rysuj_przycisk(przycisk_kto_gra(k), napis_przycisku(k));
  const char *pytanie = tryb == IMIE ? tekst(T_KOGO_IMIE) : tryb == GODLO ? tekst(T_KOGO_GODLO) : tryb == USUWANIE ? tekst(T_KOGO_USUNAC)
                        : tryb == PRZYWRACANIE ? tekst(T_KOGO_PRZYWROCIC) : "";
  al_draw_text(f20, al_map_rgb(200, 250, 250), 512, 86, ALLEGRO_ALIGN_CENTRE, pytanie);
  al_draw_text(f20, al_map_rgb(250, 200, 60), 512, 700, ALLEGRO_ALIGN_CENTRE, komunikat.c_str());
  rysuj_przycisk_menu();
  rysuj_flagi_jezykow();
  cele_dotyku(cele_kto_gra(n, zapisywalna && n < NAJWIECEJ_GRACZY, tryb == IMIE));
  cel_tylny();
}

void podswietl_pole(const Pole &p) {
  al_draw_tinted_bitmap_region(bufor, al_map_rgba(50, 250, 250, 0), p.x + 4, p.y + 4, p.w - 8, p.h - 8, p.x + 4,
                               p.y + 4, 0);
}

static void podswietl(int z, int n) {
  if (1 <= z && z <= n) podswietl_gracza(na_ekranie()[z - 1], pole_gracza(z - 1, n), n <= 12);
  else if (n < z && z <= n + przyciskow_kto_gra()) podswietl_pole(przycisk_kto_gra(z - n - 1));
}

// A panel over the dimmed screen, for typing and asking.
static void panel(int y, int h) {
  al_draw_filled_rectangle(0, 0, 1024, 768, al_map_rgba(0, 0, 0, 150));
  al_draw_filled_rectangle(PANEL_X, y, PANEL_X + PANEL_W, y + h, al_map_rgb(12, 30, 46));
  al_draw_rectangle(PANEL_X, y, PANEL_X + PANEL_W, y + h, al_map_rgb(0, 150, 150), 2);
}

ALLEGRO_FONT *czcionka_pytania(const std::string &t) { return czcionka_na(t, PANEL_W - 20, {f30, f20, f10}); }

ALLEGRO_FONT *czcionka_wpisu(const std::string &imie) {
  // The text from 10 in, the cursor after it.
  return czcionka_na(imie, POLE_WPISU.w - 24, {f30, f20, f10, f16});
}

// A text of font f in a field with f30's top at y: a smaller font keeps its middle line.
static int y_w_polu(ALLEGRO_FONT *f, int y) {
  return y + (al_get_font_line_height(f30) - al_get_font_line_height(f)) / 2;
}

// Waits until Escape is up again, so that a panel left by it ends no more.
static void po_escape() {
  while (klawisz_trzymany(ALLEGRO_KEY_ESCAPE) && !koniec_zadany()) {
    mouse();
    al_rest(0.01);
  }
  zapomnij_klawisze();
  swieze_klawisze();
}

// Reads a name typed into the panel: true with it on Enter or "Zapisz",
// false on Escape or "Anuluj". `sprawdz` tells why a name is refused ("" for
// a good one); the panel then stays with the reason under the field.
bool wpisz_imie(const char *pytanie, std::string &imie, std::string (*sprawdz)(const std::string &), int znakow_najwiecej) {
  if (!znakow_najwiecej) znakow_najwiecej = DLUGOSC_IMIENIA + 10;
  std::string powod;
  bool wynik = false, koniec = false;
  pisanie(true);
  pole_tekstu(true, imie);
  cele_dotyku({cel(POLE_TAK), cel(POLE_NIE)});
  czekaj_na_puszczenie(0.01);
  while (!koniec && !koniec_zadany()) {
    mouse();
    obsluz_okno();
    Znak z;
    std::string z_pola;
    if (tekst_z_pola(z_pola)) imie = z_pola;
    const std::string przed = imie;
    while (!koniec && wez_znak(z)) {
      if (z.klawisz == ALLEGRO_KEY_ESCAPE) {
        koniec = true;
      } else if (z.klawisz == ALLEGRO_KEY_ENTER || z.klawisz == ALLEGRO_KEY_PAD_ENTER) {
        powod = sprawdz(imie);
        koniec = wynik = powod.empty();
      } else if (z.klawisz == ALLEGRO_KEY_BACKSPACE) {
        while (!imie.empty() && (imie.back() & 0xC0) == 0x80) imie.pop_back();
        if (!imie.empty()) imie.pop_back();
      } else if (z.unichar >= 0x20 && z.unichar != 0x7F && znakow(imie) < znakow_najwiecej) {
        ALLEGRO_USTR *u = al_ustr_new("");
        al_ustr_append_chr(u, z.unichar);
        imie += al_cstr(u);
        al_ustr_free(u);
      }
    }
    if (imie != przed && !koniec) {
      pole_tekstu(true, imie);
      // A refusal goes once the name is mended.
      if (!powod.empty() && sprawdz(imie).empty()) powod.clear();
    }
    const Pole zapisz = POLE_TAK, anuluj = POLE_NIE;
    const int klik = mb == 1 ? (w_polu(zapisz, mx, my) ? 1 : w_polu(anuluj, mx, my) ? 2 : 0) : 0;
    if (klik == 1) {
      powod = sprawdz(imie);
      koniec = wynik = powod.empty();
    } else if (klik == 2) {
      koniec = true;
    }
    al_draw_bitmap(bufor, 0, 0, 0);
    panel(260, 230);
    al_draw_text(czcionka_pytania(pytanie), al_map_rgb(200, 200, 0), 512, 280, ALLEGRO_ALIGN_CENTRE, pytanie);
    const Pole &w = POLE_WPISU;
    al_draw_filled_rectangle(w.x, w.y, w.x + w.w, w.y + w.h, al_map_rgb(230, 230, 220));
    ALLEGRO_FONT *fw = czcionka_wpisu(imie);
    al_draw_text(fw, al_map_rgb(20, 20, 20), w.x + 10, y_w_polu(fw, w.y + 4), ALLEGRO_ALIGN_LEFT, imie.c_str());
    const int kursor = std::min(w.x + 10 + al_get_text_width(fw, imie.c_str()) + 2, w.x + w.w - 4);
    al_draw_line(kursor, w.y + 6, kursor, w.y + 38, al_map_rgb(20, 20, 20), 2);
    al_draw_text(f20, al_map_rgb(250, 200, 60), 512, 384, ALLEGRO_ALIGN_CENTRE, powod.c_str());
    rysuj_przycisk(zapisz, tekst(T_ZAPISZ));
    rysuj_przycisk(anuluj, tekst(T_ANULUJ));
    al_draw_text(f10, al_map_rgb(200, 200, 200), 512, 466, ALLEGRO_ALIGN_CENTRE, tekst(T_PODPOWIEDZ_PISANIA));
    if (klik) czekaj_na_puszczenie(0.01);
    pokaz();
    al_rest(0.001);
  }
  pisanie(false);
  pole_tekstu(false, "");
  po_escape();
  mb = 0;
  return wynik;
}

// The answers' buttons: two as "Tak" and "Nie", three in one row.
static Pole pole_odpowiedzi(int i, int n) { return n == 2 ? (i ? POLE_NIE : POLE_TAK) : Pole{222 + i * 200, 420, 180, 41}; }

int zapytaj(const std::string &pytanie, const std::string &wyjasnienie, const std::vector<const char *> &odpowiedzi) {
  const int n = (int)odpowiedzi.size();
  int wybor = n - 1;  // "Nie" first
  bool koniec = false;
  std::vector<CelDotyku> cele;
  for (int i = 0; i < n; i++) cele.push_back(cel(pole_odpowiedzi(i, n)));
  cele_dotyku(cele);
  czekaj_na_puszczenie(0.01);
  zapomnij_klawisze();
  while (!koniec && !koniec_zadany()) {
    mouse();
    czytaj_klawisze();
    obsluz_okno();
    for (int i = 0; i < ile_nacisniec() && !koniec; i++) {
      const int k = nacisniecie(i).klawisz;
      if (k == ALLEGRO_KEY_LEFT) wybor = (wybor + n - 1) % n;
      if (k == ALLEGRO_KEY_RIGHT) wybor = (wybor + 1) % n;
      if (k == ALLEGRO_KEY_ESCAPE || k == ALLEGRO_KEY_BACKSPACE) koniec = true, wybor = n - 1;
      if (k == ALLEGRO_KEY_ENTER || k == ALLEGRO_KEY_PAD_ENTER || k == ALLEGRO_KEY_SPACE) koniec = true;
    }
    zdejmij_nacisniecia(ile_nacisniec());
    for (int i = 0; i < n && !koniec; i++)
      if (mb == 1 && w_polu(pole_odpowiedzi(i, n), mx, my)) koniec = true, wybor = i;
    al_draw_bitmap(bufor, 0, 0, 0);
    panel(300, 190);
    ALLEGRO_FONT *fp = czcionka_pytania(pytanie);
    al_draw_text(fp, al_map_rgb(200, 200, 0), 512, y_w_polu(fp, 320), ALLEGRO_ALIGN_CENTRE, pytanie.c_str());
    // The explanation's lines (at most two) between the question and the buttons.
    const size_t nl = wyjasnienie.find('\n');
    if (nl == std::string::npos) {
      al_draw_text(f20, al_map_rgb(200, 200, 200), 512, 370, ALLEGRO_ALIGN_CENTRE, wyjasnienie.c_str());
    } else {
      for (int l = 0; l < 2; l++) {
        const std::string t = l ? wyjasnienie.substr(nl + 1) : wyjasnienie.substr(0, nl);
        al_draw_text(czcionka_na(t, PANEL_W - 20, {f20, f16, f14, f12}), al_map_rgb(200, 200, 200), 512, 356 + 28 * l,
                     ALLEGRO_ALIGN_CENTRE, t.c_str());
      }
    }
    for (int i = 0; i < n; i++) rysuj_przycisk(pole_odpowiedzi(i, n), odpowiedzi[i]);
    const Pole lit = pole_odpowiedzi(wybor, n);
    al_draw_rectangle(lit.x + 2, lit.y + 2, lit.x + lit.w - 2, lit.y + lit.h - 2, al_map_rgb(255, 255, 0), 2);
    pokaz();
    al_rest(0.001);
  }
  czekaj_na_puszczenie(0.01);
  po_escape();
  mb = 0;
  return wybor;
}

bool potwierdz(const std::string &pytanie, const char *wyjasnienie) {
  return zapytaj(pytanie, wyjasnienie, {tekst(T_TAK), tekst(T_NIE)}) == 0;
}

// Asks whether to remove a player.
static bool potwierdz_usuniecie(const Gracz &g) {
  return potwierdz(std::string(tekst(T_CZY_USUNAC)) + " " + g.imie + "?", tekst(T_USUNIETY_NA_BOK));
}

// The emblem picker; false when left without a flag.
static bool wybierz_godlo(std::string &godlo) {
  czekaj_na_puszczenie(0.01);
  // The emblems the players have, shown taken in the picker.
  godla_graczy.clear();
  for (const Gracz &g : lista)
    if (!g.godlo.empty()) godla_graczy[g.godlo] = g.imie;
  wybor_godla();
  godla_graczy.clear();
  czekaj_na_puszczenie(0.01);
  mb = 0;
  if (wybrane_godlo.empty()) return false;
  godlo = wybrane_godlo;
  return true;
}

static std::string id_zmieniane;  // the player renamed: his own name is no clash
static std::string id_nowego;     // the player added last
// Why a name was refused, in a child's words.
const char *powod_imienia(Imie i) {
  switch (i) {
    case IMIE_PUSTE: return tekst(T_IMIE_PUSTE);
    case IMIE_ZA_DLUGIE: return tekst(T_IMIE_ZA_DLUGIE);
    case IMIE_ZLE_ZNAKI: return tekst(T_IMIE_ZLE_ZNAKI);
    case IMIE_ZAJETE: return tekst(T_IMIE_ZAJETE);
    case IMIE_DOBRE: break;
  }
  return "";
}

static std::string sprawdz_nowe(const std::string &imie) { return powod_imienia(sprawdz_imie(imie, lista, id_zmieniane)); }

// The result of a change of the list, as the player sees it.
static void po_zmianie(Zmiana z, Imie imie, const std::string &uwaga) {
  komunikat.clear();
  if (z == ZMIANA_ZLE_IMIE) komunikat = powod_imienia(imie);
  if (z == ZMIANA_ZA_DUZO) komunikat = tekst(T_ZA_DUZO_GRACZY);
  if (z == ZMIANA_BLAD) komunikat = zapisywalna ? tekst(T_NIE_ZAPISANO) : tekst(T_LISTA_USZKODZONA);
  if (!uwaga.empty()) uwaga_graczy(uwaga);
}

// The screen composed again and shown, after a panel or the emblem picker.
static void odswiez(bool zanikanie) {
  wczytaj_liste();
  if (zanikanie) znikanie_obrazu();
  szykowanie_kto_gra();
  if (zanikanie) ukazywanie_obrazu();
  al_draw_bitmap(bufor, 0, 0, 0);
}

// A new player named and given an emblem; true when added.
static bool nowy_gracz() {
  if (!zapisywalna) {
    komunikat = tekst(T_LISTA_USZKODZONA);
    return false;
  }
  if ((int)lista.size() >= NAJWIECEJ_GRACZY) {
    komunikat = tekst(T_ZA_DUZO_GRACZY);
    return false;
  }
  Gracz g;
  id_zmieniane.clear();
  if (!wpisz_imie(tekst(T_IMIE_NOWEGO), g.imie, sprawdz_nowe)) return false;
  if (!ekran_trwa()) return false;
  wybierz_godlo(g.godlo);
  if (!ekran_trwa()) return false;
  const bool pierwszy = lista.empty();
  // The answers waiting go to the files at the top first: the first player takes them.
  if (pierwszy) zachowaj_pamiec();
  Imie imie = IMIE_DOBRE;
  std::string uwaga;
  const Zmiana z = dodaj_gracza(folder_gracza(), g, imie, uwaga);
  id_nowego = g.id;
  po_zmianie(z, imie, uwaga);
  if (z == ZMIANA_ZROBIONA && pierwszy) graj_jako(g);
  return z == ZMIANA_ZROBIONA;
}

static void zmien(Tryb t, const Gracz &g) {
  Gracz nowy = g;
  if (t == IMIE) {
    id_zmieniane = g.id;
    if (!wpisz_imie(tekst(T_NOWE_IMIE), nowy.imie, sprawdz_nowe)) return;
  } else if (!wybierz_godlo(nowy.godlo)) {
    return;
  }
  if (!ekran_trwa()) return;
  Imie imie = IMIE_DOBRE;
  std::string uwaga;
  const Zmiana z = zmien_gracza(folder_gracza(), nowy, imie, uwaga);
  po_zmianie(z, imie, uwaga);
  if (z == ZMIANA_ZROBIONA && g.id == gracz.id) {
    gracz.imie = przytnij(nowy.imie);
    gracz.godlo = nowy.godlo;
  }
}

// A removed player back on the list; true when brought back.
static bool przywroc(const Gracz &g) {
  for (const Usuniety &u : usunieci) {
    if ("usunieci/" + u.folder != g.id) continue;
    Imie imie = IMIE_DOBRE;
    std::string uwaga;
    const Zmiana z = przywroc_gracza(folder_gracza(), u.folder, imie_usunietego(u), imie, uwaga);
    po_zmianie(z, imie, uwaga);
    return z == ZMIANA_ZROBIONA;
  }
  return false;
}

static void usun(const Gracz &g) {
  if (!potwierdz_usuniecie(g)) return;
  std::string uwaga;
  const Zmiana z = usun_gracza(folder_gracza(), g.id, uwaga);
  po_zmianie(z, IMIE_DOBRE, uwaga);
  if (z == ZMIANA_ZROBIONA && g.id == gracz.id) {
    // Who played is gone: the first player left plays on, or no one.
    wczytaj_liste();
    graj_jako(lista.empty() ? Gracz{} : lista[0]);
  }
}

// What the screen's loop does after a press: goes on, or ends.
enum Dalej { DALEJ, KONIEC };

// A player's button pressed: play as the player, or the mode's change of
// that player (rename, emblem, removal, bring back); the keys' selection
// (wybor) on the player brought back.
static Dalej na_gracza(const Gracz g, int &wybor) {
  const Tryb t = tryb;
  tryb = GRAJ;
  if (t == GRAJ) {
    graj_jako(g);
    return KONIEC;
  }
  if (t == PRZYWRACANIE) {
    czekaj_na_puszczenie(0.01);
    const bool wrocil = przywroc(g);
    odswiez(false);
    // The player brought back lit.
    if (wrocil) wybor = gracz_o_imieniu(lista, g.imie) + 1, klawiatura = wybor > 0;
    return DALEJ;
  }
  if (t == USUWANIE) usun(g);
  else zmien(t, g);
  if (!ekran_trwa()) return KONIEC;
  odswiez(t == GODLO);
  return DALEJ;
}

// A button below the grid pressed, k from 0 (przycisk_kto_gra): a new
// player, "Postępy", the class joined or left, or a mode switched on or off; the keys' selection
// (wybor) on the new player.
static Dalej przycisk_listy(int k, int &wybor) {
  komunikat.clear();
  if (k == 0) {
    tryb = GRAJ;
    const bool dodany = nowy_gracz();
    if (!ekran_trwa()) return KONIEC;
    odswiez(true);
    // The new player lit, in his place of the order.
    if (dodany)
      for (int i = 0; i < (int)lista.size(); i++)
        if (lista[i].id == id_nowego) wybor = i + 1, klawiatura = true;
    return DALEJ;
  }
  if (k == 6) {
    tryb = GRAJ;
    przycisk_klasy(komunikat);
    if (!ekran_trwa()) return KONIEC;
    odswiez(false);
    return DALEJ;
  }
  if (k == 4) {
    postepy();
    if (!ekran_trwa()) return KONIEC;
    odswiez(true);
    return DALEJ;
  }
  const Tryb t = k == 1 ? IMIE : k == 2 ? GODLO : k == 3 ? USUWANIE : PRZYWRACANIE;
  tryb = tryb == t ? GRAJ : t;
  if (tryb != GRAJ && !zapisywalna) {
    tryb = GRAJ;
    komunikat = tekst(T_LISTA_USZKODZONA);
  }
  if (tryb == PRZYWRACANIE && usunieci_na_ekranie.empty()) {
    tryb = GRAJ;
    komunikat = tekst(T_NIKT_USUNIETY);
  }
  czekaj_na_puszczenie(0.01);
  odswiez(false);
  return DALEJ;
}

void kto_gra() {
  const bool na_start = kto_gra_na_start;
  kto_gra_na_start = false;
  // A pointer resting where it was left points at nothing until it moves.
  const unsigned ruchy_na_wejsciu = ruchy_myszy();
  if (!na_start) znikanie_obrazu();
  tryb = GRAJ;
  wczytaj_liste();
  // A list the game cannot take whole is said at once.
  komunikat = zapisywalna ? "" : tekst(nieczytelna ? T_LISTA_NIECZYTELNA : T_LISTA_USZKODZONA);
  szykowanie_kto_gra();
  ukazywanie_obrazu();
  al_draw_bitmap(bufor, 0, 0, 0);
  // The player who plays (at the start: played last) is lit while the
  // pointer is on nothing or rests untouched: Enter plays as that player.
  int wybor = 0;
  klawiatura = false;
  while (ekran_trwa()) {
    mouse();
    czytaj_klawisze();
    const std::vector<Gracz> &gracze = na_ekranie();
    const int n = (int)gracze.size(), pozycji = n + przyciskow_kto_gra();
    int biezacy = 0;
    for (int i = 0; i < n; i++)
      if (gracze[i].id == gracz.id) biezacy = i + 1;
    const int pod = ruchy_myszy() != ruchy_na_wejsciu ? pozycja_kto_gra(mx, my, n) : 0;
    mz = pod ? pod : biezacy;
    int kx[64], ky[64];
    for (int i = 1; i <= pozycji; i++) {
      const Pole p = i <= n ? pole_gracza(i - 1, n) : przycisk_kto_gra(i - n - 1);
      kx[i] = p.x;
      ky[i] = p.y;
    }
    const int klik = mb;  // the mouse's own: a key acts on its selection alone
    klawisze_ekranu(EKRAN_GRACZE, wybor, pozycji, kx, ky);
    // A language's flag: the screen again in that language.
    if (klik_flagi_jezyka(mx, my, klik)) {
      czekaj_na_puszczenie(0.01);
      odswiez(false);
      continue;
    }
    if (wiesci_klasy() && tryb == GRAJ) {
      odswiez(false);
      continue;
    }
    al_draw_bitmap(bufor, 0, 0, 0);
    podswietl(mz, n);
    rysuj_znak_klasy();
    // A click acts on what is under the pointer, the keys on their selection.
    const int z = mb == 1 && (klawiatura || pod != 0) ? mz : 0;
    if (1 <= z && z <= n) {
      if (na_gracza(gracze[z - 1], wybor) == KONIEC) break;
      continue;
    }
    if (n < z && z <= pozycji) {
      if (przycisk_listy(z - n - 1, wybor) == KONIEC) break;
      continue;
    }
    if (koniec_klatki()) break;
  }
  powrot_do_menu();
}
