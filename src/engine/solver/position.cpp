#include "solver/position.h"

#include "game/rule_index.h"
#include "rules/move_codes.h"
#include "families/game_family.h"
#include "play/table_hash.h"
#include "shell/main_game.h"

namespace velmora {
namespace {

constexpr int kDealtBaseRanks = 16;   // one base rank per foundation, dealt with the game
constexpr int kDealtFillRules = 40;   // one fill rule per tableau pile, some dealt with the game

constexpr std::uint64_t kCounterStep = 0xd6e8feb86659fd93ULL;

std::uint64_t Mix(std::uint64_t h, std::int64_t value) {
  h ^= static_cast<std::uint64_t>(value) + kCounterStep + (h << 6) + (h >> 2);
  return h * 0x9e3779b97f4a7c15ULL;
}

constexpr int kPlainFamily = 0;

// The families' games send the cards that leave play to the third stock
// slot, the discard pile: those that discard a taken card, and those that
// deal it no cards of its own.
bool DiscardPileIn(const TMainGame& game) {
  return game.family().facts().discardsTakenCard ||
         (game.rules()[rule::Family] != kPlainFamily && game.rules()[rule::ThirdSlotCards] == 0);
}

// The piles in the order of a snapshot, looked up once.
constexpr std::array<PileRef, kSnapshotPiles> SnapshotOrder() {
  std::array<PileRef, kSnapshotPiles> order{};
  std::size_t slot = 0;
  for (PileGroup group : {PileGroup::Stock, PileGroup::Foundations, PileGroup::Tableau, PileGroup::Reserves})
    for (int i = 0; i < GroupSize(group); ++i) order[slot++] = PileRef{group, i};
  return order;
}
constexpr std::array<PileRef, kSnapshotPiles> kSnapshotOrder = SnapshotOrder();

}  // namespace

Position Position::Of(const TMainGame& game) {
  Position position;
  position.codes_.reserve(kLastCard + 1);
  for (std::size_t slot = 0; slot < kSnapshotOrder.size(); ++slot) {
    const Pile& pile = game.piles().pile(kSnapshotOrder[slot]);
    position.lengths_[slot] = static_cast<std::uint16_t>(pile.size());
    for (CardId card : pile)
      position.codes_.push_back(card < 1 ? 0 : static_cast<CardCode>(card * 2 + (game.cards().isFaceUp(card) ? 1 : 0)));
  }
  position.state_ = game.state();
  position.rules_ = game.rules();
  return position;
}

void Position::restore(TMainGame& game) const {
  auto code = codes_.begin();
  for (std::size_t slot = 0; slot < kSnapshotOrder.size(); ++slot) {
    Pile& pile = game.piles().pile(kSnapshotOrder[slot]);
    pile.clear();
    for (int n = lengths_[slot]; n > 0; --n, ++code) {
      const CardId card = *code / 2;
      pile.push_back(card);
      if (card != kNoCard) game.cards().setFace(card, (*code & 1) != 0 ? Face::Up : Face::Down);
    }
  }
  game.state() = state_;
  game.rules() = rules_;
  game.history().clear();
}

std::uint64_t PositionKey(const TMainGame& game) {
  const ProgramState& state = game.state();
  std::uint64_t key = DiscardPileIn(game) ? TableHash(game.piles(), game.cards(), kThirdStockSlot)
                                          : TableHash(game.piles(), game.cards());
  // With unlimited passes through the stock, the passes made so far change
  // nothing that is still to come.
  if (game.rules()[rule::DealsInAll] != kUnlimited) {
    key = Mix(key, state.word(word::PassCounter));
    key = Mix(key, state.counters[counter::DealCount]);
  }
  key = Mix(key, state.word(word::StartPhase));
  key = Mix(key, state.word(word::MemoryMisses));
  for (int i = 0; i < kDealtBaseRanks; ++i) key = Mix(key, game.rules()[rule::FoundationBaseRank + i]);
  for (int i = 0; i < kDealtFillRules; ++i) key = Mix(key, game.rules()[rule::TableauFill + i]);
  return key;
}

}  // namespace velmora
