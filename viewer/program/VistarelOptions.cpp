/*
 * Builds the text Vistarel prints for --help and --version, and the usage lines repeated when an
 * export or import argument is wrong, and finds the demo deck and its spread beside the program.
 * Deck folders, card counts, set names and generator programs are read from the deck registry and
 * the edition list each time a text is built, so the help follows the registered decks. One table
 * of synopses feeds all three usage texts, each walking it and keeping the rows it needs.
 * AnswerInfoOption writes the chosen answer and turns a failed write into exit status 1; the demo
 * lookups try the installed place before the build tree.
 */
#include "viewer/program/VistarelOptions.h"

#include "cmake/KaartleggingVersion.h"
#include "common/desktop/Translations.h"
#include "common/text/Enumeration.h"
#include "common/text/Wrapping.h"
#include "decks/DeckRegistry.h"
#include "decks/EditionList.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <iterator>

namespace {

// The demo spread that --demo shows: the demo deck's Grand Tableau, which the edition with that demo
// in the edition list writes into the deck.
const QString kDemoKind = QStringLiteral("grand-tableau");
// The spread's file name in the demo deck: "grand-tableau.htm".
const QString kDemoSpread = kDemoKind + QStringLiteral(".htm");

// The help's example of a generator's command line: the one that writes the demo spread.
QString GeneratorExample() {
    // Without an edition that carries this demo the help's examples simply lack the generator
    // line.
    const TEditionEntry* edition = EditionOfDemo(kDemoKind);
    if (!edition)
        return {};
    // With a program p and demo kind k this gives "  $ p --kind k --grid spread.txt -o spread.htm"
    // and a newline.
    return QStringLiteral("  $ ") + edition->Program + QStringLiteral(" --kind ") + edition->DemoKind +
           QStringLiteral(" --grid spread.txt -o spread.htm\n");
}

// The UTF-8 bytes are written as they are, with no format handling, so a '%' in the text is
// printed unchanged.
void Print(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// The pictures a spread names and the sets the buttons switch to, deck by deck, from the registry.
QString SpreadFileHelp() {
    // `generated` gets one "folder/01.jpg to NN.jpg" entry per deck; `others` gets one entry per
    // deck naming its other picture sets.
    QStringList generated, others;
    for (const TDeck& deck : Decks()) {
        // The count is padded to two digits: a set folder "a/b" with 7 cards gives "a/b/01.jpg to
        // 07.jpg".
        generated.append(QStringLiteral("%1/01.jpg to %2.jpg")
                             .arg(deck.GeneratorSet().Folder)
                             .arg(deck.CardCount(), 2, 10, QLatin1Char('0')));
        QStringList sets;
        // The generator's set is skipped by comparing addresses, so only the deck's other sets are
        // named, each by the part after its last '/'.
        for (const TPictureSet& set : deck.Sets)
            if (&set != &deck.GeneratorSet())
                sets.append(set.Folder.mid(set.Folder.lastIndexOf(u'/') + 1));
        // Two or more sets become a range from first to last, e.g. "x1 to x4"; a single set stands
        // alone, and a deck with no other set adds an empty entry.
        others.append(sets.size() < 2 ? sets.join(QString())
                                      : sets.constFirst() + QStringLiteral(" to ") + sets.constLast());
    }
    return Wrapped(
        QStringLiteral("HTML as the generators write it: card pictures named relative to the page, as ") +
            generated.join(QStringLiteral(", ")) +
            QStringLiteral(", 00.jpg the card back and 00.gif the transparent one; the viewer's set "
                           "buttons switch to the sets ") +
            Enumerated(others, u" and ") +
            QStringLiteral(". A file is read by its byte-order mark, else as UTF-8 when valid, else as "
                           "Windows-1252, and saved in Windows-1252 with CR LF. The display runs no "
                           "JavaScript, loads nothing from the network and follows no link."),
        80);
}

// The decks' folders as the help names them: "len/, spk/, tar/".
QString FolderList() {
    // Each folder gets a trailing slash: folders "a" and "b" give "a/, b/".
    QStringList folders = DeckFolders();
    for (QString& folder : folders)
        folder += u'/';
    return folders.join(QStringLiteral(", "));
}

// The sets an import writes unless told: each deck's generator's, "leno1, spka1 or taro1".
QString GeneratorSetList() {
    QStringList sets;
    for (const TDeck& deck : Decks())
        sets.append(deck.GeneratorSet().Folder.mid(deck.Folder.size() + 1));
    return Enumerated(sets, u" or ");
}

// The help of --cards, under its name and then at the options' indent.
QString CardsOptionHelp() {
    // The option's width is passed to Wrapped as the indent, and the same number of characters is
    // cut from the front again, so the option's name takes the first line's indent while later
    // lines line up under the help text.
    const QString option = QStringLiteral("  --cards DIR ");
    return option +
           Wrapped(QStringLiteral("the card folder for this run: where the picture sets (") + FolderList() +
                       QStringLiteral(") are looked for when the page's folder lacks them. Without "
                                      "it, the folder chosen with \"Kaartenmap kiezen…\" on the "
                                      "display's menu, else the demo deck that came with Vistarel"),
                   83, option.size())
               .mid(option.size());
}

// How many generators Vistarel starts, as the help says it: "three".
QString CountWord(qsizetype count) {
    // Counts 0 to 9 become words, larger counts digits: 3 gives "three", 12 gives "12".
    static const char* const kWords[] = {"no",   "one", "two",   "three", "four",
                                         "five", "six", "seven", "eight", "nine"};
    return count < qsizetype(std::size(kWords)) ? QString::fromLatin1(kWords[count]) : QString::number(count);
}

// Vistarel's command lines, as --help lists them under "Usage:"; a wrong argument's message repeats
// those of its mode.
enum class TUsageMode { Window, Export, Import };
// One row per command line; rows are printed in table order, and Mode decides which usage texts
// include a row.
struct TSynopsis {
    TUsageMode Mode;
    const char* Options; // after "Vistarel "; {decks} stands for the decks' folders, as "len|spk|tar"
    const char* More;    // the options that follow on a line of their own; null for none
    int HelpIndent;      // where --help starts that line
};
// ImportUsage uses only the first Import row; ExportUsage prints every Export row, so a new export
// command line belongs in this table with Mode Export.
const TSynopsis kSynopses[] = {
    {TUsageMode::Window, "[--new-window] [--cards DIR] [--] [FILE]", nullptr, 0},
    {TUsageMode::Window, "--demo", nullptr, 0},
    {TUsageMode::Export, "--pdf OUT.pdf [--cards DIR] FILE", nullptr, 0},
    {TUsageMode::Export, "--png OUT.png [--width N] [--cards DIR] FILE", nullptr, 0},
    {TUsageMode::Export, "--publish DIR [--title TEXT] [--page-name NAME] [--site-url URL]",
     "[--meanings] [--cards DIR] FILE", 19},
    {TUsageMode::Import, "--import-cards SRC --deck {decks} [--set NAME] [--height PX]",
     "[--cards DIR] [--replace]", 5},
    {TUsageMode::Window, "--help | --version", nullptr, 0},
};

// A synopsis's options with the registry's decks in place of {decks}.
QString OptionsOf(const TSynopsis& synopsis) {
    // The registry is read anew each call; with deck folders "a" and "b", "--deck {decks}" becomes
    // "--deck a|b".
    return QString::fromLatin1(synopsis.Options).replace(QStringLiteral("{decks}"), DeckFolders().join(u'|'));
}
} // namespace

QString ExportUsage() {
    // Each command line after "Gebruik: " or its blanks, what follows on a line of its own under the
    // options.
    const QString start = CommandLineText("Vistarel", "Gebruik:") + u' ';
    const QString program = QStringLiteral("Vistarel ");
    QString usage;
    for (const TSynopsis& synopsis : kSynopses) {
        if (synopsis.Mode != TUsageMode::Export)
            continue;
        // The first row gets the translated "Gebruik: " and later rows as many blanks, so the
        // command lines line up; a More line is further indented by the width of "Vistarel " to
        // start under the options.
        usage +=
            (usage.isEmpty() ? start : QString(start.size(), u' ')) + program + OptionsOf(synopsis) + u'\n';
        if (synopsis.More)
            usage += QString(start.size() + program.size(), u' ') + QLatin1String(synopsis.More) + u'\n';
    }
    return usage;
}

// The import fits on one line: its options, a blank, then More; with no Import row the result is
// empty.
QString ImportUsage() {
    for (const TSynopsis& synopsis : kSynopses)
        if (synopsis.Mode == TUsageMode::Import)
            return CommandLineText("Vistarel", "Gebruik:") + QStringLiteral(" Vistarel ") +
                   OptionsOf(synopsis) + u' ' + QLatin1String(synopsis.More);
    return {};
}

QString VistarelUsage() {
    // These lines use the fixed English "Usage:", not the translated word of ExportUsage and
    // ImportUsage.
    QString synopses = QStringLiteral("Usage:\n");
    for (const TSynopsis& synopsis : kSynopses) {
        synopses += QStringLiteral("  Vistarel ") + OptionsOf(synopsis) + u'\n';
        if (synopsis.More)
            synopses += QString(synopsis.HelpIndent, u' ') + QLatin1String(synopsis.More) + u'\n';
    }
    // Fixed English text alternates with values computed now: the edition programs, the generator
    // count in words, the --cards help, the generator sets, the deck folders and the spread-file
    // paragraph; changing the registry or the edition list changes the help.
    return synopses +
           QStringLiteral("\n"
                          "Vistarel shows a card spread that ") +
           EditionProgramsText(u" or ") +
           QStringLiteral(
               " wrote as HTML, gives it\n"
               "other colours, card backs and card pictures, appends to it, saves it as HTML or as a\n"
               "picture, and starts the ") +
           CountWord(Editions().size()) +
           QStringLiteral(
               " generators, which lie in Vistarel's own folder.\n"
               "\n"
               "  FILE        a spread page (.htm, .html, .txt) to show at start; its card pictures\n"
               "              are looked up in the file's folder, then in the card folder\n") +
           CardsOptionHelp() +
           QStringLiteral(
               "  --new-window\n"
               "              open a window of its own; without it, FILE opens in the Vistarel that\n"
               "              already runs in the session (over D-Bus), which comes to the front,\n"
               "              and this start ends with exit status 0. A page that comes there\n"
               "              waits while a dialog is open, and \"Vorige pagina terughalen\" brings\n"
               "              back the page it replaced; over D-Bus a page of at most 16 MB comes\n"
               "              as text (ShowCode), a larger one as a file\n"
               "  --          ends the options: what follows is FILE, whatever its name\n"
               "  --demo      show the Lenormand Grand Tableau of the demo deck that came with\n"
               "              Vistarel, with the deck's placeholder pictures\n"
               "  --pdf OUT   write the page to OUT as a PDF, without a window\n"
               "  --png OUT   write the whole page to OUT as a PNG picture, without a window; the\n"
               "              page is laid out --width N pixels wide (900 unless given), and a\n"
               "              wider page gives a wider picture\n"
               "  --publish DIR  write the folder DIR for the website: the page as valid HTML5 in\n"
               "              UTF-8 that fits a phone's screen, titled by its heading, with an alt\n"
               "              text for every card picture, exactly the pictures it shows, and\n"
               "              voorbeeld.png, the page as a picture. DIR must not exist or be empty.\n"
               "              A picture is copied only when it is one by its content, lies (links\n"
               "              followed) in the page's folder, the card folder or the demo deck, and\n"
               "              is at most 64 MB; the others are listed. A picture that others may not\n"
               "              read is copied so, and listed. Every card picture gets its name and\n"
               "              meaning as its title: title=\"25) Ring: trouw, verbintenis\"\n"
               "  --meanings  with --publish: a list after the spread, each card once with its\n"
               "              name and meaning, as \"Betekenissen onder de legging\" in the window\n"
               "  --title TEXT   the published page's title instead of its heading\n"
               "  --page-name NAME  the published page's file name instead of FILE's own\n"
               "  --site-url URL    the address of DIR on the web: the page gets Open Graph\n"
               "              tags with it, so that a link to it shows voorbeeld.png in a post\n"
               "  --import-cards SRC  put the card pictures of the folder SRC (not its subfolders;\n"
               "              JPEG, PNG, WebP, GIF, BMP) into the card folder as a picture set of the\n"
               "              deck --deck, without a window. Each file's card is read from its name,\n"
               "              case, accents, blanks, _ and - aside: the number (01, 1, 001, kaart-25;\n"
               "              not for tar), the card's Dutch name (Ruiter, XIII De Dood, Harten Vr.),\n"
               "              its English name (Rider, The Fool, Queen of Coins, ace_of_spades, AS,\n"
               "              10H) or the back (00, 0 but for tar, back, achterkant, rug)\n"
               "  --set NAME  the set to write (") +
           GeneratorSetList() +
           QStringLiteral(" unless given)\n"
                          "  --height PX the card height, 40 to 2000 pixels; without it the last import's,\n"
                          "              150 at first. A deck without a back gets the demo deck's\n"
                          "  --replace   replace the set when the card folder has it already\n"
                          "  --help      print this help and end\n"
                          "  --version   print the version and end\n"
                          "\n"
                          "Other arguments that start with -- are options of the display (Qt WebEngine).\n"
                          "\n"
                          "Card folder:\n"
                          "  The card folder holds the picture sets of every deck (") +
           FolderList() +
           QStringLiteral(
               "), and is\n"
               "  where Vistarel looks for a page's pictures that the page's folder lacks; it is\n"
               "  chosen with \"Kaartenmap kiezen…\" on the display's menu. \"Eigen kaarten\n"
               "  toevoegen…\" on the same menu, or --import-cards, fills it from a folder of your\n"
               "  own pictures: the set is built beside its place and put there whole, an existing\n"
               "  set is replaced only when asked, and while no card folder is chosen the import\n"
               "  writes to Kaartlegging in your pictures folder, which then becomes the chosen one.\n"
               "\n"
               "Spread file:\n") +
           SpreadFileHelp() +
           QStringLiteral(
               "\n"
               "Files:\n"
               "  HELP-HTML-RozarOdudiri.html, the help page, is shown at start from the working\n"
               "  folder, else from ~/.local/share/Vistarel/, which gets a copy of the installed\n"
               "  one on the first start; declined, it is renamed HELP-HTMLKaartLegging.html.\n"
               "  ~/.local/share/Vistarel/vorige-pagina.txt keeps the page shown when the window\n"
               "  closed; Ctrl+Shift+R (\"Vorige pagina terughalen\" on the display's menu) brings\n"
               "  it back in the next session, when it is no larger than a file Vistarel opens\n"
               "  (256 MB), and a start without FILE offers it in the message bar. Without a\n"
               "  home folder (HOME unset, or naming nothing) neither is made: nothing is kept,\n"
               "  and the help page is looked for in the working folder.\n"
               "  ~/.config/kaartlegging/Vistarel.conf remembers the card folder and\n"
               "  the folders of the last export and the last folder for the website.\n"
               "  A generator hands its code over in TMPDIR/kaartlegging-XXXXXX/legging.htm, a\n"
               "  folder for the user alone; Vistarel reads and removes no other file.\n"
               "  Large pages are shown from a folder Vistarel-PID-XXXXXX in the temporary\n"
               "  folder, and DIR of --publish is built as .DIR.vistarel-PID-XXXXXX beside it;\n"
               "  a folder of these that a killed or crashed run left is removed by the next.\n"
               "  betekenissen.txt in a deck's folder of the card folder (len/betekenissen.txt)\n"
               "  holds your own card meanings, one line a card: '25 = trouw, verbintenis',\n"
               "  '13 r = ...' for card 13 reversed, '#' starts a comment. They go over the\n"
               "  suite's own; a wrong line is named with its number in the message bar.\n"
               "  \"Betekenissen bewerken…\" on the display's menu writes the file from the\n"
               "  suite's meanings when there is none, and opens it in the text editor.\n"
               "  A card picture shows its name and meaning when the pointer rests on it; a\n"
               "  card laid reversed (13r in a generator) shows its reversed meaning.\n"
               "\n"
               "Exit status:\n"
               "  0   the window was closed, --help or --version answered, the Vistarel that\n"
               "      runs took FILE, the output of --pdf, --png or --publish was written, or\n"
               "      --import-cards wrote a set with every card of the deck\n"
               "  1   --demo, and the demo deck that came with Vistarel is missing; or\n"
               "      standard output could not be written\n"
               "  2   wrong arguments, a FILE that cannot be read, an output that cannot be\n"
               "      written (a full disk included), an output name that is not UTF-8, a\n"
               "      --publish DIR that exists and is not empty, or no display to open the\n"
               "      window on; for --import-cards, a set that exists without --replace, or\n"
               "      a set that could not be written: nothing changed\n"
               "  3   --pdf, --png or --publish wrote its output, but pictures of the page were\n"
               "      in none of the folders, or --publish did not copy pictures it found or\n"
               "      copied them readable for their owner only; standard error lists them, one\n"
               "      a line. Or --import-cards wrote the set without some cards; standard error\n"
               "      lists each (\"25) Ring\") and the files that named no card or a card twice\n"
               "\n"
               "Examples:\n") +
           GeneratorExample() +
           QStringLiteral("  $ Vistarel spread.htm\n"
                          "  $ Vistarel --publish site --cards ~/kaarten spread.htm\n"
                          "  $ Vistarel --import-cards ~/MijnKaarten --deck len\n");
}

std::optional<int> AnswerInfoOption(TVistarelArguments::TInfo info, FILE* out, FILE* err) {
    QString answer;
    // Any value but Help or Version returns nullopt, so the caller goes on with a normal start.
    if (info == TVistarelArguments::TInfo::Help)
        answer = VistarelUsage();
    else if (info == TVistarelArguments::TInfo::Version)
        // The first line is the window caption's version; the second, the suite's.
        answer = QStringLiteral("Vistarel ") + QLatin1String(kVistarelVersion) +
                 QStringLiteral("\nKaartlegging " KAARTLEGGING_VERSION "\n");
    else
        return std::nullopt;
    // A full disk or a closed output is no success.
    const QByteArray bytes = answer.toUtf8();
    // errno is cleared first, so a failure that sets none can be told apart and reported as EIO.
    errno = 0;
    // Each check catches its own failure: a short fwrite, a flush that fails on bytes still in the
    // buffer (a full disk may show only there), and an error flag left on the stream.
    if (fwrite(bytes.constData(), 1, size_t(bytes.size()), out) != size_t(bytes.size()) || fflush(out) != 0 ||
        ferror(out)) {
        const int error = errno ? errno : EIO;
        // The message goes to `err`, a separate stream from the one that failed.
        Print(err, QStringLiteral("Vistarel: cannot write to standard output: %1\n")
                       .arg(QString::fromLocal8Bit(std::strerror(error))));
        return 1;
    }
    return 0;
}

QString DemoSpreadFile(const QString& programFolder) {
    const QDir folder(programFolder);
    // The installed location is tried before the build tree's; the first path that is an existing
    // file wins.
    for (const char* deck : {VISTAREL_DEMO_FROM_BIN, VISTAREL_BUILD_DEMO_FROM_BIN}) {
        // The path is relative to the program folder and cleaned, so ".." parts collapse.
        const QString file = QDir::cleanPath(folder.filePath(QString::fromUtf8(deck) + u'/' + kDemoSpread));
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

QString DemoDeckFolder(const QString& programFolder) {
    const QDir folder(programFolder);
    // Same order as DemoSpreadFile, but it asks for a folder, so it can name a deck whose spread
    // file is absent.
    for (const char* deck : {VISTAREL_DEMO_FROM_BIN, VISTAREL_BUILD_DEMO_FROM_BIN}) {
        const QString path = QDir::cleanPath(folder.filePath(QString::fromUtf8(deck)));
        if (QFileInfo(path).isDir())
            return path;
    }
    return {};
}

QStringList WithDemoSpread(const QStringList& arguments, const QString& demoSpread) {
    QStringList result = arguments;
    // Starting at 1 leaves the program's name alone; every "--demo" is replaced in place, so
    // {"Vistarel", "--demo"} becomes {"Vistarel", demoSpread}, and an empty demoSpread leaves an
    // empty argument there.
    for (qsizetype i = 1; i < result.size(); ++i)
        if (result[i] == QStringLiteral("--demo"))
            result[i] = demoSpread;
    return result;
}
