#pragma once
// A user at the next file dialog (Qt's own, not the platform's): goes to a folder, chooses a
// filter in the file-type list by keyboard, types a name and presses Enter, as a person would.
// For the window tests of both programs.

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>

struct TFileDialogAnswer {
    QString Folder;
    int FilterIndex = 0; // 0: the filter the dialog starts with, left as it is
    QString TypedName;

    // What the user saw.
    bool Answered = false;
    QString Title;
    QStringList ShownFilters; // the file-type list as shown
    QString ChosenFilter;     // as shown when the name was typed
};

// Answers the next file dialog that opens, once; gives up after ten seconds without one.
inline void AnswerNextFileDialog(TFileDialogAnswer& answer) {
    auto* timer = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, &answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (++*tries > 500)
                timer->deleteLater();
            return;
        }
        timer->stop();
        timer->deleteLater();
        dialog->setDirectory(answer.Folder);
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!types || !name) {
            dialog->reject();
            return;
        }
        answer.Title = dialog->windowTitle();
        for (int i = 0; i < types->count(); ++i)
            answer.ShownFilters << types->itemText(i);
        types->setFocus();
        for (int i = 0; i < answer.FilterIndex; ++i)
            QTest::keyClick(types, Qt::Key_Down);
        answer.ChosenFilter = types->currentText();
        name->setFocus();
        name->clear();
        QTest::keyClicks(name, answer.TypedName);
        answer.Answered = true;
        QTest::keyClick(name, Qt::Key_Return);
        // A dialog that did not accept (it asks, or the name was refused) is left by Escape.
        if (QPointer<QFileDialog> open = dialog; open && open->isVisible())
            open->reject();
    });
    timer->start(20);
}

// Whether a dialog that shows the filter's patterns lists the file, matched with the case of
// the file system (stricter than Qt's dialog, which ignores case).
inline bool ListedBy(const QStringList& patterns, const QString& fileName) {
    const QString ownName = fileName.mid(fileName.lastIndexOf(u'/') + 1);
    for (const QString& pattern : patterns)
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern.trimmed()))
                .match(ownName)
                .hasMatch())
            return true;
    return false;
}
