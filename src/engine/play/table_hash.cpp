#include "play/table_hash.h"

#include <array>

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

}  // namespace

std::uint64_t TableHash(const PileStore& piles, const CardTable& cards) {
  std::uint64_t table = 0;
  std::uint64_t slot = 0;
  for (PileGroup group : kGroups) {
    for (int i = 0; i < GroupSize(group); ++i, ++slot) {
      const Pile& pile = piles.pile({group, i});
      if (pile.empty()) continue;
      std::uint64_t h = Mix(slot + 1);
      for (CardId card : pile) {
        const std::uint64_t code = card < 1 ? 0 : static_cast<std::uint64_t>(card) * 2 + (cards.isFaceUp(card) ? 1 : 0);
        h = Mix(h + kCardStep * (code + 1));
      }
      table += h;  // piles are told apart by their slot, mixed into their own hash
    }
  }
  return table;
}

}  // namespace velmora
