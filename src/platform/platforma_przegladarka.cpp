#include "platform/platforma_przegladarka.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <cstdlib>

#include "platform/platforma_dotyk.h"

// A finger's press for the page: the target it reaches on the current
// screen, as ((x + 1024 y) * 2 + (button - 1)) * 2 + (1 when it opens the
// name field) in picture pixels; -1 when it reaches none (the page then
// presses where the finger is).
extern "C" EMSCRIPTEN_KEEPALIVE int trezalia_dotyk(double px, double py, double sekundy, double skala) {
  const Dotkniecie d = dotyk(px, py, sekundy, cele_dotyku(), skala);
  if (d.cel < 0) return -1;
  return ((d.x + 1024 * d.y) * 2 + (d.przycisk - 1)) * 2 + (d.pisanie ? 1 : 0);
}

EM_JS(int, palcem_strony, (), { return Module['trezaliaPalcem'] && Module['trezaliaPalcem']() ? 1 : 0; });

bool palcem() { return palcem_strony() != 0; }

// The page fits the canvas to the window whenever its size changes, the
// full screen included, so only the request is made here.
EM_JS(int, pelny_ekran_strony, (int pelny), {
  var d = document;
  try {
    if (pelny && !d.fullscreenElement) {
      var p = d.documentElement.requestFullscreen();
      if (p && p.catch) p.catch(function () {});
    } else if (!pelny && d.fullscreenElement) {
      var q = d.exitFullscreen();
      if (q && q.catch) q.catch(function () {});
    }
    return 1;
  } catch (e) {
    return 0;
  }
});

bool przegladarka_pelny_ekran(bool pelny) { return pelny_ekran_strony(pelny ? 1 : 0) != 0; }

EM_JS(void, zapisz_strony, (), {
  if (Module['trezaliaZapisz']) Module['trezaliaZapisz']();
});

void przegladarka_zapisz() { zapisz_strony(); }

EM_JS(char *, jezyki_strony, (), {
  var n = navigator, l = (n.languages && n.languages.length ? n.languages : [n.language || ""]).join(",");
  return stringToNewUTF8(l);
});

// A string the page made (stringToNewUTF8), taken over and freed.
static std::string napis_strony(char *l) {
  std::string s = l ? l : "";
  free(l);
  return s;
}

std::string przegladarka_jezyki() { return napis_strony(jezyki_strony()); }
EM_JS(void, jezyk_strony, (const char *kod), {
  if (Module['trezaliaJezyk']) Module['trezaliaJezyk'](UTF8ToString(kod));
});

void przegladarka_jezyk(const char *kod) { jezyk_strony(kod); }

EM_JS(void, uwaga_strony, (const char *linia), {
  if (Module['trezaliaUwaga']) Module['trezaliaUwaga'](UTF8ToString(linia));
});

void przegladarka_uwaga(const std::string &linia) { uwaga_strony(linia.c_str()); }

EM_JS(void, uwaga_klasy_strony, (const char *szczegol), {
  if (Module['trezaliaUwagaKlasy']) Module['trezaliaUwagaKlasy'](UTF8ToString(szczegol));
});

void przegladarka_uwaga_klasy(const std::string &szczegol) { uwaga_klasy_strony(szczegol.c_str()); }

EM_JS(int, wybierz_plik_strony, (), { return Module['trezaliaWybierz'] ? Module['trezaliaWybierz']() : 0; });

bool przegladarka_wybierz_plik() { return wybierz_plik_strony() != 0; }

EM_JS(void, przyjmuj_pliki_strony, (int tak), {
  if (Module['trezaliaPrzyjmuj']) Module['trezaliaPrzyjmuj'](!!tak);
});

void przegladarka_przyjmuj_pliki(bool tak) { przyjmuj_pliki_strony(tak ? 1 : 0); }

EM_JS(char *, plik_strony, (), {
  return stringToNewUTF8(Module['trezaliaPrzyniesiony'] ? Module['trezaliaPrzyniesiony']() : "");
});

std::string przegladarka_plik() { return napis_strony(plik_strony()); }

EM_JS(void, limit_plikow_strony, (double bajtow), {
  if (Module['trezaliaLimitPlikow']) Module['trezaliaLimitPlikow'](bajtow);
});

void przegladarka_limit_plikow(size_t bajtow) { limit_plikow_strony((double)bajtow); }

EM_JS(void, koniec_strony, (int kod), {
  if (Module['trezaliaKoniec']) Module['trezaliaKoniec'](kod);
});

void przegladarka_koniec(int kod) {
  koniec_strony(kod);
  // Runs the exit handlers (the library shuts down) and stops the runtime.
  emscripten_force_exit(kod);
}
#endif
