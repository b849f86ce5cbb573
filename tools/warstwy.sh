#!/usr/bin/env bash
# The house drawn from its own includes (and, given a build folder, its
# calls): one line "folder -> folder  (n)" for each folder of src/ that uses
# another, n the includes (or the symbols called) that make the edge.
#
#   tools/warstwy.sh                 the folders' includes
#   tools/warstwy.sh --wywolania build   the folders' calls, from the objects
#                                    of build/ (nm: who calls what another defines)
#   tools/warstwy.sh --sprawdz [build]   both, and exits 1 (the reasons on
#                                    standard error) on a circle of folders,
#                                    on a screen including another screen's
#                                    folder, or on a screen's header included
#                                    by anything but the wiring (src/app)
#
# The layers, top down: app (the wiring: start-up, the command line, the
# menu's dispatch) -> the screens -> the services screens share (shell,
# pytania, postep, kraje) -> storage, media, sync -> platform -> stan and
# jezyk (the program-wide state and the languages' tables).
set -uo pipefail
cd "$(dirname "$0")/.."

EKRANY="gallery info players practice quiz test_mode"
WIRING=app

# "from to what" for every #include "folder/file" of src/ that leaves its folder.
krawedzie_wlaczen() {
  grep -rHo '^#include "[a-z_]*/[^"]*"' src --include='*.cpp' --include='*.h' |
    sed 's|^src/\([^/]*\)/[^:]*:#include "\([^/]*\)/\([^"]*\)"|\1 \2 \2/\3|' |
    awk '$1 != $2'
}

# "from to symbol" for every symbol an object of one folder uses and an
# object of another folder defines (weak symbols, defined in many, left out).
krawedzie_wywolan() {
  local obiekty="$1/CMakeFiles"
  [ -d "$obiekty" ] || { echo "warstwy: no objects under $obiekty (build first)" >&2; return 1; }
  command -v nm >/dev/null || { echo "warstwy: nm missing (binutils)" >&2; return 1; }
  local o plik lista=()
  while read -r o; do
    plik=${o#*/src/}
    [ -f "src/${plik%.o}" ] && lista+=("$o")  # not one left from a file moved or removed
  done < <(find "$obiekty" -path '*/src/*' -name '*.cpp.o')
  [ ${#lista[@]} -gt 0 ] || { echo "warstwy: no objects of src/ under $obiekty" >&2; return 1; }
  # "file: value type name" for all objects in two runs of nm.
  { nm -A --defined-only "${lista[@]}" | awk '$(NF-1) ~ /^[TDBR]$/ {print "D", $1, $NF}'
    nm -A -u "${lista[@]}" | awk '{print "U", $1, $NF}'
  } | sed 's|^\(.\) [^ ]*/src/\([^/]*\)/[^ ]* |\1 \2 |' |
    awk '$1 == "D" {def[$3] = $2; next} {use[NR] = $2 " " $3}
              END {for (i in use) {split(use[i], u, " "); d = def[u[2]];
                   if (d != "" && d != u[1]) print u[1], d, u[2]}}'
}

graf() { awk '{n[$1 " -> " $2]++} END {for (k in n) print k "  (" n[k] ")"}' | sort; }

# Folders in a circle: tsort names them.
kola() {
  awk '{print $1, $2}' | sort -u | tsort 2>&1 >/dev/null | grep -v 'input contains a loop' | sed 's/^tsort: //' | sort -u
}

sprawdz() {
  local build="${1:-}" zle=0 w
  w=$(krawedzie_wlaczen)
  local c
  c=$(echo "$w" | kola)
  if [ -n "$c" ]; then echo "warstwy: a circle of folders in the includes:" $c >&2; zle=1; fi
  while read -r z do_ co; do
    [ -n "$z" ] || continue
    case " $EKRANY " in *" $do_ "*) ;; *) continue ;; esac
    if [ "$z" != "$WIRING" ]; then
      echo "warstwy: src/$z includes $co: only the wiring ($WIRING) reaches a screen, the screens meet through shell/ekrany.h" >&2
      zle=1
    fi
  done <<<"$w"
  if [ -n "$build" ]; then
    local x
    x=$(krawedzie_wywolan "$build") || return 1
    c=$(echo "$x" | kola)
    if [ -n "$c" ]; then
      echo "warstwy: a circle of folders in the calls:" $c >&2
      echo "$x" | awk -v kolo=" $(echo $c) " 'index(kolo, " " $1 " ") && index(kolo, " " $2 " ")' | graf >&2
      zle=1
    fi
  fi
  return $zle
}

case "${1:-}" in
  --wywolania) krawedzie_wywolan "${2:-build}" | graf ;;
  --symbole) krawedzie_wywolan "${2:-build}" | sort ;;
  --sprawdz) sprawdz "${2:-}" ;;
  "") krawedzie_wlaczen | graf ;;
  *) echo "usage: tools/warstwy.sh [--wywolania BUILD | --sprawdz [BUILD]]" >&2; exit 2 ;;
esac
