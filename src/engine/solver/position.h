#pragma once
// A position of the game as the solver keeps it: every pile's cards with
// their faces, the program's counters and switches, and the rule values (a
// few are dealt or changed in play). Captured from a game and put back on
// it; what it names - its key - leaves out what does not change the play
// (the clock, the score, the last press).
#include <array>
#include <cstdint>
#include <vector>

#include "history/card_state.h"
#include "rules/rule_record.h"
#include "shell/program_state.h"

namespace velmora {

class TMainGame;

class Position {
 public:
  static Position Of(const TMainGame& game);
  // The game's table, counters and rules as they were captured. The game's
  // undo history is not part of a position: it is left empty.
  void restore(TMainGame& game) const;

 private:
  // A card and its face: id * 2, plus 1 when face up; 0 a gap.
  using CardCode = std::uint16_t;

  std::vector<CardCode> codes_;
  std::array<std::uint16_t, kSnapshotPiles> lengths_{};
  ProgramState state_;
  RuleRecord rules_;
};

// The key of the game's position: the table, the passes and deals through
// the stock, the opening phase, the misses and the rules dealt with the game.
std::uint64_t PositionKey(const TMainGame& game);

}  // namespace velmora
