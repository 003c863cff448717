#pragma once
// What the generator window tests share: an edition by its program's name, rows of test data an
// edition each, and a window of that edition on a fake desktop with the checks made on it.

#include "editions/AllEditions.h"
#include "tests/generator_ui/FakeDesktop.h"

#include "generator/ui/Kaartje.h"

#include "editions/lenormand/LenormandEdition.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/tarot/TarotEdition.h"

#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include <initializer_list>
#include <memory>
#include <utility>

// A name that is not in the edition list stops the test: it never stands for another edition.
inline const TEdition& EditionNamed(const QString& name) {
    const TEditionProgram* program = EditionProgramNamed(name);
    if (!program)
        qFatal("No edition is called \"%s\"", qPrintable(name));
    return program->Edition();
}

inline constexpr const char* kEditions[] = {"Ludaven", "Miravox", "Corbalin"};

// A row an edition, named after it, in the column "edition".
inline void AddEditionRows() {
    QTest::addColumn<QString>("edition");
    for (const char* edition : kEditions)
        QTest::newRow(edition) << edition;
}

// For every edition a row per variant, named "<edition> <variant>", with the variant's flag in a
// column of its own after "edition".
inline void AddEditionRows(const char* flag, std::initializer_list<std::pair<const char*, bool>> variants) {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<bool>(flag);
    for (const char* edition : kEditions)
        for (const auto& [variant, value] : variants)
            QTest::addRow("%s %s", edition, variant) << edition << value;
}

// A window of one edition on a desktop that records what the window asks of it. The desktop
// stays while the test reopens the window, as the next session on the same machine.
class TWindowFixture {
protected:
    std::unique_ptr<TFakeDesktop> Desktop;
    std::unique_ptr<TMyForm> Form;

    void Open(const QString& edition) {
        if (!Desktop)
            Desktop = std::make_unique<TFakeDesktop>();
        Form = std::make_unique<TMyForm>(EditionNamed(edition), WindowProfileOf(EditionNamed(edition)),
                                         *Desktop);
        Form->show();
        // Without a window manager (an X server of the test's own) nothing activates the window.
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    void Close() {
        Form.reset();
        Desktop.reset();
    }

    template <class T> T* Find(const char* name) const {
        T* control = Form->findChild<T*>(QLatin1String(name));
        if (!control)
            qWarning("no control %s", name);
        return control;
    }

    // Every cell shows the model's text in the colour of its state.
    void CheckCellsShowModel() {
        for (int i = 0; i < kCellCount; ++i) {
            const TCell& cell = Form->Model().Grid.Cells[size_t(i)];
            QCOMPARE(Form->Cell(i)->text(), cell.Text);
            QCOMPARE(Form->Cell(i)->palette().color(QPalette::Base), Form->CellColour(cell.Colour));
        }
    }
};
