#include "platform/platforma_przegladarka.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <cstdlib>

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

std::string przegladarka_jezyki() {
  char *l = jezyki_strony();
  std::string s = l ? l : "";
  free(l);
  return s;
}

EM_JS(void, koniec_strony, (int kod), {
  if (Module['trezaliaKoniec']) Module['trezaliaKoniec'](kod);
});

void przegladarka_koniec(int kod) {
  koniec_strony(kod);
  // Runs the exit handlers (the library shuts down) and stops the runtime.
  emscripten_force_exit(kod);
}
#endif
