// The legal-move listing against the plain rule tests: in dealt and played
// positions of every game of the rule file, and of two games under every
// value of the rules that decide building, the listing holds exactly the
// moves found by asking every card of every pile whether it may be taken and
// offering each one taken to every building pile. The cards a pile may
// receive at most hold every card it accepts.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "game/deal_table.h"
#include "families/game_family.h"
#include "game/rule_index.h"
#include "layout_test_support.h"
#include "moves/legal_moves.h"
#include "rules/building_codes.h"
#include "rules/empty_pile_codes.h"
#include "rules/move_codes.h"
#include "shell/program_state.h"

namespace velmora {
namespace {

constexpr std::string_view kDeals[] = {"0000000004711", "0000000012345", "0000000990001"};
constexpr int kStepsPerDeal = 60;
constexpr int kStepsPerVariation = 40;
constexpr PileGroup kBuildingGroups[] = {PileGroup::Foundations, PileGroup::Tableau, PileGroup::Reserves};

struct Position {
  RuleRecord rules;
  CardTable cards;
  PileStore piles;
  ProgramState state;
};

// Every move the plain tests allow, in the listing's order: sources in pile
// order, top card first, and for each the building piles in group order.
std::vector<LegalMove> PlainListing(const MoveRules& rules) {
  std::vector<LegalMove> moves;
  const auto offerCardsOf = [&](PileRef from) {
    const Pile& pile = rules.piles().pile(from);
    for (auto at = pile.rbegin(); at != pile.rend(); ++at) {
      if (rules.canTake(*at, from) != TakeAnswer::Take) continue;
      for (PileGroup group : kBuildingGroups)
        for (int index = 0; index < GroupSize(group); ++index)
          if (const PileRef to{group, index}; !(to == from) && rules.canPlace(*at, to))
            moves.push_back({*at, from, to, static_cast<int>(rules.unitCards(*at).size())});
    }
  };
  offerCardsOf(kWaste);
  for (PileGroup group : kBuildingGroups)
    for (int index = 0; index < GroupSize(group); ++index) offerCardsOf({group, index});
  return moves;
}

int InUse(const MoveRules& rules, PileGroup group) {
  if (group == PileGroup::Foundations) return rules.foundationsInUse();
  return group == PileGroup::Tableau ? rules.tableauInUse() : rules.reservesInUse();
}

// A card on the table that a building pile accepts but whose set leaves it
// out, as text; empty when there is none.
std::string CardOutsideItsSet(const MoveRules& rules) {
  for (PileGroup group : kBuildingGroups) {
    for (int index = 0; index < InUse(rules, group); ++index) {
      const PileRef to{group, index};
      const CardSet set = rules.mayReceive(to);
      for (CardId card = 1; card <= kLastCard; ++card)
        if (rules.placeOf(card).onTable() && rules.canPlace(card, to) && !set.has(card))
          return CardName(card) + " onto " + PileName(to);
    }
  }
  return {};
}

void Play(Position& p, const LegalMove& move, bool turnNewTopUp) {
  Pile& from = p.piles.pile(move.from);
  Pile& to = p.piles.pile(move.to);
  to.insert(to.end(), from.end() - move.cards, from.end());
  from.resize(from.size() - static_cast<std::size_t>(move.cards));
  if (!from.empty() && turnNewTopUp) p.cards.setFace(from.back(), Face::Up);
}

// A stock card onto the waste, or the waste back into the stock once the stock is out.
bool TurnStock(Position& p) {
  Pile& stock = p.piles.pile(kStock);
  Pile& waste = p.piles.pile(kWaste);
  if (stock.empty() && waste.empty()) return false;
  if (stock.empty()) {
    stock.assign(waste.rbegin(), waste.rend());
    waste.clear();
    for (CardId card : stock) p.cards.setFace(card, Face::Down);
    return true;
  }
  waste.push_back(stock.back());
  p.cards.setFace(stock.back(), Face::Up);
  stock.pop_back();
  return true;
}

// Deals the game and walks it by random listed moves and stock turns,
// comparing the listing with the plain tests in every position reached.
void WalkAndCompare(Position& p, std::string_view deal, int steps, const std::string& what,
                    const GameFamily* family = nullptr) {
  DealContext context{p.rules, p.cards, p.piles, p.state, deal};
  ASSERT_TRUE(DealTable(context)) << what;
  std::mt19937 random(static_cast<std::uint32_t>(std::hash<std::string_view>{}(deal)));
  for (int step = 0; step < steps; ++step) {
    // The counts change with the steps, as the codes that read them see them change in a game.
    const MoveRules rules(p.rules, p.piles, p.cards, family, nullptr, {.deals = step, .passes = step % 3});
    const std::vector<LegalMove> listed = LegalMoves(rules);
    const std::string where = what + ", deal " + std::string(deal) + ", step " + std::to_string(step);
    ASSERT_EQ(listed, PlainListing(rules)) << where;
    ASSERT_EQ(CardOutsideItsSet(rules), "") << where;
    const auto pick = random() % (listed.size() + 1);
    if (pick < listed.size()) {
      Play(p, listed[pick], random() % 4 != 0);  // now and then a face-down top card stays
    } else if (!TurnStock(p)) {
      break;
    }
  }
}

std::string MoveText(const LegalMove& move) {
  return CardName(move.card) + " " + PileName(move.from) + ">" + PileName(move.to) + " x" + std::to_string(move.cards);
}

}  // namespace

void PrintTo(const LegalMove& move, std::ostream* out) { *out << MoveText(move); }

namespace {

TEST(LegalMoveListing, EveryGameAgreesWithThePlainTests) {
  ASSERT_FALSE(testing::BuiltInGames().games().empty());
  for (const GameEntry* game : testing::BuiltInGames().games()) {
    for (std::string_view deal : kDeals) {
      Position p;
      ASSERT_TRUE(LoadGameRules(testing::BuiltInGames(), testing::BuiltInGames().GameNumberByName(game->name), p.rules));
      WalkAndCompare(p, deal, kStepsPerDeal, game->name);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// One rule changed in a base game, for every pile it has.
struct Variation {
  std::string what;
  std::function<void(RuleRecord&)> change;
};

void AddForEveryPile(std::vector<Variation>& variations, const std::string& name, int firstRule, int piles,
                     std::span<const ValueName> values) {
  for (const ValueName& value : values)
    variations.push_back({name + " " + std::string(value.name), [=](RuleRecord& rules) {
                            for (int pile = 0; pile < piles; ++pile)
                              rules[firstRule + pile] = static_cast<std::int16_t>(value.value);
                          }});
}

void AddRule(std::vector<Variation>& variations, const std::string& name, int index, std::initializer_list<int> values) {
  for (int value : values)
    variations.push_back({name + " " + std::to_string(value),
                          [=](RuleRecord& rules) { rules[index] = static_cast<std::int16_t>(value); }});
}

std::vector<Variation> BuildingVariations() {
  std::vector<Variation> v;
  AddForEveryPile(v, "tableau building", rule::TableauBuilding, kTableauPiles, kBuildingCodeNames);
  AddForEveryPile(v, "foundation building", rule::FoundationBuilding, kFoundations, kBuildingCodeNames);
  AddForEveryPile(v, "reserve accepts", rule::ReserveAccepts, kReserves, kReserveCodeNames);
  AddForEveryPile(v, "tableau fill", rule::TableauFill, kTableauPiles, kFillNames);
  AddForEveryPile(v, "tableau fill", rule::TableauFill, kTableauPiles, kRankNames);
  AddForEveryPile(v, "foundation base rank", rule::FoundationBaseRank, kFoundations, kBaseRankNames);
  AddForEveryPile(v, "foundation base rank", rule::FoundationBaseRank, kFoundations, kRankNames);
  AddForEveryPile(v, "tableau direction", rule::TableauDirection, kTableauPiles, kDirectionNames);
  AddForEveryPile(v, "foundation direction", rule::FoundationDirection, kFoundations, kDirectionNames);
  AddForEveryPile(v, "tableau wrap", rule::TableauWrap, kTableauPiles, kWrapNames);
  AddForEveryPile(v, "unit sequence", rule::UnitSequenceCheck, 1, kUnitSequenceNames);
  AddForEveryPile(v, "unit size", rule::TableauUnitSize, 1, kUnitSizeNames);
  AddForEveryPile(v, "reserve take", rule::ReserveTake, 1, kReserveTakeNames);
  AddForEveryPile(v, "foundation take back", rule::FoundationTakeBack, 1, kTakeBackNames);
  AddRule(v, "waste priority", rule::WastePriority, {1, 2, 3});
  AddRule(v, "tableau capacity", rule::TableauCapacity, {2, 5});
  AddRule(v, "foundation capacity", rule::FoundationCapacity, {1, 4});
  AddRule(v, "first foundation's own capacity", rule::FoundationCapacityEach, {2});
  AddRule(v, "tableau display", rule::TableauDisplay, {8});
  return v;
}

// A family that allows everything it is asked, builds on face-down cards and
// is asked about every tableau card going up: the family's questions let
// through what the building codes alone refuse.
class AgreeingFamily : public GameFamily {
 public:
  AgreeingFamily() : GameFamily({.asksTableauToFoundation = true, .buildsOnFaceDown = true}) {}
  bool mayGoFromTableauToFoundation(int, CardId) const override { return true; }
  bool mayPlaceWasteCard(CardId, int, int) const override { return true; }
  bool mayTakeFromReserve(int, CardId) const override { return true; }
  bool mayTakeFromGrid(int, CardId) const override { return true; }
  bool mayBuild(int, CardId, CardId, int, bool) const override { return true; }
};

TEST(LegalMoveListing, EveryBuildingRuleAgreesWithThePlainTests) {
  const AgreeingFamily agreeing;
  for (const char* base : {"Klondike (draw one)", "FreeCell"}) {
    for (const Variation& variation : BuildingVariations()) {
      for (const GameFamily* family : {static_cast<const GameFamily*>(nullptr), static_cast<const GameFamily*>(&agreeing)}) {
        Position p;
        ASSERT_TRUE(LoadGameRules(testing::BuiltInGames(), testing::BuiltInGames().GameNumberByName(base), p.rules));
        variation.change(p.rules);
        const std::string what = std::string(base) + ", " + variation.what + (family ? ", an agreeing family" : "");
        WalkAndCompare(p, kDeals[0], kStepsPerVariation, what, family);
        if (::testing::Test::HasFatalFailure()) return;
      }
    }
  }
}

}  // namespace
}  // namespace velmora
