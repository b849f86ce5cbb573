// "Postępy": the teacher's view of the players.
#include "shell/ekrany.h"

void postepy() {}
