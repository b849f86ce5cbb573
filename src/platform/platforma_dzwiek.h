// Sound: the device and the playing of a cue.
#pragma once

#include <allegro5/allegro_audio.h>

// Turns the sound libraries' own messages off (a machine without a sound
// device would get their complaints on standard error at every start).
// Called by main before any thread starts, as it sets the environment.
void przycisz_biblioteki_dzwieku();

// Sets up the sound device once and sets dzwiek; the game stays silent without one. Called by init.
void wlacz_dzwiek();

// Plays a sample once at a gain and speed when there is sound. Called by the cues ss1, ss2, ss3.
void zagraj(ALLEGRO_SAMPLE *s, float glosnosc, float szybkosc);
