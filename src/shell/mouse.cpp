/*
 * Sets mx, my, mb from the previous reading of myszka, refreshes it, then hit-tests mz.
 */
#include "shell/ekrany.h"
#include "platform/platforma_wejscie.h"
#include "stan/stan.h"
#include "shell/wspolne.h"

void mouse() {
  mz = 0;
  mx = myszka.x;
  my = myszka.y;
  mb = myszka.buttons;
  stan_myszy(&myszka);
  mz = pole_pod(mx, my);
}
