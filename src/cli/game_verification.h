#pragma once
// The checks every game of the collection must pass, played through the
// engine as the program plays it: its deals lay every card of its deck out
// exactly once; random play keeps every card, and undo and redo walk it
// back to the deal and forward again; the deal leaves something to do and
// random play moves cards from every kind of pile the game has (a rule left
// out of a definition is 0 and can silently freeze a kind of pile); the
// dealt table fits the screen; and the solver proves some deals winnable and
// measures how many are.
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::cli {

class HeadlessGame;

struct VerificationSettings {
  int deals = 200;             // deals laid out and checked
  int walks = 8;               // random walks played
  int walkActions = 300;       // actions in each walk at most
  int solvedDeals = 20;        // deals the solver measures the odds on
  int extraDealsForAWin = 40;  // further deals searched, one by one, when none of those was won
  std::int64_t solverNodes = 20'000;  // positions searched per deal
};

struct SolverTally {
  int winnable = 0;
  int notWinnable = 0;
  int unknown = 0;
  std::uint64_t firstWonDeal = 0;  // the deal number of the first deal won; 0: none was
};

struct GameVerification {
  int game = 0;
  std::string name;
  int dealsChecked = 0;
  int dealsWithAnAction = 0;
  int walkActions = 0;
  std::vector<std::string> pileKindsMoved;  // "tableau", "reserve", "waste", "stock", ...
  SolverTally solver;
  bool rarelyWon = false;           // the definition says its chance of winning is very low
  std::vector<std::string> faults;  // empty when the game passed

  bool passed() const { return faults.empty(); }
};

// Checks `game` (a number of the catalogue) on `headless`, whose table it
// deals and plays on.
GameVerification VerifyGame(HeadlessGame& headless, int game, const VerificationSettings& settings);

}  // namespace velmora::cli
