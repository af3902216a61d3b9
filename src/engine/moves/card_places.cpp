#include "moves/card_places.h"

#include <algorithm>
#include <limits>

namespace velmora {
namespace {

constexpr PileGroup kGroupsInOrder[] = {PileGroup::Stock, PileGroup::Foundations, PileGroup::Tableau,
                                        PileGroup::Reserves};
constexpr int kPiles = kStockSlots + kFoundations + kTableauPiles + kReserves;

// Every pile in the order the location search runs, numbered from 1.
constexpr auto kPileOfNumber = [] {
  std::array<PileRef, kPiles + 1> piles{};
  int number = 1;
  for (PileGroup group : kGroupsInOrder)
    for (int index = 0; index < GroupSize(group); ++index) piles[static_cast<std::size_t>(number++)] = {group, index};
  return piles;
}();

constexpr int kSelectionNumber = kStockSlots + 1;
static_assert(kPileOfNumber[kSelectionNumber] == kSelection);

constexpr int kFurthestPosition = std::numeric_limits<std::uint16_t>::max();

}  // namespace

void CardPlaces::rebuild(const PileStore& piles, bool holdsSelection) {
  entries_ = {};
  piles_ = &piles;
  int number = 0;
  for (PileGroup group : kGroupsInOrder) {
    // The piles of a group lie side by side in the store: one look-up reaches them all.
    const Pile* const first = &piles.pile({group, 0});
    for (int index = 0; index < GroupSize(group); ++index) {
      ++number;
      const Pile& pile = first[index];
      if (pile.empty() || (holdsSelection && number == kSelectionNumber)) continue;
      notePile(pile, number);
    }
  }
}

// Notes where each card of the pile lies, unless a pile searched before holds it too.
void CardPlaces::notePile(const Pile& pile, int number) {
  const int size = std::min<int>(static_cast<int>(pile.size()), kFurthestPosition + 1);
  for (int at = 0; at < size; ++at) {
    const CardId card = pile[static_cast<std::size_t>(at)];
    if (card < 1 || card > kLastCard) continue;
    // The first place searched wins, as the location search runs in pile order.
    Entry& entry = entries_[static_cast<std::size_t>(card)];
    if (entry.pile == 0) entry = {static_cast<std::uint8_t>(number), static_cast<std::uint16_t>(at)};
  }
}

CardPlace CardPlaces::of(CardId card) const {
  if (card < 1 || card > kLastCard) return {};
  const Entry entry = entries_[static_cast<std::size_t>(card)];
  if (entry.pile == 0) return {};
  const PileRef ref = kPileOfNumber[entry.pile];
  return CardPlace{ref, entry.position, &piles_->pile(ref)};
}

int CardPlaces::locationOf(CardId card) const {
  const CardPlace place = of(card);
  return place.onTable() ? LocationOfPile(place.pile) : location::Nowhere;
}

int LocationOfPile(PileRef pile) {
  switch (pile.group) {
    case PileGroup::Stock:
      return pile.index == 0 ? location::Stock : pile.index == 1 ? location::Waste : location::Nowhere;
    case PileGroup::Foundations: return location::Foundation(pile.index);
    case PileGroup::Tableau: return location::Tableau(pile.index);
    case PileGroup::Reserves: return location::Reserve(pile.index);
  }
  return location::Nowhere;
}

}  // namespace velmora
