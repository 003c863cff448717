#include "CommandLine.h"

#include "Assemble.h"
#include "Edition.h"
#include "KaartleggingVersion.h"
#include "SpreadFile.h"
#include "TextFile.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

namespace {
void Print(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

QString KindList(const TEdition& edition) {
    QString list;
    for (const TKindItem& item : edition.Profile().KindItems)
        list += QStringLiteral("  %1\t%2\n").arg(item.CliName, item.Text.trimmed());
    return list;
}

bool ReadAll(FILE* in, QByteArray& bytes) {
    char buffer[65536];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, in)) > 0)
        bytes.append(buffer, qsizetype(n));
    return !ferror(in);
}

// The spread file in full and an example, for the help and the manual page made from it.
QString SpreadFileHelp(const TEdition& edition) {
    return QStringLiteral("\n"
                          "Spread file:\n"
                          "  UTF-8 text (a byte-order mark is skipped), one line per grid row from row 1,\n"
                          "  the top row; at most 12 lines of at most 12 cells. Cells are separated by\n"
                          "  blanks or tabs; a cell is a card number from 1 to %2 ('05' is card 5), 0 the\n"
                          "  card back, or '.' an empty cell. Missing cells and rows are empty; line ends\n"
                          "  LF or CR LF. A wrong file gets 'FILE:LINE:COLUMN: message' on standard error\n"
                          "  and nothing on standard output.\n"
                          "\n"
                          "Examples:\n"
                          "  $ printf '1 2 3\\n0 . 4\\n' > spread.txt\n"
                          "  $ %1 --kind cards-table --grid spread.txt -o spread.htm\n")
        .arg(edition.Profile().ApplicationTitle)
        .arg(edition.MaxCardNumber());
}

struct TOptions {
    QString Kind;
    bool NamesHtml = false;
    bool NamesText = false;
    QString Grid;
    QString Time;
    QString Output;
    bool HasKind = false, HasGrid = false, HasTime = false, HasOutput = false;
    bool ListKinds = false, Help = false, Version = false;
};
} // namespace

QString CommandLineUsage(const TEdition& edition) {
    const QString name = edition.Profile().ApplicationTitle;
    return QStringLiteral("Usage:\n"
                          "  %1 --kind KIND [--grid FILE|-] [--time YYYY-MM-DDTHH:MM:SS] [-o FILE]\n"
                          "  %1 --names-html | --names-text [--grid FILE|-] [--time YYYY-MM-DDTHH:MM:SS]\n"
                          "  %1 --list-kinds | --help | --version\n"
                          "\n"
                          "Without arguments %1 opens its window.\n"
                          "\n"
                          "  --kind KIND     print the code of a kind (see --list-kinds)\n"
                          "  --names-html    print the card names as HTML\n"
                          "  --names-text    print the card names as text\n"
                          "  --grid FILE     the spread: one line per grid row, cells separated by blanks,\n"
                          "                  '.' an empty cell, 0 the card back; '-' reads standard input.\n"
                          "                  Without --grid the grid is empty.\n"
                          "  --time T        the time of the stamp (default: now)\n"
                          "  -o FILE         write the code to FILE as the save button does\n"
                          "                  (Windows-1252, CR LF at the end) instead of printing it\n"
                          "\n"
                          "Kinds:\n")
               .arg(name) +
           KindList(edition) + SpreadFileHelp(edition);
}

int RunCommandLine(const QStringList& args, const TEdition& edition, FILE* out, FILE* err, FILE* in) {
    const TEditionProfile& profile = edition.Profile();
    const QString program = profile.ApplicationTitle;
    auto usageError = [&](const QString& message) {
        Print(err, QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(program, message));
        return 2;
    };

    TOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString arg = args[i];
        QString value;
        bool hasInlineValue = false;
        if (arg.startsWith(QStringLiteral("--")) && arg.contains(u'=')) {
            value = arg.mid(arg.indexOf(u'=') + 1);
            arg = arg.left(arg.indexOf(u'='));
            hasInlineValue = true;
        }
        auto takeValue = [&](QString& target, bool& seen) {
            if (seen)
                return usageError(QStringLiteral("%1 given twice").arg(arg));
            seen = true;
            if (hasInlineValue) {
                target = value;
                return 0;
            }
            if (i + 1 >= args.size())
                return usageError(QStringLiteral("%1 needs a value").arg(arg));
            target = args[++i];
            return 0;
        };
        int status = 0;
        if (arg == QLatin1String("--kind"))
            status = takeValue(options.Kind, options.HasKind);
        else if (arg == QLatin1String("--grid"))
            status = takeValue(options.Grid, options.HasGrid);
        else if (arg == QLatin1String("--time"))
            status = takeValue(options.Time, options.HasTime);
        else if (arg == QLatin1String("-o") || arg == QLatin1String("--output"))
            status = takeValue(options.Output, options.HasOutput);
        else if (hasInlineValue)
            return usageError(QStringLiteral("%1 takes no value").arg(arg));
        else if (arg == QLatin1String("--names-html"))
            options.NamesHtml = true;
        else if (arg == QLatin1String("--names-text"))
            options.NamesText = true;
        else if (arg == QLatin1String("--list-kinds"))
            options.ListKinds = true;
        else if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            options.Help = true;
        else if (arg == QLatin1String("--version"))
            options.Version = true;
        else
            return usageError(QStringLiteral("unknown argument '%1'").arg(args[i]));
        if (status != 0)
            return status;
    }

    if (options.Help) {
        Print(out, CommandLineUsage(edition));
        return 0;
    }
    if (options.Version) {
        Print(out, QStringLiteral("%1 %2\n").arg(program, profile.Version));
        Print(out, QStringLiteral("Kaartlegging " KAARTLEGGING_VERSION "\n"));
        return 0;
    }
    if (options.ListKinds) {
        for (const TKindItem& item : profile.KindItems)
            Print(out, item.CliName + u'\n');
        return 0;
    }

    const int modes = int(options.HasKind) + int(options.NamesHtml) + int(options.NamesText);
    if (modes == 0)
        return usageError(QStringLiteral("choose one of --kind, --names-html, --names-text"));
    if (modes > 1)
        return usageError(QStringLiteral("--kind, --names-html and --names-text exclude each other"));
    if (options.HasOutput && !options.HasKind)
        return usageError(QStringLiteral("-o writes the code of a kind; use it with --kind"));

    const TKindItem* item = nullptr;
    if (options.HasKind) {
        item = profile.ItemByCliName(options.Kind);
        if (!item) {
            Print(err, QStringLiteral("%1: unknown kind '%2'; the kinds of %1 are:\n%3")
                           .arg(program, options.Kind, KindList(edition)));
            return 2;
        }
    }

    QDateTime now = QDateTime::currentDateTime();
    if (options.HasTime) {
        static const QRegularExpression pattern(
            QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}$"));
        const QDate date = QDate::fromString(options.Time.left(10), QStringLiteral("yyyy-MM-dd"));
        const QTime time = QTime::fromString(options.Time.mid(11), QStringLiteral("HH:mm:ss"));
        if (!pattern.match(options.Time).hasMatch() || !date.isValid() || !time.isValid())
            return usageError(
                QStringLiteral("--time '%1' is not of the form YYYY-MM-DDTHH:MM:SS").arg(options.Time));
        // The stamp only writes the fields, so no time zone can shift or reject them.
        now = QDateTime(date, time, Qt::UTC);
    }

    TSpreadGrid grid;
    if (options.HasGrid) {
        const bool fromStdin = options.Grid == u'-';
        const QString fileName = fromStdin ? QStringLiteral("<stdin>") : options.Grid;
        QByteArray bytes;
        if (fromStdin) {
            if (!ReadAll(in, bytes)) {
                Print(err, QStringLiteral("%1: cannot read standard input\n").arg(fileName));
                return 2;
            }
        } else {
            QFile file(options.Grid);
            if (!file.open(QIODevice::ReadOnly)) {
                Print(err, QStringLiteral("%1: %2\n").arg(fileName, file.errorString()));
                return 2;
            }
            bytes = file.readAll();
            if (file.error() != QFileDevice::NoError) {
                Print(err, QStringLiteral("%1: %2\n").arg(fileName, file.errorString()));
                return 2;
            }
        }
        TSpreadFileError error;
        if (!ParseSpreadFile(bytes, edition.MaxCardNumber(), grid, error)) {
            Print(err, QStringLiteral("%1:%2:%3: %4\n")
                           .arg(fileName)
                           .arg(error.Line)
                           .arg(error.Column)
                           .arg(error.Message));
            return 2;
        }
    }

    const TOutput output =
        item ? SpreadCode(grid, edition, item->Kind, now)
             : SpreadNames(grid, edition, options.NamesHtml ? TNamesForm::Html : TNamesForm::Text, now);
    if (options.HasOutput) {
        const QString reason = WriteCodeFile(options.Output, output.Text);
        if (!reason.isEmpty()) {
            Print(err, QStringLiteral("%1: %2\n").arg(options.Output, reason));
            return 2;
        }
        return 0;
    }
    Print(out, output.Text);
    return fflush(out) == 0 && !ferror(out) ? 0 : 1;
}
