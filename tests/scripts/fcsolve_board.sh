#!/usr/bin/env bash
# fcsolve-board: our FreeCell tables as boards for fc-solve, the solver's
# benchmark peer. Each board holds the table `velmora-cli play` shows - the
# columns from the bottom card up, the free cells, the foundations' top
# ranks - fc-solve takes it, and fc-solve and our solver agree that the
# position can be won. Skipped (77) without fc-solve.
source "$(dirname "$0")/script_setup.bash"

command -v fc-solve > /dev/null || { echo "fc-solve is not installed: skipped"; exit 77; }

# The board the table of `velmora-cli play` or `deal` should give, read
# independently of the tool: ids 1-52 are hearts, diamonds, clubs, spades,
# Ace to King each; a card state is its 3-digit id and a face digit.
expected_board() {
  awk '
    function card(state,   id) {
      id = substr(state, 1, 3) + 0
      return substr("A23456789TJQK", (id - 1) % 13 + 1, 1) substr("HDCS", int((id - 1) / 13) + 1, 1)
    }
    /^Dest[1-4]( |$)/ && NF > 1 { top = card(substr($2, length($2) - 3)); rank[substr(top, 2)] = substr(top, 1, 1) }
    /^Appogg[1-4]( |$)/ { cells = cells " " (NF > 1 ? card($2) : "-") }
    /^Fila[1-8]( |$)/ {
      line = ":"
      for (i = 1; i <= length($2); i += 4) line = line " " card(substr($2, i, 4))
      columns = columns line "\n"
    }
    END {
      printf "Foundations:"
      for (s = 1; s <= 4; ++s) { suit = substr("HDCS", s, 1); printf " %s-%s", suit, (suit in rank) ? rank[suit] : "0" }
      printf "\nFreecells:%s\n%s", cells, columns
    }'
}

# deal | moves played first (play language, ";" between lines)
cases=(
  "3|"
  "3|move 027 Dest1;move 028 Dest1;move 015 Appogg3"
  "8|"
  "14|"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r deal moves <<< "$entry"
  tr ';' '\n' <<< "$moves" > "$scratch/moves"
  what="deal $deal${moves:+ after $moves}"
  "$bin/fcsolve-board" --data-dir "$scratch/data" --deal "$deal" --moves "$scratch/moves" > "$scratch/board" ||
    fail "$what: no board"
  cli play --game FreeCell --deal "$deal" --moves "$scratch/moves" | expected_board > "$scratch/expected"
  diff -u "$scratch/expected" "$scratch/board" >&2 || fail "$what: the board is not the table"
  fc-solve -l lg "$scratch/board" > "$scratch/peer" 2>&1 ||
    fail "$what: fc-solve refused the board: $(tail -1 "$scratch/peer")"
  grep -qx "This game is solveable." "$scratch/peer" ||
    fail "$what: fc-solve did not solve it: $(tail -3 "$scratch/peer")"
  cli solve --game FreeCell --deal "$deal" --moves "$scratch/moves" > "$scratch/ours"
  grep -qx "verdict winnable" "$scratch/ours" ||
    fail "$what: fc-solve solves it, our solver says $(head -1 "$scratch/ours")"
done

# A table of another shape is no board: a message, a failure, nothing printed.
# game | what the message names
refusals=(
  "Klondike (draw one)|the table has not 8 columns"
  "Beleaguered Castle|the table has not 4 free cells"
  "Spider (one suit)|the deck is not one of 52 cards"
)
for entry in "${refusals[@]}"; do
  IFS='|' read -r game reason <<< "$entry"
  set +e
  "$bin/fcsolve-board" --data-dir "$scratch/data" --game "$game" --deal 1 > "$scratch/out" 2> "$scratch/err"
  status=$?
  set -e
  [[ $status == 1 && ! -s "$scratch/out" ]] || fail "$game: a board, or no failure ($status)"
  grep -qx "fcsolve-board: not a board for fc-solve: $reason" "$scratch/err" || fail "$game: $(cat "$scratch/err")"
done
