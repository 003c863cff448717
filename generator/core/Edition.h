#pragma once
// An edition: its deck, its profile and its hooks into the scan and the code assembly.

#include "generator/core/DeckTable.h"
#include "generator/core/OutputProfile.h"

#include <vector>

struct TScanResult;

class TEdition {
public:
    TEdition(TDeckTable deck, TOutputProfile profile);
    TEdition(const TEdition&) = delete; // its table list points into its profile
    TEdition& operator=(const TEdition&) = delete;
    virtual ~TEdition() = default;

    const TDeckTable& Deck() const { return DeckTable; }
    const TOutputProfile& Profile() const { return Output; }
    int MaxCardNumber() const { return DeckTable.MaxCardNumber(); }

    // The table of every table kind of the edition, in the order of its items; ScanGrid fills one
    // accumulator each.
    const std::vector<const TTableKind*>& TableKinds() const { return Tables; }
    int TableIndex(TCodeKind kind) const; // -1 when the kind is not a table kind
    // The row pieces that its table kinds name, each once, in the order they are first named; the
    // scan builds each of them row by row.
    const std::vector<const TRowPiece*>& RowPieces() const { return Pieces; }

    // Hook for every card the scan meets (numbers 0..MaxCardNumber), in row-major order.
    virtual void PerCard(TScanResult&, int /*number*/) const {}

    // The closing texts; an edition may make them depend on the scan.
    virtual QString CardsNamesTail(const TScanResult&) const { return Output.CardsNamesTail; }
    virtual QString NamesOutputTail(const TScanResult&, bool /*html*/) const {
        return Output.NamesOutputTail;
    }

    // The edition's extra label (the Magic Card label): texts at start, after clearing,
    // after a scan. Empty texts mean the edition has no such label.
    virtual QString ExtraLabelAtStart() const { return {}; }
    virtual QString ExtraLabelCleared() const { return {}; }
    virtual QString ExtraLabelAfterScan(const TScanResult&) const { return {}; }

private:
    TDeckTable DeckTable;
    TOutputProfile Output;
    std::vector<const TTableKind*> Tables;
    std::vector<const TRowPiece*> Pieces;
};
