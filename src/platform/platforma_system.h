// The system: memory of the pictures that come and go with the screens.
#pragma once

// Sets the allocator up so pictures that are freed go back to the system. Called by main.
void ustaw_pamiec();

// Gives memory freed by the screen just left back to the system. Called by powrot_do_menu and the F11 toggle.
void oddaj_pamiec();
