// Where a country lies on its continent's globe (media/m1..m6.txt, made with
// the globes from the same map and projection): the mark drawn over the
// globe while the country's flag is hovered in NAUKA.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "stan/geometria.h"

// A country on a globe picture (300 x 300): the centre of its largest part,
// the radius of a circle of its area, and its drawn parts' outlines (x, y
// pairs, whole pixels); none for a state too small to draw.
struct MiejsceNaKuli {
  float x = 0, y = 0, r = 0;
  std::vector<std::vector<float>> czesci;
};

// The file's lines read: "kraj NAME X Y R", then its "czesc x,y x,y ..."
// lines, each part going on in "dalej x,y ..." lines; a line not understood
// is left out (and counted in *zle), and a bad "kraj" line's parts with it.
std::map<std::string, MiejsceNaKuli> czytaj_miejsca(const std::vector<std::string> &linie, int *zle = nullptr);

// The mark of a country of continent k (1..6) on its globe, drawn on the
// current target: its shape lit, and a ring round it when it is small;
// nothing for a name the file does not hold. The files are read once.
void rysuj_miejsce(int k, const std::string &nazwa);

// Where a country lies: its continent's globe drawn small at (x, y), bok
// pixels wide, with the country marked; nothing for a name of no continent.
void mala_kula(const std::string &nazwa, int x, int y, int bok);
