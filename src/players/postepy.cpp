// "Postępy": the teacher's view. The players by continent (the flags known
// of each, on a colour scale with the numbers), last played, the best quiz
// and test, the flags due today; a player's row opens their page, with the
// flags most often missed and the names taken for them. tekst(T_ZAPISZ_RAPORT)
// writes the table as CSV and HTML into the documents folder (in the
// browser the HTML page alone, the CSV inside it, as one download);
// tekst(T_WCZYTAJ_POSTEPY) loads a player's progress file (where the
// platform lets the player pick one; else it says how, and a file dropped
// on the game loads too).
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <algorithm>

#include "kraje/kraje.h"
#include "jezyk/jezyk.h"
#include "media/zasoby.h"
#include "platform/platforma_dotyk.h"
#include "platform/platforma_pliki.h"
#include "platform/platforma_wejscie.h"
#include "players/kto_gra.h"
#include "players/raport.h"
#include "storage/eksport.h"
#include "storage/uwagi.h"
#include "shell/ekrany.h"
#include "shell/klawisze.h"
#include "shell/pamiec_gry.h"
#include "stan/stan.h"
#include "shell/wspolne.h"

static const int WIERSZY = 20, WIERSZ_Y = 132, WIERSZ_H = 24;
// The continents' columns 1..6 (left edges, one width), then the middles
// of the name's start, the last time, the quiz, the test and the flags due.
static const int KOL_X[7] = {0, 176, 254, 332, 410, 488, 566}, KOL_W = 74;
static const int KOL_IMIE = 24, KOL_OSTATNIO = 700, KOL_QUIZ = 800, KOL_TEST = 880, KOL_DZIS = 960;

// Row w of the page (from 0): its hit box and touch target; drawn and lit
// 2 short of its height, the gap between rows.
static Pole wiersz(int w) { return {20, WIERSZ_Y + w * WIERSZ_H, 984, WIERSZ_H}; }
static const Pole ZAPISZ_POSTEPY = {22, 640, 240, 41};
static const Pole ZAPISZ_RAPORT = {22, 640, 220, 41}, WCZYTAJ = {254, 640, 240, 41}, WSZYSTKICH = {504, 640, 192, 41}, WSTECZ = {700, 640, 60, 41}, DALEJ = {920, 640, 60, 41};

// The colour of the progress, from red through yellow to green (the
// numbers say the same): a flag known counts whole, one on its way half.
static ALLEGRO_COLOR skala(int znane, int w_drodze, int b) {
  const int p = b > 0 ? (2 * znane + w_drodze) * 50 / b : 0;
  return al_map_rgb(p < 50 ? 220 : 220 - (p - 50) * 3, p < 50 ? 90 + p * 2 : 190, 80);
}

static std::vector<PostepGracza> klasa;
static int strona = 0;
static std::string komunikat;
static std::string komunikat_gracza;

static int stron() { return ((int)klasa.size() + WIERSZY - 1) / WIERSZY; }
static int wierszy_strony() { return std::min(WIERSZY, (int)klasa.size() - strona * WIERSZY); }

// The table's buttons, after its rows in the keys' order.
enum { PRZYCISK_RAPORTU, PRZYCISK_WCZYTAJ, PRZYCISK_WSZYSTKICH, PRZYCISK_WSTECZ, PRZYCISK_DALEJ };
static std::vector<Pole> przyciski() {
  std::vector<Pole> p = {ZAPISZ_RAPORT, WCZYTAJ, WSZYSTKICH};
  if (stron() > 1) p.insert(p.end(), {WSTECZ, DALEJ});
  return p;
}

// The item at a position: the page's rows 1..r, then the buttons; the
// "menu" button POLE_MENU; 0 none.
static int pozycja_postepow(int px, int py, const std::vector<Pole> &p) {
  if (w_celu(cel_przycisku_menu(), px, py)) return POLE_MENU;
  const int r = wierszy_strony();
  for (int w = 0; w < r; w++)
    if (w_polu(wiersz(w), px, py)) return w + 1;
  for (size_t k = 0; k < p.size(); k++)
    if (w_polu(p[k], px, py)) return r + 1 + (int)k;
  return 0;
}

static void szykowanie_postepow() {
  wczytaj(bufor, "media/tlo2.png");
  wczytaj(el, "media/el.png");
  al_set_target_bitmap(bufor);
  al_draw_text(f30, al_map_rgb(0, 66, 66), 512, 44, ALLEGRO_ALIGN_CENTRE, tekst(T_POSTEPY));
  const ALLEGRO_COLOR jasny = al_map_rgb(200, 200, 200), zolty = al_map_rgb(222, 222, 0);
  const char *kolumny[7] = {"", tekst(T_EUROPA), tekst(T_AZJA), tekst(T_KOL_AM_PN), tekst(T_KOL_AM_PD), tekst(T_AFRYKA), tekst(T_KOL_OCEANIA)};
  const int y0 = WIERSZ_Y - 30;
  // Over the continents' columns, what their numbers are.
  al_draw_text(f10, jasny, (KOL_X[1] + KOL_X[6] + KOL_W) / 2, y0 - 22, ALLEGRO_ALIGN_CENTRE, tekst(T_OPANOWANE_W_DRODZE));
  al_draw_text(f10, zolty, KOL_IMIE, y0, ALLEGRO_ALIGN_LEFT, tekst(T_KOL_GRACZ));
  for (int k = 1; k <= 6; k++) al_draw_text(f10, zolty, KOL_X[k] + KOL_W / 2, y0, ALLEGRO_ALIGN_CENTRE, kolumny[k]);
  al_draw_text(f10, zolty, KOL_OSTATNIO, y0, ALLEGRO_ALIGN_CENTRE, tekst(T_KOL_OSTATNIO));
  al_draw_text(f10, zolty, KOL_QUIZ, y0, ALLEGRO_ALIGN_CENTRE, tekst(T_KOL_QUIZ));
  al_draw_text(f10, zolty, KOL_TEST, y0, ALLEGRO_ALIGN_CENTRE, tekst(T_KOL_TEST));
  al_draw_text(f10, zolty, KOL_DZIS, y0, ALLEGRO_ALIGN_CENTRE, tekst(T_KOL_DZIS));
  for (int w = 0; w < WIERSZY; w++) {
    const int i = strona * WIERSZY + w;
    if (i >= (int)klasa.size()) break;
    const PostepGracza &p = klasa[i];
    const Pole r = wiersz(w);
    const int y = r.y;
    al_draw_filled_rectangle(r.x, y, r.x + r.w, y + r.h - 2, al_map_rgba(0, 0, 0, w % 2 ? 90 : 150));
    int cx, cy, cw, ch;
    al_get_clipping_rectangle(&cx, &cy, &cw, &ch);
    al_set_clipping_rectangle(KOL_IMIE, y, KOL_X[1] - 4 - KOL_IMIE, r.h);
    al_draw_text(f10, jasny, KOL_IMIE, y + 2, ALLEGRO_ALIGN_LEFT, imie_w_raporcie(p.gracz, jezyk).c_str());
    al_set_clipping_rectangle(cx, cy, cw, ch);
    // Files not read: "?" (the note went to the log), never a 0 that looks real.
    const bool jest = p.uwaga.empty();
    for (int k = 1; k <= 6; k++) {
      if (jest)
        al_draw_filled_rectangle(KOL_X[k], y + 1, KOL_X[k] + KOL_W, y + WIERSZ_H - 3,
                                 skala(p.znane[k], p.w_drodze[k], p.flag[k]));
      const std::string t = jest ? std::to_string(p.znane[k]) + " + " + std::to_string(p.w_drodze[k]) : "?";
      al_draw_text(f10, jest ? al_map_rgb(0, 0, 0) : jasny, KOL_X[k] + KOL_W / 2, y + 2, ALLEGRO_ALIGN_CENTRE, t.c_str());
    }
    al_draw_text(f10, jasny, KOL_OSTATNIO, y + 2, ALLEGRO_ALIGN_CENTRE, p.gracz.ostatnio.substr(0, 10).c_str());
    if (p.jest_quiz) al_draw_text(f10, jasny, KOL_QUIZ, y + 2, ALLEGRO_ALIGN_CENTRE, na_ile(p.quiz.dobre, PYTANIA_QUIZU).c_str());
    if (p.jest_test) al_draw_text(f10, jasny, KOL_TEST, y + 2, ALLEGRO_ALIGN_CENTRE, na_ile(p.test.dobre, PYTANIA_TESTU).c_str());
    al_draw_text(f10, jasny, KOL_DZIS, y + 2, ALLEGRO_ALIGN_CENTRE, jest ? std::to_string(p.do_powtorki).c_str() : "?");
  }
  rysuj_przycisk(ZAPISZ_RAPORT, tekst(T_ZAPISZ_RAPORT));
  rysuj_przycisk(WCZYTAJ, tekst(T_WCZYTAJ_POSTEPY));
  rysuj_przycisk(WSZYSTKICH, tekst(T_ZAPISZ_WSZYSTKICH));
  if (stron() > 1) {
    rysuj_przycisk(WSTECZ, "<");
    rysuj_przycisk(DALEJ, ">");
    const std::string s = tekst(T_STRONA) + std::string(" ") + std::to_string(strona + 1) + " / " + std::to_string(stron());
    al_draw_text(f20, jasny, 840, 650, ALLEGRO_ALIGN_CENTRE, s.c_str());
  }
  al_draw_text(f10, jasny, 512, 612, ALLEGRO_ALIGN_CENTRE, tekst(T_LEGENDA_POSTEPOW));
  al_draw_text(f10, al_map_rgb(250, 200, 60), 512, 700, ALLEGRO_ALIGN_CENTRE, komunikat.c_str());
  al_draw_text(f10, jasny, 512, 722, ALLEGRO_ALIGN_CENTRE, tekst(T_LEGENDA_POSTEPOW_2));
  al_draw_text(f10, jasny, 512, 744, ALLEGRO_ALIGN_CENTRE, tekst(T_LEGENDA_POSTEPOW_3));
  rysuj_przycisk_menu();
  std::vector<CelDotyku> cele = {cel_przycisku_menu(), cel(ZAPISZ_RAPORT), cel(WCZYTAJ), cel(WSZYSTKICH)};
  if (stron() > 1) cele.insert(cele.end(), {cel(WSTECZ), cel(DALEJ)});
  for (int w = 0; w < wierszy_strony(); w++) cele.push_back(cel(wiersz(w)));
  cele_dotyku(cele);
  cel_tylny();
}

// A flag and the one taken for it side by side, right of the line that names
// them, each with the place where they differ circled; none when either
// picture is missing.
constexpr int PARA_X = 890, PARA_W = 48, PARA_H = 32;
static void para_flag(const Pomylka &m, int x, int y) {
  if (m.wybrana.empty()) return;
  ALLEGRO_BITMAP *a = al_load_bitmap(("media/gf/" + m.flaga + ".png").c_str());
  ALLEGRO_BITMAP *b = al_load_bitmap(("media/gf/" + m.wybrana + ".png").c_str());
  if (a && b) {
    ALLEGRO_BITMAP *f[2] = {a, b};
    const std::string *na[2] = {&m.flaga, &m.wybrana}, *wobec[2] = {&m.wybrana, &m.flaga};
    for (int j = 0; j < 2; j++) {
      ALLEGRO_BITMAP *o = f[j];
      const int w = al_get_bitmap_width(o), h = al_get_bitmap_height(o);
      const int dw = std::min(PARA_W, w * PARA_H / std::max(1, h)), dh = std::min(PARA_H, h * PARA_W / std::max(1, w));
      const int fx = x + j * (PARA_W + 8) + (PARA_W - dw) / 2, fy = y + 2 + (PARA_H - dh) / 2;
      al_draw_scaled_bitmap(o, 0, 0, w, h, fx, fy, dw, dh, 0);
      kolko_roznicy(*na[j], *wobec[j], fx, fy, dw, dh, 2);
    }
  }
  if (a) al_destroy_bitmap(a);
  if (b) al_destroy_bitmap(b);
}

// One player's page: the flags most often missed and the names taken for
// them, each pair drawn too.
static void szykowanie_gracza(const PostepGracza &p) {
  wczytaj(bufor, "media/tlo2.png");
  wczytaj(el, "media/el.png");
  al_set_target_bitmap(bufor);
  al_draw_text(f30, al_map_rgb(0, 66, 66), 512, 44, ALLEGRO_ALIGN_CENTRE, imie_w_raporcie(p.gracz, jezyk).c_str());
  const ALLEGRO_COLOR jasny = al_map_rgb(200, 200, 200), zolty = al_map_rgb(222, 222, 0);
  al_draw_text(f20, zolty, 40, 110, ALLEGRO_ALIGN_LEFT, tekst(T_MYLONE_FLAGI));
  al_draw_text(f20, zolty, 530, 110, ALLEGRO_ALIGN_LEFT, tekst(T_BRANE_ZA_INNE));
  if (p.mylone.empty()) al_draw_text(f10, jasny, 40, 150, ALLEGRO_ALIGN_LEFT, tekst(T_BEZ_POMYLKI));
  for (size_t i = 0; i < p.mylone.size(); i++) {
    const int y = 150 + (int)i * 46;
    ALLEGRO_BITMAP *f = obraz("media/gf/" + p.mylone[i].flaga + ".png");
    al_draw_scaled_bitmap(f, 0, 0, al_get_bitmap_width(f), al_get_bitmap_height(f), 40, y, 54, 36, 0);
    al_destroy_bitmap(f);
    const std::string t = linia_pomylki(p.mylone[i]);
    al_draw_text(f10, jasny, 106, y + 8, ALLEGRO_ALIGN_LEFT, t.c_str());
  }
  for (size_t i = 0; i < p.pary.size(); i++) {
    const int y = 150 + (int)i * 46;
    const std::string t = linia_pomylki(p.pary[i]);
    al_draw_text(f10, jasny, 530, y + 8, ALLEGRO_ALIGN_LEFT, t.c_str());
    para_flag(p.pary[i], std::max(PARA_X, 530 + al_get_text_width(f10, t.c_str()) + 12), y);
  }
  if (!p.gracz.id.empty()) rysuj_przycisk(ZAPISZ_POSTEPY, tekst(T_ZAPISZ_POSTEPY));
  al_draw_text(f10, al_map_rgb(250, 200, 60), 512, 700, ALLEGRO_ALIGN_CENTRE, komunikat_gracza.c_str());
  rysuj_przycisk_menu();
  if (p.gracz.id.empty()) cele_dotyku({cel_przycisku_menu()});
  else cele_dotyku({cel_przycisku_menu(), cel(ZAPISZ_POSTEPY)});
  cel_tylny();
}

// Whether a flag of the lists has its picture (a memory may name others).
static void tylko_galerie(PostepGracza &p) {
  std::vector<Pomylka> m;
  for (const Pomylka &x : p.mylone)
    if (godlo_z_katalogu(x.flaga)) m.push_back(x);
  p.mylone = m;
}

// The player's progress as <name>.trezalia in the documents folder.
static void zapisz_gracza(const Gracz &g) {
  const std::string folder = folder_dokumentow();
  std::string uwaga, plik;
  if (folder.empty() || !zapisz_postepy(g, folder_gracza_w(folder_gracza(), g.id), folder, plik, uwaga))
    komunikat_gracza = tekst(T_NIE_UDALO_SIE) + (uwaga.empty() ? std::string(tekst(T_BRAK_FOLDERU)) : uwaga);
  else if (!pliki_do_pobrania())
    komunikat_gracza = tekst(T_ZAPISANO) + plik;
  else if (do_pobrania(plik))
    komunikat_gracza = tekst(T_POBRANY_PLIK) + plik.substr(folder.size() + 1);
  else
    komunikat_gracza = std::string(tekst(T_NIE_UDALO_SIE)) + tekst(T_NIE_POBRANO);
}

static void strona_gracza(PostepGracza p) {
  tylko_galerie(p);
  komunikat_gracza.clear();
  znikanie_obrazu();
  szykowanie_gracza(p);
  ukazywanie_obrazu();
  // The keys' one item: "Zapisz postępy", when the player has files.
  const int n = p.gracz.id.empty() ? 0 : 1;
  int wybor = 0;
  czekaj_na_puszczenie(0.01);
  mb = 0;
  while (ekran_trwa()) {
    mouse();
    czytaj_klawisze();
    mz = w_celu(cel_przycisku_menu(), mx, my) ? POLE_MENU : n && w_polu(ZAPISZ_POSTEPY, mx, my) ? 1 : 0;
    const Akcja a = klawisze_ekranu(EKRAN_POSTEPY, wybor, n);
    al_draw_bitmap(bufor, 0, 0, 0);
    if (n && mz == 1) podswietl_pole(ZAPISZ_POSTEPY);
    if (n && mz == 1 && mb == 1 && a != AKCJA_MENU) {
      zapisz_gracza(p.gracz);
      czekaj_na_puszczenie(0.01);
      szykowanie_gracza(p);
      continue;
    }
    if (koniec_klatki()) break;
  }
  czekaj_na_puszczenie(0.01);
  mb = 0;
}

// "Zapisz raport": the page (the CSV inside it) and, where the files stay on
// the disk, the CSV beside it. In the browser the page alone, as one
// download: a second download from one click is one the browser may block.
static void zapisz() {
  const std::string folder = folder_dokumentow();
  const std::string nazwa = folder + "/" + nazwa_raportu(data_z_dnia(dzisiaj()));
  const bool pobierane = pliki_do_pobrania();
  std::string blad;
  if (folder.empty() || !zapisz_raport(nazwa + ".html", folder_gracza(), blad) ||
      (!pobierane && !zapisz_raport(nazwa + ".csv", folder_gracza(), blad))) {
    komunikat = tekst(T_NIE_UDALO_SIE_RAPORTU) + (blad.empty() ? std::string(tekst(T_BRAK_FOLDERU)) : blad);
    return;
  }
  if (!pobierane)
    komunikat = tekst(T_ZAPISANO) + nazwa + tekst(T_CSV_I_HTML);
  else if (do_pobrania(nazwa + ".html"))
    komunikat = tekst(T_POBRANY_PLIK) + nazwa.substr(folder.size() + 1) + ".html";
  else
    komunikat = std::string(tekst(T_NIE_UDALO_SIE_RAPORTU)) + tekst(T_NIE_POBRANO);
}

// Every player's progress, a file each, into the documents folder: how
// many and where.
static void zapisz_wszystkich() {
  const std::string folder = folder_dokumentow();
  std::vector<std::string> pliki;
  std::string uwaga;
  const bool ok = !folder.empty() && zapisz_postepy_wszystkich(folder_gracza(), folder, pliki, uwaga);
  bool pobrane = !pliki.empty();
  for (const std::string &p : pliki) pobrane = do_pobrania(p) && pobrane;
  if (!ok)
    komunikat = tekst(T_NIE_UDALO_SIE) + (uwaga.empty() ? std::string(tekst(T_BRAK_FOLDERU)) : uwaga);
  else
    komunikat = std::string(tekst(T_ZAPISANO)) + std::to_string(pliki.size()) +
                tekst(T_ZAPISANO_PLIKOW) + (pobrane ? std::string("") : folder);
}

// A name for the player a file comes in as: free on the list as it is now.
static std::string nowe_imie_z_pliku(const std::string &imie) {
  return powod_imienia(sprawdz_imie(imie, wczytaj_graczy(folder_gracza()).gracze));
}

// A progress file loaded (the same merge as --wczytaj): what the screen says.
static std::string wczytaj_plik(const std::string &plik) {
  Wczytanie w;
  std::string uwaga;
  Odmowa powod = ODMOWA_BLAD;
  bool ok = wczytaj_postepy(plik, folder_gracza(), w, uwaga, &powod);
  // A player of that name is here: what the file holds, and whose it is
  // asked (hers, a new player's under another name, or nobody's).
  if (powod == ODMOWA_JEST_GRACZ) {
    std::string pytanie, kto_tu, imie;
    pytanie_o_plik(w, pytanie, kto_tu);
    const int a = zapytaj(pytanie, kto_tu + "\n" + tekst(T_DOLACZYC_OPIS),
                          {tekst(T_DOLACZ), tekst(T_NOWY_GRACZ), tekst(T_ANULUJ)});
    if (a == 1 && (!wpisz_imie(tekst(T_IMIE_NOWEGO), imie, nowe_imie_z_pliku) || !ekran_trwa())) return tekst(T_NIE_WCZYTANO);
    if (a == 2) return tekst(T_NIE_WCZYTANO);
    if (a == 0) imie = w.kto;
    ok = wczytaj_postepy(plik, folder_gracza(), w, uwaga, &powod, imie);
  }
  return o_wczytaniu(ok, w, powod, uwaga);
}

static void odswiez_klase() {
  klasa = postepy_klasy(folder_gracza(), listy_katalogu(), dzisiaj());
  std::stable_sort(klasa.begin(), klasa.end(), [](const PostepGracza &a, const PostepGracza &b) {
    return przed_w_alfabecie(a.gracz.imie, b.gracz.imie, jezyk);
  });
  for (const PostepGracza &p : klasa)
    if (!p.uwaga.empty()) uwaga_graczy(p.gracz.imie + ": " + p.uwaga);
  if (strona >= stron()) strona = std::max(0, stron() - 1);
}

void postepy() {
  znikanie_obrazu();
  strona = 0;
  odswiez_klase();
  komunikat.clear();
  szykowanie_postepow();
  ukazywanie_obrazu();
  int wybor = 0;
  przyjmuj_pliki(true);
  while (ekran_trwa()) {
    mouse();
    czytaj_klawisze();
    const std::vector<Pole> pola = przyciski();
    mz = pozycja_postepow(mx, my, pola);
    const int r = wierszy_strony(), n = r + (int)pola.size();
    const Akcja a = klawisze_ekranu(EKRAN_POSTEPY, wybor, n);
    // A file chosen in the picker or dropped on the game.
    const std::string plik = plik_przyniesiony();
    if (!plik.empty()) {
      komunikat = wczytaj_plik(plik);
      plik_usun(plik);
      odswiez_klase();
      szykowanie_postepow();
      continue;
    }
    al_draw_bitmap(bufor, 0, 0, 0);
    if (1 <= mz && mz <= r) {
      const Pole w = wiersz(mz - 1);
      al_draw_tinted_bitmap_region(bufor, al_map_rgba(50, 250, 250, 0), w.x, w.y, w.w, w.h - 2, w.x, w.y, 0);
    } else if (r < mz && mz <= n)
      podswietl_pole(pola[mz - r - 1]);
    const bool klik = mb == 1 && a != AKCJA_MENU;
    if (klik && 1 <= mz && mz <= r) {
      przyjmuj_pliki(false);
      strona_gracza(klasa[strona * WIERSZY + mz - 1]);
      przyjmuj_pliki(true);
      if (!ekran_trwa()) break;
      znikanie_obrazu();
      szykowanie_postepow();
      ukazywanie_obrazu();
      continue;
    }
    if (klik && r < mz && mz <= n) {
      const int k = mz - r - 1;
      if (k == PRZYCISK_RAPORTU) {
        zapisz();
      } else if (k == PRZYCISK_WCZYTAJ) {
        komunikat = wybierz_plik() ? "" : tekst(T_JAK_WCZYTAC);
      } else if (k == PRZYCISK_WSZYSTKICH) {
        zapisz_wszystkich();
      } else {
        strona = (strona + (k == PRZYCISK_DALEJ ? 1 : -1) + stron()) % stron();
        wybor += wierszy_strony() - r;  // the keys stay on the same button
      }
      czekaj_na_puszczenie(0.01);
      szykowanie_postepow();
      al_draw_bitmap(bufor, 0, 0, 0);
      continue;
    }
    if (koniec_klatki()) break;
  }
  przyjmuj_pliki(false);
  czekaj_na_puszczenie(0.01);
  mb = 0;
}
