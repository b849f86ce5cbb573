/*
 * Turns key presses into each screen's actions and moves the keyboard's selection. akcja_klawisza
 * maps a key to an Akcja by screen; the krok_ functions work out the next item for plain lists,
 * the menu, the gallery's grid and the learning mode. klawisze_ekranu ties these together on each
 * pass of a screen's loop, taking presses off the queue and writing the outcome into the shared
 * pointer state mz and mb, so a chosen item reaches the screen just like a left click on it. The
 * keyboard's selection holds until the mouse moves or a button is held.
 */
#include "shell/klawisze.h"

#include "shell/ekrany.h"
#include "platform/platforma_system.h"
#include "platform/platforma_wejscie.h"
#include "shell/pamiec_gry.h"
#include "stan/stan.h"

static bool zatwierdza(int k) { return k == ALLEGRO_KEY_ENTER || k == ALLEGRO_KEY_PAD_ENTER || k == ALLEGRO_KEY_SPACE; }

Akcja akcja_klawisza(Ekran e, int k, bool shift) {
  // Backspace leads to the menu from every screen but the menu itself, where it does nothing.
  if (k == ALLEGRO_KEY_BACKSPACE) return e == EKRAN_MENU ? AKCJA_NIC : AKCJA_MENU;
  switch (e) {
    case EKRAN_MENU:
    case EKRAN_QUIZ:
      if (k == ALLEGRO_KEY_UP) return AKCJA_WSTECZ;
      if (k == ALLEGRO_KEY_DOWN) return AKCJA_DALEJ;
      if (zatwierdza(k)) return AKCJA_WYBIERZ;
      if (e == EKRAN_QUIZ) {
        // The key codes 1..4 and keypad 1..4 each run in order, so the offset from the first gives
        // answers 1..4.
        if (ALLEGRO_KEY_1 <= k && k <= ALLEGRO_KEY_4) return Akcja(AKCJA_ODPOWIEDZ_1 + (k - ALLEGRO_KEY_1));
        if (ALLEGRO_KEY_PAD_1 <= k && k <= ALLEGRO_KEY_PAD_4) return Akcja(AKCJA_ODPOWIEDZ_1 + (k - ALLEGRO_KEY_PAD_1));
      }
      return AKCJA_NIC;
    case EKRAN_NAUKA:
    case EKRAN_TEST:
    case EKRAN_GRACZE:
      if (k == ALLEGRO_KEY_LEFT) return AKCJA_WSTECZ;
      if (k == ALLEGRO_KEY_RIGHT) return AKCJA_DALEJ;
      if (k == ALLEGRO_KEY_UP) return AKCJA_GORA;
      if (k == ALLEGRO_KEY_DOWN) return AKCJA_DOL;
      if (zatwierdza(k)) return e == EKRAN_NAUKA ? AKCJA_DUZA : AKCJA_WYBIERZ;
      if (e == EKRAN_NAUKA) {
        if (k == ALLEGRO_KEY_PGDN) return AKCJA_KONTYNENT_DALEJ;
        if (k == ALLEGRO_KEY_PGUP) return AKCJA_KONTYNENT_WSTECZ;
        if (k == ALLEGRO_KEY_TAB) return shift ? AKCJA_KONTYNENT_WSTECZ : AKCJA_KONTYNENT_DALEJ;
        if (k == ALLEGRO_KEY_P) return AKCJA_PODOBNE;
      }
      return AKCJA_NIC;
    case EKRAN_PODOBNE:
      if (ALLEGRO_KEY_1 <= k && k <= ALLEGRO_KEY_4) return Akcja(AKCJA_ODPOWIEDZ_1 + (k - ALLEGRO_KEY_1));
      if (ALLEGRO_KEY_PAD_1 <= k && k <= ALLEGRO_KEY_PAD_4) return Akcja(AKCJA_ODPOWIEDZ_1 + (k - ALLEGRO_KEY_PAD_1));
      // The look-alike round also moves and chooses like the progress view.
      [[fallthrough]];
    case EKRAN_POSTEPY:
      if (k == ALLEGRO_KEY_UP || k == ALLEGRO_KEY_LEFT) return AKCJA_WSTECZ;
      if (k == ALLEGRO_KEY_DOWN || k == ALLEGRO_KEY_RIGHT) return AKCJA_DALEJ;
      if (zatwierdza(k)) return AKCJA_WYBIERZ;
      return AKCJA_NIC;
    case EKRAN_WYNIKI:
    case EKRAN_INFO:
      return AKCJA_NIC;
  }
  return AKCJA_NIC;
}

// Items are 1..n. A selection out of range starts from an end: forward gives 1, back gives n.
// Example: n 5, sel 5, step 1 gives 1 with wrapping, 5 without.
int krok_listy(int sel, int krok, int n, bool zawijaj) {
  if (n <= 0) return 0;
  if (sel < 1 || sel > n) return krok > 0 ? 1 : n;
  int s = sel + krok;
  if (s < 1) return zawijaj ? n : 1;
  if (s > n) return zawijaj ? 1 : n;
  return s;
}

// Item 6 follows item 5: from 6 forward is 1 and back is 5; from 5 forward is 6. Back from 1 goes
// through krok_listy to 5, so 6 is reached going back only from 1 via 5 first.
int krok_menu(int sel, int krok) {
  if (sel == 6) return krok > 0 ? 1 : 5;
  if (sel == 5 && krok > 0) return 6;
  return krok_listy(sel, krok, 5, true);
}

// The player's sign is item 7, placed after przed; with podobne, item 8 follows it. Example with
// powtorka and podobne: 6 forward gives 7, 7 forward gives 8, 8 forward gives 1, 7 back gives 6.
int krok_menu(int sel, int krok, bool powtorka, bool gracz, bool podobne) {
  if (!gracz) return krok_menu(sel, krok);
  const int przed = powtorka ? 6 : 5;  // the item before the sign
  // "Podobne flagi" after the sign: the sign keeps its place in the order.
  if (podobne) {
    if (sel == 8) return krok > 0 ? 1 : 7;
    if (sel == 7 && krok > 0) return 8;
  }
  if (sel == 7) return krok > 0 ? 1 : przed;
  if (sel == przed && krok > 0) return 7;
  return krok_menu(sel, krok);
}

// fx and fy are read at 1..n. Left and Right walk the cells in number order with wrapping; Up and
// Down pick the nearest row in that direction by fy, then that row's cell nearest in x, the
// leftmost on a tie. With no row that way the selection stays.
int krok_galerii(int sel, Akcja a, const int *fx, const int *fy, int n) {
  if (a != AKCJA_WSTECZ && a != AKCJA_DALEJ && a != AKCJA_GORA && a != AKCJA_DOL) return sel;
  if (n <= 0) return 0;
  if (sel < 1 || sel > n) return 1;
  if (a == AKCJA_WSTECZ) return krok_listy(sel, -1, n, true);
  if (a == AKCJA_DALEJ) return krok_listy(sel, 1, n, true);
  // The nearest row in the direction, then its cell nearest in x.
  const bool w_gore = a == AKCJA_GORA;
  int rzad = -1;
  for (int i = 1; i <= n; i++) {
    bool za = w_gore ? fy[i] < fy[sel] : fy[i] > fy[sel];
    if (za && (rzad < 0 || (w_gore ? fy[i] > rzad : fy[i] < rzad))) rzad = fy[i];
  }
  if (rzad < 0) return sel;
  int najlepsza = sel, odl = -1;
  for (int i = 1; i <= n; i++) {
    if (fy[i] != rzad) continue;
    int d = fx[i] > fx[sel] ? fx[i] - fx[sel] : fx[sel] - fx[i];
    if (odl < 0 || d < odl || (d == odl && fx[i] < fx[najlepsza])) {
      odl = d;
      najlepsza = i;
    }
  }
  return najlepsza;
}

// The Powtórka box is item n + 1 after the cells. Left and Right cycle through all n + 1; Up from
// the box goes to the lowest row; Down where no row lies below goes to the box, and Down on the
// box stays.
int krok_nauki(int sel, Akcja a, const int *fx, const int *fy, int n) {
  const int pole = n + 1;
  if (a == AKCJA_WSTECZ || a == AKCJA_DALEJ) return krok_listy(sel, a == AKCJA_DALEJ ? 1 : -1, pole, true);
  if (a != AKCJA_GORA && a != AKCJA_DOL) return sel;
  if (n <= 0) return pole;
  if (sel == pole) {
    if (a == AKCJA_DOL) return pole;
    int dol = 1;  // the bottom row's first cell: the lowest, and of those the first
    for (int i = 1; i <= n; i++)
      if (fy[i] > fy[dol]) dol = i;
    return dol;
  }
  const int s = krok_galerii(sel, a, fx, fy, n);
  return a == AKCJA_DOL && s == sel ? pole : s;
}

int kontynent_obok(int wyb_, int krok) {
  // A continent out of 1..6 counts as 6. Adding 6 before the second % keeps a negative remainder
  // from C++'s % in range: wyb_ 1, step -1 gives (-1 + 6) % 6 + 1 = 6; wyb_ 6, step 1 gives 1.
  int teraz = wyb_ < 1 || wyb_ > 6 ? 6 : wyb_;
  return ((teraz - 1 + krok) % 6 + 6) % 6 + 1;
}

static bool ruch(Akcja a) { return a == AKCJA_WSTECZ || a == AKCJA_DALEJ || a == AKCJA_GORA || a == AKCJA_DOL; }

Akcja klawisze_ekranu(Ekran e, int &sel, int n, const int *kx, const int *ky, bool powtorka) {
  // The learning mode's Powtórka box after the cells.
  const bool pole = e == EKRAN_NAUKA && pole_powtorki;
  const int komorek = n;
  if (pole) n++;
  // The mouse moving since the last reading or any button held gives the selection back to the
  // pointer.
  if (myszka.x != mx || myszka.y != my || myszka.buttons != 0) klawiatura = false;
  // Without the keyboard the selection is the item under the pointer, 0 when none.
  if (!klawiatura) sel = pole && mz == POLE_POWTORKI ? n : 1 <= mz && mz <= n ? mz : 0;
  if (sel > n) sel = n;
  obsluz_okno();
  Akcja wynik = AKCJA_NIC;
  int wziete = 0;
  // Presses are taken one at a time until one gives an action; those not taken stay queued for the
  // next pass.
  while (wziete < ile_nacisniec() && wynik == AKCJA_NIC) {
    const Nacisniecie p = nacisniecie(wziete++);
    Akcja a = akcja_klawisza(e, p.klawisz, p.shift);
    if (ruch(a)) {
      const int krok = a == AKCJA_DALEJ ? 1 : -1;
      sel = pole                                ? krok_nauki(sel, a, fx, fy, komorek)
            : e == EKRAN_NAUKA || e == EKRAN_TEST ? krok_galerii(sel, a, fx, fy, n)
            : e == EKRAN_GRACZE                 ? krok_galerii(sel, a, kx, ky, n)
            : e == EKRAN_MENU && n >= 7         ? krok_menu(sel, krok, powtorka, true, n == 8)
            : e == EKRAN_MENU && n == 6         ? krok_menu(sel, krok)
                                                : krok_listy(sel, krok, n, true);
      klawiatura = true;
    } else if (a >= AKCJA_ODPOWIEDZ_1 && a <= AKCJA_ODPOWIEDZ_4) {
      // An answer key beyond the items is skipped, so with n 0 after the quiz's end the number
      // keys answer nothing.
      if (a - AKCJA_ODPOWIEDZ_1 + 1 > n) continue;
      sel = a - AKCJA_ODPOWIEDZ_1 + 1;
      klawiatura = true;
      // mb 1 lets the screen see a left click on the selected item.
      mb = 1;
      wynik = a;
    } else if (a == AKCJA_WYBIERZ || (pole && a == AKCJA_DUZA && sel == n)) {
      // Choosing with nothing selected is dropped and the next press is read.
      if (sel == 0) continue;
      a = AKCJA_WYBIERZ;
      klawiatura = true;
      mb = 1;
      wynik = a;
    } else if (a != AKCJA_NIC) {
      // The menu action leaves the pointer in charge, since the screen is left anyway.
      if (a != AKCJA_MENU) klawiatura = true;
      wynik = a;
    }
  }
  zdejmij_nacisniecia(wziete);
  // The keyboard's selection goes into mz so the highlight and the simulated click both land on
  // it.
  if (klawiatura) mz = pole && sel == n ? POLE_POWTORKI : sel;
  if (wynik == AKCJA_MENU || wynik == AKCJA_PODOBNE) {
    mz = wynik == AKCJA_MENU ? POLE_MENU : POLE_PODOBNYCH;
    mb = 1;
  }
  return wynik;
}

bool klawisz_duzej(const ALLEGRO_KEYBOARD_STATE &k) {
  return al_key_down(&k, ALLEGRO_KEY_SPACE) || al_key_down(&k, ALLEGRO_KEY_ENTER) ||
         al_key_down(&k, ALLEGRO_KEY_PAD_ENTER);
}

bool klawisz_duzej_trzymany() {
  czytaj_klawisze();
  return klawisz_duzej(klaw);
}

// od is set against KLATKA_DUZEJ: a held key shows the big picture only once od reaches it; until
// then the caller waits, and with no key held nothing happens.
DuzaZKlawisza duza_z_klawisza(bool wcisniety, double od) {
  if (!wcisniety) return DUZA_NIC;
  return od >= KLATKA_DUZEJ ? DUZA_POKAZ : DUZA_CZEKAJ;
}

// Waits until Space and both Enters are released or an end is asked for, then drops the queued
// presses so the held key cannot act again.
void czekaj_na_puszczenie_klawisza() {
  while (klawisz_duzej_trzymany() && !koniec_zadany()) {
    mouse();  // a key let go wakes the poll's wait
    al_rest(0.001);
  }
  zapomnij_klawisze();
}
