#include "Presets.h"

const QString kCircleQuestion = QStringLiteral("Cellen wissen en voorbeeldpatroon maken?\r"
                                               "Vul de kaartnummers precies in op dit patroon.\r"
                                               "De blauwe cel op 0 laten staan als je die niet wilt.\r");
const QString kCircleQuestionLenormand =
    QStringLiteral("Cellen wissen en voorbeeldpatroon maken?\r"
                   "Vul de kaartnummers precies in op dit patroon.\r"
                   "Huis 1 is links op regel 4, vul in naar beneden en ga\r"
                   "in een cirkel opzij en weer omhoog tot die rond is.\r"
                   "De blauwe cel op 0 laten staan als je die niet wilt.\r");
const QString kCrossQuestion = QStringLiteral("Cellen wissen en voorbeeldpatroon maken?\r"
                                              "Vul de kaartnummers in op de groene cellen.\r"
                                              "Laat de blauwgekleurde cellen op 0 staan.\r");
const QString kYearQuestion = QStringLiteral("Cellen wissen en voorbeeldpatroon maken?\r"
                                             "Vul de kaartnummers in op de groene cellen.\r"
                                             "Begin bovenaan met 3 kaarten voor Januari.\r"
                                             "Vul de rest naar beneden in een cirkel in.\r"
                                             "Laat de blauwgekleurde cellen op 0 staan.\r");

void CirclePreset(TSpreadGrid& grid) {
    for (int cell : kCircleCells) {
        grid.Cells[cell].Text = QStringLiteral("0");
        grid.Cells[cell].Colour = TCellColour::clMoneyGreen;
    }
    grid.Cells[kCircleCentre].Colour = TCellColour::clAqua;
}

void CrossPreset(TSpreadGrid& grid) {
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            TCell& cell = grid.Cells[r * kGridColumns + c];
            cell.Text = QStringLiteral("0");
            cell.Colour = c == 3 || r == 3 ? TCellColour::clAqua : TCellColour::clMoneyGreen;
        }
    }
}
