#pragma once
// The left column of the viewer's buttons. In a window lower than the column (a maximised window on a
// small screen), the column scrolls on its own, with a scroll bar right beside it, while the top row
// and the display stay where they are.
//
// The column is a frame over the strip below the top row, which cuts off what is scrolled out of it.
// Its controls stand on a page that lies at the window page's top left while the column is not
// scrolled, so a control's place on it is its place in the window, as designed.

#include <QRect>
#include <QWidget>

class QScrollBar;

class TControlColumn : public QWidget {
    Q_OBJECT
public:
    // Takes every control of `page` that lies within `strip`: the column below the top row, as tall as
    // the page may grow. The column's scroll bar stands at the strip's right, over the edge of what
    // lies there, and shows only while the column does not fit.
    TControlColumn(QWidget* page, const QRect& strip);

    QScrollBar* ScrollBar() const { return m_bar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Fit();
    void ScrollTo(int value);
    void FocusChanged(QWidget* now);

    QRect m_strip;
    QWidget* m_controls;
    QScrollBar* m_bar;
};
