#include "stan/geometria.h"

const Geometria &geometria(int k) {
  static const Geometria tab[7] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0},
      {10, 10, 96, 64, 5, 7, 6, 9, 25},    // Europa
      {10, 10, 96, 64, 4, 7, 6, 9, 25},    // Azja
      {13, 10, 145, 94, 4, 5, 4, 6, 25},   // Ameryka Północna
      {11, 10, 180, 120, 3, 4, 3, 5, 20},  // Ameryka Południowa
      {13, 6, 92, 60, 6, 8, 6, 9, 25},     // Afryka
      {13, 10, 145, 94, 5, 5, 4, 6, 20},   // Australia i Oceania
  };
  return tab[(k >= 1 && k <= 6) ? k : 0];
}
