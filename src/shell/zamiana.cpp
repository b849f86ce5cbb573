// Display names of all listed names, element 0 left to its users.
#include "shell/ekrany.h"
#include "stan/stan.h"
#include "jezyk/jezyk.h"
#include "kraje/kraje.h"

void zamiana() {
  for (int i = 1; i <= 201; i++) {
    const std::string w = nazwa_w_jezyku(nazwy[i], jezyk);
    if (nn[i] != w) nn[i] = w;
  }
}
