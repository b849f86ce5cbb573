// A finger on a touch screen: which of the screen's targets a press reaches
// and as which mouse button. A finger is wider than the pointer, so each
// target's touch area reaches out to PALEC CSS pixels across on the player's
// screen (further than its hit box where that is smaller), as far as its
// neighbours leave room: a press between two goes to the nearer. Nothing
// drawn changes. A long press is the right button only on a target the right
// button acts on; elsewhere a press of any length is a tap (the left button).
#pragma once

#include <vector>

// A target: the picture pixels x..x+w-1, y..y+h-1 that the screen's own hit
// test takes (its hit box, not its drawn face); prawy when the right button
// does something there (the large flag); ustawienie when a press there
// changes a setting the game keeps (a language, the Polish names), which no
// finger meant for another target may reach; pisanie when a press there
// opens the text field for a name (the page focuses it at once, as a
// tablet shows its keyboard only for a field focused in the touch's own
// handler).
struct CelDotyku {
  int x, y, w, h;
  bool prawy;
  bool ustawienie = false;
  bool pisanie = false;
};

// What a press does: the picture point the pointer goes to (inside the
// target reached; where the finger is when none is) and the button, 1 left
// or 2 right. cel is the target's index in the list, -1 for none; pisanie
// when the target opens the name field.
struct Dotkniecie {
  int cel;
  int x, y;
  int przycisk;
  bool pisanie = false;
};

// A press held this many seconds is long.
constexpr double DLUGI_DOTYK = 0.5;
// A finger's width in CSS pixels: the size a touch area reaches.
constexpr double PALEC = 44;

// A press at picture point (px, py) held `sekundy` so far, on a picture shown
// at `skala` CSS pixels per picture pixel, over the screen's targets `cele`.
Dotkniecie dotyk(double px, double py, double sekundy, const std::vector<CelDotyku> &cele, double skala);

// The seam every screen reports through: its targets, in picture pixels, set
// when its layout is known (on entry, and again when a target comes or goes).
// A screen with nothing to press sets none; a target it leaves out is one a
// finger may not reach beside another's touch area.
void cele_dotyku(const std::vector<CelDotyku> &cele);
// The targets set last.
const std::vector<CelDotyku> &cele_dotyku();

// Whether the player plays by finger: in the browser, a press of a finger
// came last (or, before any press, the device's main pointer is a finger);
// never on the desktop. The learning mode's hint speaks of the finger then.
bool palcem();
