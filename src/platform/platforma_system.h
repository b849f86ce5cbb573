// The system: memory of the pictures that come and go with the screens, and
// the end of the program.
#pragma once

// Sets the allocator up so pictures that are freed go back to the system. Called by main.
void ustaw_pamiec();

// Gives memory freed by the screen just left back to the system. Called by powrot_do_menu and the F11 toggle.
void oddaj_pamiec();

// The game is over (the menu was left): in a browser the page shows its end
// page; elsewhere nothing, main returns. Called by main.
void koniec_programu();
