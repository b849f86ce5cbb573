// The numbers the texts say are the game's own limits: a limit changed in
// the code and not in a language's table is caught here.
#include <gtest/gtest.h>

#include <string>

#include "jezyk/jezyk.h"
#include "storage/gracze.h"
#include "storage/historia_wynikow.h"

TEST(LiczbyWTekstach, KazdyJezykPodajeLimityZKodu) {
  const struct {
    Tekst t;
    int liczba;
  } przypadki[] = {
      {T_ZA_DUZO_GRACZY, NAJWIECEJ_GRACZY},
      {T_NIE_WCZYTANO_ZA_DUZO, NAJWIECEJ_GRACZY},
      {T_IMIE_ZA_DLUGIE, DLUGOSC_IMIENIA},
      {T_INFO_QUIZ, PYTANIA_QUIZU},
  };
  for (int j = 0; j < ILE_JEZYKOW; j++)
    for (const auto &p : przypadki) {
      const std::string t = tekst(p.t, Jezyk(j));
      const std::string n = std::to_string(p.liczba);
      const size_t i = t.find(n);
      // The number alone, not part of a longer one.
      const bool sam = i != std::string::npos && (i == 0 || !isdigit((unsigned char)t[i - 1])) &&
                       (i + n.size() == t.size() || !isdigit((unsigned char)t[i + n.size()]));
      EXPECT_TRUE(sam) << kod_jezyka(Jezyk(j)) << ": \"" << t << "\" does not say " << n;
    }
}
