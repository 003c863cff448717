// Both ends of the test of the code on the clipboard outliving a generator, on a real X display:
//   generator_clipboard_probe copy EDITION   types a spread into the window, presses Enter, prints
//                                            the code it left on the clipboard and ends the program
//   generator_clipboard_probe read           prints what the clipboard holds now

#include "editions/AllEditions.h"
#include "generator/ui/Kaartje.h"
#include "tests/generator_ui/FakeDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

namespace {
void Print(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

const TEdition* EditionNamed(const QString& name) {
    const TEditionProgram* program = EditionProgramNamed(name);
    return program ? &program->Edition() : nullptr;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 2 && args[1] == QLatin1String("read")) {
        Print(QGuiApplication::clipboard()->text());
        return 0;
    }
    const TEdition* edition =
        args.size() == 3 && args[1] == QLatin1String("copy") ? EditionNamed(args[2]) : nullptr;
    if (!edition) {
        std::fprintf(stderr, "usage: generator_clipboard_probe copy Ludaven|Miravox|Corbalin | read\n");
        return 2;
    }
    TFakeDesktop desktop;
    TMyForm form(*edition, WindowProfileOf(*edition), desktop);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::keyClicks(form.Cell(0), QStringLiteral("12"));
    QTest::keyClicks(form.Cell(1), QStringLiteral("0"));
    QTest::keyClick(form.Cell(1), Qt::Key_Return);
    Print(QGuiApplication::clipboard()->text());
    // Ends as the program does when its window closes: the application object goes, and with it
    // the clipboard, which first hands its text to a clipboard manager if one runs.
    QTest::keyClick(form.Cell(1), Qt::Key_Escape);
    return form.isVisible() ? 1 : 0;
}
