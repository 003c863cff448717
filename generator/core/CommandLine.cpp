#include "generator/core/CommandLine.h"

#include "cmake/KaartleggingVersion.h"
#include "common/text/FileReading.h"
#include "common/text/MessageText.h"
#include "common/text/Wrapping.h"
#include "decks/DeckRegistry.h"
#include "generator/core/Assemble.h"
#include "generator/core/CodeFileWriter.h"
#include "generator/core/CommandLineOptions.h"
#include "generator/core/Draw.h"
#include "generator/core/Edition.h"
#include "generator/core/SpreadReading.h"
#include "generator/core/WindowKeys.h"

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

// One key of the window's list: the keys, then what they do from the 19th column on, its lines continued
// there.
QString WindowKeyLine(const QStringList& keys, const QString& usage) {
    constexpr int kKeyColumn = 14;
    QStringList lines = usage.split(u'\n');
    QString text = QStringLiteral("  ") + ListedKeys(keys).leftJustified(kKeyColumn) + QStringLiteral("  ") +
                   lines.takeFirst() + u'\n';
    for (const QString& line : lines)
        text += QString(kKeyColumn + 4, u' ') + line + u'\n';
    return text;
}

QString WindowKeyList() {
    QString text;
    for (const TWindowKeys& command : WindowKeys())
        text += WindowKeyLine(command.Keys, command.Usage);
    return text + WindowKeyLine(KeyboardRouteKeys(),
                                QStringLiteral("leave the grid for the other controls, and come back"));
}

QString KindList(const TEdition& edition) {
    QString list;
    for (const TKindItem& item : edition.Profile().KindItems)
        list += QStringLiteral("  %1\t%2\n").arg(item.CliName(), item.Text.trimmed());
    return list;
}

// A C stream as a device, read in the pieces asked for: a failed read keeps the system's reason.
class TStreamDevice : public QIODevice {
public:
    explicit TStreamDevice(FILE* stream) : m_stream(stream) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    int Error() const { return m_error; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        errno = 0;
        const size_t n = fread(data, 1, size_t(maxSize), m_stream);
        if (n == 0 && ferror(m_stream)) {
            m_error = errno ? errno : EIO;
            return -1;
        }
        return qint64(n);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    FILE* m_stream;
    int m_error = 0;
};

// The spread file in full and an example, for the help and the manual page made from it.
QString SpreadFileHelp(const TEdition& edition) {
    return QStringLiteral("\n"
                          "Spread file:\n"
                          "  UTF-8 text (a byte-order mark is skipped), one line per grid row from row 1,\n"
                          "  the top row; at most 12 lines of at most 12 cells. Cells are separated by\n"
                          "  blanks or tabs; a cell is a card number from 1 to %2 ('05' is card 5), 0 the\n"
                          "  card back, or '.' an empty cell; an 'r' right after a card number lays the\n"
                          "  card reversed ('13r'): its picture is turned upside down and its name gets\n"
                          "  ' (omgekeerd)'. Missing cells and rows are empty; line ends\n"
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

// Where the viewer looks for the pictures the code names, with every deck's folder.
QString CardPictureHelp() {
    QStringList folders = DeckFolders();
    for (QString& folder : folders)
        folder += u'/';
    return Wrapped(
        QStringLiteral("The code names its pictures as deck/set/NN.jpg; Vistarel looks for them next "
                       "to the page, then in the card folder, a folder holding the sets of every "
                       "deck (") +
            folders.join(QStringLiteral(", ")) +
            QStringLiteral(") that is chosen in Vistarel with \"Kaartenmap kiezen…\". \"Eigen "
                           "kaarten toevoegen…\" on Vistarel's display menu (or Vistarel "
                           "--import-cards) fills it from a folder of your own pictures, whatever "
                           "their names (01.jpg, 01 Ruiter.jpg, The Fool.png, AS.webp), each scaled "
                           "and put in place as its card's number."),
        83);
}

} // namespace

QString CommandLineUsage(const TEdition& edition) {
    const QString name = edition.Profile().ApplicationTitle;
    return QStringLiteral("Usage:\n"
                          "  %1 --kind KIND [--grid FILE|-] [--draw [--reversed] [--seed N]]\n"
                          "     [--time YYYY-MM-DDTHH:MM:SS] [-o FILE]\n"
                          "  %1 --grid FILE|- [--draw [--reversed] [--seed N]] [--time ...] [-o FILE]\n"
                          "     (FILE names its kind)\n"
                          "  %1 --names-html | --names-text [--grid FILE|-]\n"
                          "     [--draw [--reversed] [--seed N]] [--time YYYY-MM-DDTHH:MM:SS]\n"
                          "  %1 --list-kinds | --help | --version\n"
                          "\n"
                          "Without arguments %1 opens its window.\n"
                          "\n"
                          "  --kind KIND     print the code of a kind (see --list-kinds)\n"
                          "  --names-html    print the card names as HTML\n"
                          "  --names-text    print the card names as text\n"
                          "  --grid FILE     the spread: one line per grid row, cells separated by blanks,\n"
                          "                  '.' an empty cell, 0 the card back, 13r card 13 reversed;\n"
                          "                  '-' reads standard input.\n"
                          "                  Without --grid the grid is empty.\n"
                          "  --draw          put a different random card in every 0 cell of the spread,\n"
                          "                  none that the spread holds already; cells left over when\n"
                          "                  the deck runs out keep their 0 (told on standard error)\n"
                          "  --reversed      turn each card drawn over with a chance of one half\n"
                          "                  (a reversed card: see the spread file below)\n"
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
                          "Keys of the window, beyond its buttons:\n")
               .arg(name)
               .arg(kMaxSpreadFileBytes)
               .arg(kMaxSpreadLineBytes) +
           WindowKeyList() +
           QStringLiteral("\n"
                          "The grid's context menu also has \"Legpatroon\": it lays the card backs of a\n"
                          "common spread (3 or 5 cards in a line, a square, the Celtic cross, the Grand\n"
                          "Tableau, ...; each program its own) and selects the kind that draws it, in one\n"
                          "step to undo.\n"
                          "\n"
                          "Kinds:\n") +
           KindList(edition) + SpreadFileHelp(edition) + QStringLiteral("\nCard pictures:\n") +
           CardPictureHelp();
}

namespace {
// One run of the command line: its edition, its streams and how it says a fault.
struct TRun {
    const TEdition& Edition;
    FILE* Err;
    FILE* In;
    TStandardOutput Output;
    QString Program = Edition.Profile().ApplicationTitle;

    int UsageError(const QString& message) const {
        Print(Err, QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(Program, message));
        return 2;
    }

    // Ends standard output; returns the exit status.
    int FinishOutput() {
        if (const int error = Output.Finish()) {
            Print(Err, QStringLiteral("%1: cannot write to standard output: %2\n")
                           .arg(Program, SystemReason(error)));
            return 1;
        }
        return 0;
    }
};

// What the options ask for, checked against each other and the edition.
struct TRequest {
    int Modes = 0;                   // of --kind, --names-html, --names-text
    const TKindItem* Item = nullptr; // of --kind, else of the spread file's kind note
    std::uint64_t Seed = 0;
    QDateTime Now;
};

// --help, --version and --list-kinds: what they print, and the exit status.
int PrintInformation(TRun& run, const TCommandLineOptions& options) {
    const TOutputProfile& profile = run.Edition.Profile();
    if (options.Help) {
        run.Output.Write(CommandLineUsage(run.Edition));
    } else if (options.Version) {
        run.Output.Write(QStringLiteral("%1 %2\nKaartlegging " KAARTLEGGING_VERSION "\n")
                             .arg(run.Program, profile.Version));
    } else {
        for (const TKindItem& item : profile.KindItems)
            run.Output.Write(item.CliName() + u'\n');
    }
    return run.FinishOutput();
}

// The stamp's time of --time, or now. Returns false when --time is not a time.
bool StampTime(const TCommandLineOptions& options, QDateTime& now) {
    now = QDateTime::currentDateTime();
    if (!options.HasTime)
        return true;
    static const QRegularExpression pattern(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}$"));
    const QString text = QString::fromUtf8(options.Time);
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
    if (!pattern.match(text).hasMatch() || !date.isValid() || !time.isValid())
        return false;
    // The stamp only writes the fields, so no time zone can shift or reject them.
    now = QDateTime(date, time, Qt::UTC);
    return true;
}

// Checks the options against each other and reads their values. Returns 0, or the exit status of
// the fault it told.
int CheckRequest(const TRun& run, const TCommandLineOptions& options, TRequest& request) {
    request.Modes = int(options.HasKind) + int(options.NamesHtml) + int(options.NamesText);
    // Without a mode the spread file may name its kind.
    if (request.Modes == 0 && !options.HasGrid)
        return run.UsageError(QStringLiteral("choose one of --kind, --names-html, --names-text"));
    if (request.Modes > 1)
        return run.UsageError(QStringLiteral("--kind, --names-html and --names-text exclude each other"));
    if (options.HasOutput && (options.NamesHtml || options.NamesText))
        return run.UsageError(QStringLiteral("-o writes the code of a kind; use it with --kind"));
    if (options.HasSeed && !options.Draw)
        return run.UsageError(QStringLiteral("--seed seeds the draw; use it with --draw"));
    if (options.Reversed && !options.Draw)
        return run.UsageError(QStringLiteral("--reversed turns the cards drawn over; use it with --draw"));
    if (options.HasSeed) {
        static const QRegularExpression digits(QStringLiteral("^\\d{1,20}$"));
        bool ok = false;
        request.Seed = QString::fromUtf8(options.Seed).toULongLong(&ok);
        if (!digits.match(QString::fromUtf8(options.Seed)).hasMatch() || !ok)
            return run.UsageError(QStringLiteral("--seed %1 is not a number from 0 to 18446744073709551615")
                                      .arg(QuotedText(ShownBytes(options.Seed))));
    }
    if (options.HasKind) {
        request.Item = run.Edition.Profile().ItemByCliName(QString::fromUtf8(options.Kind));
        if (!request.Item) {
            Print(run.Err,
                  QStringLiteral("%1: unknown kind %2; the kinds of %1 are:\n%3")
                      .arg(run.Program, QuotedText(ShownBytes(options.Kind)), KindList(run.Edition)));
            return 2;
        }
    }
    if (!StampTime(options, request.Now))
        return run.UsageError(QStringLiteral("--time %1 is not of the form YYYY-MM-DDTHH:MM:SS")
                                  .arg(QuotedText(ShownBytes(options.Time))));
    return 0;
}

// Reads the spread of --grid (named grid, "-" standard input) into reading, and the kind it names
// into the request when no mode chose one. Returns 0, or the exit status of the fault it told.
int ReadGrid(const TRun& run, const QByteArray& grid, TSpreadReading& reading, TRequest& request) {
    const bool fromStdin = grid == "-";
    const QString fileName = fromStdin ? QStringLiteral("<stdin>") : ShownBytes(grid);
    // A FIFO would keep the program waiting for a writer for good, and a device may never end:
    // what is no regular file is refused before it is opened (the rule of common/text). A folder
    // is said in the system's words.
    if (!fromStdin && RefusedSource(grid) == ReadTexts::NotAFile()) {
        struct stat status {};
        const bool folder = ::stat(grid.constData(), &status) == 0 && S_ISDIR(status.st_mode);
        Print(run.Err,
              QStringLiteral("%1: %2\n")
                  .arg(fileName, folder ? SystemReason(EISDIR) : QStringLiteral("not a regular file")));
        return 2;
    }
    // Opened by the bytes of its name: a name that is not UTF-8 still names its file.
    FILE* file = fromStdin ? run.In : std::fopen(grid.constData(), "rbe");
    if (!file) {
        Print(run.Err, QStringLiteral("%1: %2\n").arg(fileName, SystemReason(errno)));
        return 2;
    }
    TStreamDevice device(file);
    TSpreadFileError error;
    const TReadingResult result = ReadSpreadReading(device, run.Edition, reading, error);
    if (!fromStdin)
        std::fclose(file);
    switch (result) {
    case TReadingResult::Unreadable:
        Print(run.Err, fromStdin ? QStringLiteral("%1: cannot read standard input\n").arg(fileName)
                                 : QStringLiteral("%1: %2\n").arg(fileName, SystemReason(device.Error())));
        return 2;
    case TReadingResult::Wrong:
        Print(run.Err, error.At(fileName) + u'\n');
        return 2;
    case TReadingResult::UnknownKind:
        // A kind chosen by an option wins over the file's note, known or not.
        if (request.Modes == 0) {
            error.Message +=
                QStringLiteral("; the kinds of %1 are:\n%2").arg(run.Program, KindList(run.Edition));
            Print(run.Err, error.At(fileName));
            return 2;
        }
        return 0;
    case TReadingResult::Read:
        break;
    }
    if (request.Modes == 0 && !reading.Item)
        return run.UsageError(
            QStringLiteral("%1 names no kind; choose one of --kind, --names-html, --names-text")
                .arg(fileName));
    if (request.Modes == 0)
        request.Item = reading.Item;
    return 0;
}

// --draw: a random card in every card back of grid; the cards that could not be drawn are told.
void DrawIntoGrid(const TRun& run, const TCommandLineOptions& options, const TRequest& request,
                  TSpreadGrid& grid) {
    std::mt19937_64 generator(options.HasSeed
                                  ? request.Seed
                                  : (std::uint64_t(std::random_device{}()) << 32) ^ std::random_device{}());
    if (const int undrawn = DrawCards(grid, run.Edition.MaxCardNumber(), generator, options.Reversed))
        Print(run.Err, QStringLiteral("%1: %2 cards could not be drawn: there are not enough cards left\n")
                           .arg(run.Program)
                           .arg(undrawn));
}

// The code or the names of grid, printed or written to the file of -o. Returns the exit status.
int WriteResult(TRun& run, const TCommandLineOptions& options, const TRequest& request,
                const TSpreadGrid& grid) {
    const TOutput result =
        request.Item ? SpreadCode(grid, run.Edition, request.Item->Kind, request.Now)
                     : SpreadNames(grid, run.Edition, options.NamesHtml ? TNamesForm::Html : TNamesForm::Text,
                                   request.Now);
    if (!options.HasOutput) {
        run.Output.Write(result.Text);
        return run.FinishOutput();
    }
    // The file is written by name as text: a name that is not UTF-8 would name another file.
    const QString outputName = DecodedUtf8(options.Output);
    if (outputName.toUtf8() != options.Output) {
        Print(run.Err, QStringLiteral("%1: cannot write a file whose name is not UTF-8\n")
                           .arg(ShownBytes(options.Output)));
        return 2;
    }
    const QString reason = WriteCodeFile(outputName, result.Text);
    if (!reason.isEmpty()) {
        Print(run.Err, QStringLiteral("%1: %2\n").arg(ShownBytes(options.Output), reason));
        return 2;
    }
    return 0;
}
} // namespace

int RunCommandLine(const QByteArrayList& args, const TEdition& edition, FILE* out, FILE* err, FILE* in) {
    TRun run{edition, err, in, TStandardOutput(out)};
    TCommandLineOptions options;
    if (const QString fault = ParseCommandLineOptions(args, options); !fault.isEmpty())
        return run.UsageError(fault);
    if (options.Help || options.Version || options.ListKinds)
        return PrintInformation(run, options);

    TRequest request;
    if (const int status = CheckRequest(run, options, request))
        return status;
    TSpreadReading reading;
    if (options.HasGrid) {
        if (const int status = ReadGrid(run, options.Grid, reading, request))
            return status;
    }
    if (options.Draw)
        DrawIntoGrid(run, options, request, reading.Grid);
    return WriteResult(run, options, request, reading.Grid);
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
