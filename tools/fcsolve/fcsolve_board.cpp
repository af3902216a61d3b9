#include "fcsolve_board.h"

#include <array>
#include <string_view>
#include <utility>

#include "cards/card.h"
#include "game/rule_index.h"
#include "piles/pile_store.h"
#include "shell/main_game.h"

namespace velmora::fcsolve {
namespace {

// fc-solve's own shape of a FreeCell table.
inline constexpr int kColumns = 8;
inline constexpr int kFreeCells = 4;
inline constexpr int kSuits = 4;

// Indexed by our rank (1-13) and suit (hearts, diamonds, clubs, spades).
constexpr std::string_view kRankLetters = "0A23456789TJQK";
constexpr std::string_view kSuitLetters = "HDCS";

// A card of the one deck: ids 1-52, as ShapeFault checked.
std::string CardText(CardId card) {
  return {kRankLetters.at(static_cast<std::size_t>(CardRank(card))),
          kSuitLetters.at(static_cast<std::size_t>(CardSuit(card)))};
}

// Why the table is not FreeCell's shape; empty when it is.
std::string ShapeFault(const TMainGame& game) {
  const RuleRecord& rules = game.rules();
  if (rules[rule::DeckCards] != kCardsPerDeck) return "the deck is not one of 52 cards";
  if (rules[rule::TableauPiles] != kColumns) return "the table has not 8 columns";
  if (rules[rule::Reserves] != kFreeCells) return "the table has not 4 free cells";
  if (rules[rule::Foundations] != kSuits) return "the table has not 4 foundations";
  for (int slot = 0; slot < kStockSlots; ++slot)
    if (!game.piles().pile({PileGroup::Stock, slot}).empty()) return "the table holds a stock";
  const std::pair<PileGroup, int> groups[] = {
      {PileGroup::Foundations, kSuits}, {PileGroup::Tableau, kColumns}, {PileGroup::Reserves, kFreeCells}};
  for (auto [group, count] : groups)
    for (int k = 0; k < count; ++k)
      for (CardId card : game.piles().pile({group, k}))
        if (card < 1 || card > kCardsPerDeck) return "a card on the table is not one of the 52";
  return {};
}

// "Foundations: H-5 D-0 C-A S-K": the top card of each suit's foundation.
std::string FoundationsLine(const TMainGame& game, std::string& fault) {
  std::array<int, kSuits> topRank{};
  for (int k = 0; k < kSuits; ++k) {
    const Pile& pile = game.piles().pile({PileGroup::Foundations, k});
    if (pile.empty()) continue;
    int& top = topRank.at(static_cast<std::size_t>(CardSuit(pile.back())));
    if (top != 0) fault = "two foundations hold one suit";
    top = CardRank(pile.back());
  }
  std::string line = "Foundations:";
  for (int suit = 0; suit < kSuits; ++suit)
    line += std::string(" ") + kSuitLetters[static_cast<std::size_t>(suit)] + "-" +
            kRankLetters.at(static_cast<std::size_t>(topRank[static_cast<std::size_t>(suit)]));
  return line + "\n";
}

// "Freecells: - JH - -": a free cell holds one card, "-" when empty.
std::string FreeCellsLine(const TMainGame& game, std::string& fault) {
  std::string line = "Freecells:";
  for (int k = 0; k < kFreeCells; ++k) {
    const Pile& cell = game.piles().pile({PileGroup::Reserves, k});
    if (cell.size() > 1) fault = "a free cell holds more than one card";
    line += " " + (cell.empty() ? std::string("-") : CardText(cell.back()));
  }
  return line + "\n";
}

// ": 4C 2C 9C": the leading colon keeps an empty column a line of its own.
std::string ColumnLine(const Pile& column) {
  std::string line = ":";
  for (CardId card : column) line += " " + CardText(card);
  return line + "\n";
}

}  // namespace

Board BoardOf(const TMainGame& game) {
  Board board;
  board.fault = ShapeFault(game);
  if (!board.fault.empty()) return board;
  std::string text = FoundationsLine(game, board.fault) + FreeCellsLine(game, board.fault);
  for (int k = 0; k < kColumns; ++k) text += ColumnLine(game.piles().pile({PileGroup::Tableau, k}));
  if (board.fault.empty()) board.text = std::move(text);
  return board;
}

}  // namespace velmora::fcsolve
