#pragma once
// A FreeCell table as fc-solve reads a board: the foundations and the free
// cells first, then one line per column, its cards from the bottom up, each
// a rank and a suit ("5H", "TD", "KS"). The solver's benchmark hands fc-solve
// our deals this way, and the tool fcsolve-board prints them.
#include <string>

namespace velmora {
class TMainGame;
}  // namespace velmora

namespace velmora::fcsolve {

// The board, or why the table is none fc-solve reads without options: it
// wants eight columns, four free cells and four foundations of one deck,
// with no stock.
struct Board {
  std::string text;
  std::string fault;  // empty when `text` holds the board
};

Board BoardOf(const TMainGame& game);

}  // namespace velmora::fcsolve
