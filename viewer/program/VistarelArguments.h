#pragma once
// Vistarel's command line, read once through one table of options: the answers given before any window
// (--help, --version, --demo), the platform Qt is to draw on, the window's own start options and its
// file, the export without a window (PageExportMain.h) and the import of card pictures
// (CardImportMain.h). Each option keeps the meaning it has in its mode: the window takes the first
// argument that does not start with "--" as its file and leaves other "--" arguments to the display
// (Qt WebEngine); the export knows its own options only. "--" ends the options in every mode: what
// follows it is a file, whatever its name.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks of an export without a window.
struct TExportRequest {
    enum class TFormat { Pdf, Png, Publish };
    TFormat Format = TFormat::Pdf;
    QString Output;
    QString Input;
    QByteArray OutputName; // the names by their bytes, as given
    QByteArray InputName;
    int Width = 900;       // the display's width at the window's start size
    QString Cards;         // the card folder that --cards names; empty for none
    bool Meanings = false; // --meanings: the published page lists its cards with their meanings
    // --publish's page: --title, --page-name and --site-url; empty where not given.
    QString Title;
    QString PageName;
    QString SiteUrl;
};

// What the command line asks of an import of card pictures (CardImportMain.h).
struct TImportArguments {
    QString Source; // the folder of pictures
    QByteArray SourceName;
    QString Deck;              // the deck's folder: "len"
    QString Set;               // the set's last part; empty for the set the deck's generator names
    std::optional<int> Height; // --height; none: the remembered one
    QString Cards;             // --cards; empty: the chosen card folder
    bool Replace = false;      // --replace
};

namespace PageExport {
inline constexpr int kMinimumWidth = 100;
inline constexpr int kMaximumWidth = 3000;
} // namespace PageExport

struct TVistarelArguments {
    enum class TInfo { None, Help, Version };
    TInfo Info = TInfo::None; // --help or --version, wherever it stands
    bool Demo = false;        // --demo, wherever it stands

    // Qt's own -platform (or --platform): whether it is named, and the value of the last that has one.
    bool PlatformNamed = false;
    std::optional<QString> Platform;

    // The window: --new-window and --hand-over=FILE wherever they stand ahead of "--"; the first --cards
    // and the argument after it; the first argument that is no option, or else the first after "--".
    bool NewWindow = false;
    QString HandOverFile;
    std::optional<QString> Cards;
    std::optional<QByteArray> File;

    // The export: asked for by --pdf, --png or --publish ahead of "--"; what it asks, or what is wrong
    // (with what the user gave escaped).
    bool Export = false;
    TExportRequest Request;
    QString ExportMistake;

    // The import: asked for by --import-cards ahead of "--"; what it asks, or what is wrong.
    bool Import = false;
    TImportArguments ImportRequest;
    QString ImportMistake;
};

// Reads the arguments after the program's name, by their bytes.
TVistarelArguments ReadVistarelArguments(const QList<QByteArray>& arguments);

// The arguments after the program's name.
QList<QByteArray> ArgumentsOf(int argc, char** argv);

// Takes --new-window and --hand-over=FILE out of `argv`, and "--" with the files after it, so that
// neither Qt nor the display sees them.
void RemoveWindowStartOptions(int& argc, char** argv);
