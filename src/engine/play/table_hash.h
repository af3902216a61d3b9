#pragma once
// A 64-bit fingerprint of the table: every pile's cards in order with their
// faces. Two tables that differ give different fingerprints but for a chance
// of one in 2^64; it tells quickly whether an action changed the table, and
// names positions in the solver's table of positions searched.
#include <cstdint>
#include <optional>

#include "cards/card_table.h"
#include "piles/pile_store.h"

namespace velmora {

std::uint64_t TableHash(const PileStore& piles, const CardTable& cards);

// Groups whose piles the game treats alike, so that the same cards in the
// same piles in another order make the same table.
struct AlikePiles {
  bool foundations = false;
  bool tableau = false;
  bool reserves = false;
};

// The fingerprint with the piles of the alike groups told apart only by
// their cards, and, when given, one pile told by its top card and count.
std::uint64_t TableHash(const PileStore& piles, const CardTable& cards, std::optional<PileRef> topOnly,
                        AlikePiles alike);

// The same with one pile told only by its top card and its count: a pile
// that cards leave play on, whose lower cards can never matter again.
std::uint64_t TableHash(const PileStore& piles, const CardTable& cards, PileRef topOnly);

}  // namespace velmora
