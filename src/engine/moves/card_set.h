#pragma once
// A set of cards as a bit per card id (1-108: both decks and the jokers), so
// that "may this pile receive that card?" is one test of a bit, and the sets
// of a rank, a suit or a colour are joined and cut in a step.
#include <array>
#include <cstdint>

#include "cards/card.h"

namespace velmora {

class CardSet {
 public:
  constexpr CardSet() = default;

  static constexpr CardSet Of(CardId card) {
    CardSet set;
    if (InRange(card)) set.words_[WordOf(card)] |= BitOf(card);
    return set;
  }
  // Every card, 1 to 108.
  static constexpr CardSet All() {
    CardSet set;
    for (CardId card = 1; card <= kLastCard; ++card) set |= Of(card);
    return set;
  }

  constexpr bool has(CardId card) const { return InRange(card) && (words_[WordOf(card)] & BitOf(card)) != 0; }
  constexpr bool empty() const { return words_[0] == 0 && words_[1] == 0; }

  constexpr CardSet& operator|=(CardSet other) {
    words_[0] |= other.words_[0];
    words_[1] |= other.words_[1];
    return *this;
  }
  friend constexpr CardSet operator|(CardSet a, CardSet b) { return a |= b; }
  friend constexpr CardSet operator&(CardSet a, CardSet b) {
    a.words_[0] &= b.words_[0];
    a.words_[1] &= b.words_[1];
    return a;
  }
  friend constexpr bool operator==(const CardSet&, const CardSet&) = default;

 private:
  static constexpr int kWordBits = 64;
  static constexpr bool InRange(CardId card) { return card >= 1 && card <= kLastCard; }
  static constexpr std::size_t WordOf(CardId card) { return static_cast<std::size_t>(card / kWordBits); }
  static constexpr std::uint64_t BitOf(CardId card) { return std::uint64_t{1} << (card % kWordBits); }

  std::array<std::uint64_t, 2> words_{};
};

namespace card_sets {

// The cards for which `holds` is true.
template <typename Test>
constexpr CardSet Where(Test holds) {
  CardSet set;
  for (CardId card = 1; card <= kLastCard; ++card)
    if (holds(card)) set |= CardSet::Of(card);
  return set;
}

inline constexpr CardSet kAll = CardSet::All();
inline constexpr CardSet kRed = Where([](CardId c) { return IsNormalCard(c) && IsRed(c); });
inline constexpr CardSet kBlack = Where([](CardId c) { return IsNormalCard(c) && !IsRed(c); });

inline constexpr auto kOfRank = [] {
  std::array<CardSet, kRanks + 1> sets{};  // 0 stays empty
  for (int rank = 1; rank <= kRanks; ++rank)
    sets[static_cast<std::size_t>(rank)] = Where([rank](CardId c) { return CardRank(c) == rank; });
  return sets;
}();
inline constexpr CardSet kJokers = Where(IsJoker);

inline constexpr int kSuits = 4;
inline constexpr auto kOfSuit = [] {
  std::array<CardSet, kSuits> sets{};
  for (int suit = 0; suit < kSuits; ++suit)
    sets[static_cast<std::size_t>(suit)] = Where([suit](CardId c) { return CardSuit(c) == suit; });
  return sets;
}();

// The cards of a rank, both decks: Ace to King, or the jokers' rank; no card for any other number.
constexpr CardSet OfRank(int rank) {
  if (rank >= 1 && rank <= kRanks) return kOfRank[static_cast<std::size_t>(rank)];
  return rank == kJokerRank ? kJokers : CardSet{};
}

// The cards of a suit (0-3), both decks; no card for any other number.
constexpr CardSet OfSuit(int suit) {
  return suit >= 0 && suit < kSuits ? kOfSuit[static_cast<std::size_t>(suit)] : CardSet{};
}

}  // namespace card_sets

}  // namespace velmora
