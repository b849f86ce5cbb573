# Still screens: the game presents almost nothing while nothing happens (the
# menu, a gallery, the quiz), a click shorter than a frame still chooses, and
# a window covered and uncovered shows its picture again.
. "$SRC/tests/lib/e2e.sh"

start_x
make_workdir
count_presents
start_game
wait_menu
move 100 600
wait_still
check_still "menu"

# A tap on NAUKA while the game waits for input opens the gallery.
tap 510 420
wait_menu_button
move 60 60
wait_still
check_still "learning gallery"

# Back to the menu; the quiz waiting for an answer, pointer off the answers.
tap 960 35
wait_menu
tap 510 370
wait_menu_button
move 900 700
wait_still
check_still "quiz"

# Covered by another window and uncovered: the picture is back (the quiz's
# "menu" button), and the game did not spin meanwhile.
tap 960 35
wait_menu
move 100 600
wait_still
xmessage -geometry 1024x768+0+0 -bg white -fg white "$(printf '%080d' 0)" 7>&- 8<&- &
COVER=$!
wait_pixel 381 49 "255 255 255" 40
kill "$COVER"
wait "$COVER" 2>/dev/null
wait_menu
echo "ok: the menu shows again after its window was uncovered"

# A tap on INFO opens the information page.
tap 510 470
wait_info
echo "ok: a 30 ms click opened the information page"
