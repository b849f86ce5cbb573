#!/usr/bin/env bash
# A player chosen on "Kto gra?" to the settled menu, for one game binary on
# a private Xvfb: a class of PLAYERS (default 12) players, each with a
# learning memory of 200 flags and 50 results. SWITCHES (default 6) times
# the sign opens "Kto gra?" and a click chooses the next player; from the
# stamps of bench/znaczniki.cpp (ZN_ALL), in ms, median (min..max):
#   before  - the press to the fade-out's first step (the choice taken, the
#             player's files read, the list noted)
#   out     - the fade-out, first step to the flip showing its last
#   between - the fade-out's last flip to the fade-in's first step (the
#             menu composed)
#   in      - the fade-in, first step to the flip showing its last
#   total   - the press to the settled menu
#
#   BUILD=build-bench SRC=. tools/bench-gracz.sh BINARY [LABEL]
source "${SRC:=$(pwd)}/tools/bench-lib.sh"
PLAYERS=${PLAYERS:-12}
SWITCHES=${SWITCHES:-6}

# The class: flags of the real lists, due some days apart, a few missed.
DANE=$XDG_DATA_HOME/trezalia
mkdir -p "$DANE"
mapfile -t FLAGI < <(cat "$WORK"/media/n[1-6].txt | head -n 200)
{
  printf 'trezalia-gracze\t1\n'
  for p in $(seq "$PLAYERS"); do printf '%s\tGracz %s\t-\t2026-12-01\t2026-12-10 10:00:00\n' "$p" "$p"; done
} >"$DANE/gracze.tsv"
for p in $(seq "$PLAYERS"); do
  mkdir -p "$DANE/gracze/$p"
  {
    printf 'trezalia-pamiec\t2\n'
    for i in "${!FLAGI[@]}"; do
      printf '%s\t%d\t2026-12-%02d\t%d\t%d\t2026-12-01\n' "${FLAGI[$i]}" $((i % 5)) $((i % 28 + 1)) $((i % 7)) $((i % 3))
    done
  } >"$DANE/gracze/$p/pamiec.tsv"
  {
    printf 'trezalia-wyniki\t1\n'
    for i in $(seq 50); do printf '2026-11-%02d 10:%02d:00\tquiz\t%d\t%d\tdobry\n' $((i % 28 + 1)) "$i" $((i % 50)) $((50 - i % 50)); done
  } >"$DANE/gracze/$p/wyniki.tsv"
done

# Player i's button (1..n, up to 12: three columns of 300 x 100).
centre() { echo $((42 + ($1 - 1) % 3 * 320 + 150)) $((116 + ($1 - 1) / 3 * 112 + 50)); }
# A click; the moment of the press goes to the file given.
press() {  # x y [file]
  xdotool mousemove "$1" "$2"
  sleep 0.05
  [ -z "${3:-}" ] || now_us >>"$3"
  xdotool mousedown 1
  sleep 0.05
  xdotool mouseup 1
}
flips() { grep -c 'zn: flip' "$LOG"; }
# Still: no flip through 0.3 s.
still() { local a; a=$(flips); sleep 0.3; [ "$(flips)" = "$a" ]; }
window_up() { xdotool search --name '^Trezalia$' >/dev/null 2>&1; }
faded_in_since() { fades | awk -v t="$1" '$1 == "in" && $2 >= t { f = 1 } END { exit !f }'; }

zn_start
until_true "the window" window_up
until_true "\"Kto gra?\" faded in" faded_in_since 0
until_true "\"Kto gra?\" still" still
: >"$E2E_TMP/clicks"
for s in $(seq "$SWITCHES"); do
  t=$(now_us)
  press $(centre $((s % PLAYERS + 1))) "$E2E_TMP/clicks"
  xdotool mousemove 5 760
  until_true "the menu faded in" faded_in_since "$t"
  until_true "the menu still" still
  t=$(now_us)
  press 60 36   # the sign: "Kto gra?"
  until_true "\"Kto gra?\" faded in" faded_in_since "$t"
  until_true "\"Kto gra?\" still" still
done
kill "$GPID" 2>/dev/null; wait "$GPID" 2>/dev/null; GPID=""

echo "== $LABEL: a player chosen to the settled menu, $PLAYERS players of 200 flags, $SWITCHES switches"
fades >"$E2E_TMP/fades"
awk 'NR == FNR { t[++n] = $1; next }
     { k[++m] = $1; s[m] = $2; f[m] = $3 }
     function med(a, n,   i, j, x, c) {
       for (i = 1; i <= n; i++) c[i] = a[i]
       for (i = 2; i <= n; i++) { x = c[i]; for (j = i - 1; j >= 1 && c[j] > x; j--) c[j + 1] = c[j]; c[j + 1] = x }
       return sprintf("%.0f (%.0f..%.0f)", c[int((n + 1) / 2)], c[1], c[n])
     }
     END {
       for (i = 1; i <= n; i++) {
         for (j = 1; j <= m && !(k[j] == "out" && s[j] >= t[i]); j++);
         for (l = j; l <= m && k[l] != "in"; l++);
         b[i] = (s[j] - t[i]) / 1000; o[i] = (f[j] - s[j]) / 1000
         w[i] = (s[l] - f[j]) / 1000; p[i] = (f[l] - s[l]) / 1000; c[i] = (f[l] - t[i]) / 1000
       }
       printf "before   %s\nout      %s\nbetween  %s\nin       %s\ntotal    %s\n", med(b, n), med(o, n), med(w, n), med(p, n), med(c, n)
     }' "$E2E_TMP/clicks" "$E2E_TMP/fades"
