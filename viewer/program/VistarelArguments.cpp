/*
 * Reads Vistarel's command line as raw bytes, through one table that gives each option its owner
 * and the kind of value it takes. ReadVistarelArguments runs several readers over the same list:
 * the info and platform reader, the window-start reader, then the import reader (only when
 * --import-cards stands ahead of "--") and the export reader. The last two read what is left once
 * Without has dropped Qt's options and their values. Everything after "--" is a file, whatever its
 * name. Mistakes come back as text in ImportMistake and ExportMistake instead of stopping the
 * reading. RemoveWindowStartOptions takes the window-start options out of argv in place.
 */
#include "viewer/program/VistarelArguments.h"

#include "common/desktop/Translations.h"
#include "common/text/Enumeration.h"
#include "common/text/MessageText.h"
#include "decks/DeckRegistry.h"
#include "viewer/cards/CardImportLimits.h"

#include <QFile>
#include <QSet>

#include <cstring>

namespace {

// Who an option is for. Qt's own options are known so that they are passed over: Qt takes them out of
// the command line before the window or the export reads it.
enum class TOwner {
    // No option of the table; OwnerOf gives this for files and unknown options.
    None,
    Info,
    Demo,
    // Dropped by Without before the window's file, the export and the import are read.
    Qt,
    // Options that RemoveWindowStartOptions takes out of argv.
    WindowStart,
    Cards,
    ExportFormat,
    ExportWidth,
    // --meanings, the only export option without a value.
    ExportMeanings,
    // Texts of the published page: accepted only with --publish, checked in CheckExport.
    PublishText,
    Import
};

// What follows an option: nothing, the next argument (or, for the export's options, the value after
// "--option="), or the value joined to the name (the name ends with "=").
enum class TTakes { Nothing, Value, Joined };

// Name is matched whole, or as a prefix when Takes is Joined; so the "--hand-over=" entry matches
// "--hand-over=/a/b", but a bare "--hand-over" matches nothing.
struct TOption {
    const char* Name;
    TOwner Owner;
    TTakes Takes;
};

// Qt's options are named with one dash here; Qt takes them with two as well.
const TOption kOptions[] = {
    {"--help", TOwner::Info, TTakes::Nothing},
    {"--version", TOwner::Info, TTakes::Nothing},
    {"--demo", TOwner::Demo, TTakes::Nothing},
    {"--new-window", TOwner::WindowStart, TTakes::Nothing},
    {"--hand-over=", TOwner::WindowStart, TTakes::Joined},
    {"--cards", TOwner::Cards, TTakes::Value},
    {"--pdf", TOwner::ExportFormat, TTakes::Value},
    {"--png", TOwner::ExportFormat, TTakes::Value},
    {"--publish", TOwner::ExportFormat, TTakes::Value},
    {"--width", TOwner::ExportWidth, TTakes::Value},
    {"--import-cards", TOwner::Import, TTakes::Value},
    {"--deck", TOwner::Import, TTakes::Value},
    {"--set", TOwner::Import, TTakes::Value},
    {"--height", TOwner::Import, TTakes::Value},
    {"--replace", TOwner::Import, TTakes::Nothing},
    {"--title", TOwner::PublishText, TTakes::Value},
    {"--page-name", TOwner::PublishText, TTakes::Value},
    {"--site-url", TOwner::PublishText, TTakes::Value},
    {"--meanings", TOwner::ExportMeanings, TTakes::Nothing},
    {"-platform", TOwner::Qt, TTakes::Value},
    {"-platformpluginpath", TOwner::Qt, TTakes::Value},
    {"-platformtheme", TOwner::Qt, TTakes::Value},
    {"-plugin", TOwner::Qt, TTakes::Value},
    {"-qwindowgeometry", TOwner::Qt, TTakes::Value},
    {"-qwindowicon", TOwner::Qt, TTakes::Value},
    {"-qwindowtitle", TOwner::Qt, TTakes::Value},
    {"-session", TOwner::Qt, TTakes::Value},
    {"-style", TOwner::Qt, TTakes::Value},
    {"-style=", TOwner::Qt, TTakes::Joined},
    {"-stylesheet", TOwner::Qt, TTakes::Value},
    {"-stylesheet=", TOwner::Qt, TTakes::Joined},
    {"-reverse", TOwner::Qt, TTakes::Nothing},
    {"-widgetcount", TOwner::Qt, TTakes::Nothing},
};

const QByteArray kEndOfOptions = "--";
// Also matched with two dashes, as "--platform", in ReadInfo.
const QByteArray kPlatform = "-platform";

// The option that `argument` names, as given or, for Qt's, with two dashes; none for any other argument.
const TOption* OptionNamed(const QByteArray& argument) {
    // The first entry that matches wins. "-style" is matched whole, so "-style=x" is left for the
    // joined "-style=" entry after it.
    for (const TOption& option : kOptions) {
        const QByteArray name = option.Name;
        // Only for Qt's options one dash is cut: "--style=fusion" is read as "-style=fusion" and
        // matches "-style=". The argument "--" alone becomes "-", which matches nothing.
        const bool twoDashes = option.Owner == TOwner::Qt && argument.startsWith("--");
        const QByteArray given = twoDashes ? argument.mid(1) : argument;
        if (option.Takes == TTakes::Joined ? given.startsWith(name) : given == name)
            return &option;
    }
    return nullptr;
}

// Whose option `argument` is; TOwner::None for an argument that is no option of the table.
TOwner OwnerOf(const QByteArray& argument) {
    const TOption* option = OptionNamed(argument);
    return option ? option->Owner : TOwner::None;
}

// The arguments ahead of "--", the end of the options: what follows it is a file, whatever its name.
QList<QByteArray> Options(const QList<QByteArray>& arguments) {
    // indexOf gives -1 when there is no "--", and mid(0, -1) then keeps the whole list.
    return arguments.mid(0, arguments.indexOf(kEndOfOptions));
}

// The arguments without those that `drop` owns ahead of "--", and without the value that such an option
// takes.
QList<QByteArray> Without(const QList<QByteArray>& arguments, TOwner drop) {
    // With drop Qt, ["-platform", "offscreen", "--pdf", "a.pdf", "f"] becomes ["--pdf", "a.pdf",
    // "f"]: the value of a Value option is skipped along with it, while a Joined option is a
    // single argument.
    QList<QByteArray> kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // From "--" on, everything is kept unread, so a file named like an option is not dropped.
        if (arguments[i] == kEndOfOptions) {
            kept << arguments.mid(i);
            break;
        }
        const TOption* option = OptionNamed(arguments[i]);
        if (!option || option->Owner != drop)
            kept << arguments[i];
        else if (option->Takes == TTakes::Value)
            ++i;
    }
    return kept;
}

void ReadInfo(const QList<QByteArray>& all, TVistarelArguments& read) {
    const QList<QByteArray> arguments = Options(all);
    // With both given, --help wins over --version.
    if (arguments.contains("--help"))
        read.Info = TVistarelArguments::TInfo::Help;
    else if (arguments.contains("--version"))
        read.Info = TVistarelArguments::TInfo::Version;
    read.Demo = arguments.contains("--demo");
    // Every -platform is read, so the last value given counts; PlatformNamed is set even when no
    // value follows.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != kPlatform && arguments[i] != "-" + kPlatform)
            continue;
        read.PlatformNamed = true;
        if (i + 1 < arguments.size())
            read.Platform = QString::fromLocal8Bit(arguments[i + 1]);
    }
}

// The window's start: its own options wherever they stand ahead of "--"; then, of what Qt leaves, the
// first --cards with the argument after it, and the first argument that does not start with "--", or
// else the first after "--".
void ReadWindowStart(const QList<QByteArray>& arguments, TVistarelArguments& read) {
    for (const QByteArray& argument : Options(arguments)) {
        if (argument == "--new-window")
            read.NewWindow = true;
        else if (OwnerOf(argument) == TOwner::WindowStart)
            read.HandOverFile = QFile::decodeName(argument.mid(argument.indexOf('=') + 1));
    }
    const QList<QByteArray> window = Without(arguments, TOwner::WindowStart);
    // Only the first --cards ahead of "--" counts. When it is the last argument, value() gives an
    // empty array, so Cards is empty.
    if (const qsizetype cards = Options(window).indexOf("--cards"); cards >= 0)
        read.Cards = QFile::decodeName(window.value(cards + 1));
    const QList<QByteArray> left = Without(window, TOwner::Qt);
    // Other arguments that start with "--" are passed over, but their values are not: for "--pdf
    // out.pdf page.html" this gives "out.pdf". A single-dash argument such as "-" counts as a
    // file.
    for (qsizetype i = 0; i < left.size() && !read.File; ++i) {
        if (left[i] == kEndOfOptions)
            read.File = left.value(i + 1);
        else if (left[i] == "--cards")
            ++i;
        else if (!left[i].startsWith("--"))
            read.File = left[i];
    }
    // A final "--" with nothing after it gives a null value, which means no file at all.
    if (read.File && read.File->isNull())
        read.File.reset();
}

// An option given as --option=value: the option, and the value in `value`.
QByteArray OptionOf(const QByteArray& argument, std::optional<QByteArray>& value) {
    // Only "--" options are split at the first "=": "--width=800" gives "--width" with "800",
    // "--width=" gives an empty but given value, and "-style=x" comes back whole. The caller's
    // `value` is left untouched when there is no "=", so it must start empty.
    const qsizetype equals = argument.indexOf('=');
    if (!argument.startsWith("--") || equals < 0)
        return argument;
    value = argument.mid(equals + 1);
    return argument.left(equals);
}

QString ReadWidth(const QByteArray& value, TExportRequest& request) {
    bool ok = false;
    // toInt fails on "800px" or an empty value; Width is set even when out of range, but the
    // mistake returned stops the export.
    request.Width = QFile::decodeName(value).toInt(&ok);
    if (!ok || request.Width < PageExport::kMinimumWidth || request.Width > PageExport::kMaximumWidth)
        return CommandLineText("Vistarel", "--width '%1' is geen aantal beeldpunten van %2 tot %3")
            .arg(ShownBytes(value), QString::number(PageExport::kMinimumWidth),
                 QString::number(PageExport::kMaximumWidth));
    return {};
}

// What the export's options leave to check: one format, an output, one file; --width for --png only,
// the page's texts for --publish only.
QString CheckExport(bool formatGiven, bool widthGiven, const QString& publishText,
                    const QList<QByteArray>& files, TExportRequest& request) {
    // The first mistake found is returned, so a command line with no format reports that before
    // anything else.
    if (!formatGiven)
        return CommandLineText("Vistarel", "kies één van --pdf, --png en --publish");
    if (request.Output.isEmpty())
        return CommandLineText("Vistarel", "de naam van het uitvoerbestand is leeg");
    if (widthGiven && request.Format == TExportRequest::TFormat::Pdf)
        return CommandLineText("Vistarel", "--width is voor --png; een PDF neemt de breedte van zijn papier");
    if (widthGiven && request.Format == TExportRequest::TFormat::Publish)
        return CommandLineText("Vistarel", "--width is voor --png");
    if (!publishText.isEmpty() && request.Format != TExportRequest::TFormat::Publish)
        return CommandLineText("Vistarel", "%1 is voor --publish").arg(publishText);
    if (request.Meanings && request.Format != TExportRequest::TFormat::Publish)
        return CommandLineText("Vistarel", "--meanings is voor --publish");
    // Exactly one file: none and two or more have messages of their own.
    if (files.size() != 1)
        return files.isEmpty() ? CommandLineText("Vistarel", "noem het bestand om te exporteren")
                               : CommandLineText("Vistarel", "noem één bestand om te exporteren, geen %1")
                                     .arg(files.size());
    request.InputName = files.constFirst();
    request.Input = QFile::decodeName(request.InputName);
    return {};
}

// The export's options, of what Qt leaves: each given once, its value after it or after "=".
QString ReadExport(const QList<QByteArray>& arguments, TExportRequest& request) {
    bool formatGiven = false, widthGiven = false, cardsGiven = false, optionsEnded = false;
    bool titleGiven = false, pageNameGiven = false, siteUrlGiven = false;
    QString publishText; // the first of the page's texts given
    QList<QByteArray> files;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray& argument = arguments[i];
        // After "--", any argument that does not start with "-", and "-" alone are all files;
        // after "--", even "--pdf" is a file.
        if (optionsEnded || !argument.startsWith('-') || argument == "-") {
            files << argument;
            continue;
        }
        if (argument == kEndOfOptions) {
            optionsEnded = true;
            continue;
        }
        std::optional<QByteArray> given;
        const QByteArray name = OptionOf(argument, given);
        const TOwner owner = OwnerOf(name);
        // Taken only without "="; "--meanings=yes" falls through to the unknown-option mistake
        // below, since ExportMeanings is not among the owners accepted there.
        if (owner == TOwner::ExportMeanings && !given) {
            if (request.Meanings)
                return CommandLineText("Vistarel", "--meanings twee keer gegeven");
            request.Meanings = true;
            continue;
        }
        // Every other option is refused here, the window's, the import's and Qt's single-dash ones
        // that Without left, such as "-style=x".
        if (owner != TOwner::ExportFormat && owner != TOwner::ExportWidth && owner != TOwner::Cards &&
            owner != TOwner::PublishText)
            return CommandLineText("Vistarel", "onbekende optie '%1'").arg(ShownBytes(name));
        const QString option = QString::fromLatin1(name);
        // The next argument is taken as the value whatever it is: "--pdf --png" writes to a file
        // named "--png".
        if (!given && i + 1 >= arguments.size())
            return CommandLineText("Vistarel", "%1 heeft een waarde nodig").arg(option);
        const QByteArray value = given ? *given : arguments[++i];
        // Each option has its own flag, but the three formats share formatGiven, so "--pdf a --png
        // b" gives the mistake that they exclude each other.
        bool& once = owner == TOwner::ExportWidth ? widthGiven
                     : owner == TOwner::Cards     ? cardsGiven
                     : name == "--title"          ? titleGiven
                     : name == "--page-name"      ? pageNameGiven
                     : name == "--site-url"       ? siteUrlGiven
                                                  : formatGiven;
        if (once)
            return owner == TOwner::ExportFormat
                       ? CommandLineText(
                             "Vistarel",
                             "--pdf, --png en --publish sluiten elkaar uit, en elk wordt één keer gegeven")
                       : CommandLineText("Vistarel", "%1 twee keer gegeven").arg(option);
        once = true;
        if (owner == TOwner::ExportWidth) {
            if (const QString mistake = ReadWidth(value, request); !mistake.isEmpty())
                return mistake;
        } else if (owner == TOwner::PublishText) {
            // Keeps only the first page-text option's name, for CheckExport's message when the
            // format is not --publish.
            if (publishText.isEmpty())
                publishText = option;
            const QString text = QString::fromUtf8(value);
            // Page texts are decoded as UTF-8, unlike file names. Only the page name must hold
            // more than white space; the title and the site URL may be empty.
            if (name == "--page-name" && text.trimmed().isEmpty())
                return CommandLineText("Vistarel", "de naam van de pagina is leeg");
            (name == "--title"       ? request.Title
             : name == "--page-name" ? request.PageName
                                     : request.SiteUrl) = text;
        } else if (owner == TOwner::Cards) {
            if (value.isEmpty())
                return CommandLineText("Vistarel", "de naam van de kaartenmap is leeg");
            request.Cards = QFile::decodeName(value);
        } else {
            request.Format = name == "--pdf"   ? TExportRequest::TFormat::Pdf
                             : name == "--png" ? TExportRequest::TFormat::Png
                                               : TExportRequest::TFormat::Publish;
            // The raw bytes are kept beside the decoded name, which may not round-trip for a name
            // that is not valid text.
            request.OutputName = value;
            request.Output = QFile::decodeName(value);
        }
    }
    return CheckExport(formatGiven, widthGiven, publishText, files, request);
}

QString ReadHeight(const QByteArray& value, TImportArguments& request) {
    bool ok = false;
    const int height = QFile::decodeName(value).toInt(&ok);
    // Unlike ReadWidth, the height is stored only when it is valid.
    if (!ok || height < CardImport::kMinimumHeight || height > CardImport::kMaximumHeight)
        return CommandLineText("Vistarel", "--height '%1' is geen aantal beeldpunten van %2 tot %3")
            .arg(ShownBytes(value), QString::number(CardImport::kMinimumHeight),
                 QString::number(CardImport::kMaximumHeight));
    request.Height = height;
    return {};
}

QString CheckImport(const TImportArguments& request) {
    const QStringList folders = DeckFolders();
    // Without --deck, the message lists "--deck X" for each deck folder, joined with " of ".
    if (request.Deck.isEmpty()) {
        QStringList options;
        for (const QString& folder : folders)
            options.append(QStringLiteral("--deck ") + folder);
        return CommandLineText("Vistarel", "noem het spel met %1")
            .arg(Enumerated(options, CommandLineText("Vistarel", " of ")));
    }
    if (!folders.contains(request.Deck))
        return CommandLineText("Vistarel", "--deck %1 is geen van %2")
            .arg(CommandLineQuoted(request.Deck), Enumerated(folders, CommandLineText("Vistarel", " en ")));
    if (!request.Set.isEmpty()) {
        QStringList sets;
        for (const TPictureSet& set : DeckIn(request.Deck).Sets)
            sets.append(set.Folder.mid(request.Deck.size() + 1));
        if (!sets.contains(request.Set))
            return CommandLineText("Vistarel", "--set %1 is geen set van het spel %2: %3")
                .arg(CommandLineQuoted(request.Set), request.Deck, sets.join(QStringLiteral(", ")));
    }
    if (request.Source.isEmpty())
        return CommandLineText("Vistarel", "de naam van de map met plaatjes is leeg");
    return {};
}

// The import's options, of what Qt leaves: each given once, its value after it or after "=".
QString ReadImport(const QList<QByteArray>& arguments, TImportArguments& request) {
    // Keyed by the option's name, so "--deck a --deck=b" counts as given twice.
    QSet<QByteArray> given;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // The import reads nothing after "--".
        if (arguments[i] == kEndOfOptions)
            break;
        std::optional<QByteArray> joined;
        const QByteArray name = OptionOf(arguments[i], joined);
        const TOwner owner = OwnerOf(name);
        // An argument without a dash gets its own message, since the import takes no file.
        if (owner != TOwner::Import && owner != TOwner::Cards)
            return name.startsWith('-')
                       ? CommandLineText("Vistarel", "onbekende optie '%1' voor --import-cards")
                             .arg(ShownBytes(name))
                       : CommandLineText("Vistarel", "'%1' is geen optie van --import-cards")
                             .arg(ShownBytes(name));
        if (given.contains(name))
            return CommandLineText("Vistarel", "%1 twee keer gegeven").arg(QString::fromLatin1(name));
        given.insert(name);
        if (name == "--replace") {
            // "--replace=..." is refused rather than read as a flag.
            if (joined)
                return CommandLineText("Vistarel", "--replace neemt geen waarde");
            request.Replace = true;
            continue;
        }
        if (!joined && i + 1 >= arguments.size())
            return CommandLineText("Vistarel", "%1 heeft een waarde nodig").arg(QString::fromLatin1(name));
        const QByteArray value = joined ? *joined : arguments[++i];
        if (name == "--import-cards") {
            request.SourceName = value;
            request.Source = QFile::decodeName(value);
        } else if (name == "--deck") {
            request.Deck = QFile::decodeName(value);
        } else if (name == "--set") {
            request.Set = QFile::decodeName(value);
        } else if (name == "--height") {
            if (const QString mistake = ReadHeight(value, request); !mistake.isEmpty())
                return mistake;
        } else {
            // Only --cards is left here, the one Cards option of the import.
            if (value.isEmpty())
                return CommandLineText("Vistarel", "de naam van de kaartenmap is leeg");
            request.Cards = QFile::decodeName(value);
        }
    }
    return CheckImport(request);
}

} // namespace

TVistarelArguments ReadVistarelArguments(const QList<QByteArray>& arguments) {
    TVistarelArguments read;
    ReadInfo(arguments, read);
    ReadWindowStart(arguments, read);
    // Only arguments ahead of "--" are looked at, split at "=", so "--pdf=out.pdf" also asks for
    // an export.
    for (const QByteArray& argument : arguments) {
        if (argument == kEndOfOptions)
            break;
        const qsizetype equals = argument.indexOf('=');
        const QByteArray name = equals < 0 ? argument : argument.left(equals);
        if (OwnerOf(name) == TOwner::ExportFormat)
            read.Export = true;
        if (name == "--import-cards")
            read.Import = true;
    }
    // The import is read only when asked for; the export reader runs on every command line and
    // leaves its mistake in ExportMistake.
    if (read.Import)
        read.ImportMistake = ReadImport(Without(arguments, TOwner::Qt), read.ImportRequest);
    read.ExportMistake = ReadExport(Without(arguments, TOwner::Qt), read.Request);
    return read;
}

QList<QByteArray> ArgumentsOf(int argc, char** argv) {
    QList<QByteArray> arguments;
    // Starts at 1, so the program's name is never read as an argument.
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    return arguments;
}

void RemoveWindowStartOptions(int& argc, char** argv) {
    // kept starts at 1 so that argv[0], the program's name, stays; the remaining arguments move
    // down in their order.
    int kept = 1;
    for (int i = 1; i < argc && QByteArray(argv[i]) != kEndOfOptions; ++i)
        if (OwnerOf(QByteArray(argv[i])) != TOwner::WindowStart)
            argv[kept++] = argv[i];
    argc = kept;
    // Keeps argv ending in a null pointer, as it does on entry to main.
    argv[argc] = nullptr;
}
