# What the quiz's screenshots share: whole-screen snaps, a wait on a pixel,
# a press of the left button, the wait for the closing picture. Sourced
# after tests/lib/e2e.sh.
snap() { import -window root "$1" 2>/dev/null; }
# Waits until the pixel is (or, with "not", is no longer) near a colour.
wait_px() {
  local px=$1 py=$2 want=$3 not=${4:-}
  for _ in $(seq 600); do
    snap "$E2E_TMP/last.png"
    if near "$(pixel "$E2E_TMP/last.png" "$px" "$py")" "$want" 10; then [ -z "$not" ] && return 0
    else [ -n "$not" ] && return 0; fi
    sleep 0.05
  done
  fail "pixel ($px, $py) did not turn as expected"
}
press() { xdotool mousedown 1; sleep 0.3; xdotool mouseup 1; }
# Questions 2 to 50 answered by the pointer where it stands, on the answer
# whose frame's pixel (203, y) shows `box` unframed; then the closing picture.
rest_of_quiz() {  # y box
  for _ in $(seq 2 50); do
    wait_px 203 "$1" "$2"
    press
    wait_px 203 "$1" "$2" not
  done
  wait_closing
}
# The closing picture: the grade word appears right of it.
wait_closing() {
  local y
  for _ in $(seq 300); do
    snap "$E2E_TMP/end.png"
    y=$(convert "$E2E_TMP/end.png" -crop 300x50+700+505 +repage -depth 8 txt:- |
      awk -F'[()]' 'NR > 1 { split($2, c, ","); if (c[1] > 200 && c[2] > 200 && c[3] < 90) n++ } END { print n + 0 }')
    [ "$y" -gt 100 ] && break
    sleep 0.1
  done
  sleep 0.5
}
