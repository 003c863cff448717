// Paste to rendered: the time from "Plak Html" with a full 144-card spread on the clipboard until the
// display has drawn the spread with its pictures, over a number of pastes of two spreads in turn.
// Usage: bench_viewer_paste DECK_FOLDER SPREAD_A SPREAD_B RUNS
// Draws the pictures of the tarot set that the generator writes into DECK_FOLDER when they are missing.

#include "decks/DeckRegistry.h"
#include "viewer/core/FormUser.h"
#include "viewer/program/VistarelProcess.h"
#include "viewer/window/Viewer.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The benchmark asks nothing; a question would be a fault.
class TSilentUser : public IFormUser {
public:
    // Every chooser returns an empty name or false, so any dialog the form would open is declined;
    // messages and errors go to stderr.
    QString ChooseOpenFile(const QString&) override { return {}; }
    QString ChooseSaveFile() override { return {}; }
    QString ChoosePictureFile() override { return {}; }
    QString ChoosePdfFile(const QString&) override { return {}; }
    QString ChooseWholePagePictureFile(const QString&) override { return {}; }
    bool ChoosePrinter(QPrinter&) override { return false; }
    QString ChooseCardFolder(const QString&) override { return {}; }
    QString ChooseWebsiteFolder() override { return {}; }
    QString ChooseImportFolder() override { return {}; }
    QString ChooseCardPicture(const QString&, const QString&) override { return {}; }
    bool AskWebsitePage(TWebsiteChoice&) override { return false; }
    bool AskText(const QString&, const QString&, int, QString&) override { return false; }
    bool Confirm(const QString&) override { return false; }
    // The one question answered with yes, so that an operation that only asks for a go-ahead
    // carries on.
    bool AskNoOrOk(const QString&) override { return true; }
    void ShowMessage(const QString& message) override { std::fprintf(stderr, "%s\n", qPrintable(message)); }
    void ShowError(const QString& message) override { std::fprintf(stderr, "%s\n", qPrintable(message)); }
};

// Writes a JPG for each card of the tarot generator set that is not yet on disk: a plain hue from
// the card's number, a frame and the number in the middle. Files that already exist are kept as
// they are.
void DrawTarotPictures(const QString& deck) {
    const TDeck& tarot = DeckIn(u"tar");
    const QString folder = deck + u'/' + tarot.GeneratorSet().Folder;
    QDir().mkpath(folder);
    // Runs from 0 up to CardCount inclusive, so CardCount + 1 pictures.
    for (int card = 0; card <= tarot.CardCount(); ++card) {
        const QString name = folder + u'/' + CardPictureFile(card);
        if (QFile::exists(name))
            continue;
        QImage picture(100, 170, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(card * 360 / 79, 120, 230));
        QPainter painter(&picture);
        // Shrunk by one pixel on the right and bottom, so that the frame's outline falls inside
        // the picture.
        painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
        painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(card));
        painter.end();
        picture.save(name, "JPG", 90);
    }
}

// A file that cannot be opened gives an empty text; the bytes are read as Latin-1.
QString ReadText(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Polls IsRendered while handling events, waiting at most 50 ms at a time. It returns false once
// more than timeoutMs has passed without the display reporting itself drawn.
bool WaitRendered(TForm1& form, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    while (!form.Display().IsRendered()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    TurnOffSandboxForRoot();
    TDisplayView::PrepareProcess();
    QApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: bench_viewer_paste DECK_FOLDER SPREAD_A SPREAD_B RUNS\n");
        return 2;
    }
    const QString deck = QString::fromLocal8Bit(argv[1]);
    DrawTarotPictures(deck);
    const QString spreads[2] = {ReadText(QString::fromLocal8Bit(argv[2])),
                                ReadText(QString::fromLocal8Bit(argv[3]))};
    // At least one run: a non-numeric or zero argument gives 0 from atoi, which becomes 1.
    const int runs = std::max(1, atoi(argv[4]));

    // An empty temporary folder stands in as both the help and program folder, and is removed when
    // main returns.
    QTemporaryDir noHelp;
    TSilentUser user;
    TViewerSetup setup;
    setup.WorkingFolder = deck;
    setup.HelpFolder = noHelp.path();
    setup.ProgramFolder = noHelp.path();
    TForm1 form(setup, &user);
    form.show();
    QElapsedTimer started;
    started.start();
    // An activation that does not come within 30 s is not an error here; only the first render's
    // wait below ends the program with 1.
    while (!form.Activated() && started.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!WaitRendered(form, 30000))
        return 1;

    std::vector<double> times;
    // There are runs + 1 pastes, alternating between the two spreads so that each paste replaces a
    // different spread. For example, runs = 3 pastes A, B, A, B and times the last three.
    for (int run = 0; run < runs + 1; ++run) {
        QGuiApplication::clipboard()->setText(spreads[run % 2]);
        QElapsedTimer timer;
        timer.start();
        // The timer starts before Paste, so each time covers the paste and the drawing.
        form.Document().Paste();
        if (!WaitRendered(form, 30000)) {
            std::fprintf(stderr, "the spread was not drawn within 30 s\n");
            return 1;
        }
        // The first paste warms the renderer up; it is not counted.
        if (run > 0)
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // Sorted so that the median is at index size / 2. For an even count that is the upper middle
    // value, e.g. index 2 of 4 times. times is never empty, since runs is at least 1.
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times)
        sum += t;
    // The length reported is that of the first spread only.
    std::printf("paste to rendered, %d-character spread, %d runs: median %.1f ms, mean %.1f ms, min %.1f ms, "
                "max %.1f ms (goal: under 100 ms)\n",
                int(spreads[0].size()), int(times.size()), times[times.size() / 2],
                sum / double(times.size()), times.front(), times.back());
    return 0;
}
