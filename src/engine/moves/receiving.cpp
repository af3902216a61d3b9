// What each building pile may receive at most: the cards that could head a
// unit put on it, read from its top card and its rules in a few steps. A
// search over many piles asks the whole placing test only for these cards.
// A code without a reading of its own here lets every card through to the
// whole test, so the sets are never smaller than what the test accepts.
#include "game/rule_index.h"
#include "moves/move_rules.h"
#include "moves/rank_steps.h"
#include "rules/building_codes.h"
#include "rules/move_codes.h"

namespace velmora {
namespace {

using namespace card_sets;

constexpr bool IsStandardCode(int code) {
  using namespace building_code;
  return code == InSuit || code == InColour || code == AnySuit || code == AlternateColours;
}

// The cards whose suit or colour a standard code lets onto the top card.
CardSet SuitsOnto(int code, CardId top) {
  using namespace building_code;
  const bool coloured = IsNormalCard(top);
  switch (code) {
    case InSuit: return OfSuit(CardSuit(top));
    case InColour: return !coloured ? CardSet{} : IsRed(top) ? kRed : kBlack;
    case AlternateColours: return !coloured ? CardSet{} : IsRed(top) ? kBlack : kRed;
    default: return kAll;
  }
}

// The ranks the direction test may take on the top card: one up, one down,
// or both (a King and an Ace adjoining), whatever the wrap and base rank say.
// Wrap code 2 on a tableau pile takes a 2 on an Ace and a Queen on a King,
// whatever the direction: it keeps both neighbours.
CardSet NeighbourRanks(CardId top, int direction, bool aceAndKing) {
  const int rank = CardRank(top);
  if (rank < 1 || rank > kRanks) return {};
  CardSet ranks;
  if (aceAndKing || direction == direction::Up || direction == direction::UpOrDown) ranks |= OfRank(RankAbove(rank));
  if (aceAndKing || direction == direction::Down || direction == direction::UpOrDown) ranks |= OfRank(RankBelow(rank));
  return ranks;
}

}  // namespace

CardSet MoveRules::mayReceive(PileRef pile) const {
  const auto inUse = [&](int count) { return pile.index >= 0 && pile.index < count; };
  switch (pile.group) {
    case PileGroup::Foundations: return inUse(foundations_) ? foundationMayReceive(pile.index) : CardSet{};
    case PileGroup::Tableau: return inUse(tableau_) ? tableauMayReceive(pile.index) : CardSet{};
    case PileGroup::Reserves: return inUse(reserves_) ? reserveMayReceive(pile.index) : CardSet{};
    case PileGroup::Stock: return {};
  }
  return {};
}

CardSet MoveRules::foundationMayReceive(int k) const {
  using namespace building_code;
  const PileRef ref{PileGroup::Foundations, k};
  const int code = rule(rule::FoundationBuilding + k);
  const int held = cardsIn(ref);
  if (code == QueensOnly) return held == 0 ? OfRank(rank_step::Queen) : CardSet{};
  if (code == BelowTableauTop) return kAll;
  if (TakesWholeRuns(code)) return held == 0 ? OfRank(rank_step::King) : CardSet{};
  if (foundationFull(k, code, held)) return {};
  const int base = rule(rule::FoundationBaseRank + k);
  return buildingMayReceive({.top = topOf(ref),
                             .emptyRule = base,
                             .pile = k,
                             .toFoundation = true,
                             .code = code,
                             .direction = rule(rule::FoundationDirection + k),
                             .baseRank = base});
}

CardSet MoveRules::tableauMayReceive(int i) const {
  if (tableauShut(i)) return {};
  // While the waste holds a card, priorities 2 and 3 let the family place it where the code would refuse.
  if ((wastePriority_ == 2 || wastePriority_ == 3) && !pile(kWaste).empty()) return kAll;
  return buildingMayReceive({.top = topOf({PileGroup::Tableau, i}),
                             .emptyRule = rule(rule::TableauFill + i),
                             .pile = i,
                             .code = rule(rule::TableauBuilding + i),
                             .direction = rule(rule::TableauDirection + i),
                             .baseRank = rule(rule::FoundationBaseRank)});
}

CardSet MoveRules::reserveMayReceive(int j) const {
  using namespace building_code;
  const bool empty = pile({PileGroup::Reserves, j}).empty();
  switch (rule(rule::ReserveAccepts + j)) {
    case NoBuilding: return {};
    case FewKings: return OfRank(rank_step::King);
    case AlternatingAces: return OfRank(rank_step::Ace);
    case WasteCardOnly: return CardSet::Of(topOf(kWaste));
    case Anything: case FewSingles: return kAll;
    default: return empty ? kAll : CardSet{};  // a free cell, or a code that fills only an empty reserve
  }
}

// The building test of a standard code on a top card or an empty pile;
// `test.card` is left out.
CardSet MoveRules::buildingMayReceive(const BuildCase& test) const {
  if (test.code == building_code::NoBuilding) return {};
  if (!IsStandardCode(test.code)) return kAll;
  if (test.top == kNoCard) return emptyPileMayReceive(test.emptyRule, test.baseRank);
  const bool aceAndKing = !test.toFoundation && rule(rule::TableauWrap + test.pile) == wrap::AceAndKing;
  return SuitsOnto(test.code, test.top) & NeighbourRanks(test.top, test.direction, aceAndKing);
}

}  // namespace velmora
