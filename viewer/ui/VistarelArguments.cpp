#include "viewer/ui/VistarelArguments.h"

#include "common/text/MessageText.h"

#include <QFile>

#include <cstring>

namespace {

// Who an option is for. Qt's own options are known so that they are passed over: Qt takes them out of
// the command line before the window or the export reads it.
enum class TOwner { None, Info, Demo, Qt, WindowStart, Cards, ExportFormat, ExportWidth, ExportMeanings };

// What follows an option: nothing, the next argument (or, for the export's options, the value after
// "--option="), or the value joined to the name (the name ends with "=").
enum class TTakes { Nothing, Value, Joined };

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
const QByteArray kPlatform = "-platform";

// The option that `argument` names, as given or, for Qt's, with two dashes; none for any other argument.
const TOption* OptionNamed(const QByteArray& argument) {
    for (const TOption& option : kOptions) {
        const QByteArray name = option.Name;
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

// The arguments without those that `drop` owns, and without the value that such an option takes.
QList<QByteArray> Without(const QList<QByteArray>& arguments, TOwner drop) {
    QList<QByteArray> kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const TOption* option = OptionNamed(arguments[i]);
        if (!option || option->Owner != drop)
            kept << arguments[i];
        else if (option->Takes == TTakes::Value)
            ++i;
    }
    return kept;
}

void ReadInfo(const QList<QByteArray>& arguments, TVistarelArguments& read) {
    if (arguments.contains("--help"))
        read.Info = TVistarelArguments::TInfo::Help;
    else if (arguments.contains("--version"))
        read.Info = TVistarelArguments::TInfo::Version;
    read.Demo = arguments.contains("--demo");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != kPlatform && arguments[i] != "-" + kPlatform)
            continue;
        read.PlatformNamed = true;
        if (i + 1 < arguments.size())
            read.Platform = QString::fromLocal8Bit(arguments[i + 1]);
    }
}

// The window's start: its own options wherever they stand; then, of what Qt leaves, the first --cards
// with the argument after it, and the first argument that does not start with "--".
void ReadWindowStart(const QList<QByteArray>& arguments, TVistarelArguments& read) {
    for (const QByteArray& argument : arguments) {
        if (argument == "--new-window")
            read.NewWindow = true;
        else if (OwnerOf(argument) == TOwner::WindowStart)
            read.HandOverFile = QFile::decodeName(argument.mid(argument.indexOf('=') + 1));
    }
    const QList<QByteArray> window = Without(arguments, TOwner::WindowStart);
    if (const qsizetype cards = window.indexOf("--cards"); cards >= 0)
        read.Cards = QFile::decodeName(window.value(cards + 1));
    const QList<QByteArray> left = Without(window, TOwner::Qt);
    for (qsizetype i = 0; i < left.size() && !read.File; ++i) {
        if (left[i] == "--cards")
            ++i;
        else if (!left[i].startsWith("--"))
            read.File = left[i];
    }
}

// An option given as --option=value: the option, and the value in `value`.
QByteArray OptionOf(const QByteArray& argument, std::optional<QByteArray>& value) {
    const qsizetype equals = argument.indexOf('=');
    if (!argument.startsWith("--") || equals < 0)
        return argument;
    value = argument.mid(equals + 1);
    return argument.left(equals);
}

QString ReadWidth(const QByteArray& value, TExportRequest& request) {
    bool ok = false;
    request.Width = QFile::decodeName(value).toInt(&ok);
    if (!ok || request.Width < PageExport::kMinimumWidth || request.Width > PageExport::kMaximumWidth)
        return QStringLiteral("--width '%1' is not a number of pixels from %2 to %3")
            .arg(ShownBytes(value), QString::number(PageExport::kMinimumWidth),
                 QString::number(PageExport::kMaximumWidth));
    return {};
}

// What the export's options leave to check: one format, an output, one file; --width for --png only.
QString CheckExport(bool formatGiven, bool widthGiven, const QList<QByteArray>& files,
                    TExportRequest& request) {
    if (!formatGiven)
        return QStringLiteral("choose one of --pdf, --png and --publish");
    if (request.Output.isEmpty())
        return QStringLiteral("the output file name is empty");
    if (widthGiven && request.Format == TExportRequest::TFormat::Pdf)
        return QStringLiteral("--width is for --png; a PDF takes the width of its paper");
    if (widthGiven && request.Format == TExportRequest::TFormat::Publish)
        return QStringLiteral("--width is for --png");
    if (request.Meanings && request.Format != TExportRequest::TFormat::Publish)
        return QStringLiteral("--meanings is for --publish");
    if (files.size() != 1)
        return files.isEmpty() ? QStringLiteral("name the file to export")
                               : QStringLiteral("name one file to export, not %1").arg(files.size());
    request.InputName = files.constFirst();
    request.Input = QFile::decodeName(request.InputName);
    return {};
}

// The export's options, of what Qt leaves: each given once, its value after it or after "=".
QString ReadExport(const QList<QByteArray>& arguments, TExportRequest& request) {
    bool formatGiven = false, widthGiven = false, cardsGiven = false, optionsEnded = false;
    QList<QByteArray> files;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray& argument = arguments[i];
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
        if (owner == TOwner::ExportMeanings && !given) {
            if (request.Meanings)
                return QStringLiteral("--meanings given twice");
            request.Meanings = true;
            continue;
        }
        if (owner != TOwner::ExportFormat && owner != TOwner::ExportWidth && owner != TOwner::Cards)
            return QStringLiteral("unknown option '%1'").arg(ShownBytes(name));
        const QString option = QString::fromLatin1(name);
        if (!given && i + 1 >= arguments.size())
            return QStringLiteral("%1 needs a value").arg(option);
        const QByteArray value = given ? *given : arguments[++i];
        bool& once = owner == TOwner::ExportWidth ? widthGiven
                     : owner == TOwner::Cards     ? cardsGiven
                                                  : formatGiven;
        if (once)
            return owner == TOwner::ExportFormat
                       ? QStringLiteral(
                             "--pdf, --png and --publish exclude each other, and each is given once")
                       : QStringLiteral("%1 given twice").arg(option);
        once = true;
        if (owner == TOwner::ExportWidth) {
            if (const QString mistake = ReadWidth(value, request); !mistake.isEmpty())
                return mistake;
        } else if (owner == TOwner::Cards) {
            if (value.isEmpty())
                return QStringLiteral("the card folder's name is empty");
            request.Cards = QFile::decodeName(value);
        } else {
            request.Format = name == "--pdf"   ? TExportRequest::TFormat::Pdf
                             : name == "--png" ? TExportRequest::TFormat::Png
                                               : TExportRequest::TFormat::Publish;
            request.OutputName = value;
            request.Output = QFile::decodeName(value);
        }
    }
    return CheckExport(formatGiven, widthGiven, files, request);
}

} // namespace

TVistarelArguments ReadVistarelArguments(const QList<QByteArray>& arguments) {
    TVistarelArguments read;
    ReadInfo(arguments, read);
    ReadWindowStart(arguments, read);
    for (const QByteArray& argument : arguments) {
        if (argument == kEndOfOptions)
            break;
        const qsizetype equals = argument.indexOf('=');
        if (OwnerOf(equals < 0 ? argument : argument.left(equals)) == TOwner::ExportFormat)
            read.Export = true;
    }
    read.ExportMistake = ReadExport(Without(arguments, TOwner::Qt), read.Request);
    return read;
}

QList<QByteArray> ArgumentsOf(int argc, char** argv) {
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    return arguments;
}

void RemoveWindowStartOptions(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i)
        if (OwnerOf(QByteArray(argv[i])) != TOwner::WindowStart)
            argv[kept++] = argv[i];
    argc = kept;
    argv[argc] = nullptr;
}
