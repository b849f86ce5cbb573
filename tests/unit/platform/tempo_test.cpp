// The pacing rules on a fake clock and scripted event streams.
#include <gtest/gtest.h>

#include <vector>

#include "platform/tempo.h"

namespace {

// One step of a script: the events queued before a poll, then the state
// the poll reads.
struct Krok {
  std::vector<std::pair<Zdarzenie, int>> zdarzenia;
  Odczyt stan;
};

struct Wynik {
  std::vector<bool> czekal;    // whether each poll waited first
  std::vector<int> przyciski;  // buttons each poll reported
};

Wynik odegraj(const std::vector<Krok> &skrypt) {
  Rytm r;
  Wynik w;
  for (const Krok &k : skrypt) {
    w.czekal.push_back(rytm_czeka(r));
    for (auto [z, kod] : k.zdarzenia) rytm_zdarzenie(r, z, kod);
    w.przyciski.push_back(rytm_odczyt(r, k.stan).przyciski);
  }
  return w;
}

const Odczyt TU{100, 100, 0}, TAM{200, 150, 0}, WCISNIETY{100, 100, 1};

}  // namespace

TEST(Tempo, APollWaitsOnlyAfterTwoPollsFoundTheSameInput) {
  // Still pointer: the second poll finds what the first did, so the third waits.
  Wynik w = odegraj({{{}, TU}, {{}, TU}, {{}, TU}, {{{RUCH, 0}}, TAM}, {{}, TAM}, {{}, TAM}});
  EXPECT_EQ(w.czekal, (std::vector<bool>{false, false, true, true, false, true}));
}

TEST(Tempo, ThePassAfterAChangeNeverWaits) {
  // A press, held still, then released: the poll after each change reads
  // at once, so the previous poll's buttons act on the next frame; the
  // held button alone wakes no one, its release ends the wait.
  Wynik w = odegraj({{{}, TU},
                     {{}, TU},
                     {{{WCISNIECIE, 1}}, WCISNIETY},
                     {{}, WCISNIETY},
                     {{}, WCISNIETY},
                     {{{PUSZCZENIE, 1}}, TU},
                     {{}, TU}});
  EXPECT_EQ(w.czekal, (std::vector<bool>{false, false, true, false, true, true, false}));
  EXPECT_EQ(w.przyciski, (std::vector<int>{0, 0, 1, 1, 1, 0, 0}));
}

TEST(Tempo, ThePollAfterAPauseNeverWaits) {
  // A still screen whose polls wait, then a pause (the quiz's feedback, a
  // fade): the next question must be drawn at once, not after the wait.
  Rytm r;
  for (int i = 0; i < 4; i++) rytm_odczyt(r, TU);
  ASSERT_TRUE(rytm_czeka(r));
  rytm_zapomnij(r);
  EXPECT_FALSE(rytm_czeka(r));
  EXPECT_DOUBLE_EQ(r.czekanie, PIERWSZE_CZEKANIE);
  rytm_odczyt(r, TU);
  EXPECT_TRUE(rytm_czeka(r));  // and the pass after that waits again
}

TEST(Tempo, PressAndReleaseBetweenTwoPollsAreOneClick) {
  // Table: events between the polls, and the buttons the polls report.
  struct Przypadek {
    const char *opis;
    std::vector<std::pair<Zdarzenie, int>> zdarzenia;
    std::vector<int> przyciski;  // this poll and the two after it
  };
  const std::vector<Przypadek> tab = {
      {"left tap", {{WCISNIECIE, 1}, {PUSZCZENIE, 1}}, {1, 0, 0}},
      {"right tap", {{WCISNIECIE, 2}, {PUSZCZENIE, 2}}, {2, 0, 0}},
      {"double tap", {{WCISNIECIE, 1}, {PUSZCZENIE, 1}, {WCISNIECIE, 1}, {PUSZCZENIE, 1}}, {1, 0, 0}},
      {"release only", {{PUSZCZENIE, 1}}, {0, 0, 0}},
      {"motion only", {{RUCH, 0}}, {0, 0, 0}},
      // A quick right click then a left one: each a click of its own.
      {"right then left tap", {{WCISNIECIE, 2}, {PUSZCZENIE, 2}, {WCISNIECIE, 1}, {PUSZCZENIE, 1}}, {2, 1, 0}},
      {"left then right tap", {{WCISNIECIE, 1}, {PUSZCZENIE, 1}, {WCISNIECIE, 2}, {PUSZCZENIE, 2}}, {1, 2, 0}},
  };
  for (const Przypadek &p : tab) {
    Wynik w = odegraj({{{}, TU}, {{}, TU}, {p.zdarzenia, TU}, {{}, TU}, {{}, TU}});
    EXPECT_EQ(std::vector<int>(w.przyciski.begin() + 2, w.przyciski.end()), p.przyciski) << p.opis;
    // The poll after the tap is reported released reads at once.
    if (p.przyciski[0]) {
      EXPECT_FALSE(w.czekal[3]) << p.opis;
    }
  }
}

TEST(Tempo, KeyTapsAreKeptUntilTakenAndDroppedByAPause) {
  Rytm r;
  rytm_odczyt(r, TU);
  rytm_odczyt(r, TU);
  ASSERT_TRUE(rytm_czeka(r));
  rytm_zdarzenie(r, KLAWISZ_W_DOL, 59);
  rytm_zdarzenie(r, KLAWISZ_W_GORE, 59);
  rytm_odczyt(r, TU);
  EXPECT_TRUE(r.klawisze.test(59));
  EXPECT_FALSE(rytm_czeka(r)) << "a key event is a change";
  rytm_zdarzenie(r, WCISNIECIE, 1);
  rytm_zdarzenie(r, KLAWISZ_W_DOL, 47);
  rytm_zapomnij(r);
  EXPECT_TRUE(r.klawisze.none());
  EXPECT_EQ(rytm_odczyt(r, TU).przyciski, 0);
}

TEST(Tempo, ExposeEndsAWaitButIsNoChange) {
  Wynik w = odegraj({{{}, TU}, {{}, TU}, {{{OKNO, 0}}, TU}, {{}, TU}});
  EXPECT_EQ(w.czekal, (std::vector<bool>{false, false, true, true}));
}

TEST(Tempo, TheWaitGrowsWhileNothingHappensAndShrinksOnInput) {
  Rytm r;
  std::vector<double> limity;
  for (int i = 0; i < 6; i++) {
    rytm_odczyt(r, TU);
    limity.push_back(r.czekanie);
  }
  EXPECT_EQ(limity, (std::vector<double>{0.5, 0.5, 1.0, 2.0, 2.0, 2.0}));
  rytm_zdarzenie(r, RUCH, 0);
  rytm_odczyt(r, TAM);
  EXPECT_EQ(r.czekanie, PIERWSZE_CZEKANIE);
}

TEST(Tempo, FlipsComeAtMostOncePerRefresh) {
  EXPECT_DOUBLE_EQ(okres_odswiezania(0), 1.0 / 60);
  EXPECT_DOUBLE_EQ(okres_odswiezania(75), 1.0 / 75);
  const double okres = 1.0 / 60;
  EXPECT_NEAR(do_klatki(10.005, 10.0, okres), okres - 0.005, 1e-9);
  EXPECT_EQ(do_klatki(10.5, 10.0, okres), 0);
  EXPECT_EQ(do_klatki(0, -1, okres), 0) << "the first flip never waits";
}

namespace {

// Runs a fade on a fake clock where drawing and showing a step takes
// `klatka` seconds: the steps shown, with the times they were shown at,
// and the fade's whole length.
struct Przebieg {
  std::vector<int> pokazane;
  std::vector<double> kiedy;
  double dlugosc;
};

Przebieg przebieg(int krokow, double dlugosc, double klatka) {
  Przebieg p;
  double t = 0;
  int nastepny = 0;
  for (;;) {
    KrokPrzejscia k = krok_przejscia(t, nastepny, krokow, dlugosc, nastepny > 0 ? klatka : 0);
    t += k.czekaj;
    if (k.krok >= krokow) break;
    EXPECT_GE(k.krok, nastepny);
    nastepny = k.krok + 1;
    p.pokazane.push_back(k.krok);
    p.kiedy.push_back(t);
    t += klatka;
  }
  p.dlugosc = t;
  return p;
}

}  // namespace

TEST(Tempo, FadesKeepTheirTimeOnAnyRenderer) {
  struct Przypadek {
    int krokow;
    double dlugosc, klatka;
  };
  // Fade-in and fade-out on an instant renderer, a 60 Hz one, a slow one
  // and one slower than the whole fade.
  for (Przypadek c : {Przypadek{35, 0.70, 0}, {35, 0.70, 1.0 / 60}, {35, 0.70, 0.1}, {35, 0.70, 1.5},
                      Przypadek{128, 0.64, 0}, {128, 0.64, 1.0 / 60}, {128, 0.64, 0.1}, {128, 0.64, 1.5}}) {
    SCOPED_TRACE(::testing::Message() << c.krokow << " steps, frame " << c.klatka);
    Przebieg p = przebieg(c.krokow, c.dlugosc, c.klatka);
    const double dt = c.dlugosc / c.krokow;
    ASSERT_FALSE(p.pokazane.empty());
    EXPECT_EQ(p.pokazane.back(), c.krokow - 1) << "the last step is always shown";
    EXPECT_EQ(p.pokazane.front(), 0);
    for (size_t i = 0; i < p.pokazane.size(); i++)
      EXPECT_GE(p.kiedy[i] + 1e-9, p.pokazane[i] * dt) << "step " << p.pokazane[i] << " shown early";
    // The fade lasts its nominal time, or ends with the last step's frame
    // when that is longer than a step; a renderer slower than the whole
    // fade shows the first step and the last.
    EXPECT_GE(p.dlugosc + 1e-9, c.dlugosc);
    const double dt_ = c.dlugosc / c.krokow;
    const double koniec = c.klatka > c.dlugosc ? 2 * c.klatka : (c.dlugosc - dt_) + (c.klatka > dt_ ? c.klatka : dt_);
    EXPECT_LE(p.dlugosc, koniec + 1e-9);
    if (c.klatka == 0) {
      EXPECT_EQ((int)p.pokazane.size(), c.krokow) << "a fast renderer shows every step";
    }
  }
}

TEST(Tempo, ASlowRendererSkipsStepsButNeverTheLast) {
  // 0.1 s frames over a 0.70 s fade of 35 steps (0.02 s apart): about
  Przebieg p = przebieg(35, 0.70, 0.1);
  // every fifth step is shown, and the last at its time rather than a
  // step whose frame would delay it.
  EXPECT_EQ(p.pokazane, (std::vector<int>{0, 5, 10, 15, 20, 25, 34}));
  EXPECT_NEAR(p.kiedy.back(), 0.68, 1e-9);
}

TEST(Tempo, FoldedStepsEndOnThePictureEveryStepGives) {
  // Per channel: the screen d after steps laid over a picture s, drawn one
  // by one and drawn once with the folded tint.
  auto krok = [](double d, double s, Odcien o) { return s * o.b + d * (1 - o.a); };
  const double s = 0.8, d0 = 0.3;
  for (int od : {0, 7, 120}) {
    double d = d0;
    Odcien razem = {od / 255.0f, od / 255.0f};
    d = krok(d, s, razem);
    for (int i = od + 1; i < od + 6; i++) {
      Odcien o = {(128 - i % 128) / 255.0f, (128 + i % 128) / 255.0f};
      d = krok(d, s, o);
      razem = zloz(razem, o);
    }
    EXPECT_NEAR(krok(d0, s, razem), d, 1e-6) << "from step " << od;
  }
  // A step folded with nothing is itself.
  Odcien jeden = zloz({0, 0}, {0.4f, 0.6f});
  EXPECT_FLOAT_EQ(jeden.b, 0.4f);
  EXPECT_FLOAT_EQ(jeden.a, 0.6f);
}
