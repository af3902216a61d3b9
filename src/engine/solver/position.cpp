#include "solver/position.h"

#include "game/rule_index.h"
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

}  // namespace

Position Position::Of(const TMainGame& game) {
  Position position;
  position.codes_.reserve(kLastCard + 1);
  for (int slot = 0; slot < kSnapshotPiles; ++slot) {
    const Pile& pile = game.piles().pile(SnapshotPile(slot));
    position.lengths_[static_cast<std::size_t>(slot)] = static_cast<std::uint16_t>(pile.size());
    for (CardId card : pile)
      position.codes_.push_back(card < 1 ? 0 : static_cast<CardCode>(card * 2 + (game.cards().isFaceUp(card) ? 1 : 0)));
  }
  position.state_ = game.state();
  position.rules_ = game.rules();
  return position;
}

void Position::restore(TMainGame& game) const {
  auto code = codes_.begin();
  for (int slot = 0; slot < kSnapshotPiles; ++slot) {
    Pile& pile = game.piles().pile(SnapshotPile(slot));
    pile.clear();
    for (int n = lengths_[static_cast<std::size_t>(slot)]; n > 0; --n, ++code) {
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
  std::uint64_t key = TableHash(game.piles(), game.cards());
  key = Mix(key, state.word(word::PassCounter));
  key = Mix(key, state.word(word::StartPhase));
  key = Mix(key, state.word(word::MemoryMisses));
  key = Mix(key, state.counters[counter::DealCount]);
  for (int i = 0; i < kDealtBaseRanks; ++i) key = Mix(key, game.rules()[rule::FoundationBaseRank + i]);
  for (int i = 0; i < kDealtFillRules; ++i) key = Mix(key, game.rules()[rule::TableauFill + i]);
  return key;
}

}  // namespace velmora
