#!/bin/bash
# Compares the black in metafile readers' pictures of a view with the program's own picture of it,
# so that a reader filling shapes black (a hatched brush filled solid in its colour) is caught by
# number, not only by eye.
#
#   check_black_fills.sh PROGRAM.png READER.png [READER.png ...]
#
# Each picture is cut to what is drawn (its white border trimmed: a reader may add margins or a
# page) and a reader's picture is scaled to the width of the program's. Black: every channel at
# most 30 %. Solid black: black pixels whose 5 x 5 neighbourhood is black, so filled areas count
# and lines, hatch lines, text and 3-pixel pens do not. Drawn: any channel below 95 %. A reader's
# picture fails when its solid black exceeds twice the program's plus 0.1 % of the drawn pixels.
# Exit status: 0 all readers pass, 1 a reader's picture is too black, 2 a picture cannot be read.
# Needs ImageMagick's `convert`.
set -u

if [ $# -lt 2 ]; then
  echo "usage: $0 PROGRAM.png READER.png [READER.png ...]" >&2
  exit 2
fi

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT

# measure IMAGE [WIDTH]: prints "width black solid drawn", the last three as shares of all pixels.
measure() {
  local cut="$work/cut.png"
  local resize=()
  [ $# -ge 2 ] && resize=(-resize "$2x")
  convert "$1" -background white -alpha remove -alpha off -fuzz 2% -trim +repage "${resize[@]}" "$cut" || return 1
  local dark="$work/dark.png"
  local solid="$work/solid.png"
  local drawn="$work/drawn.png"
  convert "$cut" -channel RGB -separate -evaluate-sequence max -threshold 30% -negate "$dark" &&
    convert "$dark" -morphology Erode Square:2 "$solid" &&
    convert "$cut" -channel RGB -separate -evaluate-sequence min -threshold 95% -negate "$drawn" || return 1
  local shares=()
  for mask in "$dark" "$solid" "$drawn"; do
    shares+=("$(convert -precision 12 "$mask" -format "%[fx:mean]" info:)") || return 1
  done
  echo "$(identify -format %w "$cut") ${shares[*]}"
}

program=$1
shift
read -r width black solid drawn < <(measure "$program") || true
if [ -z "${drawn:-}" ]; then
  echo "cannot read $program" >&2
  exit 2
fi
status=0
for reader in "$@"; do
  read -r _ rblack rsolid rdrawn < <(measure "$reader" "$width") || true
  if [ -z "${rdrawn:-}" ]; then
    echo "cannot read $reader" >&2
    status=2
    continue
  fi
  verdict=$(awk -v b="$black" -v s="$solid" -v d="$drawn" -v rb="$rblack" -v rs="$rsolid" -v rd="$rdrawn" 'BEGIN {
    own = 0; theirs = 0; darkOwn = 0; darkTheirs = 0
    if (d > 0) { own = s / d; darkOwn = b / d }
    if (rd > 0) { theirs = rs / rd; darkTheirs = rb / rd }
    limit = 2 * own + 0.001
    word = "ok:"
    if (theirs > limit) word = "TOO BLACK:"
    printf "%s solid black %.3f %% of the drawn pixels (program %.3f %%, limit %.3f %%), black %.2f %% (program %.2f %%)\n",
      word, 100 * theirs, 100 * own, 100 * limit, 100 * darkTheirs, 100 * darkOwn
  }')
  if [ -z "$verdict" ]; then
    echo "cannot measure $reader" >&2
    status=2
    continue
  fi
  echo "$reader: $verdict"
  case $verdict in
    TOO*) [ $status -eq 0 ] && status=1 ;;
  esac
  unset rdrawn
done
exit $status
