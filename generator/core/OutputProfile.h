#pragma once
// What a generator edition writes: its texts, its code kinds and its names. How its window looks
// is the window profile, next to the window code (generator/ui/WindowProfile.h).

#include "generator/core/CodeKind.h"
#include "generator/core/LayPatterns.h"
#include "generator/core/Presets.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

class TEdition;
class TTextAppender;
struct TScanResult;

// A piece of a table row: what the scan makes of one content row's cards, cell by cell, for the row
// templates that name it. The core offers kRowCells and kAstroCells; a kind that needs another
// piece defines its own beside its item, and the scan builds every piece that its edition's tables
// name.
struct TRowPiece {
    // Appends to `row` the cell of the card picture `image`, which stands in grid column `column`
    // (1 to 12).
    void (*AddCell)(TTextAppender& row, int column, QStringView image);
};

// The row's pictures as the cells of a table row: "<tr><td>" before a picture of the first column,
// "</td><td>" before any other.
extern const TRowPiece kRowCells;
// The row's pictures, each after "</td><td>": cells that follow a first cell of the template's own.
extern const TRowPiece kAstroCells;

// One row of a table code kind, for content row k: a text before the row's piece, the piece (none:
// the two texts alone), and a text after it.
struct TRowTemplate {
    QString Before;
    const TRowPiece* Piece = nullptr;
    QString After;
};

// The code of a table kind: its opener and its row templates by content row; rows past the list
// add nothing. The scan fills the rows of every table kind of the edition in its one pass.
struct TTableKind {
    QString Opener;
    std::vector<TRowTemplate> Rows;
};

// Appends the code of a kind that is not a table, after its title and stamp.
using TAssembler = void (*)(QString& code, const TSpreadGrid& grid, const TScanResult& pieces,
                            const TEdition& edition);

// One code kind of an edition, as its kind selector offers it: everything the kind is and does.
struct TKindItem {
    QString Text; // the kind selector's item text
    TCodeKind Kind;
    QString Title;                        // the title line that starts the kind's code
    TAssembler Assemble = nullptr;        // a kind that is not a table
    std::optional<TTableKind> Table = {}; // a table kind
    TPreset Preset = {};                  // what the item offers when it is selected

    QString CliName() const { return Kind.CliName(); }
};

// What clearing the grid also resets, besides the cells.
enum class TClearExtras { None, FillFields, MagicCardLabel };

struct TOutputProfile {
    QString WindowCaption; // "<ApplicationTitle> vs <Version>"
    QString ApplicationTitle;
    QString Version; // "2.0"
    std::vector<TKindItem> KindItems;
    QString NamesHtmlHeader;
    QString NamesTextHeader;
    QString CardsNamesTail;
    QString PyramidTail;
    QString NamesOutputTail;
    TClearExtras ClearExtras = TClearExtras::None;
    QStringList HelpLines;
    QStringList CardListLines;
    std::vector<TLayPattern> LayPatterns; // the grid's "Legpatroon", in the order of its entries

    const TKindItem* Item(TCodeKind kind) const;
    const TKindItem* ItemByCliName(const QString& name) const;
    int IndexOf(TCodeKind kind) const;
};

// The profile of a program and its version, "<program>" and "2.0", with nothing else filled in yet.
TOutputProfile NamedOutputProfile(const QString& title, const QString& version);
