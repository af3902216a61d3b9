#!/usr/bin/env bash
# velmora-cli solve: the winning line the solver prints, fed to velmora-cli
# play, wins the deal - in a game of every family of the library, and from a
# position part-way through a game. A deal with no way through is called
# "not winnable", a spent budget "unknown".
source "$(dirname "$0")/script_setup.bash"

# Solves the deal (after the script of moves $3, if given) and checks the verdict $4.
solve() {
  local game=$1 deal=$2 moves=${3:-} verdict=$4
  local args=(--game "$game" --deal "$deal" --budget-ms 60000)
  [[ -n $moves ]] && args+=(--moves "$moves")
  cli solve "${args[@]}" >"$scratch/solve" || fail "game $game deal $deal: solve failed"
  [[ $(head -1 "$scratch/solve") == "verdict $verdict" ]] \
    || fail "game $game deal $deal: $(head -1 "$scratch/solve"), not $verdict"
  grep -qE '^nodes [0-9]+$' "$scratch/solve" || fail "game $game deal $deal: no count of positions"
  tail -n +4 "$scratch/solve" >"$scratch/line"
}

# A winnable deal of each family (game deal): the plain game in Klondike
# draw one and three, FreeCell, Yukon, Canfield, Scorpion, Beleaguered
# Castle, Congress and Citadel; Golf, Pyramid, Monte Carlo, Poker Squares,
# Black Hole, Double Putt, Accordion, Gaps, the memory games, Concentration,
# Ninety-One, Maze and Poker Shuffle; and Spider (one suit), whose finished
# runs leave by themselves, so that its line names no move to a foundation.
for pair in "1 1" "2 6" "3 3" "4 1" "5 1" "13 4" "16 4" "23 1" "60 3" "8 1" "9 1" "21 1" "11 1" "51 1" \
  "53 4" "50 3" "10 1" "70 1" "71 1" "72 1" "73 1" "74 1" "12 1" "52 1" "40 3" "59 1" "14 1"; do
  read -r game deal <<<"$pair"
  solve "$game" "$deal" "" winnable
  grep -qvE '^(move [0-9]{3} [A-Za-z_]+[0-9]*|press [0-9]{3}|select( [0-9]{3})+|stock|wait [0-9]+)$' "$scratch/line" \
    && fail "game $game deal $deal: a line that is not an action: $(grep -vE '^(move|press|select|stock|wait)' "$scratch/line" | head -1)"
  cli play --game "$game" --deal "$deal" --moves "$scratch/line" >"$scratch/play" \
    || fail "game $game deal $deal: play refused the solver's line"
  grep -qx "state won" "$scratch/play" || fail "game $game deal $deal: the solver's line does not win: $(grep '^state' "$scratch/play")"
done

# From part-way through: the line goes on from where the moves left the game.
cli demo --game 3 --deal 3 --max-moves 6 | grep -E '^(move [0-9]{3} |press [0-9]{3}$|stock$)' >"$scratch/start"
solve 3 3 "$scratch/start" winnable
cat "$scratch/start" "$scratch/line" >"$scratch/whole"
cli play --game 3 --deal 3 --moves "$scratch/whole" | grep -qx "state won" || fail "the line after six moves does not win"

# Beleaguered Castle deal 7 blocks at once: every line ends with cards left.
solve 16 7 "" "not winnable"
[[ -s $scratch/line ]] && fail "a deal that cannot be won came with a line"

# A budget too small for the deal leaves it undecided.
cli solve --game 3 --deal 3 --budget-nodes 5 >"$scratch/solve"
[[ $(head -1 "$scratch/solve") == "verdict unknown" ]] || fail "5 positions decided FreeCell deal 3: $(head -1 "$scratch/solve")"

# Mistakes of the command line are refused with a reason.
if cli solve --deal 3 2>"$scratch/err"; then fail "solve without a game ran"; fi
grep -q "solve" "$scratch/err" || fail "no reason given: $(cat "$scratch/err")"
if cli solve --game 3 --deal 3 --budget-ms 0 2>"$scratch/err"; then fail "a budget of 0 ms was taken"; fi
printf 'move 999 Fila1\n' >"$scratch/bad"
if cli solve --game 3 --deal 3 --moves "$scratch/bad" 2>"$scratch/err"; then fail "a refused move was solved from"; fi
grep -q "refused" "$scratch/err" || fail "the refused line was not named: $(cat "$scratch/err")"
exit 0
