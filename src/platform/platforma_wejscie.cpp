#include "platform/platforma_wejscie.h"

#include "platform/platforma_obraz.h"
#include "platform/platforma_system.h"
#include "stan/stan.h"
#include "platform/tempo.h"

static ALLEGRO_EVENT_QUEUE *zdarzenia = nullptr;
static Rytm rytm;
static unsigned ruchow_myszy = 0;  // the pointer's moves and buttons pressed, counted

void otworz_kolejke() {
  zdarzenia = al_create_event_queue();
  if (!zdarzenia) return;
  al_register_event_source(zdarzenia, al_get_display_event_source(okno));
  if (al_is_mouse_installed()) al_register_event_source(zdarzenia, al_get_mouse_event_source());
  if (al_is_keyboard_installed()) al_register_event_source(zdarzenia, al_get_keyboard_event_source());
#ifdef _WIN32
  sledz_koniec_sesji(okno);
#endif
}

void zamknij_kolejke() {
  if (zdarzenia) al_destroy_event_queue(zdarzenia);
  zdarzenia = nullptr;
}

// The characters typed while a text is typed.
static bool pisze = false;
static Znak znaki[64];
static int ile_znakow = 0;

static void zapisz_znak(const ALLEGRO_EVENT &ev) {
  if (!pisze || ile_znakow == 64) return;
  znaki[ile_znakow++] = {ev.keyboard.keycode, ev.keyboard.unichar};
  // A held key's repeats wake the poll's wait as a move would.
  rytm_zdarzenie(rytm, RUCH, 0);
}

void pisanie(bool wlacz) {
  pisze = wlacz;
  ile_znakow = 0;
}

bool wez_znak(Znak &z) {
  if (ile_znakow == 0) return false;
  z = znaki[0];
  for (int i = 1; i < ile_znakow; i++) znaki[i - 1] = znaki[i];
  ile_znakow--;
  return true;
}

// One event: the window's are acted on here, input is noted for the rules.
// True when the picture must be shown again.
static bool przyjmij(const ALLEGRO_EVENT &ev) {
  switch (ev.type) {
    case ALLEGRO_EVENT_DISPLAY_CLOSE:
      // The window's close button ends the game as Escape does, through
      // the screens' own ends, which save what waits.
      zadaj_konca();
      return false;
    case ALLEGRO_EVENT_DISPLAY_RESIZE:
      al_acknowledge_resize(okno);
      return true;
    case ALLEGRO_EVENT_DISPLAY_EXPOSE:
    case ALLEGRO_EVENT_DISPLAY_SWITCH_IN:
      return true;
    case ALLEGRO_EVENT_MOUSE_AXES:
    case ALLEGRO_EVENT_MOUSE_WARPED:
      ruchow_myszy++;
      rytm_zdarzenie(rytm, RUCH, 0);
      return false;
    case ALLEGRO_EVENT_MOUSE_BUTTON_DOWN:
      ruchow_myszy++;
      rytm_zdarzenie(rytm, WCISNIECIE, ev.mouse.button);
      return false;
    case ALLEGRO_EVENT_MOUSE_BUTTON_UP:
      rytm_zdarzenie(rytm, PUSZCZENIE, ev.mouse.button);
      return false;
    case ALLEGRO_EVENT_KEY_DOWN:
      rytm_zdarzenie(rytm, KLAWISZ_W_DOL, ev.keyboard.keycode);
      zapisz_zdarzenie(ev);
      return false;
    case ALLEGRO_EVENT_KEY_UP:
      rytm_zdarzenie(rytm, KLAWISZ_W_GORE, ev.keyboard.keycode);
      return false;
    case ALLEGRO_EVENT_KEY_CHAR:
      zapisz_znak(ev);
      return false;
    default:
      return false;
  }
}

// Takes every queued event, first waiting up to `czekaj` seconds for one
// when the queue is empty. True when an event came; `odswiez` is set when
// the picture must be shown again.
static bool odbierz(double czekaj, bool *odswiez) {
  if (!zdarzenia) return false;
  ALLEGRO_EVENT ev;
  bool bylo = false;
  if (czekaj > 0 && al_is_event_queue_empty(zdarzenia)) {
    ALLEGRO_TIMEOUT t;
    al_init_timeout(&t, czekaj);
    if (!al_wait_for_event_until(zdarzenia, &ev, &t)) return false;
    bylo = true;
    if (przyjmij(ev)) *odswiez = true;
  }
  while (al_get_next_event(zdarzenia, &ev)) {
    bylo = true;
    if (przyjmij(ev)) *odswiez = true;
  }
  return bylo;
}

// Presses not yet taken, oldest first, and the moment before which presses are forgotten.
static Nacisniecie czekajace[16];
static int ile_czeka = 0;
static double od_chwili = 0;

void zapisz_zdarzenie(const ALLEGRO_EVENT &ev) {
  if (ev.type != ALLEGRO_EVENT_KEY_DOWN || ev.any.timestamp < od_chwili || ile_czeka == 16) return;
  bool shift = false;
  if (al_is_keyboard_installed()) {
    ALLEGRO_KEYBOARD_STATE s;
    al_get_keyboard_state(&s);
    shift = al_key_down(&s, ALLEGRO_KEY_LSHIFT) || al_key_down(&s, ALLEGRO_KEY_RSHIFT);
  }
  czekajace[ile_czeka++] = {ev.keyboard.keycode, shift};
}

void zapomnij_klawisze() {
  ile_czeka = 0;
  od_chwili = al_get_time();
}

int ile_nacisniec() { return ile_czeka; }

Nacisniecie nacisniecie(int i) { return czekajace[i]; }

void zdejmij_nacisniecia(int n) {
  for (int i = n; i < ile_czeka; i++) czekajace[i - n] = czekajace[i];
  ile_czeka -= n;
}

// Presses since the last completed snapshot, added to k; they stay pending.
static void dodaj_nacisniete(ALLEGRO_KEYBOARD_STATE *k) {
  for (int kod = 0; kod < ALLEGRO_KEY_MAX && kod < (int)rytm.klawisze.size(); kod++)
    if (rytm.klawisze.test(kod)) k->__key_down__internal__[kod / 32] |= 1u << (kod % 32);
}

void czytaj_klawisze() {
  al_get_keyboard_state(&klaw);
#ifdef __EMSCRIPTEN__
  // The page hands a short press over whole, down and up in one go, before
  // the snapshot: the press is added so the screen's checks still see it.
  dodaj_nacisniete(&klaw);
#endif
}

unsigned ruchy_myszy() { return ruchow_myszy; }

void swieze_klawisze() { al_get_keyboard_state(&klaw); }

bool klawisz_trzymany(int klawisz) {
  ALLEGRO_KEYBOARD_STATE k;
  al_get_keyboard_state(&k);
  return al_key_down(&k, klawisz);
}

void pokaz() {
  if (!okno || !ekran) return;
  obsluz_okno();
  scal_klawisze(&klaw);
  prezentuj();
}

void obsluz_okno() {
  bool odswiez = false;
  odbierz(0, &odswiez);
}

void scal_klawisze(ALLEGRO_KEYBOARD_STATE *k) {
  // A snapshot once completed is marked in its display field, which
  // al_get_keyboard_state overwrites: taps reach only a snapshot the loop
  // took since, so a screen that reads no keys never sees one.
  static char znacznik;
  ALLEGRO_DISPLAY *const uzupelniony = reinterpret_cast<ALLEGRO_DISPLAY *>(&znacznik);
  if (k->display != uzupelniony) dodaj_nacisniete(k);
  k->display = uzupelniony;
  rytm.klawisze.reset();
}

void stan_myszy(ALLEGRO_MOUSE_STATE *s) {
  bool odswiez = false;
  if (rytm_czeka(rytm)) {
    zapisz_klatki();
    if (odbierz(rytm.czekanie, &odswiez)) przebudzenie();
  } else {
    odbierz(0, &odswiez);
  }
  if (odswiez) pokaz_ponownie();
  al_get_mouse_state(s);
  Odczyt o = rytm_odczyt(rytm, {s->x, s->y, s->buttons});
  s->buttons = o.przyciski;
  if (okno) {
    int w = al_get_display_width(okno), h = al_get_display_height(okno);
    na_obraz(w, h, s->x, s->y, &s->x, &s->y);
  }
}

void przerwa(double sekundy) {
  double koniec = al_get_time() + sekundy;
  for (double zostalo = sekundy; zostalo > 0 && !koniec_zadany(); zostalo = koniec - al_get_time()) {
    bool odswiez = false;
    if (!zdarzenia) {
      al_rest(zostalo);
      break;
    }
    odbierz(zostalo, &odswiez);
    if (odswiez) pokaz_ponownie();
  }
}

void pauza(double sekundy) {
  przerwa(sekundy);
  rytm_zapomnij(rytm);
  zapomnij_klawisze();
}

#ifndef __EMSCRIPTEN__
void pole_tekstu(bool, const std::string &, int) {}
bool tekst_z_pola(std::string &) { return false; }
void miary_pola_tekstu(int, int, int, int, int) {}
#else
#include <emscripten.h>
#include <vector>

EM_JS(void, miary_pola_strony, (int x, int y, int w, int h, int znakow), {
  if (Module['trezaliaPoleMiary']) Module['trezaliaPoleMiary'](x, y, w, h, znakow);
});

void miary_pola_tekstu(int x, int y, int w, int h, int znakow) { miary_pola_strony(x, y, w, h, znakow); }

EM_JS(void, pole_strony, (int pokaz, const char *tekst, int znakow), {
  if (Module['trezaliaPole']) Module['trezaliaPole'](pokaz, UTF8ToString(tekst), znakow);
});
// The field's text into buf when it changed since the last look: its
// length in bytes, or -1.
EM_JS(int, tekst_strony, (char *buf, int n), {
  var t = Module['trezaliaPoleTekst'] ? Module['trezaliaPoleTekst']() : null;
  if (t === null) return -1;
  stringToUTF8(t, buf, n);
  return lengthBytesUTF8(t);
});
// Enter (1) or Escape (2) pressed in the field, 0 none.
EM_JS(int, klawisz_strony, (), { return Module['trezaliaPoleKlawisz'] ? Module['trezaliaPoleKlawisz']() : 0; });

// The characters the field shown takes: its text's bytes are at most three
// each (the page counts UTF-16 units).
static int znakow_pola = 0;

void pole_tekstu(bool pokaz, const std::string &tekst, int znakow) {
  if (pokaz) znakow_pola = znakow;
  pole_strony(pokaz ? 1 : 0, tekst.c_str(), znakow);
}

bool tekst_z_pola(std::string &tekst) {
  const int k = klawisz_strony();
  if (k && ile_znakow < 64) znaki[ile_znakow++] = {k == 1 ? ALLEGRO_KEY_ENTER : ALLEGRO_KEY_ESCAPE, 0};
  std::vector<char> buf(3 * (size_t)znakow_pola + 256);
  const int n = tekst_strony(buf.data(), (int)buf.size());
  if (n < 0 || n >= (int)buf.size()) return false;
  tekst.assign(buf.data(), n);
  return true;
}
#endif
