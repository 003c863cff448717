/*
 * Runs the viewer as a command-line exporter. It parses the arguments into a TExportRequest,
 * checks the card folder and the output, and then takes one of two paths. For --publish it fills a
 * website folder straight from the document, with no drawing and no event loop. For --pdf and
 * --png it loads the file into an offscreen display, set up as the window does, and writes the
 * file from the event loop. TQuietWindow takes the place of the window's dialogs and only collects
 * errors. The exit status is 0 when everything was written and every picture found, 2 on any
 * error, and kMissingPicturesStatus when pictures are missing.
 */
#include "viewer/ui/PageExportMain.h"

#include "common/text/AtomicSave.h"
#include "common/text/MessageText.h"
#include "viewer/core/ColourSchemes.h"
#include "viewer/core/DiskFiles.h"
#include "viewer/core/PictureReferences.h"
#include "viewer/core/StartFile.h"
#include "viewer/core/ViewerDocument.h"
#include "viewer/ui/CardFolder.h"
#include "viewer/ui/DisplayView.h"
#include "viewer/ui/DutchTexts.h"
#include "viewer/ui/PageExport.h"
#include "viewer/ui/VistarelMain.h"
#include "viewer/ui/VistarelOptions.h"
#include "viewer/ui/WebsiteFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// Options are compared whole, after OptionOf has split off any "=value", so "--pdf out.pdf" and
// "--pdf=out.pdf" both match kPdfOption.
const QString kPdfOption = QStringLiteral("--pdf");
const QString kPngOption = QStringLiteral("--png");
const QString kWidthOption = QStringLiteral("--width");
const QString kPublishOption = QStringLiteral("--publish");
const QString kCardsOption = QStringLiteral("--cards");
// After this argument every further argument is a file name, even one that starts with '-'.
const QString kEndOfOptions = QStringLiteral("--");

// A renderer that neither draws nor fails is given up on after this long.
constexpr int kGiveUpMs = 180000;

// The window's talk with the world, held in memory: no clipboard is touched and no question asked.
class TQuietWindow : public IViewerWindow, public IViewerClipboard, public IViewerUser {
public:
    void SetCaption(const QString&) override {}
    void ShowTransparentBacks(bool) override {}
    // The clipboard is this string only: Text returns what SetText last stored, and it goes when
    // the object goes.
    QString Text() const override { return m_clipboard; }
    void SetText(const QString& text) override { m_clipboard = text; }
    // The file choosers return an empty name, which counts as no choice, so nothing is opened or
    // saved by a dialog.
    QString ChooseOpenFile(const QString&) override { return {}; }
    QString ChooseSaveFile() override { return {}; }
    // Questions get fixed answers at once: AskText and Confirm return false, and AskNoOrOk returns
    // true.
    bool AskText(const QString&, const QString&, int, QString&) override { return false; }
    bool Confirm(const QString&) override { return false; }
    bool AskNoOrOk(const QString&) override { return true; }
    void ShowMessage(const QString&) override {}
    // Errors are kept in the order they come; the export looks at them after opening the file and
    // prints only the first.
    void ShowError(const QString& message) override { Errors << message; }

    QStringList Errors;

private:
    QString m_clipboard;
};

// A display for the folder for the website, which draws nothing: its pictures are looked for by the
// display's own lookup, without a page being drawn.
class TNoDisplay : public IViewerDisplay {
public:
    // Nothing is drawn here; publishing reads the page text and base folder from TViewerDocument
    // afterwards.
    void ShowDocument(const QString&, const QString&) override {}
    void SetDefaultBackground(const QString&) override {}
    void LoadNextAnew() override {}
};

// Worked example: "Kan niet bewaren:\nC:\\a.pdf\n\nreden" splits, without its empty lines, into
// "Kan niet bewaren:", "C:\\a.pdf" and "reden". The trailing colon is then chopped and the lines
// are joined, giving "Kan niet bewaren: C:\\a.pdf: reden".
void PrintError(const QString& message) {
    // A message box's lines on one line.
    QStringList lines = message.split(u'\n', Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed();
    // A line of spaces only is empty after trimming and is dropped here, so the joined text never
    // holds ": : ".
    lines.removeAll(QString());
    for (QString& line : lines)
        if (line.endsWith(u':'))
            line.chop(1);
    // A file name in the message may hold control characters, which must not reach the terminal.
    std::fprintf(stderr, "Vistarel: %s\n",
                 EscapedText(lines.join(QStringLiteral(": "))).toUtf8().constData());
}

// The pictures found in neither folder, one a line after a line that counts them; the exit status.
int ExitStatusFor(const TPictureSearch& search, const QString& cardFolder) {
    // With every picture found nothing is printed and the status is 0.
    if (search.Missing.isEmpty())
        return 0;
    // The count line reads "missing of total" and names the card folder, or "(geen)" when the run
    // has none.
    std::fprintf(
        stderr, "Vistarel: %s\n",
        QStringLiteral("%1 van %2 plaatjes niet gevonden in de map van de pagina of de kaartenmap %3:")
            .arg(search.Missing.size())
            .arg(search.Count())
            .arg(cardFolder.isEmpty() ? QStringLiteral("(geen)") : QDir::toNativeSeparators(cardFolder))
            .toLocal8Bit()
            .constData());
    for (const QString& picture : search.Missing)
        std::fprintf(stderr, "%s\n", EscapedText(picture).toUtf8().constData());
    return kMissingPicturesStatus;
}

// Skips argv[0], the program's path. The arguments stay raw bytes, so a name that does not decode
// cleanly can still reach InputName and OutputName as given.
QList<QByteArray> ArgumentsOf(int argc, char** argv) {
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    return arguments;
}

QStringList NamesOf(const QList<QByteArray>& arguments) {
    QStringList names;
    for (const QByteArray& argument : arguments)
        names << QFile::decodeName(argument);
    return names;
}

// An option given as --option=value: the option, and the value in `value`.
QString OptionOf(const QString& argument, std::optional<QByteArray>& value, const QByteArray& bytes) {
    // The '=' is found in the decoded text, but the value is cut from the raw bytes after their
    // first '='. For example, "--width=800" gives "--width" with the value "800". An argument
    // without a leading "--" or without '=' comes back whole, and `value` is left as it was.
    const qsizetype equals = argument.indexOf(u'=');
    if (!argument.startsWith(QStringLiteral("--")) || equals < 0)
        return argument;
    value = bytes.mid(bytes.indexOf('=') + 1);
    return argument.left(equals);
}

// Without a platform chosen, the export draws offscreen, so that it runs where there is no display.
void ChooseOffscreenPlatform(int argc, char** argv) {
    // A platform chosen in the environment or by a -platform argument wins. This has to run before
    // QApplication is made, since the platform is taken when it is created.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

// Only a format option makes a run an export; --width or --cards alone do not. The scan stops at
// "--", so a file named "--pdf" after it does not count.
bool IsPageExport(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (argument == kEndOfOptions)
            return false;
        const QString option = argument.section(u'=', 0, 0);
        if (option == kPdfOption || option == kPngOption || option == kPublishOption)
            return true;
    }
    return false;
}

bool IsPageExport(int argc, char** argv) {
    return IsPageExport(NamesOf(ArgumentsOf(argc, argv)));
}

// Each text argument is turned back into bytes with the file-name encoding, and then parsed as the
// byte form is.
QString ParseExportArguments(const QStringList& arguments, TExportRequest& request) {
    QList<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes << QFile::encodeName(argument);
    return ParseExportArguments(bytes, request);
}

// Worked example: ["--png", "out.png", "--width=800", "page.txt"] sets Format to Png, Output to
// "out.png", Width to 800 and Input to "page.txt". Width, cards and the format may each be given
// once, and exactly one file must be named.
QString ParseExportArguments(const QList<QByteArray>& arguments, TExportRequest& request) {
    bool formatGiven = false;
    bool widthGiven = false;
    bool cardsGiven = false;
    bool optionsEnded = false;
    QList<QByteArray> files;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray& bytes = arguments[i];
        const QString argument = QFile::decodeName(bytes);
        // A lone "-" is taken as a file name, not as an option.
        if (optionsEnded || !argument.startsWith(u'-') || argument == QStringLiteral("-")) {
            files << bytes;
            continue;
        }
        if (argument == kEndOfOptions) {
            optionsEnded = true;
            continue;
        }
        std::optional<QByteArray> given;
        const QString option = OptionOf(argument, given, bytes);
        if (option != kPdfOption && option != kPngOption && option != kPublishOption && option != kWidthOption &&
            option != kCardsOption)
            return QStringLiteral("unknown option '%1'")
                .arg(ShownBytes(given ? bytes.left(bytes.indexOf('=')) : bytes));
        // An option without "=value" must have an argument after it to serve as its value.
        if (!given && i + 1 >= arguments.size())
            return QStringLiteral("%1 needs a value").arg(option);
        // The next argument is taken as the value even when it starts with '-', so "--pdf -x.pdf"
        // writes to "-x.pdf".
        const QByteArray value = given ? *given : arguments[++i];
        if (option == kWidthOption) {
            if (widthGiven)
                return QStringLiteral("%1 given twice").arg(option);
            widthGiven = true;
            bool ok = false;
            request.Width = QFile::decodeName(value).toInt(&ok);
            if (!ok || request.Width < PageExport::kMinimumWidth || request.Width > PageExport::kMaximumWidth)
                return QStringLiteral("--width '%1' is not a number of pixels from %2 to %3")
                    .arg(ShownBytes(value), QString::number(PageExport::kMinimumWidth),
                         QString::number(PageExport::kMaximumWidth));
            continue;
        }
        if (option == kCardsOption) {
            if (cardsGiven)
                return QStringLiteral("%1 given twice").arg(option);
            cardsGiven = true;
            if (value.isEmpty())
                return QStringLiteral("the card folder's name is empty");
            request.Cards = QFile::decodeName(value);
            continue;
        }
        // A second format option of any kind is refused, even the same one again.
        if (formatGiven)
            return QStringLiteral("--pdf, --png and --publish exclude each other, and each is given once");
        formatGiven = true;
        request.Format = option == kPdfOption   ? TExportRequest::TFormat::Pdf
                         : option == kPngOption ? TExportRequest::TFormat::Png
                                                : TExportRequest::TFormat::Publish;
        request.OutputName = value;
        request.Output = QFile::decodeName(value);
    }
    if (!formatGiven)
        return QStringLiteral("choose one of --pdf, --png and --publish");
    if (request.Output.isEmpty())
        return QStringLiteral("the output file name is empty");
    if (widthGiven && request.Format == TExportRequest::TFormat::Pdf)
        return QStringLiteral("--width is for --png; a PDF takes the width of its paper");
    if (widthGiven && request.Format == TExportRequest::TFormat::Publish)
        return QStringLiteral("--width is for --png");
    if (files.size() != 1)
        return files.isEmpty() ? QStringLiteral("name the file to export")
                               : QStringLiteral("name one file to export, not %1").arg(files.size());
    // The input's raw bytes are kept; the document is opened by them through StartFileOf, not by
    // the decoded text.
    request.InputName = files.constFirst();
    request.Input = QFile::decodeName(request.InputName);
    return {};
}

QString OutputProblem(const QString& fileName) {
    const QFileInfo info(fileName);
    // As the window's saves: a folder, a device or a read-only file is never replaced.
    if (const QString refusal = RefusedTarget(info); !refusal.isEmpty())
        return refusal;
    if (!info.dir().exists())
        return QStringLiteral("De map %1 bestaat niet.").arg(QDir::toNativeSeparators(info.absolutePath()));
    // The new file is made beside the old one and renamed over it, so the folder must take a new file.
    QSaveFile probe(fileName);
    // QSaveFile writes to a new file in the target's folder, and cancelWriting throws that away.
    // The file already at the target is left untouched.
    if (!probe.open(QIODevice::WriteOnly))
        return probe.errorString();
    probe.cancelWriting();
    return {};
}

// ChooseOffscreenPlatform, TurnOffSandboxForRoot and TDisplayView::PrepareProcess all run before
// the QApplication is made.
int PageExportMain(int argc, char** argv) {
    ChooseOffscreenPlatform(argc, argv);
    TurnOffSandboxForRoot();
    TDisplayView::PrepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistarel"));
    QApplication::setApplicationVersion(QStringLiteral("6.0"));
    UseDutchTexts(app);
    // The engine's report of its graphics set-up is no news on a command line (QT_LOGGING_RULES
    // still turns it on).
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));

    // Qt has taken its own options (-platform and the like) out of argv by now.
    TExportRequest request;
    const QString mistake = ParseExportArguments(ArgumentsOf(argc, argv), request);
    if (!mistake.isEmpty()) {
        std::fprintf(stderr,
                     "Vistarel: %s\nUsage: Vistarel --pdf OUT.pdf [--cards DIR] FILE\n"
                     "       Vistarel --png OUT.png [--width N] [--cards DIR] FILE\n"
                     "       Vistarel --publish DIR [--cards DIR] FILE\n",
                     EscapedText(mistake).toUtf8().constData());
        // Status 2 for a mistake in the arguments, after the usage text.
        return 2;
    }
    // A --cards folder that does not exist is an error; the run does not go on without it.
    if (!request.Cards.isEmpty() && !QFileInfo(request.Cards).isDir()) {
        PrintError(QStringLiteral("--cards %1: de kaartenmap bestaat niet.").arg(request.Cards));
        return 2;
    }
    const QString cardFolder =
        CardFolderOfRun(request.Cards, QString(), DemoDeckFolder(QApplication::applicationDirPath()));

    // Publishing needs no event loop: the folder is written and the status returned before
    // QApplication::exec is ever reached.
    if (request.Format == TExportRequest::TFormat::Publish) {
        TNoDisplay noDisplay;
        TQuietWindow window;
        TDiskFiles files;
        TViewerDocument document(noDisplay, window, files, window, window, QDir::currentPath());
        document.OpenCommandLine(request.Input);
        if (!window.Errors.isEmpty()) {
            PrintError(window.Errors.constFirst());
            return 2;
        }
        document.Activate(QString());
        const TWebsiteFolder written =
            WriteWebsiteFolder(request.Output, document.PageText(), document.FileName(),
                               {document.ShownBaseFolder(), cardFolder});
        if (!written.Failure.isEmpty()) {
            PrintError(QStringLiteral("Kan de map voor de website niet klaarzetten: %1: %2")
                           .arg(request.Output, written.Failure));
            return 2;
        }
        return ExitStatusFor(written.Pictures, cardFolder);
    }

    // The window's display and document, as at a start with FILE: the same page setup and the same
    // rewrites of the text, at the display's start size (the whole-page picture takes its width).
    TDisplayView view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    // The width comes from --width; the height is only where the display starts, since
    // TWholePageDrawing resizes it.
    view.resize(request.Width, 815);
    view.SetDefaultBackground(ColourScheme(1).Background);
    view.SetCardFolder(cardFolder);
    TQuietWindow window;
    TDiskFiles files;
    TViewerDocument document(view, window, files, window, window, QDir::currentPath());
    document.OpenCommandLine(StartFileOf(request.InputName));
    if (!window.Errors.isEmpty()) {
        PrintError(window.Errors.constFirst());
        return 2;
    }
    // The file is written by its name as text: a name that does not come back from it would name another
    // file.
    if (QFile::encodeName(request.Output) != request.OutputName) {
        PrintError(ShownBytes(request.OutputName) +
                   QStringLiteral(": cannot write a file whose name is not UTF-8"));
        return 2;
    }
    // The target is checked before the page is drawn, so an output that cannot be written fails at
    // once.
    const QString problem = OutputProblem(request.Output);
    if (!problem.isEmpty()) {
        PrintError(QStringLiteral("Kan niet schrijven naar %1: %2").arg(request.Output, problem));
        return 2;
    }
    // The help is never looked for: a start file is shown instead of it.
    document.Activate(QString());

    // exit(2) ends QApplication::exec, whose return value becomes the process status.
    const auto fail = [](const QString& what, const QString& reason) {
        PrintError(what + QStringLiteral(": ") + reason);
        QCoreApplication::exit(2);
    };
    const QString output = request.Output;
    // Written: the status says whether every picture of the page was found.
    const auto written = [&view, cardFolder] {
        QCoreApplication::exit(ExitStatusFor(
            FindPictures(PictureReferences(view.Text()), {view.BaseFolder(), view.CardFolder()}),
            cardFolder));
    };
    // This timer covers both formats: a renderer that never reports back still ends the run with
    // status 2.
    QTimer::singleShot(kGiveUpMs, &app, [fail, output] {
        fail(output, QStringLiteral("De weergave gaf na %1 seconden nog geen pagina.").arg(kGiveUpMs / 1000));
    });
    if (request.Format == TExportRequest::TFormat::Pdf) {
        QObject::connect(&view, &TDisplayView::DocumentFailed, &app, [fail, output] {
            fail(output, QStringLiteral("De weergave kan dit document niet tonen."));
        });
        QObject::connect(
            &view, &TDisplayView::DocumentRendered, &app, [&view, fail, output, written](bool ok) {
                if (!ok) {
                    fail(output, QStringLiteral("De weergave kon het document niet laden."));
                    return;
                }
                // The PDF is started from DocumentRendered, so it is printed from a loaded page.
                PageExport::WritePdf(view, output, [fail, output, written](const QString& reason) {
                    if (!reason.isEmpty())
                        fail(QStringLiteral("Kan de PDF niet bewaren: ") + output, reason);
                    else
                        written();
                });
            });
    } else {
        // Without scroll bars none of the display's width is taken up, and the picture is the page
        // at the full --width.
        view.SetScrollBars(TDisplayView::TScrollBars::None);
        // The drawing is made before the view is shown and loads, as its constructor needs. Its
        // parent is the view, so it is deleted with it.
        new TWholePageDrawing(view, [fail, output, written](const TWholePageDrawing::TResult& result) {
            if (result.Picture.isNull()) {
                fail(output, QStringLiteral("De weergave kon de pagina niet tekenen."));
                return;
            }
            TDiskFiles pictureFiles;
            const QString reason = pictureFiles.Write(output, PageExport::PngBytes(result.Picture));
            if (!reason.isEmpty()) {
                fail(QStringLiteral("Kan de afbeelding niet bewaren: ") + output, reason);
                return;
            }
            if (result.PageSize.height() > result.Picture.height())
                std::fprintf(stderr, "Vistarel: the page is %d pixels high; the picture holds its top %d.\n",
                             result.PageSize.height(), result.Picture.height());
            if (result.PageSize.width() > result.Picture.width())
                std::fprintf(stderr, "Vistarel: the page is %d pixels wide; the picture holds its left %d.\n",
                             result.PageSize.width(), result.Picture.width());
            written();
        });
    }
    view.show();
    // Returns the status that fail, written or the give-up timer passed to QCoreApplication::exit.
    return QApplication::exec();
}
