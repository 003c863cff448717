#include "generator/core/CommandLine.h"

#include "cmake/KaartleggingVersion.h"
#include "common/text/FileReading.h"
#include "generator/core/Assemble.h"
#include "generator/core/Draw.h"
#include "generator/core/Edition.h"
#include "common/text/MessageText.h"
#include "generator/core/SpreadFile.h"
#include "generator/core/TextFile.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <random>
#include <sys/stat.h>

namespace {
void Print(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// Standard output, whose every write is checked: a full disk or a closed pipe is no success.
class TStandardOutput {
public:
    explicit TStandardOutput(FILE* stream) : m_stream(stream) {}

    void Write(const QString& text) {
        const QByteArray bytes = text.toUtf8();
        if (m_error == 0 &&
            fwrite(bytes.constData(), 1, size_t(bytes.size()), m_stream) != size_t(bytes.size()))
            m_error = errno ? errno : EIO;
    }

    // Flushes the output. Returns 0, or the reason of the first failed write.
    int Finish() {
        if (m_error == 0 && (fflush(m_stream) != 0 || ferror(m_stream)))
            m_error = errno ? errno : EIO;
        return m_error;
    }

private:
    FILE* m_stream;
    int m_error = 0;
};

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString KindList(const TEdition& edition) {
    QString list;
    for (const TKindItem& item : edition.Profile().KindItems)
        list += QStringLiteral("  %1\t%2\n").arg(item.CliName(), item.Text.trimmed());
    return list;
}

// Reads a spread from stream in pieces, stopping where the reader refuses it. Returns false when
// the stream could not be read, with the reason in readError.
bool ReadSpread(FILE* stream, TSpreadReader& reader, int& readError) {
    char buffer[65536];
    size_t n = 0;
    errno = 0;
    while ((n = fread(buffer, 1, sizeof buffer, stream)) > 0) {
        if (!reader.Add(QByteArrayView(buffer, qsizetype(n))))
            return true;
    }
    readError = errno ? errno : EIO;
    return !ferror(stream);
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
                          "  A line starting with '#' (after blanks) is a comment and no grid row. The\n"
                          "  comments '# program: NAME', '# kind: KIND' and '# time: YYYY-MM-DDTHH:MM:SS'\n"
                          "  are notes, written by the window's 'Legging bewaren'; with a kind note\n"
                          "  --kind may be left out (a --kind given wins).\n"
                          "\n"
                          "Examples:\n"
                          "  $ printf '1 2 3\\n0 . 4\\n' > spread.txt\n"
                          "  $ %1 --kind cards-table --grid spread.txt -o spread.htm\n"
                          "  $ printf '# kind: cards-table\\n0 0 0\\n' > draw.txt\n"
                          "  $ %1 --grid draw.txt --draw --seed 7\n")
        .arg(edition.Profile().ApplicationTitle)
        .arg(edition.MaxCardNumber());
}

struct TOptions {
    QByteArray Kind;
    bool NamesHtml = false;
    bool NamesText = false;
    QByteArray Grid;
    QByteArray Time;
    QByteArray Output;
    QByteArray Seed;
    bool HasKind = false, HasGrid = false, HasTime = false, HasOutput = false, HasSeed = false;
    bool Draw = false, ListKinds = false, Help = false, Version = false;
};
} // namespace

QString CommandLineUsage(const TEdition& edition) {
    const QString name = edition.Profile().ApplicationTitle;
    return QStringLiteral(
               "Usage:\n"
               "  %1 --kind KIND [--grid FILE|-] [--draw [--seed N]] [--time YYYY-MM-DDTHH:MM:SS]\n"
               "     [-o FILE]\n"
               "  %1 --grid FILE|- [--draw [--seed N]] [--time ...] [-o FILE]  (FILE names its kind)\n"
               "  %1 --names-html | --names-text [--grid FILE|-] [--draw [--seed N]]\n"
               "     [--time YYYY-MM-DDTHH:MM:SS]\n"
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
               "  --draw          put a different random card in every 0 cell of the spread,\n"
               "                  none that the spread holds already; cells left over when\n"
               "                  the deck runs out keep their 0 (told on standard error)\n"
               "  --seed N        seed the draw with N (0 to 18446744073709551615), so that\n"
               "                  it is repeatable; without --seed every draw differs\n"
               "  --time T        the time of the stamp (default: now)\n"
               "  -o FILE         write the code to FILE as the save button does\n"
               "                  (Windows-1252, CR LF at the end) instead of printing it\n"
               "\n"
               "A spread file may hold at most %2 bytes, a line at most %3 bytes.\n"
               "Exit status: 0 done; 1 standard output could not be written; 2 wrong arguments,\n"
               "a spread file that cannot be read or is wrong, or a file that -o cannot write.\n"
               "\n"
               "Keys of the window, beyond its buttons:\n"
               "  Ctrl+Z          undo the last change of the grid\n"
               "  Ctrl+Y, Ctrl+Shift+Z  redo what was undone\n"
               "  Ctrl+Shift+R    bring back the grid of the last session, with its kind\n"
               "  Ctrl+R          draw a random card into every card back of the grid\n"
               "  Ctrl+S          save the grid as a spread file with its kind\n"
               "  Ctrl+O          open a spread file into the grid\n"
               "  Ctrl+Enter      copy the code as Enter does and show it in Vistarel\n"
               "  Ctrl+Tab, Ctrl+Shift+Tab  leave the grid for the other controls, and come back\n"
               "\n"
               "Kinds:\n")
               .arg(name)
               .arg(kMaxSpreadFileBytes)
               .arg(kMaxSpreadLineBytes) +
           KindList(edition) + SpreadFileHelp(edition);
}

int RunCommandLine(const QByteArrayList& args, const TEdition& edition, FILE* out, FILE* err, FILE* in) {
    const TOutputProfile& profile = edition.Profile();
    const QString program = profile.ApplicationTitle;
    auto usageError = [&](const QString& message) {
        Print(err, QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(program, message));
        return 2;
    };

    TOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QByteArray arg = args[i];
        QByteArray value;
        bool hasInlineValue = false;
        if (arg.startsWith("--") && arg.contains('=')) {
            value = arg.mid(arg.indexOf('=') + 1);
            arg = arg.left(arg.indexOf('='));
            hasInlineValue = true;
        }
        const QString shownArg = ShortText(ShownBytes(arg));
        auto takeValue = [&](QByteArray& target, bool& seen) {
            if (seen)
                return usageError(QStringLiteral("%1 given twice").arg(shownArg));
            seen = true;
            if (hasInlineValue) {
                target = value;
                return 0;
            }
            if (i + 1 >= args.size())
                return usageError(QStringLiteral("%1 needs a value").arg(shownArg));
            target = args[++i];
            return 0;
        };
        // A file name is passed to the system as given: it can be neither empty nor hold a zero byte.
        auto takeFileName = [&](QByteArray& target, bool& seen) {
            if (const int status = takeValue(target, seen))
                return status;
            if (target.isEmpty())
                return usageError(QStringLiteral("%1 needs a file name").arg(shownArg));
            if (target.contains('\0'))
                return usageError(QStringLiteral("the file name of %1 holds a zero byte").arg(shownArg));
            return 0;
        };
        int status = 0;
        if (arg == "--kind")
            status = takeValue(options.Kind, options.HasKind);
        else if (arg == "--grid")
            status = takeFileName(options.Grid, options.HasGrid);
        else if (arg == "--time")
            status = takeValue(options.Time, options.HasTime);
        else if (arg == "--seed")
            status = takeValue(options.Seed, options.HasSeed);
        else if (arg == "-o" || arg == "--output")
            status = takeFileName(options.Output, options.HasOutput);
        else if (hasInlineValue)
            return usageError(QStringLiteral("%1 takes no value").arg(shownArg));
        else if (arg == "--draw")
            options.Draw = true;
        else if (arg == "--names-html")
            options.NamesHtml = true;
        else if (arg == "--names-text")
            options.NamesText = true;
        else if (arg == "--list-kinds")
            options.ListKinds = true;
        else if (arg == "--help" || arg == "-h")
            options.Help = true;
        else if (arg == "--version")
            options.Version = true;
        else
            return usageError(QStringLiteral("unknown argument %1").arg(QuotedText(ShownBytes(args[i]))));
        if (status != 0)
            return status;
    }

    TStandardOutput output(out);
    auto finishOutput = [&]() {
        if (const int error = output.Finish()) {
            Print(err, QStringLiteral("%1: cannot write to standard output: %2\n")
                           .arg(program, SystemReason(error)));
            return 1;
        }
        return 0;
    };
    if (options.Help) {
        output.Write(CommandLineUsage(edition));
        return finishOutput();
    }
    if (options.Version) {
        output.Write(
            QStringLiteral("%1 %2\nKaartlegging " KAARTLEGGING_VERSION "\n").arg(program, profile.Version));
        return finishOutput();
    }
    if (options.ListKinds) {
        for (const TKindItem& item : profile.KindItems)
            output.Write(item.CliName() + u'\n');
        return finishOutput();
    }

    const int modes = int(options.HasKind) + int(options.NamesHtml) + int(options.NamesText);
    // Without a mode the spread file may name its kind.
    if (modes == 0 && !options.HasGrid)
        return usageError(QStringLiteral("choose one of --kind, --names-html, --names-text"));
    if (modes > 1)
        return usageError(QStringLiteral("--kind, --names-html and --names-text exclude each other"));
    if (options.HasOutput && (options.NamesHtml || options.NamesText))
        return usageError(QStringLiteral("-o writes the code of a kind; use it with --kind"));
    if (options.HasSeed && !options.Draw)
        return usageError(QStringLiteral("--seed seeds the draw; use it with --draw"));
    std::uint64_t seed = 0;
    if (options.HasSeed) {
        static const QRegularExpression digits(QStringLiteral("^\\d{1,20}$"));
        bool ok = false;
        seed = QString::fromUtf8(options.Seed).toULongLong(&ok);
        if (!digits.match(QString::fromUtf8(options.Seed)).hasMatch() || !ok)
            return usageError(QStringLiteral("--seed %1 is not a number from 0 to 18446744073709551615")
                                  .arg(QuotedText(ShownBytes(options.Seed))));
    }

    const TKindItem* item = nullptr;
    if (options.HasKind) {
        item = profile.ItemByCliName(QString::fromUtf8(options.Kind));
        if (!item) {
            Print(err, QStringLiteral("%1: unknown kind %2; the kinds of %1 are:\n%3")
                           .arg(program, QuotedText(ShownBytes(options.Kind)), KindList(edition)));
            return 2;
        }
    }

    QDateTime now = QDateTime::currentDateTime();
    if (options.HasTime) {
        static const QRegularExpression pattern(
            QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}$"));
        const QString text = QString::fromUtf8(options.Time);
        const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
        const QTime time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
        if (!pattern.match(text).hasMatch() || !date.isValid() || !time.isValid())
            return usageError(QStringLiteral("--time %1 is not of the form YYYY-MM-DDTHH:MM:SS")
                                  .arg(QuotedText(ShownBytes(options.Time))));
        // The stamp only writes the fields, so no time zone can shift or reject them.
        now = QDateTime(date, time, Qt::UTC);
    }

    TSpreadGrid grid;
    QString fileName;
    TSpreadFileNotes notes;
    if (options.HasGrid) {
        const bool fromStdin = options.Grid == "-";
        fileName = fromStdin ? QStringLiteral("<stdin>") : ShownBytes(options.Grid);
        // A FIFO would keep the program waiting for a writer for good, and a device may never end:
        // what is no regular file is refused before it is opened (the rule of common/text). A
        // folder is said in the system's words.
        if (!fromStdin && RefusedSource(options.Grid) == ReadTexts::kNotAFile) {
            struct stat status {};
            const bool folder = ::stat(options.Grid.constData(), &status) == 0 && S_ISDIR(status.st_mode);
            Print(err,
                  QStringLiteral("%1: %2\n")
                      .arg(fileName, folder ? SystemReason(EISDIR) : QStringLiteral("not a regular file")));
            return 2;
        }
        // Opened by the bytes of its name: a name that is not UTF-8 still names its file.
        FILE* file = fromStdin ? in : std::fopen(options.Grid.constData(), "rbe");
        if (!file) {
            Print(err, QStringLiteral("%1: %2\n").arg(fileName, SystemReason(errno)));
            return 2;
        }
        TSpreadReader reader(edition.MaxCardNumber());
        int readError = 0;
        const bool read = ReadSpread(file, reader, readError);
        if (!fromStdin)
            std::fclose(file);
        if (!read) {
            Print(err, fromStdin ? QStringLiteral("%1: cannot read standard input\n").arg(fileName)
                                 : QStringLiteral("%1: %2\n").arg(fileName, SystemReason(readError)));
            return 2;
        }
        TSpreadFileError error;
        if (!reader.Finish(grid, error)) {
            Print(err, error.At(fileName) + u'\n');
            return 2;
        }
        notes = reader.Notes();
    }
    if (modes == 0) {
        if (notes.Kind.isEmpty())
            return usageError(
                QStringLiteral("%1 names no kind; choose one of --kind, --names-html, --names-text")
                    .arg(fileName));
        item = profile.ItemByCliName(notes.Kind);
        if (!item) {
            const TSpreadFileError unknown{notes.KindLine, 1,
                                           QStringLiteral("unknown kind %1; the kinds of %2 are:\n%3")
                                               .arg(QuotedText(notes.Kind), program, KindList(edition))};
            Print(err, unknown.At(fileName));
            return 2;
        }
    }
    if (options.Draw) {
        std::mt19937_64 generator(
            options.HasSeed ? seed : (std::uint64_t(std::random_device{}()) << 32) ^ std::random_device{}());
        if (const int undrawn = DrawCards(grid, edition.MaxCardNumber(), generator))
            Print(err, QStringLiteral("%1: %2 cards could not be drawn: there are not enough cards left\n")
                           .arg(program)
                           .arg(undrawn));
    }

    const TOutput result =
        item ? SpreadCode(grid, edition, item->Kind, now)
             : SpreadNames(grid, edition, options.NamesHtml ? TNamesForm::Html : TNamesForm::Text, now);
    if (options.HasOutput) {
        // The file is written by name as text: a name that is not UTF-8 would name another file.
        const QString outputName = DecodedUtf8(options.Output);
        if (outputName.toUtf8() != options.Output) {
            Print(err, QStringLiteral("%1: cannot write a file whose name is not UTF-8\n")
                           .arg(ShownBytes(options.Output)));
            return 2;
        }
        const QString reason = WriteCodeFile(outputName, result.Text);
        if (!reason.isEmpty()) {
            Print(err, QStringLiteral("%1: %2\n").arg(ShownBytes(options.Output), reason));
            return 2;
        }
        return 0;
    }
    output.Write(result.Text);
    return finishOutput();
}

int RunCommandLine(const QStringList& args, const TEdition& edition, FILE* out, FILE* err, FILE* in) {
    QByteArrayList bytes;
    for (const QString& arg : args)
        bytes.append(arg.toUtf8());
    return RunCommandLine(bytes, edition, out, err, in);
}

int RunCommandLine(int argc, char** argv, const TEdition& edition, FILE* out, FILE* err, FILE* in) {
    QByteArrayList bytes;
    for (int i = 1; i < argc; ++i)
        bytes.append(QByteArray(argv[i]));
    return RunCommandLine(bytes, edition, out, err, in);
}
