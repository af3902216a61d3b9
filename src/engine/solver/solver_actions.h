#pragma once
// The actions the solver tries in a position, most promising first: every
// card move of the rules, the family's presses and selections, the discard
// presses and the stock. Where one action can only help - a card no other
// card can ever be built on goes to its foundation, a finished run goes to a
// whole-run foundation, a face-down card is turned - it is the only one
// listed. Moves that cannot help are left out: a whole pile to an empty
// pile, and the card just moved straight back.
#include <array>
#include <optional>
#include <vector>

#include "play/play_action.h"

namespace velmora {

class TMainGame;
class MoveRules;

// When a card can go to its foundation without loss: in games where the
// tableau builds down without wrapping by a suit or colour relation, a card
// whose every possible builder of the rank below is on the foundations
// already (an Ace always) is needed nowhere else.
class SafeFoundationMoves {
 public:
  // Reads the rules and counts the cards of the game as dealt.
  explicit SafeFoundationMoves(const TMainGame& game);
  bool safe(const TMainGame& game, CardId card) const;

 private:
  static constexpr int kSuits = 4;
  using RankSuitCounts = std::array<std::array<int, kSuits>, kRanks + 1>;

  bool enabled_ = false;
  std::array<bool, kSuits * kSuits> builds_{};  // [card suit * 4 + builder suit]: the builder may go on the card
  RankSuitCounts inPlay_{};
};

// The move that brought the position about, when it was a card move: the
// card does not go straight back.
struct LastMove {
  CardId card = kNoCard;
  PileRef from{PileGroup::Stock, 0};
};

void ListSolverActions(const TMainGame& game, const SafeFoundationMoves& safe, const std::optional<LastMove>& last,
                       std::vector<PlayAction>& out);

}  // namespace velmora
