#include "solver/solver_actions.h"

#include <algorithm>

#include "families/game_family.h"
#include "game/rule_index.h"
#include "hints/hint_search.h"
#include "moves/legal_moves.h"
#include "play/game_move_rules.h"
#include "rules/building_codes.h"
#include "shell/main_game.h"

namespace velmora {
namespace {

// The order the solver tries actions in: lower first.
enum class Promise {
  ToFoundation,     // a card goes up
  Uncovers,         // a tableau move that turns or frees a card below, or empties its pile
  FromStockOrCell,  // a card of the waste or a reserve comes into the tableau
  FamilyAction,     // a press, a selection or a discard of the family's game
  Builds,           // any other tableau move
  ToCell,           // a card parks on a reserve
  ToWaste,
  FromFoundation,   // a card comes back down
  Stock,
};

struct Ranked {
  Promise promise;
  PlayAction action;
};

constexpr int kDown = 0;  // the tableau direction "down"
constexpr int kPlainFamily = 0;

// The suits a builder may have to go on a card of a suit, by the tableau's code.
bool BuilderSuitFits(int code, int suit, int builder) {
  const bool sameColour = (suit < Clubs) == (builder < Clubs);
  switch (code) {
    case building_code::InSuit:
    case building_code::DownInSuitKingsOnEmpty: return builder == suit;
    case building_code::InColour: return sameColour;
    case building_code::AnySuit:
    case building_code::DownAnySuitKingsOnEmpty: return true;
    case building_code::AlternateColours:
    case building_code::DownAlternateKingsOnEmpty: return !sameColour;
    case building_code::OtherSuit: return builder != suit;
    case building_code::DownInColourOtherSuit: return sameColour && builder != suit;
    case building_code::NoBuilding: return false;
  }
  return true;
}

// The codes whose builders the rank below alone decides, building down.
bool PlainDownCode(int code) {
  switch (code) {
    case building_code::InSuit:
    case building_code::DownInSuitKingsOnEmpty:
    case building_code::InColour:
    case building_code::AnySuit:
    case building_code::DownAnySuitKingsOnEmpty:
    case building_code::AlternateColours:
    case building_code::DownAlternateKingsOnEmpty:
    case building_code::OtherSuit:
    case building_code::DownInColourOtherSuit:
    case building_code::NoBuilding: return true;
  }
  return false;
}

// The plain game, with no family procedures of its own: only there do the
// rules alone say what a card on a foundation or a turned card can do.
bool PlainFamily(const TMainGame& game) { return game.rules()[rule::Family] == kPlainFamily; }

bool FaceDownBelow(const TMainGame& game, const Pile& pile, std::size_t index) {
  return index > 0 && game.cards().isFaceDown(pile[index - 1]);
}

Promise PromiseOfMove(const TMainGame& game, const LegalMove& move) {
  if (move.from.group == PileGroup::Foundations) return Promise::FromFoundation;
  if (move.to.group == PileGroup::Foundations) return Promise::ToFoundation;
  if (move.to.group == PileGroup::Reserves) return Promise::ToCell;
  if (move.to.group == PileGroup::Stock) return Promise::ToWaste;
  if (move.from.group != PileGroup::Tableau) return Promise::FromStockOrCell;
  const Pile& pile = game.piles().pile(move.from);
  const std::size_t index = pile.size() - static_cast<std::size_t>(move.cards);
  return index == 0 || FaceDownBelow(game, pile, index) ? Promise::Uncovers : Promise::Builds;
}

// A whole tableau pile onto an empty one changes nothing that matters.
bool MovesWholePileToEmpty(const TMainGame& game, const LegalMove& move) {
  return move.from.group == PileGroup::Tableau && move.to.group == PileGroup::Tableau &&
         game.piles().pile(move.to).empty() &&
         static_cast<std::size_t>(move.cards) == game.piles().pile(move.from).size();
}

bool TakesLastMoveBack(const std::optional<LastMove>& last, const LegalMove& move) {
  return last && move.card == last->card && move.to == last->from;
}

// A card that fits foundations built in different directions (one up from
// the Ace, one down from the King) must choose between them: the other card
// of its rank and suit may need the other one, so no move of it is forced.
bool FoundationChoiceMatters(const TMainGame& game, const std::vector<LegalMove>& moves, const LegalMove& move) {
  const int direction = game.rules()[rule::FoundationDirection + move.to.index];
  return std::any_of(moves.begin(), moves.end(), [&](const LegalMove& other) {
    return other.card == move.card && other.to.group == PileGroup::Foundations &&
           game.rules()[rule::FoundationDirection + other.to.index] != direction;
  });
}

std::optional<PlayAction> FaceDownToTurn(const TMainGame& game, const MoveRules& rules) {
  for (int i = 0; i < rules.tableauInUse(); ++i) {
    const PileRef pile{PileGroup::Tableau, i};
    const CardId top = game.piles().topCard(pile);
    if (top != kNoCard && game.cards().isFaceDown(top) && rules.canTake(top, pile) == TakeAnswer::TurnFaceUp)
      return PlayAction{.verb = PlayVerb::Press, .card = top};
  }
  return std::nullopt;
}

void AddFamilyActions(const TMainGame& game, const MoveRules& rules, std::vector<Ranked>& ranked) {
  if (game.family().facts().discardsTakenCard) {
    for (int i = 0; i < rules.tableauInUse(); ++i) {
      const PileRef pile{PileGroup::Tableau, i};
      const CardId top = game.piles().topCard(pile);
      if (top != kNoCard && rules.canTake(top, pile) == TakeAnswer::Take && game.family().discardTakes(game, top))
        ranked.push_back({Promise::FamilyAction, {.verb = PlayVerb::Press, .card = top}});
    }
  }
  for (const FamilyAction& family : game.family().actions(game)) {
    if (family.to)
      ranked.push_back({Promise::FamilyAction, {.verb = PlayVerb::Move, .card = family.presses.front(), .to = *family.to}});
    else if (family.presses.size() == 1)
      ranked.push_back({Promise::FamilyAction, {.verb = PlayVerb::Press, .card = family.presses.front()}});
    else
      ranked.push_back({Promise::FamilyAction, {.verb = PlayVerb::Select, .cards = family.presses}});
  }
}

}  // namespace

SafeFoundationMoves::SafeFoundationMoves(const TMainGame& game) {
  const RuleRecord& rules = game.rules();
  if (!PlainFamily(game) || HoldsSelection(rules) || rules[rule::Jokers] > 0) return;
  const int tableau = std::min<int>(rules[rule::TableauPiles], kTableauPiles);
  for (int i = 0; i < tableau; ++i) {
    const int code = rules[rule::TableauBuilding + i];
    if (!PlainDownCode(code) || rules[rule::TableauDirection + i] != kDown || rules[rule::TableauWrap + i] > 0) return;
    for (int suit = 0; suit < kSuits; ++suit)
      for (int builder = 0; builder < kSuits; ++builder)
        if (BuilderSuitFits(code, suit, builder)) builds_[static_cast<std::size_t>(suit * kSuits + builder)] = true;
  }
  for (PileGroup group : {PileGroup::Stock, PileGroup::Foundations, PileGroup::Tableau, PileGroup::Reserves})
    for (int i = 0; i < GroupSize(group); ++i)
      for (CardId card : game.piles().pile({group, i}))
        if (IsNormalCard(card)) ++inPlay_[static_cast<std::size_t>(CardRank(card))][static_cast<std::size_t>(CardSuit(card))];
  enabled_ = true;
}

bool SafeFoundationMoves::safe(const TMainGame& game, CardId card) const {
  if (!enabled_ || !IsNormalCard(card)) return false;
  const int below = CardRank(card) - 1;
  if (below == 0) return true;
  RankSuitCounts up{};
  for (int k = 0; k < kFoundations; ++k)
    for (CardId on : game.piles().pile({PileGroup::Foundations, k}))
      if (IsNormalCard(on) && CardRank(on) == below) ++up[static_cast<std::size_t>(below)][static_cast<std::size_t>(CardSuit(on))];
  const int suit = CardSuit(card);
  for (int builder = 0; builder < kSuits; ++builder) {
    const auto b = static_cast<std::size_t>(builder);
    const auto r = static_cast<std::size_t>(below);
    if (builds_[static_cast<std::size_t>(suit * kSuits + builder)] && up[r][b] < inPlay_[r][b]) return false;
  }
  return true;
}

void ListSolverActions(const TMainGame& game, const SafeFoundationMoves& safe, const std::optional<LastMove>& last,
                       std::vector<PlayAction>& out) {
  out.clear();
  const MoveRules rules = MoveRulesOf(game);
  std::vector<Ranked> ranked;
  // Turning a card up only ever helps where the card is the rules' to turn;
  // in a family's game (a memory game) which card is turned is the play.
  if (auto turn = FaceDownToTurn(game, rules)) {
    if (PlainFamily(game)) {
      out.push_back(std::move(*turn));
      return;
    }
    if (game.family().actions(game).empty()) ranked.push_back({Promise::Uncovers, std::move(*turn)});
  }
  const std::vector<LegalMove> moves = LegalMoves(rules);
  for (const LegalMove& move : moves) {
    const Promise promise = PromiseOfMove(game, move);
    const PlayAction action{.verb = PlayVerb::Move, .card = move.card, .to = move.to};
    // A finished run leaves as a whole, as the table sends it by itself after any move.
    const bool wholeRun = promise == Promise::ToFoundation && move.cards > 1;
    if (wholeRun || (promise == Promise::ToFoundation && move.cards == 1 && safe.safe(game, move.card) &&
                     !FoundationChoiceMatters(game, moves, move))) {
      out.push_back(action);
      return;
    }
    if (MovesWholePileToEmpty(game, move) || TakesLastMoveBack(last, move)) continue;
    ranked.push_back({promise, action});
  }
  AddFamilyActions(game, rules, ranked);
  if (StockPressMayChange(game)) ranked.push_back({Promise::Stock, {.verb = PlayVerb::Stock}});
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.promise < b.promise; });
  for (Ranked& r : ranked) out.push_back(std::move(r.action));
}

}  // namespace velmora
