#include "generator/ui/Help.h"

#include "generator/ui/Controls.h"
#include "generator/ui/WindowProfile.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {
constexpr int kWindowFontPixels = 12;
constexpr int kMemoFontPixels = 13;
} // namespace

TFormHelp::TFormHelp(const QStringList& helpLines, const TWindowProfile& window, QWidget* mainForm)
    : QWidget(mainForm, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("FormHelp"));
    setWindowTitle(QStringLiteral("Help Info"));
    setFont(PixelFont(QStringLiteral("Segoe UI"), kWindowFontPixels));
    setFixedSize(window.HelpClientSize);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(window.HelpMemoGeometry);
    Memo1->setFont(PixelFont(QStringLiteral("Segoe UI"), kMemoFontPixels));
    Memo1->setReadOnly(true);
    const Qt::ScrollBarPolicy bars =
        window.HelpMemoScrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    Memo1->setVerticalScrollBarPolicy(bars);
    Memo1->setHorizontalScrollBarPolicy(bars);
    // With a horizontal scroll bar the lines keep their own breaks; without one they wrap.
    Memo1->setLineWrapMode(window.HelpMemoScrollBars ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    Memo1->setFocusPolicy(window.HelpMemoTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    Memo1->setPlainText(helpLines.join(u'\n'));

    btSluit = new QPushButton(QStringLiteral("Sluit"), this);
    btSluit->setObjectName(QStringLiteral("btSluit"));
    btSluit->setGeometry(window.HelpButtonGeometry);
    connect(btSluit, &QPushButton::clicked, this, &TFormHelp::btSluitClick);
}

void TFormHelp::ShowHelp() {
    if (!isVisible()) {
        if (!PlacedOnce && parentWidget()) {
            // Centred on the main window the first time; afterwards where the user left it.
            const QRect main = parentWidget()->frameGeometry();
            move(main.center() - QPoint(width() / 2, height() / 2));
            PlacedOnce = true;
        }
        show();
    }
    raise();
    activateWindow();
}

void TFormHelp::btSluitClick() {
    close();
}
