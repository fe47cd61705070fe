#!/bin/sh
# The game frame measured in real fights: every area's waves (its clock from the start to the boss
# music) and every boss fight, flown by the sharp test pilot with the unhurt ship, unpaced. Prints
# a table of the median and 99th-percentile scene-step cost in microseconds and in plain surface
# copies (docs/performance.md). Not part of the tests.
#
#   scripts/bench_fights.sh [build folder]        (environment: DATA, the content folder)
set -eu
cd "$(dirname "$0")/.."
build="${1:-build}"
exe="$build/veltra"
[ -x "$exe" ] || { echo "no $exe: build the game first" >&2; exit 1; }
data="$(cd "${DATA:-$build/d}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for f in "$data"/*; do
  case "$(basename "$f")" in *.dat) ;; *) ln -s "$f" "$work/" ;; esac
done

# area, its slot, the clock frame of the boss fight's start and the ticks it lasts (to the boss's
# fall, flown unhurt at power 0), the ticks of the waves before the boss music
fights="1 1 4990 1000 4940
2 2 4990 500 4940
3 3 4990 1150 4930
4 4 4990 1250 4940
5 1 4990 500 4940
6 2 4850 1800 4950
7 5 4990 450 4940
8 6 4990 2250 4940
9 6 5430 1750 5050
10 6 5120 1800 5100"

bench() {  # ticks, then the runner's options
  ticks=$1
  shift
  "$exe" --headless --data "$work" --unhurt --autoplay --seed 1 --bench "$ticks" "$@" |
    awk '{ v[$1] = $2 } END { printf "%s | %s | %s | %s", v["median_us"], v["p99_us"], v["median_copies"], v["p99_copies"] }'
}

echo "| area | part | ticks | median µs | p99 µs | median copies | p99 copies |"
echo "|---|---|---|---|---|---|---|"
echo "$fights" | while read -r area slot frame fight waves; do
  echo "| $area | waves | $((waves + 150)) | $(bench $((waves + 150)) --start-area "$area" --slot "$slot") |"
  echo "| $area | boss | $fight | $(bench "$fight" --start-area "$area" --slot "$slot" --area-frame "$frame") |"
done
