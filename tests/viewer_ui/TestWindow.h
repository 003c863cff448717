#pragma once
// A viewer window of a test: the real TForm1 with a scripted user, started as the desktop starts it,
// and what the window tests do with it. A test's own window class makes its setup and then calls
// Create with it.

#include "tests/viewer_ui/ScriptedUser.h"
#include "viewer/display/DisplayView.h"
#include "viewer/window/Viewer.h"

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QTest>

#include <functional>
#include <memory>

class TTestWindow {
public:
    // How long a page may take to be drawn: generous, for a loaded machine and the sanitizer build.
    static constexpr int kRenderTimeoutMs = 60000;

    // How Start waits for the window: until it is the active window, so that the keys of the display's
    // menu reach it, or until it is shown on the screen only.
    enum class TStart { Active, Exposed };

    void Create(const TViewerSetup& setup) { Form = std::make_unique<TForm1>(setup, &User); }

    // Shows the window and waits until it is activated and its display shows the document.
    bool Start(TStart how = TStart::Active) {
        Form->show();
        if (how == TStart::Active) {
            Form->activateWindow();
            if (!QTest::qWaitForWindowActive(Form.get()))
                return false;
        } else if (!QTest::qWaitForWindowExposed(Form.get())) {
            return false;
        }
        return QTest::qWaitFor([this] { return Form->Activated(); }, 10000) && WaitRendered();
    }

    bool WaitRendered() {
        return QTest::qWaitFor([this] { return Form->Display().IsRendered(); }, kRenderTimeoutMs);
    }

    // Runs `step` and waits until the document it shows has been drawn and its pictures looked for.
    bool Checked(const std::function<void()>& step) {
        bool checked = false;
        const auto connection =
            QObject::connect(Form.get(), &TForm1::PicturesChecked, [&checked] { checked = true; });
        step();
        const bool done =
            QTest::qWaitFor([&] { return checked && Form->Display().IsRendered(); }, kRenderTimeoutMs);
        QObject::disconnect(connection);
        return done;
    }

    // Where the display takes the user's keys and clicks.
    QWidget* DisplayInput() {
        TDisplayView& display = Form->Display();
        return display.focusProxy() ? display.focusProxy() : &display;
    }

    // Presses keys in the display, where the user presses them.
    void Press(QKeyCombination keys) {
        QTest::keyClick(DisplayInput(), keys.key(), keys.keyboardModifiers());
    }

    // An action of the display's menu, by its object name.
    QAction* Action(const char* name) {
        return Form->Display().findChild<QAction*>(QString::fromLatin1(name));
    }

    template <class T> T* Control(const char* name) { return Form->findChild<T*>(QString::fromLatin1(name)); }

    void Click(const char* name) {
        auto* button = Control<QAbstractButton>(name);
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QImage DisplayPicture() { return Form->Display().grab().toImage(); }

    TScriptedUser User;
    std::unique_ptr<TForm1> Form;
};
