#include "moves/legal_moves.h"

#include <array>

#include "game/rule_index.h"

namespace velmora {
namespace {

// What each building pile of the position may receive at most, read once per
// listing, and every card any of them may receive: a card outside `any` has
// nowhere to go and is not asked whether it may be taken.
class Receivers {
 public:
  explicit Receivers(const MoveRules& rules) {
    for (PileGroup group : {PileGroup::Foundations, PileGroup::Tableau, PileGroup::Reserves}) {
      for (int index = 0; index < InUse(rules, group); ++index) {
        const CardSet set = rules.mayReceive({group, index});
        sets_[SlotOf({group, index})] = set;
        any_ |= set;
      }
    }
  }
  bool mayReceive(PileRef pile, CardId card) const { return sets_[SlotOf(pile)].has(card); }
  bool anyMayReceive(CardId card) const { return any_.has(card); }

  static int InUse(const MoveRules& rules, PileGroup group) {
    switch (group) {
      case PileGroup::Foundations: return rules.foundationsInUse();
      case PileGroup::Tableau: return rules.tableauInUse();
      case PileGroup::Reserves: return rules.reservesInUse();
      case PileGroup::Stock: break;
    }
    return 0;
  }

 private:
  static std::size_t SlotOf(PileRef pile) {
    const int first = pile.group == PileGroup::Foundations ? 0
                      : pile.group == PileGroup::Tableau  ? kFoundations
                                                          : kFoundations + kTableauPiles;
    return static_cast<std::size_t>(first + pile.index);
  }

  std::array<CardSet, kFoundations + kTableauPiles + kReserves> sets_{};
  CardSet any_;
};

void AddMovesOf(const MoveRules& rules, const Receivers& receivers, CardId card, PileRef from,
                std::vector<LegalMove>& out) {
  if (!receivers.anyMayReceive(card) || rules.canTake(card, from) != TakeAnswer::Take) return;
  const MovingUnit unit = rules.unitOf(card);
  const auto tryTo = [&](PileGroup group) {
    for (int index = 0, count = Receivers::InUse(rules, group); index < count; ++index) {
      const PileRef to{group, index};
      if (!(to == from) && receivers.mayReceive(to, card) && rules.canPlace(unit, to))
        out.push_back(LegalMove{card, from, to, unit.size()});
    }
  };
  tryTo(PileGroup::Foundations);  // single cards, or a whole run where a foundation takes those
  tryTo(PileGroup::Tableau);
  tryTo(PileGroup::Reserves);
}

// The lowest place of a tableau pile from which a unit can still be taken:
// below the run that is built in sequence up to the top card nothing is, in
// fans where only the top of a pile is in reach.
int LowestTakeablePlace(const MoveRules& rules, int i) {
  const Pile& pile = rules.piles().pile({PileGroup::Tableau, i});
  const int display = rules.rules()[rule::TableauDisplay];
  const bool everyCardInReach = display == 8 || display == 9 || display == 12 || rules.rules()[rule::GridRows] >= 1;
  return everyCardInReach ? 0 : rules.runStart(pile, i);
}

}  // namespace

void ListLegalMoves(const MoveRules& rules, std::vector<LegalMove>& out) {
  out.clear();
  const Receivers receivers(rules);
  const PileStore& piles = rules.piles();
  if (const CardId waste = piles.topCard(kWaste); waste != kNoCard) AddMovesOf(rules, receivers, waste, kWaste, out);
  for (int k = 0; k < rules.foundationsInUse(); ++k) {
    const PileRef from{PileGroup::Foundations, k};
    if (const CardId top = piles.topCard(from); top != kNoCard) AddMovesOf(rules, receivers, top, from, out);
  }
  for (int i = 0; i < rules.tableauInUse(); ++i) {
    const PileRef from{PileGroup::Tableau, i};
    const Pile& pile = piles.pile(from);
    for (int at = static_cast<int>(pile.size()) - 1, lowest = LowestTakeablePlace(rules, i); at >= lowest && at >= 0; --at)
      AddMovesOf(rules, receivers, pile[static_cast<std::size_t>(at)], from, out);
  }
  for (int j = 0; j < rules.reservesInUse(); ++j) {
    const PileRef from{PileGroup::Reserves, j};
    const Pile& pile = piles.pile(from);
    for (auto at = pile.rbegin(); at != pile.rend(); ++at) AddMovesOf(rules, receivers, *at, from, out);
  }
}

std::vector<LegalMove> LegalMoves(const MoveRules& rules) {
  std::vector<LegalMove> moves;
  ListLegalMoves(rules, moves);
  return moves;
}

}  // namespace velmora
