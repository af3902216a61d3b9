#pragma once
// How promising a position looks to the solver, to try the best first: cards
// gone to the foundations or discarded count most, then cards turned face
// up, piles and cells left empty, and cards that lie in order on the card
// below them. A guide only: the search stays complete whatever it says.
namespace velmora {

class TMainGame;

int PositionValue(const TMainGame& game);

}  // namespace velmora
