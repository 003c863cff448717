#include "GeneratorModel.h"

#include "Presets.h"
#include "Scan.h"

TGeneratorModel::TGeneratorModel(const TEdition& edition)
    : ExtraLabel(edition.ExtraLabelAtStart()), Ed(edition) {}

std::optional<TCellError> TGeneratorModel::SetCellText(int cell, const QString& text) {
    Grid.Cells[cell].Text = text;
    return ValidateCells(Grid, Ed.MaxCardNumber());
}

void TGeneratorModel::SetRijText(const QString& text) {
    RijText = text;
    ApplyFillCountText(RijText, FillRowCount);
}

void TGeneratorModel::SetKolText(const QString& text) {
    KolText = text;
    ApplyFillCountText(KolText, FillColCount);
}

void TGeneratorModel::ClearGrid() {
    ClearCells(Grid);
    switch (Ed.Profile().ClearExtras) {
    case TClearExtras::None:
        break;
    case TClearExtras::FillFields:
        SetKolText(QStringLiteral("0"));
        SetRijText(QStringLiteral("0"));
        break;
    case TClearExtras::MagicCardLabel:
        ExtraLabel = Ed.ExtraLabelCleared();
        break;
    }
}

void TGeneratorModel::FillZeros() {
    ::FillZeros(Grid, FillRowCount, FillColCount);
}

TCodeKind TGeneratorModel::SelectedKind() const {
    return Ed.Profile().KindItems[size_t(SelectedItem)].Kind;
}

QString TGeneratorModel::SelectItem(int index) {
    SelectedItem = index;
    return Ed.Profile().KindItems[size_t(index)].Question;
}

void TGeneratorModel::ApplyPreset(TCodeKind kind) {
    switch (kind) {
    case TCodeKind::ckHoroscopeCircle:
        ClearGrid();
        CirclePreset(Grid);
        break;
    case TCodeKind::ckAstroHoroscope:
    case TCodeKind::ckYearOverview:
        CrossPreset(Grid);
        break;
    default:
        break;
    }
}

void TGeneratorModel::AfterScan(const TScanResult& pieces) {
    const QString label = Ed.ExtraLabelAfterScan(pieces);
    if (!label.isEmpty())
        ExtraLabel = label;
}

TOutput TGeneratorModel::CopyCode(const QDateTime& now) {
    TScanResult pieces;
    if (auto error = ScanGrid(Grid, Ed, pieces))
        return {QString(), error};
    AfterScan(pieces);
    return {AssembleCode(SelectedKind(), Grid, pieces, Ed, now), std::nullopt};
}

TOutput TGeneratorModel::Names(TNamesForm form, const QDateTime& now) {
    SelectItem(0);
    TScanResult pieces;
    if (auto error = ScanGrid(Grid, Ed, pieces))
        return {QString(), error};
    AfterScan(pieces);
    return {form == TNamesForm::Html ? NamesHtml(pieces, Ed, now) : NamesText(pieces, Ed, now), std::nullopt};
}
