#include "play/table_hash.h"

#include <array>
#include <optional>
#include <span>

namespace velmora {
namespace {

constexpr std::array kGroups{PileGroup::Stock, PileGroup::Foundations, PileGroup::Tableau, PileGroup::Reserves};

// The finaliser of splitmix64: spreads every bit of the input over the output.
constexpr std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

constexpr std::uint64_t kCardStep = 0x9e3779b97f4a7c15ULL;

std::uint64_t PileHash(std::uint64_t slot, std::span<const CardId> pile, const CardTable& cards) {
  std::uint64_t h = Mix(slot + 1);
  for (CardId card : pile) {
    const std::uint64_t code = card < 1 ? 0 : static_cast<std::uint64_t>(card) * 2 + (cards.isFaceUp(card) ? 1 : 0);
    h = Mix(h + kCardStep * (code + 1));
  }
  return h;
}

bool Alike(PileGroup group, AlikePiles alike) {
  switch (group) {
    case PileGroup::Foundations: return alike.foundations;
    case PileGroup::Tableau: return alike.tableau;
    case PileGroup::Reserves: return alike.reserves;
    case PileGroup::Stock: return false;
  }
  return false;
}

std::uint64_t Hash(const PileStore& piles, const CardTable& cards, std::optional<PileRef> topOnly, AlikePiles alike) {
  std::uint64_t table = 0;
  std::uint64_t first = 0;  // the slot of the group's first pile
  for (PileGroup group : kGroups) {
    for (int i = 0; i < GroupSize(group); ++i) {
      const Pile& pile = piles.pile({group, i});
      if (pile.empty()) continue;
      const std::uint64_t slot = Alike(group, alike) ? first : first + static_cast<std::uint64_t>(i);
      if (topOnly && *topOnly == PileRef{group, i})
        table += PileHash(slot, std::span(pile).last(1), cards) + Mix(pile.size());
      else
        table += PileHash(slot, pile, cards);  // piles are told apart by their slot, mixed into their own hash
    }
    first += static_cast<std::uint64_t>(GroupSize(group));
  }
  return table;
}

}  // namespace

std::uint64_t TableHash(const PileStore& piles, const CardTable& cards) { return Hash(piles, cards, std::nullopt, {}); }

std::uint64_t TableHash(const PileStore& piles, const CardTable& cards, PileRef topOnly) {
  return Hash(piles, cards, topOnly, {});
}

std::uint64_t TableHash(const PileStore& piles, const CardTable& cards, std::optional<PileRef> topOnly,
                        AlikePiles alike) {
  return Hash(piles, cards, topOnly, alike);
}

}  // namespace velmora
