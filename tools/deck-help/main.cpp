// DeckHelp PAGE OUT: writes the viewer's help page PAGE to OUT with the decks of the deck registry in
// place of its markers: @HELP_DECK_FOLDERS@, the decks' folders as a sentence names them, and
// @HELP_DECK_TABLE@, a table row a deck with its caption and its sets' folders. The build runs it
// on the page that CMake wrote from its template, since CMake cannot read the registry.

#include "common/text/Enumeration.h"
#include "decks/DeckRegistry.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <utility>

namespace {

QString Code(const QString& text) {
    return QStringLiteral("<code>") + text.toHtmlEscaped() + QStringLiteral("</code>");
}

// "<code>len</code>, <code>spk</code> en <code>tar</code>"
QString FolderSentence() {
    QStringList folders;
    for (const TDeck& deck : Decks())
        folders.append(Code(deck.Folder));
    return Enumerated(folders, u" en ");
}

// A row a deck: its caption, then its first set's folder and its last, "tot en met" with others
// between them.
QString DeckTable() {
    QStringList rows;
    for (const TDeck& deck : Decks()) {
        const QString first = Code(deck.Sets.constFirst().Folder + u'/');
        const QString last = Code(deck.Sets.constLast().Folder + u'/');
        const QString sets = deck.Sets.size() == 1   ? first
                             : deck.Sets.size() == 2 ? first + QStringLiteral(" en ") + last
                                                     : first + QStringLiteral(" tot en met ") + last;
        rows.append(QStringLiteral("<tr><td>") + QString::fromUtf8(deck.Caption).toHtmlEscaped() +
                    QStringLiteral("</td><td>") + sets + QStringLiteral("</td></tr>"));
    }
    return rows.join(u'\n');
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Usage: DeckHelp PAGE OUT\n", stderr);
        return 2;
    }
    QFile in(QFile::decodeName(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "DeckHelp: %s: %s\n", argv[1], qPrintable(in.errorString()));
        return 1;
    }
    QString page = QString::fromUtf8(in.readAll());
    // A marker the page lacks means the page and this tool are no longer written for each other.
    for (const auto& [marker, text] : {std::pair{QStringLiteral("@HELP_DECK_FOLDERS@"), FolderSentence()},
                                       std::pair{QStringLiteral("@HELP_DECK_TABLE@"), DeckTable()}}) {
        if (!page.contains(marker)) {
            std::fprintf(stderr, "DeckHelp: %s has no %s\n", argv[1], qPrintable(marker));
            return 1;
        }
        page.replace(marker, text);
    }
    QFile out(QFile::decodeName(argv[2]));
    const QByteArray bytes = page.toUtf8();
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() ||
        !out.flush()) {
        std::fprintf(stderr, "DeckHelp: %s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
