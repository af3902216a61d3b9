// The steps some deal types take on a laid-out table, run on piles set by
// hand, and the same steps on whole deals.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/deal_table.h"
#include "game/deal_type_steps.h"
#include "game/rule_index.h"
#include "rules/deal_codes.h"

namespace velmora {
namespace {

constexpr std::string_view kDealDigits = "0000000012345";
constexpr int kKing = 13;

PileRef Tableau(int k) { return {PileGroup::Tableau, k}; }
bool IsKing(CardId c) { return CardRank(c) == kKing; }

CardId Spade(int rank) { return MakeCard(0, rank); }
CardId Heart(int rank) { return MakeCard(1, rank); }

struct PlacedCard {
  CardId card;
  Face face;
};

struct KingsCase {
  const char* name;
  std::vector<PlacedCard> dealt;  // bottom card first
  std::vector<PlacedCard> expected;
};

class KingsToPileBottomTest : public ::testing::Test {
 protected:
  KingsToPileBottomTest() {
    rules[rule::DeckCards] = 52;
    rules[rule::DealType] = deal_type::KingsToPileBottom;
  }

  void runStep() {
    DealContext context{rules, cards, piles, state, kDealDigits};
    RemainingDeck rest({});
    RunDealTypeStep(context, rest);
  }

  void deal(int type) {
    rules[rule::DealType] = static_cast<std::int16_t>(type);
    piles.clear();
    cards.reset();
    DealContext context{rules, cards, piles, state, kDealDigits};
    DealTable(context);
  }

  RuleRecord rules;
  CardTable cards;
  PileStore piles;
  ProgramState state;
};

TEST_F(KingsToPileBottomTest, KingsGoBeneathTheOtherCards) {
  constexpr Face Up = Face::Up, Down = Face::Down;
  const KingsCase cases[] = {
      {"Kings in the middle and on top go to the bottom, in their order",
       {{Spade(5), Up}, {Spade(kKing), Up}, {Heart(3), Up}, {Heart(kKing), Up}},
       {{Spade(kKing), Up}, {Heart(kKing), Up}, {Spade(5), Up}, {Heart(3), Up}}},
      {"a King already at the bottom stays there",
       {{Heart(kKing), Up}, {Spade(2), Up}, {Spade(9), Up}},
       {{Heart(kKing), Up}, {Spade(2), Up}, {Spade(9), Up}}},
      {"a pile without Kings keeps its order", {{Spade(7), Up}, {Heart(12), Up}}, {{Spade(7), Up}, {Heart(12), Up}}},
      {"the faces stay with the places: the top card still shows",
       {{Spade(4), Down}, {Heart(6), Down}, {Spade(kKing), Up}},
       {{Spade(kKing), Down}, {Spade(4), Down}, {Heart(6), Up}}},
  };
  for (const KingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    rules[rule::TableauPiles] = 1;
    piles.clear();
    for (const PlacedCard& placed : c.dealt) piles.addCard(Tableau(0), placed.card, placed.face, cards);
    runStep();
    const Pile& pile = piles.pile(Tableau(0));
    ASSERT_EQ(pile.size(), c.expected.size());
    for (std::size_t place = 0; place < pile.size(); ++place) {
      EXPECT_EQ(pile[place], c.expected[place].card) << "place " << place;
      EXPECT_EQ(cards.isFaceUp(pile[place]), c.expected[place].face == Face::Up) << "place " << place;
    }
  }
}

TEST_F(KingsToPileBottomTest, APileBeyondThoseInUseIsLeftAlone) {
  rules[rule::TableauPiles] = 1;
  piles.addCard(Tableau(1), Spade(3), Face::Up, cards);
  piles.addCard(Tableau(1), Spade(kKing), Face::Up, cards);
  runStep();
  EXPECT_EQ(piles.pile(Tableau(1)), (Pile{Spade(3), Spade(kKing)}));
}

// Thirteen piles of four, all face up: each pile holds the cards of the
// plain deal, its Kings beneath, both groups in the plain deal's order.
TEST_F(KingsToPileBottomTest, AWholeDealKeepsEveryCardAndTheOrderOfEachGroup) {
  rules[rule::Foundations] = 4;
  rules[rule::TableauPiles] = 13;
  for (int k = 0; k < 13; ++k) {
    rules[rule::TableauCards + k] = 4;
    rules[rule::TableauFaceUp + k] = 4;
  }
  deal(deal_type::Plain);
  std::vector<Pile> plain;
  for (int k = 0; k < 13; ++k) plain.push_back(piles.pile(Tableau(k)));
  deal(deal_type::KingsToPileBottom);
  bool someKingMoved = false;
  for (int k = 0; k < 13; ++k) {
    SCOPED_TRACE(k);
    const Pile& pile = piles.pile(Tableau(k));
    Pile expected;
    std::copy_if(plain[k].begin(), plain[k].end(), std::back_inserter(expected), IsKing);
    std::copy_if(plain[k].begin(), plain[k].end(), std::back_inserter(expected), [](CardId c) { return !IsKing(c); });
    EXPECT_EQ(pile, expected);
    for (CardId card : pile) EXPECT_TRUE(cards.isFaceUp(card));
    someKingMoved = someKingMoved || pile != plain[k];
  }
  EXPECT_TRUE(someKingMoved) << "the deal chosen must hold a King above another card";
}

}  // namespace
}  // namespace velmora
