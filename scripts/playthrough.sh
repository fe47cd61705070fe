#!/bin/sh
# Plays every course with every ship, on NORMAL and EASY, with both test pilots, from power-on to
# the title, and prints per area what it cost: ships lost before the boss, ticks from the area's
# start to the boss, ticks of the boss fight (to the clear) and the ships lost in it, and the
# continues taken. Not part of the tests: a whole sweep takes a quarter of an hour on two cores.
#
#   scripts/playthrough.sh [build folder]
# Environment: SEED (default 1), JOBS games at a time (default 1), DATA the content folder (default
# the build's d/), LOGS a folder that keeps every game's folder and log (default: a temporary one).
set -eu
cd "$(dirname "$0")/.."
build="${1:-build}"
exe="$build/veltra"
seed="${SEED:-1}"
jobs="${JOBS:-1}"
[ -x "$exe" ] || { echo "no $exe: build the game first" >&2; exit 1; }
data="$(cd "${DATA:-$build/d}" && pwd)"

if [ -n "${LOGS:-}" ]; then
  mkdir -p "$LOGS"
  work="$(cd "$LOGS" && pwd)"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi

# One game: its own data folder (links to the content, so the saves land there), its own log.
play() {  # difficulty style course pilot
  run="$work/$1-$2-$3-$4"
  rm -rf "$run"
  mkdir -p "$run/d"
  for f in "$data"/*; do
    case "$(basename "$f")" in *.dat) ;; *) ln -s "$f" "$run/d/" ;; esac
  done
  "$exe" --headless --data "$run/d" --autoplay "$2" --route "$3" --pilot "$4" --difficulty "$1" \
    --seed "$seed" --frames 300000 --log "$run/events.log" >/dev/null 2>&1 || true
}

# The games, `jobs` at a time.
running=0
for difficulty in 2 3; do
  for style in sharp human; do
    for course in 0 1 2; do
      for pilot in 1 2 3; do
        play "$difficulty" "$style" "$course" "$pilot" &
        running=$((running + 1))
        if [ "$running" -ge "$jobs" ]; then
          wait
          running=0
        fi
      done
    done
  done
done
wait

# Per course slot of one game's log: area, lost before the boss, ticks to the boss, ticks of the
# fight, lost in the fight, continues; then how the game ended.
summarise() {
  awk '
    function field(name,   i) { for (i = 1; i <= NF; ++i) if (index($i, name "=") == 1) return substr($i, length(name) + 2); return "" }
    { tick = field("tick") + 0; event = field("event") }
    event == "area" {
      slot = field("slot") + 0; area[slot] = field("area"); started = tick; boss = 0
      if (!(slot in seen)) { seen[slot] = 1; order[++slots] = slot }
    }
    event == "ship-lost" { if (boss) infight[slot]++; else before[slot]++ }
    event == "boss" && !boss { boss = 1; toboss[slot] = tick - started; bossat = tick }
    event == "area-clear" { fight[slot] = boss ? tick - bossat : "-"; cleared[slot] = 1 }
    event == "continue" { continues[slot]++ }
    event == "game-over" { over = slot }
    event == "scene" && field("to") == "13" { ending = 1 }
    END {
      for (i = 1; i <= slots; ++i) {
        s = order[i]
        printf "%s %s %d %s %s %d %d\n", s, area[s], before[s], (s in toboss) ? toboss[s] : "-",
          (s in fight) ? fight[s] : "-", infight[s], continues[s]
      }
      if (ending) print "end credits"; else if (slots > 0 && cleared[order[slots]]) print "end story"
      else print "end over " (slots > 0 ? order[slots] : 0)
      print "ticks " tick
    }' "$1"
}

names="BURNING RED|SHINE BLUE|WILD GREEN"
for difficulty in 2 3; do
  for style in sharp human; do
    level=$([ "$difficulty" = 2 ] && echo NORMAL || echo EASY)
    echo
    echo "### $level, $style pilot (seed $seed)"
    echo
    echo "Each cell: ships lost before the boss / ticks to the boss / ticks of the boss fight (ships lost in it) / continues."
    echo
    echo "| course | slot | area | $(echo "$names" | sed 's/|/ | /g') |"
    echo "|---|---|---|---|---|---|"
    for course in 0 1 2; do
      letter=$(echo ABC | cut -c$((course + 1)))
      for pilot in 1 2 3; do summarise "$work/$difficulty-$style-$course-$pilot/events.log" > "$work/s$pilot"; done
      for slot in 1 2 3 4 5 6; do
        row="| $letter | $slot |"
        areaname=""
        for pilot in 1 2 3; do
          line=$(awk -v s="$slot" '$1 == s' "$work/s$pilot")
          if [ -z "$line" ]; then
            cell="·"
          else
            set -- $line
            areaname="$2"
            cell="$3 / $4 / $5 ($6) / $7"
          fi
          row="$row $cell |"
        done
        [ -n "$areaname" ] && echo "$row" | sed "s/^| $letter | $slot |/| $letter | $slot | $areaname |/"
      done
      row="| $letter | end | |"
      for pilot in 1 2 3; do
        result=$(awk '$1 == "end" { $1 = ""; print substr($0, 2) }' "$work/s$pilot")
        ticks=$(awk '$1 == "ticks" { print $2 }' "$work/s$pilot")
        row="$row $result, $ticks ticks |"
      done
      echo "$row"
    done
  done
done
