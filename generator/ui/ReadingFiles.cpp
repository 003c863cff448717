#include "generator/ui/Kaartje.h"

#include "common/desktop/Translations.h"
#include "common/text/AtomicSave.h"
#include "generator/core/KeptGrid.h"
#include "generator/core/SpreadFileWriter.h"
#include "generator/core/SpreadReading.h"
#include "generator/ui/Desktop.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

// The grid as a reading, a spread file with its kind: saved and opened with a dialog, opened by a
// drop, and kept for the next session when the window closes.

namespace {
// The kept readings are spread files, plain text.
QString ReadingFilter() {
    return TMyForm::tr("Legging (*.txt)|*.txt");
}

// The one local file a drag carries; empty for anything else.
QString DraggedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}
} // namespace

void TMyForm::SaveReading() {
    const TOutputProfile& profile = m_model.Edition().Profile();
    const QString kind = profile.KindItems[size_t(m_model.SelectedItem)].CliName();
    const QDateTime now = m_desktop.Now();
    // A name of its own for every reading, in the folder of the last one.
    const QString name = ReadingFileName(profile.ApplicationTitle, kind, now.date());
    const QString folder = m_desktop.ReadingFolder();
    const TSaveDialogSettings settings{tr("Legging bewaren"), TitledNameFilters(ReadingFilter()),
                                       ReadingFilter(), QStringLiteral("txt"),
                                       folder.isEmpty() ? name : QDir(folder).filePath(name)};
    const QString fileName = m_desktop.AskSaveFileName(this, settings);
    if (fileName.isEmpty())
        return;
    m_desktop.SetReadingFolder(QFileInfo(fileName).absolutePath());
    const QByteArray bytes = SpreadReadingBytes(m_model.Grid, m_model.Edition().MaxCardNumber(),
                                                profile.ApplicationTitle, kind, now);
    const QString reason = SaveAtomically(fileName, bytes);
    if (!reason.isEmpty())
        m_desktop.ShowError(
            this, profile.ApplicationTitle,
            tr("Kan de legging niet bewaren in \"%1\". %2").arg(QDir::toNativeSeparators(fileName), reason));
}

void TMyForm::OpenReading() {
    const QString fileName = m_desktop.AskOpenFileName(
        this, tr("Legging openen"), TitledNameFilters(ReadingFilter()), m_desktop.ReadingFolder());
    if (fileName.isEmpty())
        return;
    m_desktop.SetReadingFolder(QFileInfo(fileName).absolutePath());
    OpenReadingFile(fileName);
}

bool TMyForm::OpenReadingFile(const QString& fileName) {
    TSpreadReading reading;
    QString error;
    if (!ReadSpreadReadingFile(fileName, m_model.Edition(), reading, error, WindowLanguage())) {
        m_desktop.ShowError(this, m_model.Edition().Profile().ApplicationTitle, error);
        return false;
    }
    TakeReading(reading);
    return true;
}

void TMyForm::TakeReading(const TSpreadReading& reading) {
    const TOutputProfile& profile = m_model.Edition().Profile();
    const int item = reading.Item ? int(reading.Item - profile.KindItems.data()) : m_model.SelectedItem;
    m_model.SetGrid(reading.Grid);
    // The kind is selected as the file names it, without the question of its preset.
    m_model.SelectItem(item);
    ShowGridCommand();
}

bool TMyForm::TakeFileDrop(QEvent* event) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QString fileName = DraggedFile(drop->mimeData());
    if (fileName.isEmpty())
        return false;
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        OpenReadingFile(fileName);
    return true;
}

void TMyForm::dragEnterEvent(QDragEnterEvent* event) {
    TakeFileDrop(event);
}

void TMyForm::dragMoveEvent(QDragMoveEvent* event) {
    TakeFileDrop(event);
}

void TMyForm::dropEvent(QDropEvent* event) {
    TakeFileDrop(event);
}

void TMyForm::KeepGridForNextSession() {
    const QString folder = m_dataFolder;
    if (folder.isEmpty())
        return;
    // The window is closing at the user's word: a failure is noted, not put in the user's way.
    const TOutputProfile& profile = m_model.Edition().Profile();
    const QString reason =
        KeepGrid(folder, m_model.Grid, m_model.Edition().MaxCardNumber(), profile.ApplicationTitle,
                 profile.KindItems[size_t(m_model.SelectedItem)].CliName(), m_desktop.Now());
    if (!reason.isEmpty())
        qWarning("%s: cannot keep the grid in %s: %s",
                 qPrintable(m_model.Edition().Profile().ApplicationTitle),
                 qPrintable(QDir::toNativeSeparators(KeptGridPath(folder))), qPrintable(reason));
}
