/*
 * TDocumentAmidFakes builds one of each fake and then a TViewerDocument from them. A test fills in
 * its script first (OpenNames, SaveNames, TypedText, the answer flags, the file maps), then drives
 * the document and reads back what the fakes recorded. Every question the user fake is asked lands
 * in the one Asked list, its file and text dialogs included, so a test can check the order of the
 * questions as well.
 */
#pragma once
// Fakes of the viewer document's surroundings: they record what the document does and answer
// the questions it asks from a script that a test sets beforehand.

#include "tests/shared/QStringPrinting.h"

#include "viewer/core/ViewerDocument.h"
#include "viewer/core/ViewerInterfaces.h"

#include "tests/shared/RecordingUser.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <deque>
#include <ostream>

class TFakeDisplay : public IViewerDisplay {
public:
    // Moves a pending LoadNextAnew into ShownAnew and clears it, so the request covers only the
    // next document: LoadNextAnew, then two shows, leaves ShownAnew true after the first and false
    // after the second.
    void ShowDocument(const QString& text, const QString& baseFolder) override {
        Text = text;
        BaseFolder = baseFolder;
        ++Shows;
        ShownAnew = Anew;
        Anew = false;
    }
    void LoadNextAnew() override { Anew = true; }
    void SetDefaultBackground(const QString& colour) override { Background = colour; }

    QString Text;
    QString BaseFolder;
    QString Background;
    int Shows = 0;
    bool Anew = false;      // asked to load the next document anew
    bool ShownAnew = false; // the last document shown was loaded anew
};

class TFakeClipboard : public IViewerClipboard {
public:
    QString Text() const override { return Content; }
    void SetText(const QString& text) override { Content = text; }

    QString Content;
};

// Files in memory, under absolute names. A name in ReadOnly cannot be written, created or renamed.
class TFakeFiles : public IViewerFiles {
public:
    bool Exists(const QString& fileName) const override { return Content.contains(fileName); }
    // Unreadable is checked first, so a name listed there reports "Permission denied" even when
    // Content lacks it. On either error, `bytes` is left as the caller passed it.
    QString Read(const QString& fileName, QByteArray& bytes) const override {
        if (Unreadable.contains(fileName))
            return QStringLiteral("Permission denied");
        if (!Content.contains(fileName))
            return QStringLiteral("No such file");
        bytes = Content.value(fileName);
        return {};
    }
    // Only ReadOnly refuses. Any other name is created or overwritten.
    QString Write(const QString& fileName, const QByteArray& bytes) override {
        if (ReadOnly.contains(fileName))
            return QStringLiteral("Permission denied");
        Content[fileName] = bytes;
        return {};
    }
    // The destination is checked before read-only, so renaming onto an existing name reports
    // "Destination file exists" even from a read-only source.
    QString Rename(const QString& from, const QString& to) override {
        if (Content.contains(to))
            return QStringLiteral("Destination file exists");
        if (ReadOnly.contains(from))
            return QStringLiteral("Permission denied");
        Content[to] = Content.take(from);
        return {};
    }

    QMap<QString, QByteArray> Content;
    QSet<QString> Unreadable;
    QSet<QString> ReadOnly;
};

class TFakeWindow : public IViewerWindow {
public:
    void SetCaption(const QString& caption) override { Caption = caption; }
    void ShowTransparentBacks(bool ticked) override { TransparentBacksShown = ticked; }

    // Starts non-empty, so a test can tell whether SetCaption was ever called.
    QString Caption = QStringLiteral("start caption");
    bool TransparentBacksShown = true;
};

class TFakeUser : public TRecordingUser<IViewerUser> {
public:
    // Recorded as "open:" plus the filter, so it stands apart from Confirm's questions in Asked.
    QString ChooseOpenFile(const QString& filter) override {
        Asked << QStringLiteral("open:") + filter;
        return Take(OpenNames);
    }
    QString ChooseSaveFile() override {
        Asked << QStringLiteral("save");
        return Take(SaveNames);
    }
    // Recorded as caption, prompt and length joined by '|': "A", "B" and 40 give "A|B|40".
    // TypedText is handed back even when TypedOk is false.
    bool AskText(const QString& caption, const QString& prompt, int maxLength, QString& text) override {
        Asked << caption + u'|' + prompt + u'|' + QString::number(maxLength);
        text = TypedText;
        return TypedOk;
    }

    std::deque<QString> OpenNames;
    std::deque<QString> SaveNames;
    QString TypedText;
    bool TypedOk = true;

private:
    // Pops the next scripted name. An empty queue gives an empty name.
    static QString Take(std::deque<QString>& names) {
        if (names.empty())
            return {};
        QString name = names.front();
        names.pop_front();
        return name;
    }
};

// A document amid fakes of all it talks to, working in the folder "/work".
struct TDocumentAmidFakes {
    TFakeDisplay display;
    TFakeClipboard clipboard;
    TFakeFiles files;
    TFakeWindow window;
    TFakeUser user;
    // Declared last because members are built in declaration order, so every fake exists before
    // the document is given it.
    TViewerDocument document{display, clipboard, files, window, user, QStringLiteral("/work")};
};
