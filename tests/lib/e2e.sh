# Shared by the end-to-end scripts: a private X server, the game in a work
# folder of its own, real pointer and key events, and pixel reads.
set -u

: "${TREZALIA:?TREZALIA must name the game binary}"
: "${SRC:=$(pwd)}"
E2E_TMP=$(mktemp -d /tmp/trezalia-e2e.XXXXXX)
# Results of finished games go into the run's own folder, not the home's.
export XDG_DATA_HOME="$E2E_TMP/dane"
# The text reader keeps its candidates' renderings (tests/lib/tekst.py) for
# the script, or with E2E_CACHE (see cached_fixture) for the whole test run.
export TEKST_CACHE="${E2E_CACHE:-$E2E_TMP}/tekst"
# The pipe nap() waits on.
mkfifo "$E2E_TMP/nap" && exec {E2E_NAP_FD}<>"$E2E_TMP/nap"
XPID=""
GPID=""
EKRAN_PID=""
E2E_MAIN=$BASHPID

# Only processes still running are signalled: the number of one that has
# ended may already belong to another script's game.
e2e_cleanup() {
  [ -n "$GPID" ] && [ ! -s "$E2E_TMP/status" ] && { pkill -P "$GPID" 2>/dev/null; kill "$GPID" 2>/dev/null; }
  ekran_stop
  [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null
  [ -n "${GLOSNIK_PID:-}" ] && kill "$GLOSNIK_PID" 2>/dev/null
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
trap 'exit 1' TERM

# Fails the script, also from inside $(...): the screen as it was, the game's
# output and error are kept under $E2E_FAILED (the build's e2e-failures/
# under ctest) for a look afterwards.
fail() {
  echo "FAIL: $*" >&2
  if [ -z "${E2E_FAILING:-}" ]; then
    E2E_FAILING=1
    local d=${E2E_FAILED:-${TMPDIR:-/tmp}/trezalia-e2e-failures} n
    n=$(basename "$0" .sh)
    if mkdir -p "$d" 2>/dev/null; then
      [ -n "$EKRAN_PID" ] && ekran_ask shot "$d/$n.png" >/dev/null && echo "the screen: $d/$n.png" >&2
      [ -f "$E2E_TMP/err" ] && cp "$E2E_TMP/err" "$d/$n.stderr"
      [ -f "$E2E_TMP/out" ] && cp "$E2E_TMP/out" "$d/$n.stdout"
    fi
  fi
  [ "$BASHPID" = "$E2E_MAIN" ] || kill -TERM "$E2E_MAIN" 2>/dev/null
  exit 1
}

# --- The screen reader ------------------------------------------------------
# tests/lib/ekran.py, one process a script on one X connection, asked one
# question a line through two pipes (fds 7 and 8): pixels, areas, whole
# shots kept by name (a name with a slash is also written as a PNG file).

ekran_stop() {  # the reader ends at the end of its questions
  [ -n "$EKRAN_PID" ] || return 0
  exec 7>&- 8<&-
  local i
  for ((i = 0; i < 100; i++)); do kill -0 "$EKRAN_PID" 2>/dev/null || break; sleep 0.05; done
  [ $i -lt 100 ] && wait "$EKRAN_PID" 2>/dev/null || { kill "$EKRAN_PID" 2>/dev/null; wait "$EKRAN_PID" 2>/dev/null; }
  EKRAN_PID=""
}
ekran_start() {
  ekran_stop
  rm -f "$E2E_TMP/ekran.in" "$E2E_TMP/ekran.out"
  mkfifo "$E2E_TMP/ekran.in" "$E2E_TMP/ekran.out"
  /usr/bin/python3 "$SRC/tests/lib/ekran.py" <"$E2E_TMP/ekran.in" >"$E2E_TMP/ekran.out" 2>"$E2E_TMP/ekran.err" &
  EKRAN_PID=$!
  exec 7>"$E2E_TMP/ekran.in" 8<"$E2E_TMP/ekran.out"
  E2E_OX=0 E2E_OY=0
}
# One question (its fields as arguments); the answer in EKRAN_R (no
# subshell: the polls ask many times a second). Returns 1 on an error answer
# or a reader that is gone.
ekran_ask() {
  local IFS=$'\t'
  EKRAN_R=""
  if ! printf '%s\n' "$*" >&7 2>/dev/null || ! IFS= read -r EKRAN_R <&8; then
    EKRAN_R="error: the screen reader is gone: $(cat "$E2E_TMP/ekran.err" 2>/dev/null)"
    return 1
  fi
  [ "${EKRAN_R#error:}" = "$EKRAN_R" ]
}
# The same with the answer on standard output; any error fails the script.
ekran() {
  ekran_ask "$@" || fail "screen reader: $EKRAN_R (asked: $*)"
  echo "$EKRAN_R"
}

# --- Waiting ------------------------------------------------------------------

# The one polling loop: runs a command until it succeeds, every E2E_POLL
# seconds (default 0.05), for up to E2E_WAIT seconds (default 60, generous
# for a loaded machine); fails naming what was awaited. Polls cost CPU for as
# long as a wait lasts, and three scripts run at once on two cores.
until_true() {  # "what" command args...
  local what=$1 end=$((SECONDS + ${E2E_WAIT:-60}))
  shift
  while ! "$@"; do
    [ "$SECONDS" -lt "$end" ] || fail "waited in vain: $what${E2E_WHY:+ ($E2E_WHY)}"
    nap "${E2E_POLL:-0.05}"
  done
}
# A pause without a process: a read that times out on a pipe nobody writes.
nap() { read -r -t "$1" -u "$E2E_NAP_FD" _ || true; }

# A private Xvfb on a free display number, its screen 1024 x 768 or the
# size given ("2048x1536"); tried again when another server takes the number
# first. The size is kept for a server started again. The one place the
# project starts an X server (tests, screenshots, benchmarks, monkey,
# sanitizer runs). -noreset: without it the server resets whenever its last
# client leaves, and a client that connects during the reset (the game right
# after xdotool's check) gets no connection at all.
X_SIZE=1024x768
start_x() {
  local attempt
  X_SIZE=${1:-$X_SIZE}
  for t in Xvfb xdotool convert mkfifo; do
    command -v $t >/dev/null || fail "$t missing (make test-deps installs it)"
  done
  for attempt in 1 2 3 4 5; do
    rm -f "$E2E_TMP/displayfd"
    exec 5>"$E2E_TMP/displayfd"
    Xvfb -displayfd 5 -noreset -screen 0 "${X_SIZE}x24" -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 7>&- 8<&- &
    XPID=$!
    exec 5>&-
    for _ in $(seq 100); do
      [ -s "$E2E_TMP/displayfd" ] && break
      sleep 0.05
    done
    DISPLAY=":$(head -n1 "$E2E_TMP/displayfd" 2>/dev/null)"
    export DISPLAY
    for _ in $(seq 40); do
      kill -0 "$XPID" 2>/dev/null || break
      xdotool getdisplaygeometry >/dev/null 2>&1 && { ekran_start; return 0; }
      sleep 0.05
    done
    kill "$XPID" 2>/dev/null
    sleep 0.$((RANDOM % 9 + 1))
  done
  fail "no X server could be started: $(cat "$E2E_TMP/xvfb.log")"
}

# A work folder whose media/ is a copy of the given folder (default: the game's).
make_workdir() {
  local from=${1:-$SRC/media}
  WORK="$E2E_TMP/work"
  rm -rf "$WORK"
  mkdir -p "$WORK"
  cp -r "$from" "$WORK/media"
}

# A fixture's media folder, built once for a whole test run: with E2E_CACHE
# set (ctest sets the build's e2e-cache/), the folder the builder makes is
# kept there under the builder's name, the fixtures' own files and media/'s
# listing, and copied to DEST; the first script to need it builds it while
# the others wait on its lock. Without E2E_CACHE the builder makes DEST.
cached_fixture() {  # dest builder
  local dest=$1 builder=$2 key fd
  [ -n "${E2E_CACHE:-}" ] || { "$builder" "$dest"; return; }
  key=$builder-$({ echo "$builder"; cat "$SRC"/tests/fixtures/*.sh "$SRC"/tests/fixtures/*/*; \
    (cd "$SRC/media" && find . -printf '%p %s %T@\n' | LC_ALL=C sort); } | sha1sum | cut -c1-16)
  mkdir -p "$E2E_CACHE" || fail "no fixture cache $E2E_CACHE"
  exec {fd}>"$E2E_CACHE/$key.lock"
  flock "$fd" || fail "no lock on the fixture cache"
  if [ ! -d "$E2E_CACHE/$key" ]; then
    rm -rf "$E2E_CACHE/$key.new"
    "$builder" "$E2E_CACHE/$key.new"
    mv "$E2E_CACHE/$key.new" "$E2E_CACHE/$key" || fail "could not keep the fixture $key"
  fi
  exec {fd}>&-
  rm -rf "$dest"
  cp -r "$E2E_CACHE/$key" "$dest" || fail "could not copy the fixture $key"
}

# Starts a command in a folder in the background (GPID its subshell, the
# exit status to $E2E_TMP/status) and waits for the game's window: 0 when
# it shows, 1 when the command ended first; fails after ten seconds. The
# system's language is C.UTF-8 (Polish: the game has not that one) unless
# GRA_LANG names another (LANG's form).
launch() {
  local cmd=$1 dir=$2
  rm -f "$E2E_TMP/status"
  (exec 7>&- 8<&-; cd "$dir" && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="${GRA_LANG:-C.UTF-8}" \
    "$cmd" ${GRA_ARGS[@]+"${GRA_ARGS[@]}"} >"$E2E_TMP/out" 2>"$E2E_TMP/err"; echo $? >"$E2E_TMP/status") &
  GPID=$!
  E2E_WAIT=${E2E_WAIT:-30} until_true "a game window from $cmd" window_or_end
  game_shown
}
game_shown() { [ "$(ekran window Trezalia)" != none ]; }
window_or_end() { game_shown || [ -s "$E2E_TMP/status" ]; }

# Starts the game in $WORK (make_workdir first) and waits for its window.
start_game() {
  local attempt
  for attempt in 1 2 3; do
    launch "$TREZALIA" "$WORK" && return 0
    # A loaded machine's X server can refuse a display now and then: a new
    # server and one more try; any other early end is a failure.
    grep -q 'refused a 1024 x 768 window' "$E2E_TMP/err" ||
      fail "the game ended before its window opened: $(cat "$E2E_TMP/err")"
    echo "note: no display on try $attempt, starting a new X server" >&2
    kill "$XPID" 2>/dev/null
    start_x
  done
  fail "the game ended before its window opened: $(cat "$E2E_TMP/err")"
}

# The game's window: its id in WIN, its top-left corner in WX and WY; with a
# size ("2048x1536"), fails unless the window has it.
game_window() {
  local g
  WIN=$(xdotool search --name '^Trezalia$' | head -n1)
  g=$(xdotool getwindowgeometry "$WIN")
  read -r WX WY < <(echo "$g" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
  [ -z "${1:-}" ] || echo "$g" | grep -q "Geometry: $1\$" || fail "window: $g; expected $1"
}

# Answers the game's requests for the whole screen as a window manager
# would (tests/lib/ekran.py wm): start before the game.
full_screen_keeper() {
  /usr/bin/python3 "$SRC/tests/lib/ekran.py" wm >"$E2E_TMP/wm" 2>&1 7>&- 8<&- &
  WM_PID=$!
  until_true "the full-screen keeper" grep -q ready "$E2E_TMP/wm"
}
# Whether the game's window is shown on the whole screen: its _NET_WM_STATE
# holds _NET_WM_STATE_FULLSCREEN and it has the screen's size; "no" for the
# opposite (a window of the given size, "1024x768").
window_full() {  # yes | no SIZE
  local st g
  st=$(xprop -id "$WIN" _NET_WM_STATE 2>&1) || fail "xprop: $st"
  g=$(xdotool getwindowgeometry "$WIN" | sed -n 's/.*Geometry: //p')
  if [ "$1" = yes ]; then [[ $st == *_NET_WM_STATE_FULLSCREEN* ]] && [ "$g" = "$X_SIZE" ]
  else [[ $st != *_NET_WM_STATE_FULLSCREEN* ]] && [ "$g" = "$2" ]; fi
}

# Waits for the game to end; prints its exit status.
game_status() {
  until_true "the game's end" test -s "$E2E_TMP/status"
  cat "$E2E_TMP/status"
}

game_stdout() { cat "$E2E_TMP/out"; }
game_stderr() { cat "$E2E_TMP/err"; }

# Where the game's picture is on the screen, "x y w h" (a window with a frame
# drawn around it, as under Wine): shots, areas read straight from the screen
# and pointer positions are then the picture's own; without an area, the
# whole screen again.
E2E_OX=0 E2E_OY=0
picture_area() {  # [x y w h]
  ekran origin "$@" >/dev/null
  E2E_OX=${1:-0} E2E_OY=${2:-0}
}

move() { xdotool mousemove $(($1 + E2E_OX)) $(($2 + E2E_OY)); sleep 0.05; }
# Left click at a point, held long enough for several polls.
click() { move "$1" "$2"; sleep 0.1; xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; sleep 0.1; }
rclick_hold() { move "$1" "$2"; sleep 0.1; xdotool mousedown 3; }
key() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; }

# A shot of the whole screen (or of the picture_area), kept by the reader
# under a name; a path (with a slash) is also written as a PNG file too.
shot() { ekran shot "$1" >/dev/null; }
# Keeps a picture under another name as well (a path: written too).
keep() { case $2 in */*) ekran save "$1" "$2" ;; *) ekran copy "$1" "$2" ;; esac >/dev/null; }

# "r g b" of one pixel of a picture (a shot's name or a picture file).
pixel() { ekran pixel "$1" "$2" "$3"; }
# Mean, largest and smallest "r g b" of a rectangle of a picture.
mean_rgb() { ekran mean "$@"; }  # picture x y w h
max_rgb() { ekran max "$@"; }
min_rgb() { ekran min "$@"; }
# Pixels of a rectangle within tol (each component) of "r g b".
count_rgb() { ekran count "$1" "$2" "$3" "$4" "$5" "$6" "${7:-9}"; }  # picture x y w h "r g b" [tol]
# Pixels in which two pictures (or a rectangle of them) differ by more than
# fuzz (0..255).
differ_px() { ekran diff "$@"; }  # a b fuzz [x y w h]

# Whether two "r g b" values differ by at most tol in each component.
near() {
  local a=($1) b=($2) tol=$3 i
  [ ${#a[@]} = 3 ] && [ ${#b[@]} = 3 ] || fail "not a colour: '$1' or '$2'"
  for i in 0 1 2; do
    local d=$(( ${a[$i]} - ${b[$i]} ))
    [ ${d#-} -le "$tol" ] || return 1
  done
}

# A pixel of a lit band or button, from the plain one: the plain one plus
# the plain one tinted (50, 250, 250), clamped.
band_lit() {
  local a=($1)
  echo "$(( a[0] + a[0] * 50 / 255 > 255 ? 255 : a[0] + a[0] * 50 / 255 )) $(( a[1] + a[1] * 250 / 255 > 255 ? 255 : a[1] + a[1] * 250 / 255 )) $(( a[2] + a[2] * 250 / 255 > 255 ? 255 : a[2] + a[2] * 250 / 255 ))"
}

# Checks which of the candidate texts a rectangle of a picture shows in a
# colour (tests/lib/tekst.py): fails naming $WHAT unless it is the expected
# one. A rectangle without ink of that colour reads as nothing.
reads_text() {  # picture x y w h "r,g,b" font size expected candidate...
  local want=$9
  ekran_ask text "$@" || fail "could not read the text at ($2, $3): $EKRAN_R"
  [ "$EKRAN_R" = "$want" ] || fail "${WHAT:-text}: reads '$EKRAN_R', expected '$want' ($(ekran scores))"
}

# The quiz: pixels of the answer-ratio bar's row that are red, and pixels of
# the questions-to-go count "(%d)" that differ between two pictures.
red_width() { ekran count "$1" 750 461 200 1 "210 50 50" 50; }  # red above 160, green and blue below 100
count_differs() { ekran diff "$1" "$2" 15 805 258 90 38; }

# A point, "x y", where a screen's background shows clearly and differs from
# the other backgrounds, away from all texts: the menu's ribbon under the F11
# hint (tlo2.png), a lit patch left of the information panel (tlo1.png).
probe() {
  case $(basename "$1") in
    tlo2.png) echo "381 49" ;;
    tlo1.png) echo "175 438" ;;
    *) echo "8 8" ;;
  esac
}

# Waits until a condition holds on a fresh shot of the screen: the command is
# run with the shot's name ("last") appended; fails naming what was awaited.
wait_for() {  # "what" command args...
  local what=$1
  shift
  until_true "$what" shot_then "$@"
  keep last "$E2E_TMP/last.png"
}
shot_then() { shot last; "$@" last; }

# Whether a rectangle of a picture shows the expected one of several texts
# in a colour (tests/lib/tekst.py); for wait_for, the picture last.
text_is() {  # x y w h "r,g,b" font size expected candidate... picture
  local a=("$@")
  ekran_ask text "${!#}" "${a[@]:0:$#-1}" || fail "could not read the text at ($1, $2): $EKRAN_R"
  E2E_WHY="read last: '$EKRAN_R'"
  [ "$EKRAN_R" = "$8" ]
}
# Waits until a rectangle of the screen reads as the expected text.
wait_text() {  # "what" x y w h "r,g,b" font size expected candidate...
  local what=$1
  shift
  wait_for "$what to read '$8'" text_is "$@"
  E2E_WHY=""
}

# Waits until the screen's pixel at (x, y) is within tol of "r g b".
wait_pixel() {  # x y "r g b" [tol]
  wait_for "pixel ($1, $2) near $3" pixel_is "$1" "$2" "$3" "${4:-6}"
}

# Conditions for wait_for, the picture last.
# The pixel at (x, y) within tol of "r g b".
pixel_is() { near "$(pixel "$5" "$1" "$2")" "$3" "$4"; }
# A rectangle differs from the same rectangle of another picture, or equals
# it; a picture that cannot be read fails the script.
area_differs() { ! same_area "$@"; }
same_area() {  # ref x y w h picture
  [ "$(ekran diff "$1" "$6" 0 "$2" "$3" "$4" "$5")" = 0 ]
}
# The screen holds still: the shot equals the one before (fades and other
# moving pictures are over) and the pixel condition holds.
still_and_pixel() {  # x y want tol picture
  local same=0
  [ -n "${E2E_PREV:-}" ] && [ "$(ekran diff prev "$5" 0)" = 0 ] && same=1
  ekran copy "$5" prev >/dev/null
  E2E_PREV=1
  [ $same = 1 ] && pixel_is "$@"
}
# Waits until the screen holds still with the pixel at (x, y) near "r g b".
wait_settled() {  # x y want [tol]
  E2E_PREV=""
  wait_for "a still screen with ($1, $2) near $3" still_and_pixel "$1" "$2" "$3" "${4:-2}"
}

# Waits until a screen shows the given background at its probe point, faded
# in fully and still.
wait_picture() {
  local p=($(probe "$1"))
  wait_settled "${p[0]}" "${p[1]}" "$(pixel "$1" "${p[0]}" "${p[1]}")" "${2:-2}"
}

# The main menu is up, faded in fully and still.
wait_menu() { wait_picture "$WORK/media/tlo2.png" "$@"; }

# A screen with the small "menu" button (any but the main menu) is up and
# faded in: the button's face shows at (930, 25) as in el.png.
wait_menu_button() { wait_pixel 930 25 "$(pixel "$WORK/media/el.png" 10 55)" 3; }

# The information page is up: its panel frame (0, 150, 150) shows.
wait_info() { wait_pixel 260 400 "0 150 150" "${1:-12}"; }

# Whether menu item k (1 TEST .. 5 WYJŚCIE) shows lit in a picture: four
# points of its band as in the unlit menu `plain`, lit.
item_lit() {  # k plain picture
  local top=$((259 + 50 * $1)) p
  for p in "419 $top" "602 $((top + 23))" "430 $((top + 5))" "590 $((top + 20))"; do
    set -- "$1" "$2" "$3" $p
    near "$(pixel "$3" $4 $5)" "$(band_lit "$(pixel "$2" $4 $5)")" 3 || return 1
  done
}
# Whether no item is lit: the five items as in plain.
none_lit() { same_area "$1" 419 300 184 240 "$2"; }  # plain picture
# Whether item k alone is lit.
only_lit() {  # k plain picture
  local j
  for j in 1 2 3 4 5; do
    if [ "$j" = "$1" ]; then item_lit "$j" "$2" "$3" || return 1
    else same_area "$2" 419 $((259 + 50 * j)) 184 24 "$3" || return 1; fi
  done
}
# Waits until item k alone is lit.
wait_lit() { wait_for "menu item $1 alone lit" only_lit "$1" "$2"; }  # k plain

# Sends the game's sound to tests/lib/glosnik.py: Allegro plays through
# OpenAL (a config file in a temporary HOME), whose wave writer keeps a real
# device's pace and writes into a named pipe. The cues play on a machine
# without a sound card, and each stretch of sound is noted in $GLOSNIK.
sound_to_file() {
  GLOSNIK=$E2E_TMP/glosnik
  mkdir -p "$E2E_TMP/home"
  rm -f "$E2E_TMP/glosnik.fifo"
  mkfifo "$E2E_TMP/glosnik.fifo"
  printf '[audio]\ndriver = openal\n' >"$E2E_TMP/home/.allegro5rc"
  printf '[general]\ndrivers = wave\n[wave]\nfile = %s\n' "$E2E_TMP/glosnik.fifo" >"$E2E_TMP/alsoft.conf"
  export HOME=$E2E_TMP/home ALSOFT_CONF=$E2E_TMP/alsoft.conf ALSOFT_DRIVERS=wave
  /usr/bin/python3 "$SRC/tests/lib/glosnik.py" "$E2E_TMP/glosnik.fifo" "$GLOSNIK" 7>&- 8<&- &
  GLOSNIK_PID=$!
}

# Waits for sound to reach the loudspeaker.
wait_sound() { until_true "sound reaching the loudspeaker" test -s "$GLOSNIK"; }

# Starts a command (e.g. the installed launcher, by path or by name on the
# PATH) in the given folder and waits for its window, like start_game.
start_command() {
  launch "$1" "$2" || fail "$1 ended before its window opened: $(cat "$E2E_TMP/err")"
}

# --- Presents count (TREZALIA_KLATKI) ---------------------------------------

# Makes the game started next write its count of presents to $KLATKI.
count_presents() {
  KLATKI=$E2E_TMP/klatki
  rm -f "$KLATKI"
  export TREZALIA_KLATKI=$KLATKI
}

# The count of presents written last (0 before the first).
presents() {
  local n=0
  [ -s "$KLATKI" ] && read -r n _ <"$KLATKI"
  echo "${n:-0}"
}

# Waits until the game has stopped presenting: the count stays the same
# while the game waits for input through 0.3 s; fails after twenty seconds.
wait_still() { until_true "the game to stop presenting ($(presents) presents)" presents_held; }
presents_held() {
  local before after
  before=$(presents)
  sleep 0.3
  after=$(presents)
  [ "$before" = "$after" ] && [ "$after" != 0 ]
}

# A still screen presents at most `most` (default 4) frames while two
# seconds pass without input; wait_still first.
check_still() {
  local what=$1 most=${2:-4} before after
  before=$(presents)
  sleep 2
  after=$(presents)
  [ $((after - before)) -le "$most" ] ||
    fail "$what: $((after - before)) presents in two seconds of a still screen"
  echo "ok: $what, $((after - before)) presents in two seconds"
}

# A left click shorter than a frame: press and release 30 ms apart.
tap() { move "$1" "$2"; xdotool mousedown 1; sleep 0.03; xdotool mouseup 1; }
