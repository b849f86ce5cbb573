# Powtórka from the learning mode. Europe's gallery reads "opanowane 1 / 45,
# w drodze 0" under its title, and its hint and its Powtórka box at the
# bottom left stand apart (no ink of one within the other's place). Asia,
# with three flags known and one due, reads "opanowane 3 / 49, w drodze 1"
# and "Powtórka: 1 + 19 nowych"; the arrows reach the box below the gallery
# and Enter plays Asia's round: the due flag first, then Asia's new flags,
# every wrong name Asia's; Backspace leads back to Asia's gallery, counted
# anew. South America's round of its two due flags: the one missed says it
# comes back ("Wróci za chwilę") and does, as the only one left; the round's
# end reads its counts, and "menu" leads back to South America's gallery,
# whose box now reads a grey "Powtórka: jutro 1". Oceania, all known and
# nothing due, reads "Powtórka: za 8 dni 15" and a click on it does nothing.
source "$SRC/tests/lib/e2e.sh"
source "$SRC/tests/fixtures/powtorka/media.sh"
start_x
powtorka_media "$E2E_TMP/media"
make_workdir "$E2E_TMP/media"
DANE="$XDG_DATA_HOME/trezalia"
F10="$WORK/media/arial.ttf"
F20="$WORK/media/arialbd.ttf"
F30="$WORK/media/palab.ttf"

mkdir -p "$DANE"
{
  printf 'trezalia-pamiec\t1\n'
  for i in 46 47 48; do printf '%s\t3\t%s\t3\t0\t%s\n' "$(pw_nazwa $i)" "$(pw_dzien 4)" "$(pw_dzien -1)"; done
  printf '%s\t0\t%s\t0\t1\t%s\n' "$(pw_nazwa 60)" "$(pw_dzien 0)" "$(pw_dzien -1)"
  printf '%s\t3\t%s\t3\t0\t%s\n' "$(pw_nazwa 2)" "$(pw_dzien 4)" "$(pw_dzien -1)"  # Europe's
  for ((i = 117; i <= 127; i++)); do printf '%s\t4\t%s\t4\t0\t%s\n' "$(pw_nazwa $i)" "$(pw_dzien 8)" "$(pw_dzien -1)"; done
  for i in 128 129; do printf '%s\t1\t%s\t1\t0\t%s\n' "$(pw_nazwa $i)" "$(pw_dzien 0)" "$(pw_dzien -1)"; done
  for ((i = 184; i <= 198; i++)); do printf '%s\t4\t%s\t4\t0\t%s\n' "$(pw_nazwa $i)" "$(pw_dzien 8)" "$(pw_dzien -1)"; done
} >"$DANE/pamiec.tsv"

# The line under a continent's title.
COUNTS=("opanowane 0 / 45, w drodze 0" "opanowane 1 / 45, w drodze 0" "opanowane 3 / 49, w drodze 1"
  "opanowane 3 / 49, w drodze 3" "opanowane 3 / 49, w drodze 0" "opanowane 11 / 13, w drodze 2"
  "opanowane 0 / 54, w drodze 0" "opanowane 13 / 13, w drodze 0" "opanowane 0 / 49, w drodze 1")
line_reads() {  # what expected
  wait_text "$1" 100 60 500 32 "151,151,151" "$F20" 20 "$2" "${COUNTS[@]}"
}
# The box's words, in a colour: active (200,250,250), lit (255,255,0), idle (150,150,150).
WORDS=("Powtórka: 20 nowych" "Powtórka: 1 + 19 nowych" "Powtórka: 2" "Powtórka: jutro 1" "Powtórka: za 8 dni 15"
  "Powtórka: 1" "Powtórka: 3 + 17 nowych" "Powtórka: jutro 2" "Powtórka: za 8 dni 13" "Powtórka")
box_reads() {  # what colour expected
  wait_text "$1" 27 697 236 41 "$2" "$F10" 18 "$3" "${WORDS[@]}"
}

start_game
move 5 760
wait_menu
click 510 420
move 600 600
line_reads "Europe's counts" "opanowane 1 / 45, w drodze 0"
box_reads "Europe's box" "200,250,250" "Powtórka: 20 nowych"
# The hint and the box apart: no hint ink on the box's face, no ink of the
# box's words beside it; each there in its own place.
shot europe
face="27 697 236 41"
[ "$(count_rgb europe $face "171 171 171" 9)" = 0 ] || fail "the hint's ink on the Powtórka box"
[ "$(count_rgb europe 263 685 761 83 "200 250 250" 9)" = 0 ] || fail "the box's words outside the box"
[ "$(count_rgb europe 263 685 761 83 "171 171 171" 9)" -gt 500 ] || fail "no hint beside the box"
[ "$(count_rgb europe $face "200 250 250" 9)" -gt 100 ] || fail "no words on the box"

key Next
line_reads "Asia's counts" "opanowane 3 / 49, w drodze 1"
box_reads "Asia's box" "200,250,250" "Powtórka: 1 + 19 nowych"
# The arrows down to the box below the gallery: it lights; Enter plays it.
for _ in 1 2 3 4 5 6 7 8 9 10; do key Down; done
box_reads "Asia's box chosen by the keys" "255,255,0" "Powtórka: 1 + 19 nowych"
key Return
PREV=none
for n in 1 2 3; do
  next_question "Asia's flag $n"
  f=${Q[0]}
  if [ $n = 1 ]; then [ "$f" = 60 ] || fail "Asia's round opens with $f, not the due 60"
  else [ "$f" -ge 49 ] && [ "$f" -le 94 ] && [ "$f" != 60 ] || fail "flag $n of Asia's round: $f is not a new one of Asia"; fi
  # Every wrong name is one of Asia's flags.
  for k in 1 2 3 4; do
    [ "${Q[$k]}" -ge 46 ] && [ "${Q[$k]}" -le 94 ] || fail "flag $f: answer ${Q[$k]} is not Asia's"
  done
  key "$(slot)"
done
# Keys pressed while an answer's feedback shows are forgotten: the next
# question first. Backspace: back to Asia, its three answers counted.
next_question "Asia's fourth flag"
key BackSpace
line_reads "Asia's counts after its round" "opanowane 3 / 49, w drodze 3"
awk -F'\t' -v n="$(pw_nazwa 60)" '$1 == n { print $2, $4, $5 }' "$DANE/pamiec.tsv" | grep -qx '1 1 1' ||
  fail "flag 60 after its right answer: $(cat "$DANE/pamiec.tsv")"

# South America: its two due flags, by a click on its box.
key Next
key Next
line_reads "South America's counts" "opanowane 11 / 13, w drodze 2"
box_reads "South America's box" "200,250,250" "Powtórka: 2"
click 145 717
move 100 740
PREV=none
next_question "South America's first flag"
[ "${Q[0]}" = 128 ] || fail "South America's round opens with ${Q[0]}, not 128"
key "$(slot)"
next_question "South America's second flag"
[ "${Q[0]}" = 129 ] || fail "South America's second flag ${Q[0]}, not 129"
k=$(slot zle)
key "$k"
# The feedback shows 1.5 s: the shot with the clicked answer's red frame.
ekran catch fb 203 $((38 * k + 98)) "250 0 0" 40 60 >/dev/null
WHAT="the missed flag's note" reads_text fb 130 612 590 40 "250,170,60" "$F20" 20 "Wróci za chwilę" \
  "w drodze" "opanowana"
# The only flag left comes straight back, once the feedback is over (the
# same flag may come back with its answers in the same places).
fb_over() { ! pixel_is 203 $((38 * k + 98)) "250 0 0" 40 "$1"; }
until_true "the missed answer's feedback to end" shot_then fb_over
PREV=none
next_question "South America's missed flag again"
[ "${Q[0]}" = 129 ] || fail "after the miss ${Q[0]}, not 129 again"
key "$(slot)"
wait_settled 212 300 "0 150 150" 12
keep last end
end_line "praise" 150 58 "250,250,0" "$F30" 40 "Dobra robota!" "Bezbłędnie!" "Bardzo dobrze!" "Brawo za wytrwałość!"
end_line "today's count" 228 45 "200,250,250" "$F30" 30 "Dziś: 2 flagi" "Dziś: 3 flagi" "Dziś: 5 flag" "Dziś: 1 flaga"
end_line "first tries" 290 30 "25,225,25" "$F20" 20 "Dobrze za pierwszym razem: 1" \
  "Dobrze za pierwszym razem: 2" "Dobrze za pierwszym razem: 0"
end_line "corrected" 320 30 "200,200,25" "$F20" 20 "Poprawione: 1" "Poprawione: 0" "Poprawione: 2"
end_line "flags further along" 350 30 "200,250,250" "$F20" 20 "O krok dalej: 1 flaga" "O krok dalej: 2 flagi" \
  "O krok dalej: 0 flag"
end_line "known" 410 30 "200,200,200" "$F20" 20 "Opanowane: 11 / 13" "Opanowane: 11 / 198" "Opanowane: 12 / 13" \
  "Opanowane: 17 / 198"
end_line "tomorrow" 518 48 "250,250,0" "$F30" 30 "Wróć jutro: 1 flaga" "Wróć jutro: 0 flag" "Wróć jutro: 2 flagi"
# "menu" leads back to South America's gallery.
click 960 35
move 600 600
line_reads "South America's counts after its round" "opanowane 11 / 13, w drodze 2"
box_reads "South America's box after its round" "150,150,150" "Powtórka: jutro 1"

# Oceania: all known, nothing due; its grey box does nothing.
key Next
key Next
box_reads "Oceania's box" "150,150,150" "Powtórka: za 8 dni 15"
click 145 717
move 600 600
# Still the gallery: the keys go on to Africa.
key Prior
line_reads "Africa's counts" "opanowane 0 / 54, w drodze 0"
key Escape
[ "$(game_status)" = 0 ] || fail "exit status"
grep -q trezalia: "$E2E_TMP/err" && fail "messages on standard error: $(game_stderr)"
echo "powtorka_nauka: ok"
