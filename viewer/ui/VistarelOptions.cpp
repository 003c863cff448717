/*
 * Produces the usage text, answers --help and --version before anything else starts, and finds the
 * demo deck's spread page so that --demo can be swapped for a file name. AnswerInfoOption returns
 * a status only when one of those two options is present, and nullopt otherwise, so the caller
 * goes on to start the viewer. DemoSpreadFile looks for the spread page in the deck folders named
 * relative to the program's folder, and WithDemoSpread puts the path it finds in place of each
 * --demo argument.
 */
#include "viewer/ui/VistarelOptions.h"

#include "cmake/KaartleggingVersion.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kDemoSpread = QStringLiteral("grand-tableau.htm");

// Writes the text's UTF-8 bytes exactly as they are and adds no line ending, so every text passed
// here ends with its own newline.
void Print(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

} // namespace

QString VistarelUsage() {
    return QStringLiteral(
        "Usage:\n"
        "  Vistarel [FILE]\n"
        "  Vistarel --demo\n"
        "  Vistarel --help | --version\n"
        "\n"
        "Vistarel shows a card spread that Ludaven, Miravox or Corbalin wrote as HTML, gives it\n"
        "other colours, card backs and card pictures, appends to it, saves it as HTML or as a\n"
        "picture, and starts the three generators, which lie in Vistarel's own folder.\n"
        "\n"
        "  FILE        a spread page (.htm, .html, .txt) to show at start; its card pictures\n"
        "              are looked up from the file's folder\n"
        "  --demo      show the Lenormand Grand Tableau of the demo deck that came with\n"
        "              Vistarel, with the deck's placeholder pictures\n"
        "  --help      print this help and end\n"
        "  --version   print the version and end\n"
        "\n"
        "Other arguments that start with -- are options of the display (Qt WebEngine).\n"
        "\n"
        "Spread file:\n"
        "  HTML as the generators write it: card pictures named relative to the page, as\n"
        "  tar/taro1/01.jpg to 78.jpg, len/leno1/01.jpg to 36.jpg, spk/spka1/01.jpg to\n"
        "  52.jpg, 00.jpg the card back and 00.gif the transparent one; the viewer's set\n"
        "  buttons switch to the sets taro2 to taro4, leno2 to leno4 and spka2. A file is\n"
        "  read by its byte-order mark, else as UTF-8 when valid, else as Windows-1252,\n"
        "  and saved in Windows-1252 with CR LF. The display runs no JavaScript, loads\n"
        "  nothing from the network and follows no link.\n"
        "\n"
        "Files:\n"
        "  HELP-HTML-RozarOdudiri.html, the help page, is shown at start from the working\n"
        "  folder, else from ~/.local/share/Vistarel/, which gets a copy of the installed\n"
        "  one on the first start; declined, it is renamed HELP-HTMLKaartLegging.html.\n"
        "\n"
        "Exit status:\n"
        "  0   the window was closed, or --help or --version answered\n"
        "  1   --demo, and the demo deck that came with Vistarel is missing\n"
        "  134 no display to open the window on: Qt aborts the program\n"
        "\n"
        "Examples:\n"
        "  $ Corbalin --kind grand-tableau --grid spread.txt -o spread.htm\n"
        "  $ Vistarel spread.htm\n");
}

std::optional<int> AnswerInfoOption(const QStringList& arguments, FILE* out) {
    // Only exact arguments match, so "--help=x" is not help; --help is checked first, so an
    // argument list with both options prints only the usage.
    if (arguments.contains(QStringLiteral("--help"))) {
        Print(out, VistarelUsage());
        return 0;
    }
    if (arguments.contains(QStringLiteral("--version"))) {
        // The first line is the window caption's version; the second, the suite's.
        Print(out, QStringLiteral("Vistarel 6.0\nKaartlegging " KAARTLEGGING_VERSION "\n"));
        return 0;
    }
    // No info option was given; the caller carries on with the normal start.
    return std::nullopt;
}

QString DemoSpreadFile(const QString& programFolder) {
    const QDir folder(programFolder);
    // Of the two deck folders, the first one that holds the spread page wins; cleanPath folds any
    // "." or ".." segments in the joined path.
    for (const char* deck : {VISTAREL_DEMO_FROM_BIN, VISTAREL_BUILD_DEMO_FROM_BIN}) {
        const QString file = QDir::cleanPath(folder.filePath(QString::fromUtf8(deck) + u'/' + kDemoSpread));
        if (QFileInfo(file).isFile())
            return file;
    }
    // Empty when neither folder holds the page; main reports a missing demo deck and exits with
    // status 1.
    return {};
}

QStringList WithDemoSpread(const QStringList& arguments, const QString& demoSpread) {
    QStringList result = arguments;
    // Starts at 1 so that index 0, the program's name, is never replaced; every --demo after it
    // becomes the path, e.g. {"Vistarel", "--demo"} becomes {"Vistarel", ".../grand-tableau.htm"}.
    for (qsizetype i = 1; i < result.size(); ++i)
        if (result[i] == QStringLiteral("--demo"))
            result[i] = demoSpread;
    return result;
}
