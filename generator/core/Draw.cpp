/*
 * Draws random cards into a grid's unreversed plain card backs, skipping any card number already
 * in the grid.
 */
#include "generator/core/Draw.h"

#include <algorithm>
#include <vector>

int DrawCards(TSpreadGrid& grid, int maxCard, std::mt19937_64& generator, bool reversed) {
    // Clamping to 0 keeps the vector valid for a negative maxCard; the loop below then finds no
    // cards left.
    std::vector<bool> used(size_t(std::max(maxCard, 0)) + 1, false);
    std::vector<TCell*> backs;
    for (TCell& cell : grid.Cells) {
        const std::optional<TCellCard> card = CellCard(cell.Text);
        if (!card)
            continue;
        const int number = card->Number;
        if (number >= 1 && number <= maxCard)
            used[size_t(number)] = true;
        else if (number == 0 && !card->Reversed && !cell.Text.startsWith(u'-') &&
                 !cell.Text.startsWith(u'+') && cell.Colour != TCellColour::clAqua)
            backs.push_back(&cell);
    }
    std::vector<int> left;
    for (int card = 1; card <= maxCard; ++card)
        if (!used[size_t(card)])
            left.push_back(card);
    std::shuffle(left.begin(), left.end(), generator);
    // Draws stop at whichever runs out first. With 5 backs and 3 cards left, backs 4 and 5 keep 0
    // and the function returns 2.
    const size_t drawn = std::min(left.size(), backs.size());
    for (size_t i = 0; i < drawn; ++i) {
        // The top bit of one generator output per card decides the turn, and it is drawn only
        // after the shuffle.
        const bool turned = reversed && (generator() >> 63) != 0;
        backs[i]->Text = QString::number(left[i]) + (turned ? QStringLiteral("r") : QString());
        backs[i]->Colour = turned ? TCellColour::clWebOrange : TCellColour::clYellow;
    }
    return int(backs.size() - drawn);
}
