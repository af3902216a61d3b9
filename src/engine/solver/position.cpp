#include "solver/position.h"

#include <algorithm>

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

// ---- Piles the game treats alike
// In a building game the piles of a group whose rules are the same can swap
// places without changing the play, unless something reaches them by their
// place: a stock that deals to each pile in turn, a fill style for some
// piles only, the unit tests of groups and gap rows, the fill from reserve 1.

constexpr int kAutoFillStyle = 23;
constexpr int kFillFromReserveOne = 1;
// The fill styles that fill every empty tableau pile alike.
constexpr int kFillStylesForAllPiles[] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 12};

bool SameForEach(const RuleRecord& rules, std::initializer_list<int> firstRules, int count) {
  for (int first : firstRules)
    for (int i = 1; i < count; ++i)
      if (rules[first + i] != rules[first]) return false;
  return true;
}

bool UnitTestsByPlace(const RuleRecord& rules) {
  const int unit = rules[rule::TableauUnitSize];
  return unit == unit_size::GroupTest || unit == unit_size::GapLayout || rules[rule::ReserveTake] == reserve_take::GroupTest;
}

AlikePiles AlikePilesOf(const TMainGame& game) {
  const RuleRecord& rules = game.rules();
  if (rules[rule::Family] != kPlainFamily || UnitTestsByPlace(rules)) return {};
  const int fill = rules[kAutoFillStyle];
  const int foundations = std::clamp<int>(rules[rule::Foundations], 0, kFoundations);
  const int tableau = std::clamp<int>(rules[rule::TableauPiles], 0, kTableauPiles);
  const int reserves = std::clamp<int>(rules[rule::Reserves], 0, kReserves);
  AlikePiles alike;
  alike.foundations = SameForEach(rules, {rule::FoundationBaseRank, rule::FoundationDirection, rule::FoundationBuilding,
                                          rule::FoundationPrefill, rule::FoundationCapacityEach}, foundations);
  alike.tableau = std::ranges::find(kFillStylesForAllPiles, fill) != std::end(kFillStylesForAllPiles) &&
                  rules[rule::TableauStockDeal] == 0 &&
                  SameForEach(rules, {rule::TableauFill, rule::TableauDirection, rule::TableauBuilding,
                                      rule::TableauWrap, rule::TableauStockDeal}, tableau);
  alike.reserves = fill != kFillFromReserveOne && rules[rule::ReserveStockDeal] == 0 &&
                   SameForEach(rules, {rule::ReserveAccepts, rule::ReserveStockDeal}, reserves);
  return alike;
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

Position Position::Of(const TMainGame& game) { return Of(game, Position{}); }

Position Position::Of(const TMainGame& game, const Position& near) {
  Position position;
  position.codes_.reserve(kLastCard + 1);
  for (std::size_t slot = 0; slot < kSnapshotOrder.size(); ++slot) {
    const Pile& pile = game.piles().pile(kSnapshotOrder[slot]);
    position.lengths_[slot] = static_cast<std::uint8_t>(pile.size());
    for (CardId card : pile)
      position.codes_.push_back(card < 1 ? 0 : static_cast<CardCode>(card * 2 + (game.cards().isFaceUp(card) ? 1 : 0)));
  }
  position.state_ = game.state();
  position.rules_ = near.rules_ && *near.rules_ == game.rules() ? near.rules_
                                                                  : std::make_shared<const RuleRecord>(game.rules());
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
  game.rules() = *rules_;
  game.history().clear();
}

std::uint64_t PositionKey(const TMainGame& game) {
  const ProgramState& state = game.state();
  const std::optional<PileRef> topOnly = DiscardPileIn(game) ? std::optional(kThirdStockSlot) : std::nullopt;
  std::uint64_t key = TableHash(game.piles(), game.cards(), topOnly, AlikePilesOf(game));
  // With unlimited passes through the stock, the passes made so far change
  // nothing that is still to come - unless each pass turns fewer cards.
  if (game.rules()[rule::DealsInAll] != kUnlimited || game.rules()[rule::StockDealCountDropPerPass] != 0) {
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
