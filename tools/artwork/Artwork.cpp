// Draws the pictures of the generators that live in the repository: a screenshot of each
// window with a sample spread (for README.md) and the program icons.
//   generator_artwork screenshots DIR
//   generator_artwork icons DIR

#include "generator/ui/ControlBuilder.h"
#include "generator/ui/Desktop.h"
#include "generator/ui/Kaartje.h"

#include "decks/EditionList.h"
#include "editions/AllEditions.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include <cstdio>

namespace {
// A small spread typed into the first rows, with a row of card backs, as a user would.
void TypeSampleSpread(TMyForm& form) {
    const char* rows[][6] = {{"1", "2", "3", "4", "5", "6"}, {"0", "7", "8", "9", "10", "0"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c)
            QTest::keyClicks(form.Cell(12 * r + c), QString::fromLatin1(rows[r][c]));
    QTest::keyClick(form.Cell(0), Qt::Key_Return);
}

bool Screenshots(const QString& folder) {
    for (const TEditionProgram& program : EditionPrograms()) {
        const TEdition& edition = program.Edition();
        TQuietDesktop desktop;
        TMyForm form(edition, program.Window(), desktop);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return false;
        TypeSampleSpread(form);
        QTest::qWait(50);
        const QString file =
            QDir(folder).filePath(edition.Profile().ApplicationTitle + QStringLiteral(".png"));
        if (!form.grab().save(file))
            return false;
        std::printf("%s\n", qPrintable(file));
    }
    return true;
}

// A playing card standing slightly turned, in the edition's colour, with its mark.
QImage Icon(int size, const QColor& colour, const QString& mark) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    painter.translate(32, 32);
    painter.rotate(-8);
    QPainterPath back;
    back.addRoundedRect(QRectF(-14, -22, 32, 44), 4, 4);
    painter.fillPath(back.translated(-6, 2), colour.darker(160));
    QPainterPath card;
    card.addRoundedRect(QRectF(-18, -26, 36, 52), 5, 5);
    painter.fillPath(card, Qt::white);
    painter.setPen(QPen(colour.darker(130), 2.5));
    painter.drawPath(card);
    QFont font = PixelFont(QStringLiteral("Times New Roman"), 30, true);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(-18, -26, 36, 52), Qt::AlignCenter, mark);
    return image;
}

bool Icons(const QString& folder) {
    // Each edition's icon, in the colour and with the mark of the edition list, named after its
    // program in lower case as its menu entry names it.
    for (const TEditionEntry& edition : Editions()) {
        const QString name = edition.Program.toLower();
        for (int size : {48, 256}) {
            const QString file = QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(name).arg(size));
            if (!Icon(size, QColor(QRgb(edition.IconColour)), edition.IconMark).save(file))
                return false;
            std::printf("%s\n", qPrintable(file));
        }
    }
    return true;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: generator_artwork screenshots|icons DIR\n");
        return 2;
    }
    QDir().mkpath(args[2]);
    const bool done = args[1] == QLatin1String("icons") ? Icons(args[2]) : Screenshots(args[2]);
    return done ? 0 : 1;
}
