/*
 * Turns TControlDef descriptions into Qt widgets and later shrinks their text until it fits.
 * CreateControl makes the widget for the kind and applies its name, geometry, font, tooltip,
 * accessible name, cursor and focus. It also records the designed font, geometry and auto-size
 * flag as dynamic properties. FitText reads those properties back, so each call starts from the
 * design instead of from an earlier shrink. It then widens auto-sized labels and narrows and
 * shrinks the font until TextFits, which measures each widget kind against the text area its style
 * gives.
 */
#include "generator/ui/ControlBuilder.h"

#include "common/desktop/ControlLooks.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include <climits>
#include <cmath>

namespace {
// Pixel size of the window font; a description with FontPixels above 0 overrides it.
constexpr int kWindowFontPixels = 11;
// FitText never shrinks a font below this pixel size, even when the text still does not fit.
constexpr int kSmallestPixels = 7;
// Names of the dynamic properties that CreateControl sets and FitText reads back.
constexpr char kDesignedFont[] = "designedFont";
constexpr char kDesignedGeometry[] = "designedGeometry";
constexpr char kAutoSize[] = "autoSize";

// QLineEdit keeps this many pixels between its frame and its text on either side.
constexpr int kLineEditMargin = 2;

// The described colour of a control's text, where the description gives one.
void SetDescribedColour(QWidget* w, QPalette::ColorRole role, const QString& colour) {
    if (!colour.isEmpty())
        SetTextColour(w, {role}, QColor(colour));
}

QFont DescribedFont(const TControlDef& description, const QFont& windowFont) {
    QFont font = windowFont;
    if (!description.FontFamily.isEmpty())
        font.setFamily(InstalledFamily(description.FontFamily));
    if (description.FontPixels > 0)
        font.setPixelSize(description.FontPixels);
    // Bold and underline are always set from the description, so a bold or underlined window font
    // does not carry over.
    font.setBold(description.Bold);
    font.setUnderline(description.Underline);
    return font;
}

QWidget* CreateWidget(const TControlDef& description, QWidget* parent) {
    switch (description.Kind) {
    case TControlKind::Label: {
        auto* label = new QLabel(WindowText(description.Caption), parent);
        // Plain text, so a caption is never read as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(description.WordWrap);
        SetDescribedColour(label, QPalette::WindowText, description.Colour);
        return label;
    }
    case TControlKind::Edit: {
        auto* edit = new QLineEdit(WindowText(description.Caption), parent);
        if (description.Centred)
            edit->setAlignment(Qt::AlignCenter);
        SetDescribedColour(edit, QPalette::Text, description.Colour);
        return edit;
    }
    case TControlKind::Button: {
        auto* button = new QPushButton(WindowText(description.Caption), parent);
        // Auto-default is off for every button, so only a description with Default set makes the
        // default button, not whichever button has focus.
        button->setAutoDefault(false);
        button->setDefault(description.Default);
        button->setFlat(description.Flat);
        SetDescribedColour(button, QPalette::ButtonText, description.Colour);
        return button;
    }
    case TControlKind::SpeedButton: {
        QToolButton* button = NewSpeedButton(parent, WindowText(description.Caption), description.Flat);
        SetDescribedColour(button, QPalette::ButtonText, description.Colour);
        return button;
    }
    case TControlKind::RadioGroup:
        return new QGroupBox(WindowText(description.Caption), parent);
    case TControlKind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setVerticalScrollBarPolicy(description.ScrollBars ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab belongs to the grid; in the memo it must not insert a tab character.
        memo->setTabChangesFocus(true);
        return memo;
    }
    case TControlKind::Shape: {
        // A white rectangle with a black pen, behind the cells.
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        frame->setPalette(palette);
        frame->setAutoFillBackground(true);
        return frame;
    }
    }
    return nullptr;
}

QRect PushButtonTextArea(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // With this feature set, the style reports the contents rect it uses for a default button,
    // whose frame may differ.
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

QRect ToolButtonTextArea(const QToolButton* button) {
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return button->rect().adjusted(frame, frame, -frame, -frame);
}

QRect RadioTextArea(const QRadioButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
}

QRect LineEditTextArea(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // Contents less the text margins and kLineEditMargin on the left and right: a 40-pixel
    // contents rect without text margins leaves the text 36 pixels.
    return contents.marginsRemoved(margins).adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
}

// Text in one line, judged by its advance and its line height; where the line is taller than the
// area, by the ink it puts down, so that a large glyph in a small button fits when none of its
// pixels is clipped. The ink is measured only then: it costs the start of the window.
bool LineFits(const QFontMetrics& metrics, const QString& text, const QRect& area, bool byInk) {
    // An empty text fits any area, even one of zero size.
    if (text.isEmpty())
        return true;
    if (metrics.horizontalAdvance(text) > area.width())
        return false;
    // For example, a 19-pixel line in a 16-pixel-high button area still fits by ink when its
    // glyphs' tight bounds are no higher than 16.
    if (metrics.height() <= area.height())
        return true;
    return byInk && metrics.tightBoundingRect(text).height() <= area.height();
}

bool LabelFits(const QLabel* label) {
    const QRect area = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    if (!label->wordWrap())
        return LineFits(metrics, label->text(), area, false);
    // Word-wrapped text is laid out in the label's width with a height that never limits it, and
    // must then fit both ways.
    const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), INT_MAX / 2),
                                              Qt::TextWordWrap | Qt::AlignLeft, label->text());
    return needed.width() <= area.width() && needed.height() <= area.height();
}

bool GroupTitleFits(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The title rect must lie inside the box, and the title's advance must fit that rect's width.
    return box->rect().contains(title) && box->fontMetrics().horizontalAdvance(box->title()) <= title.width();
}
} // namespace

QString WindowText(const QString& text) {
    // Whitespace-only or empty text is returned as given, without a translation lookup.
    if (text.trimmed().isEmpty())
        return text;
    // Looked up as UTF-8 in the same "TWindowProfile" context that the QT_TRANSLATE_NOOP marks
    // use.
    return QCoreApplication::translate("TWindowProfile", text.toUtf8().constData());
}

QStringList FallbackFamilies(const QString& family) {
    // Liberation Sans has the widths of Arial, closest to Tahoma and Segoe UI among the free fonts;
    // Liberation Serif has those of Times New Roman. DejaVu is the last resort.
    if (family == QLatin1String("Tahoma") || family == QLatin1String("Segoe UI"))
        return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    if (family == QLatin1String("Times New Roman"))
        return {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    return {};
}

QString InstalledFamily(const QString& family) {
    // Asking for the installed family by name spares the font system its search for a
    // substitute, which costs the start of the window more than the fonts themselves.
    if (QFontDatabase::hasFamily(family))
        return family;
    for (const QString& other : FallbackFamilies(family))
        if (QFontDatabase::hasFamily(other))
            return other;
    // When neither the family nor a fallback is installed, the name is returned as is and the font
    // system substitutes.
    return family;
}

QFont PixelFont(const QString& family, int pixels, bool bold, bool underline) {
    QFont font(InstalledFamily(family));
    // Sizes in pixels, the same unit as the designed geometries.
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont WindowFont() {
    return PixelFont(QStringLiteral("Tahoma"), kWindowFontPixels);
}

QWidget* CreateControl(const TControlDef& description, QWidget* parent, const QFont& windowFont) {
    QWidget* control = CreateWidget(description, parent);
    control->setObjectName(description.Name);
    control->setGeometry(description.Geometry);
    control->setFont(DescribedFont(description, windowFont));
    if (!description.Hint.isEmpty())
        control->setToolTip(WindowText(description.Hint));
    // Labels and frames are read by their text or not at all; a control that does something needs a name.
    if (description.Kind != TControlKind::Label && description.Kind != TControlKind::Shape)
        control->setAccessibleName(WindowText(description.AccessibleName.isEmpty()
                                                  ? description.Caption.trimmed()
                                                  : description.AccessibleName));
    if (description.HandCursor)
        control->setCursor(Qt::PointingHandCursor);
    // Controls that never take focus, such as labels, keep NoFocus; others left out of the Tab
    // order still take focus on a click.
    if (!description.TabStop && control->focusPolicy() != Qt::NoFocus)
        control->setFocusPolicy(Qt::ClickFocus);
    // Recorded after setFont, so FitText can return to exactly this font and geometry on each
    // later fit.
    control->setProperty(kDesignedFont, control->font());
    control->setProperty(kDesignedGeometry, description.Geometry);
    control->setProperty(kAutoSize, description.AutoSize);
    return control;
}

void AddRadioItems(QGroupBox* box, const QStringList& items, QButtonGroup* group) {
    if (items.isEmpty())
        return;
    const QRect inside = box->contentsRect();
    // The box's contents are divided evenly: 3 items in 50 pixels give a pitch of 16.67.
    const double pitch = double(inside.height()) / double(items.size());
    const int indent = box->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, box) / 2;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        // Names follow the box, so a box named RadioGroup1 gets RadioGroup1_item0,
        // RadioGroup1_item1 and so on.
        button->setObjectName(QStringLiteral("%1_item%2").arg(box->objectName()).arg(i));
        // Each top and bottom is rounded from i x pitch instead of adding a rounded height, which
        // leaves no gaps and no drift. Tops 0, 17, 33 and bottoms 17, 33, 50 give heights 17, 16,
        // 17.
        const int top = inside.top() + int(std::lround(i * pitch));
        const int bottom = inside.top() + int(std::lround((i + 1) * pitch));
        button->setGeometry(inside.left() + indent, top, inside.width() - indent, bottom - top);
        // The id in the group is the item's index, so checkedId() gives the chosen row.
        group->addButton(button, i);
    }
}

bool TextFits(const QWidget* control) {
    // Each widget kind is measured against its own text area, and only push and tool buttons may
    // fit by ink. Any other kind, such as a memo or a frame, always fits.
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return LabelFits(label);
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return LineFits(button->fontMetrics(), button->text(), PushButtonTextArea(button), true);
    if (const auto* button = qobject_cast<const QToolButton*>(control))
        return LineFits(button->fontMetrics(), button->text(), ToolButtonTextArea(button), true);
    if (const auto* button = qobject_cast<const QRadioButton*>(control))
        return LineFits(button->fontMetrics(), button->text(), RadioTextArea(button), false);
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return GroupTitleFits(box);
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return LineFits(edit->fontMetrics(), edit->text(), LineEditTextArea(edit), false);
    return true;
}

void FitText(QWidget* control, int rightLimit) {
    const QVariant designedFont = control->property(kDesignedFont);
    const QVariant designedGeometry = control->property(kDesignedGeometry);
    // Restoring the design first makes FitText repeatable: calling it again after a text change
    // starts from the designed font and geometry.
    if (designedFont.isValid())
        control->setFont(designedFont.value<QFont>());
    if (designedGeometry.isValid())
        control->setGeometry(designedGeometry.toRect());
    // An auto-sized label grows to its text's advance plus margins, with its right edge at most at
    // rightLimit; a label already wide enough keeps its width.
    if (auto* label = qobject_cast<QLabel*>(control); label && control->property(kAutoSize).toBool()) {
        const QMargins margins = label->contentsMargins();
        const int wanted =
            label->fontMetrics().horizontalAdvance(label->text()) + margins.left() + margins.right();
        const int room = rightLimit - label->x();
        if (wanted > label->width())
            label->resize(std::min(wanted, room), label->height());
    }
    // A slightly narrower font keeps the line height, which the row numbers need to stay in
    // line with the rows; only then the font gets smaller.
    QFont font = control->font();
    // Tries stretch 95, then 90. The loop tests before each step, so a text that fits at 95 keeps
    // that stretch.
    for (int stretch : {95, 90}) {
        if (TextFits(control))
            return;
        font.setStretch(stretch);
        control->setFont(font);
    }
    // The stretch of 90 stays while the pixel size falls one at a time, for example 11, 10, 9, 8,
    // 7. It stops at kSmallestPixels whether or not the text fits.
    while (!TextFits(control) && font.pixelSize() > kSmallestPixels) {
        font.setPixelSize(font.pixelSize() - 1);
        control->setFont(font);
    }
}
