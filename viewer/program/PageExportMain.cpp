#include "viewer/program/PageExportMain.h"

#include "common/desktop/Translations.h"
#include "common/pictures/PngFile.h"
#include "common/text/AtomicSave.h"
#include "common/text/MessageText.h"
#include "viewer/cards/CardFolder.h"
#include "viewer/cards/CardMeaningFiles.h"
#include "viewer/core/ColourSchemes.h"
#include "viewer/core/DiskFiles.h"
#include "viewer/core/PictureReferences.h"
#include "viewer/core/StartFile.h"
#include "viewer/core/ViewerDocument.h"
#include "viewer/display/DisplayView.h"
#include "viewer/display/PageExport.h"
#include "viewer/display/WebsiteFolder.h"
#include "viewer/program/VistarelOptions.h"
#include "viewer/program/VistarelProcess.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <optional>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// A renderer that neither draws nor fails is given up on after this long.
constexpr int kGiveUpMs = 180000;

// The window's talk with the world, held in memory: no clipboard is touched and no question asked.
class TQuietWindow : public IViewerWindow, public IViewerClipboard, public IViewerUser {
public:
    void SetCaption(const QString&) override {}
    void ShowTransparentBacks(bool) override {}
    QString Text() const override { return m_clipboard; }
    void SetText(const QString& text) override { m_clipboard = text; }
    QString ChooseOpenFile(const QString&) override { return {}; }
    QString ChooseSaveFile() override { return {}; }
    bool AskText(const QString&, const QString&, int, QString&) override { return false; }
    bool Confirm(const QString&) override { return false; }
    bool AskNoOrOk(const QString&) override { return true; }
    void ShowMessage(const QString&) override {}
    void ShowError(const QString& message) override { Errors << message; }

    QStringList Errors;

private:
    QString m_clipboard;
};

// A display for the folder for the website, which draws nothing: its pictures are looked for by the
// display's own lookup, without a page being drawn.
class TNoDisplay : public IViewerDisplay {
public:
    void ShowDocument(const QString&, const QString&) override {}
    void SetDefaultBackground(const QString&) override {}
    void LoadNextAnew() override {}
};

// The engine's own lines (its set-up, the sandbox, the graphics) are no news on a command line that
// succeeds: while the export runs, standard error (which the renderer processes inherit) goes to a
// file of its own, and the program's own messages go to the real standard error. The engine's lines
// are shown when the export fails, ahead of the program's message.
class TQuietEngine {
public:
    TQuietEngine() {
        std::fflush(stderr);
        m_kept = ::dup(STDERR_FILENO);
        m_lines = std::tmpfile();
        if (m_kept < 0 || !m_lines || ::dup2(fileno(m_lines), STDERR_FILENO) < 0) {
            Close();
            return;
        }
        m_messages = ::fdopen(m_kept, "w");
        if (m_messages) {
            s_messages = m_messages;
            s_current = this;
            ReportSanitizerTo(m_kept);
        }
    }
    ~TQuietEngine() {
        std::fflush(stderr);
        if (m_messages) {
            std::fflush(m_messages);
            ::dup2(m_kept, STDERR_FILENO);
            ReportSanitizerTo(STDERR_FILENO);
        }
        s_messages = stderr;
        Close();
    }
    TQuietEngine(const TQuietEngine&) = delete;
    TQuietEngine& operator=(const TQuietEngine&) = delete;

    // Where the program's own messages go.
    static FILE* Messages() { return s_messages; }

    // Writes the engine's lines so far to the real standard error. They are read where they lie, so
    // that the renderer's next line still goes after them.
    static void ShowEngineLines() {
        if (!s_current)
            return;
        std::fflush(stderr);
        const int lines = fileno(s_current->m_lines);
        char buffer[4096];
        for (off_t at = 0;;) {
            const ssize_t read = ::pread(lines, buffer, sizeof buffer, at);
            if (read <= 0)
                break;
            std::fwrite(buffer, 1, size_t(read), s_current->m_messages);
            at += read;
        }
        std::fflush(s_current->m_messages);
    }

private:
    // A sanitizer's report (in a build with one) is no line of the engine's: it goes to the real
    // standard error at once, as the program may end with it.
    static void ReportSanitizerTo([[maybe_unused]] int descriptor) {
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<intptr_t>(descriptor)));
#endif
    }

    void Close() {
        if (s_current == this)
            s_current = nullptr;
        if (m_messages)
            std::fclose(m_messages);
        else if (m_kept >= 0)
            ::close(m_kept);
        if (m_lines)
            std::fclose(m_lines);
        m_messages = nullptr;
        m_lines = nullptr;
        m_kept = -1;
    }

    int m_kept = -1;
    FILE* m_lines = nullptr;
    FILE* m_messages = nullptr;
    static inline FILE* s_messages = stderr;
    static inline TQuietEngine* s_current = nullptr;
};

FILE* Messages() {
    return TQuietEngine::Messages();
}

void PrintError(const QString& message) {
    // A message box's lines on one line.
    QStringList lines = message.split(u'\n', Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    for (QString& line : lines)
        if (line.endsWith(u':'))
            line.chop(1);
    // A file name in the message may hold control characters, which must not reach the terminal.
    std::fprintf(Messages(), "Vistarel: %s\n",
                 EscapedText(lines.join(QStringLiteral(": "))).toUtf8().constData());
}

// The pictures found in neither folder, one a line after a line that counts them; the exit status.
int ExitStatusFor(const TPictureSearch& search, const QString& cardFolder) {
    if (search.Missing.isEmpty())
        return 0;
    std::fprintf(
        Messages(), "Vistarel: %s\n",
        QCoreApplication::translate(
            "Vistarel", "%1 van %2 plaatjes niet gevonden in de map van de pagina of de kaartenmap %3:")
            .arg(search.Missing.size())
            .arg(search.Count())
            .arg(cardFolder.isEmpty() ? QCoreApplication::translate("Vistarel", "(geen)")
                                      : ShownBytes(QFile::encodeName(QDir::toNativeSeparators(cardFolder))))
            .toUtf8()
            .constData());
    for (const QString& picture : search.Missing)
        std::fprintf(Messages(), "%s\n", EscapedText(picture).toUtf8().constData());
    return kMissingPicturesStatus;
}

// The found pictures that --publish did not copy, and those it copied readable for their owner only, each
// listed one a line after a line that counts them; the exit status, 3 when there are any.
int ExitStatusForCopies(const TWebsiteFolder& written) {
    if (!written.NotCopied.isEmpty()) {
        std::fprintf(Messages(), "Vistarel: %s\n",
                     QCoreApplication::translate(
                         "Vistarel", "%1 van %2 plaatjes niet gekopieerd naar de map voor de website:")
                         .arg(written.NotCopied.size())
                         .arg(written.Pictures.Found.size())
                         .toUtf8()
                         .constData());
        for (const TNotCopied& picture : written.NotCopied)
            std::fprintf(Messages(), "%s: %s\n", EscapedText(picture.Picture).toUtf8().constData(),
                         picture.Reason.toUtf8().constData());
    }
    if (!written.Private.isEmpty()) {
        std::fprintf(Messages(), "Vistarel: %s\n",
                     QCoreApplication::translate(
                         "Vistarel", "%1 van %2 plaatjes alleen voor de eigenaar leesbaar gekopieerd, zoals "
                                     "het origineel; de webserver kan ze niet lezen:")
                         .arg(written.Private.size())
                         .arg(written.Pictures.Found.size())
                         .toUtf8()
                         .constData());
        for (const QString& picture : written.Private)
            std::fprintf(Messages(), "%s\n", EscapedText(picture).toUtf8().constData());
    }
    return written.NotCopied.isEmpty() && written.Private.isEmpty() ? 0 : kMissingPicturesStatus;
}

// Without a platform chosen, the export draws offscreen, so that it runs where there is no display.
void ChooseOffscreenPlatform(const TVistarelArguments& arguments) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !arguments.PlatformNamed)
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

bool IsPageExport(const QStringList& arguments) {
    QList<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes << QFile::encodeName(argument);
    return ReadVistarelArguments(bytes).Export;
}

bool IsPageExport(int argc, char** argv) {
    return ReadVistarelArguments(ArgumentsOf(argc, argv)).Export;
}

QString ParseExportArguments(const QStringList& arguments, TExportRequest& request) {
    QList<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes << QFile::encodeName(argument);
    return ParseExportArguments(bytes, request);
}

QString ParseExportArguments(const QList<QByteArray>& arguments, TExportRequest& request) {
    const TVistarelArguments read = ReadVistarelArguments(arguments);
    request = read.Request;
    return read.ExportMistake;
}

QString OutputProblem(const QString& fileName) {
    const QFileInfo info(fileName);
    // As the window's saves: a folder, a device or a read-only file is never replaced.
    if (const QString refusal = RefusedTarget(info); !refusal.isEmpty())
        return refusal;
    if (!info.dir().exists())
        return QCoreApplication::translate("Vistarel", "De map %1 bestaat niet.")
            .arg(QDir::toNativeSeparators(info.absolutePath()));
    // The new file is made beside the old one and renamed over it, so the folder must take a new file.
    QSaveFile probe(fileName);
    if (!probe.open(QIODevice::WriteOnly))
        return probe.errorString();
    probe.cancelWriting();
    return {};
}

namespace {

using TFail = std::function<void(const QString& what, const QString& reason)>;

// Opens the command line's page `file` (its name, or its name's bytes) in `document`, then takes the
// output's name: the output is written by its name as text, and a name that does not come back from
// it would name another file or folder, which `notUtf8` says. False, with the fault said on standard
// error, when either fails.
template <typename TFileName>
bool OpenedForOutput(TViewerDocument& document, const TQuietWindow& window, const TFileName& file,
                     const TExportRequest& request, const QString& notUtf8) {
    document.OpenCommandLine(file);
    if (!window.Errors.isEmpty()) {
        PrintError(window.Errors.constFirst());
        return false;
    }
    if (QFile::encodeName(request.Output) != request.OutputName) {
        PrintError(ShownBytes(request.OutputName) + notUtf8);
        return false;
    }
    return true;
}

// --publish: the folder for the website, with the page's picture drawn by a display of its own.
int PublishPage(const TExportRequest& request, const QString& cardFolder, const QString& demoDeck) {
    TNoDisplay noDisplay;
    TQuietWindow window;
    TDiskFiles files;
    TViewerDocument document(noDisplay, window, files, window, window, QDir::currentPath());
    if (!OpenedForOutput(document, window, request.Input, request,
                         QCoreApplication::translate(
                             "Vistarel", ": kan geen map schrijven waarvan de naam geen UTF-8 is")))
        return 2;
    document.Activate(QString());
    QStringList meaningFaults;
    const TPublishedMeanings meanings{ReadCardMeaningBook(cardFolder, meaningFaults), request.Meanings};
    for (const QString& fault : meaningFaults)
        PrintError(fault);
    const TWebsitePage page{request.PageName.isEmpty() ? WebsitePageName(document.FileName())
                                                       : request.PageName,
                            request.Title,
                            document.DisplayBackground(),
                            {},
                            request.SiteUrl};
    const auto failed = [&request](const QString& reason) {
        PrintError(
            QCoreApplication::translate("Vistarel", "Kan de map voor de website niet klaarzetten: %1: %2")
                .arg(request.Output, reason));
        return 2;
    };
    // Nothing is drawn for a folder that cannot be written.
    QString refusal = WebsiteFolderRefusal(request.Output);
    if (refusal.isEmpty())
        refusal = WebsitePageNameRefusal(page.PageName);
    if (!refusal.isEmpty())
        return failed(refusal);
    const TPictureFolders pictureFolders{document.ShownBaseFolder(), cardFolder, demoDeck};
    PageExport::DrawPreview(
        document.ShownText(), pictureFolders, document.DisplayBackground(), [&](const QByteArray& preview) {
            if (preview.isEmpty()) {
                TQuietEngine::ShowEngineLines();
                QCoreApplication::exit(failed(
                    QCoreApplication::translate("Vistarel", "De weergave kon de pagina niet tekenen.")));
                return;
            }
            const TWebsiteFolder written = WriteWebsiteFolder(request.Output, document.ShownPageText(), page,
                                                              pictureFolders, preview, meanings);
            if (!written.Failure.isEmpty()) {
                QCoreApplication::exit(failed(written.Failure));
                return;
            }
            const int copies = ExitStatusForCopies(written);
            const int missing = ExitStatusFor(written.Pictures, cardFolder);
            QCoreApplication::exit(copies != 0 ? copies : missing);
        });
    QTimer::singleShot(kGiveUpMs, qApp, [&failed] {
        TQuietEngine::ShowEngineLines();
        QCoreApplication::exit(
            failed(QCoreApplication::translate("Vistarel", "De weergave gaf na %1 seconden nog geen pagina.")
                       .arg(kGiveUpMs / 1000)));
    });
    return QApplication::exec();
}

// The PDF, written once the display has drawn the page.
void WritePdfWhenDrawn(TDisplayView& view, const QString& output, const TFail& fail,
                       const std::function<void()>& written) {
    QObject::connect(&view, &TDisplayView::DocumentFailed, qApp, [fail, output] {
        fail(output, QCoreApplication::translate("Vistarel", "De weergave kan dit document niet tonen."));
    });
    QObject::connect(&view, &TDisplayView::DocumentRendered, qApp, [&view, fail, output, written](bool ok) {
        if (!ok) {
            fail(output, QCoreApplication::translate("Vistarel", "De weergave kon het document niet laden."));
            return;
        }
        PageExport::WritePdf(view, output, [fail, output, written](const QString& reason) {
            if (!reason.isEmpty())
                fail(QCoreApplication::translate("Vistarel", "Kan de PDF niet bewaren: ") + output, reason);
            else
                written();
        });
    });
}

// The picture of the whole page, written once the display has drawn it.
void WritePictureWhenDrawn(TDisplayView& view, const QString& output, const TFail& fail,
                           const std::function<void()>& written) {
    new TWholePageDrawing(view, [fail, output, written](const TWholePageDrawing::TResult& result) {
        if (result.Picture.isNull()) {
            fail(output, QCoreApplication::translate("Vistarel", "De weergave kon de pagina niet tekenen."));
            return;
        }
        const QString reason = WritePngFile(output, result.Picture);
        if (!reason.isEmpty()) {
            fail(QCoreApplication::translate("Vistarel", "Kan de afbeelding niet bewaren: ") + output,
                 reason);
            return;
        }
        if (result.PageSize.height() > result.Picture.height())
            std::fprintf(Messages(), "%s\n",
                         QCoreApplication::translate(
                             "Vistarel",
                             "Vistarel: de pagina is %1 beeldpunten hoog; het plaatje toont de bovenste %2.")
                             .arg(result.PageSize.height())
                             .arg(result.Picture.height())
                             .toUtf8()
                             .constData());
        if (result.PageSize.width() > result.Picture.width())
            std::fprintf(Messages(), "%s\n",
                         QCoreApplication::translate(
                             "Vistarel",
                             "Vistarel: de pagina is %1 beeldpunten breed; het plaatje toont de linker %2.")
                             .arg(result.PageSize.width())
                             .arg(result.Picture.width())
                             .toUtf8()
                             .constData());
        written();
    });
}

// --pdf and --png: the page drawn by the window's display, as at a start with FILE.
int DrawPage(QApplication& app, const TExportRequest& request, const QString& cardFolder,
             const QString& demoDeck) {
    // The window's display and document, as at a start with FILE: the same page setup and the same
    // rewrites of the text, at the display's start size (the whole-page picture takes its width).
    TDisplayView view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(request.Width, 815);
    // The whole-page picture shows no scroll bars, set before there is a document to change (on a shown
    // document, the setting would start a renderer of its own).
    if (request.Format == TExportRequest::TFormat::Png)
        view.SetScrollBars(TDisplayView::TScrollBars::None);
    view.SetDefaultBackground(ColourScheme(1).Background);
    view.SetCardFolder(cardFolder);
    view.SetDemoDeck(demoDeck);
    TQuietWindow window;
    TDiskFiles files;
    TViewerDocument document(view, window, files, window, window, QDir::currentPath());
    if (!OpenedForOutput(document, window, StartFileOf(request.InputName), request,
                         QCoreApplication::translate(
                             "Vistarel", ": kan geen bestand schrijven waarvan de naam geen UTF-8 is")))
        return 2;
    const QString problem = OutputProblem(request.Output);
    if (!problem.isEmpty()) {
        PrintError(QCoreApplication::translate("Vistarel", "Kan niet schrijven naar %1: %2")
                       .arg(request.Output, problem));
        return 2;
    }
    // The help is never looked for: a start file is shown instead of it.
    document.Activate(QString());

    const TFail fail = [](const QString& what, const QString& reason) {
        TQuietEngine::ShowEngineLines();
        PrintError(what + QStringLiteral(": ") + reason);
        QCoreApplication::exit(2);
    };
    const QString output = request.Output;
    // Written: the status says whether every picture of the page was found.
    const auto written = [&view, cardFolder] {
        QCoreApplication::exit(
            ExitStatusFor(FindPictures(PictureReferences(view.Text()), view.PictureFolders()), cardFolder));
    };
    QTimer::singleShot(kGiveUpMs, &app, [fail, output] {
        fail(output,
             QCoreApplication::translate("Vistarel", "De weergave gaf na %1 seconden nog geen pagina.")
                 .arg(kGiveUpMs / 1000));
    });
    if (request.Format == TExportRequest::TFormat::Pdf) {
        WritePdfWhenDrawn(view, output, fail, written);
        view.show();
    } else {
        // The drawing shows the display once it has measured the page.
        WritePictureWhenDrawn(view, output, fail, written);
    }
    return QApplication::exec();
}

} // namespace

int PageExportMain(int argc, char** argv, const TVistarelArguments& arguments) {
    ChooseOffscreenPlatform(arguments);
    PrepareVistarelProcess();
    const TQuietEngine quiet;
    QApplication app(argc, argv);
    SetUpVistarelApplication(app);
    // The engine's report of its graphics set-up is no news on a command line (QT_LOGGING_RULES
    // still turns it on).
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));

    // Read without Qt's own options (-platform and the like), which Qt has taken.
    const TExportRequest& request = arguments.Request;
    const QString& mistake = arguments.ExportMistake;
    if (!mistake.isEmpty()) {
        std::fprintf(Messages(), "Vistarel: %s\n%s", EscapedText(mistake).toUtf8().constData(),
                     ExportUsage().toUtf8().constData());
        return 2;
    }
    if (!request.Cards.isEmpty() && !QFileInfo(request.Cards).isDir()) {
        PrintError(QCoreApplication::translate("Vistarel", "--cards %1: de kaartenmap bestaat niet.")
                       .arg(request.Cards));
        return 2;
    }
    const QString demoDeck = VistarelDemoDeck();
    const QString cardFolder = CardFolderOfRun(request.Cards, QString(), demoDeck);
    if (request.Format == TExportRequest::TFormat::Publish)
        return PublishPage(request, cardFolder, demoDeck);
    TDisplayView::RemoveLeftoverPageFolders();
    return DrawPage(app, request, cardFolder, demoDeck);
}
