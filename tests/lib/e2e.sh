# Shared by the end-to-end scripts: a private X server, the game in a work
# folder of its own, real pointer and key events, and pixel reads.
set -u

: "${TREZALIA:?TREZALIA must name the game binary}"
: "${SRC:=$(pwd)}"
E2E_TMP=$(mktemp -d /tmp/trezalia-e2e.XXXXXX)
# Results of finished games go into the run's own folder, not the home's.
export XDG_DATA_HOME="$E2E_TMP/dane"
XPID=""
GPID=""

e2e_cleanup() {
  [ -n "$GPID" ] && { pkill -P "$GPID" 2>/dev/null; kill "$GPID" 2>/dev/null; }
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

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
  for t in Xvfb xdotool import convert; do
    command -v $t >/dev/null || { echo "skip: $t missing" >&2; exit 77; }
  done
  for attempt in 1 2 3 4 5; do
    rm -f "$E2E_TMP/displayfd"
    exec 5>"$E2E_TMP/displayfd"
    Xvfb -displayfd 5 -noreset -screen 0 "${X_SIZE}x24" -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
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
      xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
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

# Starts a command in a folder in the background (GPID its subshell, the
# exit status to $E2E_TMP/status) and waits for the game's window: 0 when
# it shows, 1 when the command ended first; fails after ten seconds.
launch() {
  local cmd=$1 dir=$2
  rm -f "$E2E_TMP/status"
  (cd "$dir" && "$cmd" >"$E2E_TMP/out" 2>"$E2E_TMP/err"; echo $? >"$E2E_TMP/status") &
  GPID=$!
  for _ in $(seq 200); do
    xdotool search --name '^Trezalia$' >/dev/null 2>&1 && return 0
    [ -s "$E2E_TMP/status" ] && return 1
    sleep 0.05
  done
  fail "no game window from $cmd"
}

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

# Waits for the game to end; prints its exit status.
game_status() {
  # Up to a minute: the fades run slowly on a loaded machine.
  for _ in $(seq 1200); do
    [ -s "$E2E_TMP/status" ] && break
    sleep 0.05
  done
  [ -s "$E2E_TMP/status" ] || fail "the game did not end"
  cat "$E2E_TMP/status"
}

game_stdout() { cat "$E2E_TMP/out"; }
game_stderr() { cat "$E2E_TMP/err"; }

move() { xdotool mousemove "$1" "$2"; sleep 0.05; }
# Left click at a point, held long enough for several polls.
click() { move "$1" "$2"; sleep 0.1; xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; sleep 0.1; }
rclick_hold() { move "$1" "$2"; sleep 0.1; xdotool mousedown 3; }
key() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; }

# Screenshot of the whole screen into a file.
shot() { import -window root "$1" 2>/dev/null; }

# "r g b" of one pixel of a picture.
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

# Waits until the screen's pixel at (x, y) is within tol of "r g b"; the shot stays in $E2E_TMP/last.png.
wait_pixel() {
  local px=$1 py=$2 want=$3 tol=${4:-6} tries=${5:-150}
  for _ in $(seq "$tries"); do
    shot "$E2E_TMP/last.png"
    if near "$(pixel "$E2E_TMP/last.png" "$px" "$py")" "$want" "$tol"; then return 0; fi
    sleep 0.1
  done
  fail "pixel ($px, $py) is $(pixel "$E2E_TMP/last.png" "$px" "$py"), expected $want"
}

# A pixel of a lit menu band, from the plain one: the plain one plus the
# plain one tinted (50, 250, 250), clamped.
band_lit() {
  local a=($1)
  echo "$(( a[0] + a[0] * 50 / 255 > 255 ? 255 : a[0] + a[0] * 50 / 255 )) $(( a[1] + a[1] * 250 / 255 > 255 ? 255 : a[1] + a[1] * 250 / 255 )) $(( a[2] + a[2] * 250 / 255 > 255 ? 255 : a[2] + a[2] * 250 / 255 ))"
}

# Checks which of the candidate texts a rectangle of a picture shows in a
# colour (tests/lib/tekst.py): fails naming $WHAT unless it is the expected one.
reads_text() {  # picture x y w h "r,g,b" font size expected candidate...
  local pic=$1 x=$2 y=$3 w=$4 h=$5 c=$6 font=$7 size=$8 want=$9 got
  shift 9
  got=$(/usr/bin/python3 "$SRC/tests/lib/tekst.py" "$pic" "$x" "$y" "$w" "$h" "$c" "$font" "$size" "$want" "$@") ||
    fail "could not read the text at ($x, $y)"
  [ "$got" = "$want" ] || fail "${WHAT:-text}: reads '$got', expected '$want'"
}

# Whether two "r g b" values differ by at most tol in each component.
near() {
  local a=($1) b=($2) tol=$3 i
  for i in 0 1 2; do
    local d=$(( ${a[$i]} - ${b[$i]} ))
    [ ${d#-} -le "$tol" ] || return 1
  done
}

# The quiz: pixels of the answer-ratio bar's row that are red, and pixels of
# the questions-to-go count "(%d)" that differ between two pictures.
red_width() {
  convert "$1" -crop 200x1+750+461 +repage -depth 8 txt:- |
    awk -F'[()]' 'NR > 1 { split($2, c, ","); if (c[1] > 150 && c[2] < 100 && c[3] < 100) n++ } END { print n + 0 }'
}
count_differs() {
  compare -metric AE -fuzz 6% "$1[90x38+805+258]" "$2[90x38+805+258]" null: 2>&1 | cut -d' ' -f1
}

# Mean "r g b" of a rectangle of a picture.
mean_rgb() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -format "%[fx:int(255*mean.r+0.5)] %[fx:int(255*mean.g+0.5)] %[fx:int(255*mean.b+0.5)]" info:
}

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

# Waits until a condition on a fresh screenshot holds: the command is run with
# the shot's path appended (the shot stays in $E2E_TMP/last.png); fails with
# the given text after about 30 seconds.
wait_for() {  # "what is awaited" command args...
  local what=$1 i
  shift
  for ((i = 0; i < 300; i++)); do
    shot "$E2E_TMP/last.png"
    "$@" "$E2E_TMP/last.png" && return 0
    sleep 0.1
  done
  fail "waited in vain: $what"
}

# Conditions for wait_for, the picture last.
# The pixel at (x, y) within tol of "r g b".
pixel_is() { near "$(pixel "$5" "$1" "$2")" "$3" "$4"; }
# A rectangle differs from the same rectangle of another picture, or equals it.
area_differs() { ! same_area "$@"; }
same_area() {  # ref x y w h picture
  local d
  d=$(compare -metric AE -extract "${4}x${5}+${2}+${3}" "$1" "$6" null: 2>&1) || true
  [ "${d%% *}" = 0 ]
}
# The screen holds still: the shot equals the one before (fades and other
# moving pictures are over) and the pixel condition holds.
still_and_pixel() {  # x y want tol picture
  local same=1 d
  if [ -f "$E2E_TMP/prev.png" ]; then
    d=$(compare -metric AE "$E2E_TMP/prev.png" "$5" null: 2>&1) || true
    [ "${d%% *}" = 0 ] || same=0
  else
    same=0
  fi
  cp "$5" "$E2E_TMP/prev.png"
  [ $same = 1 ] && pixel_is "$@"
}
# Waits until the screen holds still with the pixel at (x, y) near "r g b".
wait_settled() {  # x y want [tol]
  rm -f "$E2E_TMP/prev.png"
  wait_for "a still screen with ($1, $2) near $3" still_and_pixel "$1" "$2" "$3" "${4:-2}"
}

# Waits until a screen shows the given background at its probe point, faded
# in fully and still.
wait_picture() {
  local p=($(probe "$1"))
  wait_settled "${p[0]}" "${p[1]}" "$(pixel "$1" "${p[0]}" "${p[1]}")" "${2:-2}"
}

# The main menu is up.
wait_menu() { wait_picture "$WORK/media/tlo2.png" "$@"; }

# A screen with the small "menu" button (any but the main menu) is up and
# faded in: the button's face shows at (930, 25) as in el.png.
wait_menu_button() { wait_pixel 930 25 "$(pixel "$WORK/media/el.png" 10 55)" 3 "${1:-150}"; }

# The information page is up: its panel frame (0, 150, 150) shows.
wait_info() { wait_pixel 260 400 "0 150 150" "${1:-12}"; }

# Sends ALSA's default device through a .asoundrc in a temporary HOME to
# tests/lib/glosnik.py, read at a real device's pace: the cues play on a
# machine without a sound card, and each stretch of sound is noted in $GLOSNIK.
alsa_to_file() {
  GLOSNIK=$E2E_TMP/glosnik
  mkdir -p "$E2E_TMP/home"
  printf 'pcm.!default {\n  type file\n  slave.pcm "null"\n  file "|python3 %s %s"\n  format "raw"\n}\n' \
    "$SRC/tests/lib/glosnik.py" "$GLOSNIK" >"$E2E_TMP/home/.asoundrc"
  export HOME=$E2E_TMP/home
}

# Waits up to five seconds for sound to reach the file device.
wait_sound() {
  for _ in $(seq 50); do
    [ -s "$GLOSNIK" ] && return 0
    sleep 0.1
  done
  fail "no sound reached the ALSA file device"
}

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
wait_still() {
  local before after
  for _ in $(seq 66); do
    before=$(presents)
    sleep 0.3
    after=$(presents)
    [ "$before" = "$after" ] && [ "$after" != 0 ] && return 0
  done
  fail "the game kept presenting: $(presents) presents"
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
