/*
 * Moves the controls lying in the strip onto an inner page inside a clipping frame, and keeps
 * frame and scroll bar fitted to the page's height. Controls keep their window coordinates on the
 * inner page. Fit runs on each resize of the page. ScrollTo shifts the inner page up by the bar's
 * value.
 */
#include "viewer/window/ControlColumn.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Narrow, so that beside the column it covers no more than the margin that a page keeps at its left.
constexpr int kBarWidth = 12;

} // namespace

TControlColumn::TControlColumn(QWidget* page, const QRect& strip)
    : QWidget(page), m_strip(strip), m_controls(new QWidget(this)),
      m_bar(new QScrollBar(Qt::Vertical, page)) {
    setObjectName(QStringLiteral("ControlColumn"));
    m_controls->setObjectName(QStringLiteral("ColumnPage"));
    QRect used(strip.topLeft(), QSize(1, 1));
    for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == this || control == m_bar || !strip.contains(control->geometry()))
            continue;
        const QRect place = control->geometry();
        control->setParent(m_controls);
        control->setGeometry(place);
        used |= place;
    }
    // The inner page reaches from (0,0) to the strip's right and the lowest control's bottom, so
    // controls keep their coordinates.
    m_controls->setFixedSize(strip.right() + 1, used.bottom() + 1);

    m_bar->setObjectName(QStringLiteral("ColumnScrollBar"));
    m_bar->setFocusPolicy(Qt::NoFocus);
    connect(m_bar, &QScrollBar::valueChanged, this, &TControlColumn::ScrollTo);
    // A button reached with the keyboard is scrolled into sight.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
    page->installEventFilter(this);
    Fit();
}

bool TControlColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Fit();
    return QWidget::eventFilter(watched, event);
}

void TControlColumn::wheelEvent(QWheelEvent* event) {
    if (m_bar->isVisible())
        QApplication::sendEvent(m_bar, event);
    else
        event->ignore();
}

void TControlColumn::Fit() {
    // Never negative: a page lower than the strip's top shows nothing.
    const int shown = qMax(0, parentWidget()->height() - m_strip.top());
    setGeometry(m_strip.left(), m_strip.top(), m_strip.width(), shown);
    m_bar->setGeometry(m_strip.right() + 1, m_strip.top(), kBarWidth, shown);
    // Example: inner page 700 high, strip top 50, shown 400 gives a range of 0 to 250; the bar
    // shows only when that maximum is above 0.
    m_bar->setRange(0, qMax(0, m_controls->height() - m_strip.top() - shown));
    m_bar->setPageStep(qMax(1, shown));
    m_bar->setSingleStep(25);
    m_bar->setVisible(m_bar->maximum() > 0);
    m_bar->raise();
    ScrollTo(m_bar->value());
}

void TControlColumn::ScrollTo(int value) {
    // The offset by the strip's top left makes a control's window position hold in the frame when
    // the value is 0.
    m_controls->move(-m_strip.left(), -m_strip.top() - value);
}

void TControlColumn::FocusChanged(QWidget* now) {
    if (!now || !m_controls->isAncestorOf(now))
        return;
    const QRect place(now->mapTo(m_controls, QPoint(0, 0)), now->size());
    const int top = m_strip.top() + m_bar->value();
    // Scrolls only as far as needed: up to the control's top, or down until its bottom is the
    // frame's last row.
    if (place.top() < top)
        m_bar->setValue(place.top() - m_strip.top());
    else if (place.bottom() >= top + height())
        m_bar->setValue(place.bottom() + 1 - m_strip.top() - height());
}
