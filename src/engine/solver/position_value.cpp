#include "solver/position_value.h"

#include <algorithm>
#include <cstdlib>

#include "families/game_family.h"
#include "game/rule_index.h"
#include "shell/main_game.h"

namespace velmora {
namespace {

constexpr int kCardPlayedOut = 20;  // on a foundation, or discarded
constexpr int kFaceDownCard = -6;
constexpr int kEmptyTableauPile = 4;
constexpr int kEmptyReserve = 2;
constexpr int kCardInOrder = 2;  // a tableau card a rank from the card below it
constexpr int kCardOnLower = -1;  // a tableau card right above a lower card it blocks
constexpr int kCardAboveLower = -3;  // a tableau card anywhere above a lower one: it must move first

int InUse(const TMainGame& game, int countRule, int groupSize) {
  const int count = game.rules()[countRule];
  return count < 0 ? 0 : (count > groupSize ? groupSize : count);
}

int PlayedOut(const TMainGame& game) {
  int cards = 0;
  const int first = HoldsSelection(game.rules()) ? 1 : 0;  // foundation 1 holds the selection there
  for (int k = first; k < kFoundations; ++k) cards += static_cast<int>(game.piles().pile({PileGroup::Foundations, k}).size());
  // The third stock slot is the discard pile, in the games that discard and
  // wherever the deal leaves it for the cards that leave play.
  if (game.family().facts().discardsTakenCard || game.rules()[rule::ThirdSlotCards] == 0)
    cards += static_cast<int>(game.piles().pile(kThirdStockSlot).size());
  return cards;
}

int TableauValue(const TMainGame& game) {
  int value = 0;
  for (int i = 0; i < InUse(game, rule::TableauPiles, kTableauPiles); ++i) {
    const Pile& pile = game.piles().pile({PileGroup::Tableau, i});
    if (pile.empty()) value += kEmptyTableauPile;
    int lowest = kRanks + 1;  // the lowest rank below the card
    for (std::size_t n = 0; n < pile.size(); ++n) {
      if (CardRank(pile[n]) > lowest) value += kCardAboveLower;
      lowest = std::min(lowest, CardRank(pile[n]));
      if (game.cards().isFaceDown(pile[n])) {
        value += kFaceDownCard;
        continue;
      }
      if (n == 0) continue;
      const int below = CardRank(pile[n - 1]), rank = CardRank(pile[n]);
      if (std::abs(below - rank) == 1) value += kCardInOrder;
      else if (rank > below) value += kCardOnLower;
    }
  }
  return value;
}

int ReserveValue(const TMainGame& game) {
  int value = 0;
  for (int j = 0; j < InUse(game, rule::Reserves, kReserves); ++j) {
    const Pile& pile = game.piles().pile({PileGroup::Reserves, j});
    if (pile.empty()) value += kEmptyReserve;
    for (CardId card : pile)
      if (game.cards().isFaceDown(card)) value += kFaceDownCard;
  }
  return value;
}

// In a game won by filling every place of the tableau (poker squares), each
// place filled is the progress a card played out is elsewhere.
int PlacesFilled(const TMainGame& game) {
  int filled = 0;
  for (int i = 0; i < InUse(game, rule::TableauPiles, kTableauPiles); ++i)
    filled += !game.piles().pile({PileGroup::Tableau, i}).empty();
  return filled;
}

}  // namespace

int PositionValue(const TMainGame& game) {
  if (game.family().facts().won == WonRule::EveryTableauPileHoldsCards) return kCardPlayedOut * PlacesFilled(game);
  return kCardPlayedOut * PlayedOut(game) + TableauValue(game) + ReserveValue(game);
}

}  // namespace velmora
