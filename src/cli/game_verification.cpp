#include "game_verification.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "families/game_family.h"
#include "game/rule_index.h"
#include "headless_game.h"
#include "layout/table_extent.h"
#include "play/execute_move.h"
#include "play/play_action.h"
#include "rules/game_check.h"
#include "shell/main_game.h"
#include "solver/solver.h"
#include "solver/solver_actions.h"
#include "solver/solver_game.h"

namespace velmora::cli {
namespace {

// Share of deals that must leave the player something to do once dealt.
constexpr double kDealsWithAnActionNeeded = 0.9;
// A search that never ends is no verdict: the node budget decides, this only guards.
constexpr std::chrono::minutes kSolverTimeGuard{10};
// Faults of one kind reported for a game before the rest are only counted.
constexpr int kFaultsShown = 3;

constexpr PileGroup kGroups[] = {PileGroup::Stock, PileGroup::Foundations, PileGroup::Tableau, PileGroup::Reserves};
constexpr int kWasteSlot = 1;
constexpr int kPlainFamily = 0;
constexpr int kVeryLowChance = 4;  // chance_of_winning = very_low

// Neighbouring deal numbers deal much alike (the generator's tail cards
// repeat), so the k-th deal checked is spread over all deal numbers.
constexpr std::uint64_t kDealNumbers = 9'999'999'999'999;
constexpr std::uint64_t kDealSpread = 2'654'435'761;  // a prime near 2^32 / golden ratio

std::uint64_t SampleDeal(int k) { return static_cast<std::uint64_t>(k) * kDealSpread % kDealNumbers + 1; }

std::string DealDigits(std::uint64_t deal) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%013llu", static_cast<unsigned long long>(deal));
  return digits;
}

std::string SampleDigits(int k) { return DealDigits(SampleDeal(k)); }

// How many times each card lies on the table (gaps not counted).
using CardCensus = std::array<int, kLastCard + 1>;

CardCensus CensusOf(const TMainGame& game) {
  CardCensus census{};
  for (PileGroup group : kGroups)
    for (int i = 0; i < GroupSize(group); ++i)
      for (CardId card : game.piles().pile({group, i}))
        if (card != kNoCard && card <= kLastCard) ++census[card];
  return census;
}

int CardsIn(const CardCensus& census) {
  int cards = 0;
  for (int count : census) cards += count;
  return cards;
}

// Every pile's cards with their faces: two tables are the same table when
// these are equal.
std::vector<int> TableOf(const TMainGame& game) {
  std::vector<int> table;
  for (PileGroup group : kGroups)
    for (int i = 0; i < GroupSize(group); ++i) {
      const Pile& pile = game.piles().pile({group, i});
      table.push_back(-static_cast<int>(pile.size()) - 1);
      for (CardId card : pile) table.push_back(card * 2 + (card != kNoCard && game.cards().isFaceUp(card)));
    }
  return table;
}

class Faults {
 public:
  explicit Faults(std::vector<std::string>& out) : out_(out) {}
  void add(const std::string& kind, const std::string& text) {
    if (++counts_[kind] <= kFaultsShown) out_.push_back(text);
  }
  // How many of each kind went unshown, as one fault each.
  void close() {
    for (const auto& [kind, count] : counts_)
      if (count > kFaultsShown)
        out_.push_back(kind + ": " + std::to_string(count - kFaultsShown) + " more");
  }

 private:
  std::vector<std::string>& out_;
  std::map<std::string, int> counts_;
};

// ---- The deals

// Every deal lays out as many cards as the first (the whole deck, when the
// rules say how many that is), none of them twice.
void CheckDeal(const TMainGame& game, int deal, std::optional<int>& cardsDealt, Faults& faults) {
  const CardCensus census = CensusOf(game);
  for (CardId card = 1; card <= kLastCard; ++card)
    if (census[card] > 1)
      faults.add("card twice", "deal " + std::to_string(deal) + ": card " + std::to_string(card) + " lies on the table " +
                                   std::to_string(census[card]) + " times");
  if (!cardsDealt) cardsDealt = CardsIn(census);
  if (CardsIn(census) != *cardsDealt)
    faults.add("cards dealt", "deal " + std::to_string(deal) + ": " + std::to_string(CardsIn(census)) +
                                  " cards on the table, but " + std::to_string(*cardsDealt) + " were expected");
}

bool HasAnAction(const TMainGame& game, const SafeFoundationMoves& safe, std::vector<PlayAction>& actions) {
  if (game.family().facts().actsByClock) return true;
  ListSolverActions(game, safe, std::nullopt, actions);
  return !actions.empty();
}

void CheckDeals(SolverGame& copy, const VerificationSettings& settings, GameVerification& report, Faults& faults) {
  std::optional<int> cardsDealt = DealtDeckSize(copy.game().rules().values());
  std::vector<PlayAction> actions;
  for (int deal = 1; deal <= settings.deals; ++deal) {
    if (!copy.deal(SampleDigits(deal))) {
      faults.add("no deal", "deal " + std::to_string(deal) + " could not be dealt");
      continue;
    }
    CheckDeal(copy.game(), deal, cardsDealt, faults);
    ++report.dealsChecked;
    if (HasAnAction(copy.game(), SafeFoundationMoves(copy.game()), actions)) ++report.dealsWithAnAction;
  }
  if (report.dealsChecked > 0 &&
      report.dealsWithAnAction < static_cast<int>(kDealsWithAnActionNeeded * report.dealsChecked))
    faults.add("stuck", "only " + std::to_string(report.dealsWithAnAction) + " of " +
                            std::to_string(report.dealsChecked) + " deals leave anything to do");

  // The same deal number deals the same table.
  copy.deal(SampleDigits(1));
  const std::vector<int> first = TableOf(copy.game());
  copy.deal(SampleDigits(1));
  if (TableOf(copy.game()) != first) faults.add("not repeatable", "deal 1 is dealt differently the second time");
}

// ---- Random play

std::string PileKindOf(PileRef pile) {
  switch (pile.group) {
    case PileGroup::Stock: return pile.index == kWasteSlot ? "waste" : pile.index == 0 ? "stock" : "third slot";
    case PileGroup::Foundations: return "foundation";
    case PileGroup::Tableau: return "tableau";
    case PileGroup::Reserves: return "reserve";
  }
  return "?";
}

// The kind of pile the action takes its card from (or presses).
std::optional<std::string> SourceKind(const TMainGame& game, const PlayAction& action) {
  switch (action.verb) {
    case PlayVerb::Stock: return "stock";
    case PlayVerb::Wait: return "clock";
    case PlayVerb::Select:
      if (action.cards.empty()) return std::nullopt;
      if (const auto spot = FindCard(game, action.cards.front())) return PileKindOf(spot->pile);
      return std::nullopt;
    default:
      if (const auto spot = FindCard(game, action.card)) return PileKindOf(spot->pile);
      return std::nullopt;
  }
}

// The kinds of pile random play must move cards from: a kind it never
// moves is a kind the rules have frozen.
std::set<std::string> KindsThatMustMove(const TMainGame& game) {
  const RuleRecord& rules = game.rules();
  std::set<std::string> kinds;
  // A family's game whose tableau takes no unit keeps the cards placed there.
  const bool tableauKeepsItsCards = rules[rule::Family] != kPlainFamily && rules[rule::TableauUnitSize] == 0;
  if (rules[rule::TableauPiles] > 0 && !tableauKeepsItsCards) kinds.insert("tableau");
  if (rules[rule::Reserves] > 0) kinds.insert("reserve");
  // A stock pressed for cards; one that only feeds the fills of empty piles is never pressed.
  const bool stockIsPressed = rules[rule::StockDealCount] > 0 || rules[rule::TableauStockDeal] != 0 ||
                              rules[rule::ReserveStockDeal] != 0;
  if (rules[rule::StockCards] > 0 && rules[rule::StockShown] == 1 && stockIsPressed) kinds.insert("stock");
  if (rules[rule::StockCards] > 0 && rules[rule::WasteShown] == 1) kinds.insert("waste");
  return kinds;
}

struct TakenAction {
  PlayAction action;
  std::optional<std::string> sourceKind;  // the kind of pile it took its card from, before it moved
};

// Carries out one of the actions, chosen at random, and answers it; none when
// no action could be taken. The stock is listed when a press may change the
// table, so a press that changes nothing is passed over; any other listed
// action refused is a fault.

std::optional<TakenAction> TakeAnAction(TMainGame& game, std::vector<PlayAction>& actions, std::mt19937& random,
                                        const std::string& where, Faults& faults) {
  while (!actions.empty()) {
    const std::size_t chosen = random() % actions.size();
    const PlayAction action = actions[chosen];
    const std::optional<std::string> kind = SourceKind(game, action);
    const auto refused = ApplyPlayAction(game, action);
    if (!refused) return TakenAction{action, kind};
    if (action.verb != PlayVerb::Stock) {
      faults.add("refused", where + "the listed action \"" + PlayLineOf(action) + "\" was refused: " + *refused);
      return std::nullopt;
    }
    actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(chosen));
  }
  return std::nullopt;
}

// No card is ever on the table twice; and but in the games whose clock
// brings cards in, the cards on the table are those dealt.
bool CardsKept(const TMainGame& game, const CardCensus& dealt) {
  const CardCensus census = CensusOf(game);
  if (game.family().facts().actsByClock)
    return std::all_of(census.begin(), census.end(), [](int count) { return count <= 1; });
  return census == dealt;
}

// Steps the history `steps` times; how many steps it took.
int StepHistory(TMainGame& game, PlayVerb verb, int steps) {
  int taken = 0;
  while (taken < steps && !ApplyPlayAction(game, {.verb = verb})) ++taken;
  return taken;
}

// Random play on the solver's copy of the game, where the end of a game ends
// and records nothing, so that undo may take every step back.
void Walk(SolverGame& copy, int walk, const VerificationSettings& settings, std::set<std::string>& kindsMoved,
          GameVerification& report, Faults& faults) {
  TMainGame& game = copy.game();
  const std::string where = "walk " + std::to_string(walk) + ": ";
  if (!copy.deal(SampleDigits(walk))) return;
  const CardCensus dealt = CensusOf(game);
  const std::vector<int> start = TableOf(game);
  const SafeFoundationMoves safe(game);
  std::mt19937 random(static_cast<std::uint32_t>(report.game * 7919 + walk));
  std::vector<PlayAction> actions;
  for (int step = 0; step < settings.walkActions; ++step) {
    if (game.state().on(flag::GameWon)) break;
    ListSolverActions(game, safe, std::nullopt, actions);
    if (game.family().facts().actsByClock) actions.push_back({.verb = PlayVerb::Wait, .seconds = 1});
    const std::optional<TakenAction> taken = TakeAnAction(game, actions, random, where, faults);
    if (!taken) break;
    ++report.walkActions;
    if (taken->sourceKind) kindsMoved.insert(*taken->sourceKind);
    if (!CardsKept(game, dealt)) {
      faults.add("cards lost",
                 where + "after \"" + PlayLineOf(taken->action) + "\" the cards on the table are not those dealt");
      return;
    }
  }
  const std::vector<int> end = TableOf(game);
  const int steps = game.history().undo().steps();
  if (StepHistory(game, PlayVerb::Undo, steps) != steps || TableOf(game) != start) {
    faults.add("undo", where + "undoing " + std::to_string(steps) + " steps does not give the deal back");
    return;
  }
  if (StepHistory(game, PlayVerb::Redo, steps) != steps || TableOf(game) != end)
    faults.add("redo", where + "redoing " + std::to_string(steps) + " steps does not give the table back");
}

void CheckRandomPlay(SolverGame& copy, const VerificationSettings& settings, GameVerification& report, Faults& faults) {
  std::set<std::string> kindsMoved;
  for (int walk = 1; walk <= settings.walks; ++walk) Walk(copy, walk, settings, kindsMoved, report, faults);
  report.pileKindsMoved.assign(kindsMoved.begin(), kindsMoved.end());
  if (settings.walks == 0) return;
  for (const std::string& kind : KindsThatMustMove(copy.game()))
    if (!kindsMoved.contains(kind))
      faults.add("frozen", "random play never moved a card from the " + kind + " (a rule left at 0?)");
}

// ---- The screen and the solver

void CheckFit(HeadlessGame& headless, Faults& faults) {
  headless.layOut();
  const TMainGame& game = headless.game();
  const auto extent = TableExtentOf(game.layout(), game.rules(), game.piles(), game.cards(), &game.irregularPiles());
  if (!extent) {
    faults.add("fit", "the layout places no pile");
    return;
  }
  if (extent->left < 0 || extent->top < 0 || extent->right > kHeadlessScreenWidth ||
      extent->bottom > kHeadlessScreenHeight)
    faults.add("fit", "the dealt table takes " + std::to_string(extent->left) + ".." + std::to_string(extent->right) +
                          " x " + std::to_string(extent->top) + ".." + std::to_string(extent->bottom) +
                          " with big cards: it does not fit " + std::to_string(kHeadlessScreenWidth) + " x " +
                          std::to_string(kHeadlessScreenHeight));
}

void Tally(SolverVerdict verdict, int deal, SolverTally& tally) {
  switch (verdict) {
    case SolverVerdict::Winnable:
      ++tally.winnable;
      if (tally.firstWonDeal == 0) tally.firstWonDeal = SampleDeal(deal);
      break;
    case SolverVerdict::NotWinnable: ++tally.notWinnable; break;
    case SolverVerdict::Unknown: ++tally.unknown; break;
  }
}

void CheckWinnable(SolverGame& copy, const VerificationSettings& settings, GameVerification& report, Faults& faults) {
  const SolverBudget budget{.nodes = settings.solverNodes, .time = kSolverTimeGuard};
  SolverTally& tally = report.solver;
  for (int deal = 1; deal <= settings.solvedDeals; ++deal)
    if (copy.deal(SampleDigits(deal))) Tally(Solve(copy.game(), budget).verdict, deal, tally);
  // A game rarely won may need more deals before one is: they search on
  // until the first win but do not count in the odds.
  SolverTally further;
  for (int deal = settings.solvedDeals + 1; tally.firstWonDeal == 0 && further.firstWonDeal == 0 &&
                                            deal <= settings.solvedDeals + settings.extraDealsForAWin;
       ++deal)
    if (copy.deal(SampleDigits(deal))) Tally(Solve(copy.game(), budget).verdict, deal, further);
  if (tally.firstWonDeal == 0) tally.firstWonDeal = further.firstWonDeal;
  // A game its definition calls very rarely won need not show a win here.
  report.rarelyWon = copy.game().rules()[rule::ChanceOfWinning] == kVeryLowChance;
  if (tally.firstWonDeal == 0 && !report.rarelyWon && settings.solvedDeals + settings.extraDealsForAWin > 0)
    faults.add("never won", "the solver proved none of deals 1 to " +
                                std::to_string(settings.solvedDeals + settings.extraDealsForAWin) + " winnable");
}

}  // namespace

GameVerification VerifyGame(HeadlessGame& headless, int game, const VerificationSettings& settings) {
  GameVerification report;
  report.game = game;
  report.name = headless.game().catalogue().GameName(game);
  Faults faults(report.faults);
  if (!headless.deal(game, DealDigits(1))) {
    faults.add("no deal", "the game cannot be dealt");
    faults.close();
    return report;
  }
  for (const std::string& problem : PlayabilityProblems(headless.game().rules().values()))
    faults.add("rules", problem);
  CheckFit(headless, faults);
  SolverGame copy(headless.game());
  CheckDeals(copy, settings, report, faults);
  CheckRandomPlay(copy, settings, report, faults);
  CheckWinnable(copy, settings, report, faults);
  faults.close();
  return report;
}

}  // namespace velmora::cli
