// The gallery geometry of each continent: shared by the gallery screens and
// the start-up check of the flag pictures.
#pragma once

// One row of the gallery geometry of a continent.
struct Geometria {
  int ds, dw;   // gaps left of and above each flag box
  int bw, bh;   // flag box
  int kk, kd;   // short rows, all rows
  int rk, rd;   // columns of the short and of the long rows
  int li;       // flags to find per test stage
};

// The row of continent 1..6.
const Geometria &geometria(int kontynent_nr);

// The globe of a gallery: drawn at (KULA_X, KULA_Y) and no larger than
// KULA_BOK x KULA_BOK, on the screen and in the globe mask kt.
const int KULA_X = 700, KULA_Y = 140, KULA_BOK = 300;
