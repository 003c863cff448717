// Every edition's window profile written out whole, field by field, and held against a kept copy:
// a change that moves, renames or restyles any control, or changes the help window or the save
// dialog, fails here and shows the line that changed. Beside the kept copy, every layout is held
// against the rules any window keeps (inside its client area, no control on another's place).

#include "editions/AllEditions.h"
#include "generator/ui/WindowProfile.h"

#include <QFile>
#include <QRect>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
QString Text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
QString Text(const QSize& s) {
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}
QString Text(const QPoint& p) {
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}
QString Text(bool b) {
    return b ? QStringLiteral("yes") : QStringLiteral("no");
}
QString Text(int i) {
    return QString::number(i);
}
QString Text(const QString& s) {
    return u'"' + s + u'"';
}

const char* const kKindNames[] = {"Label", "Edit", "Button", "SpeedButton", "RadioGroup", "Memo", "Shape"};
const char* const kRoleNames[] = {"None",         "FillRows", "FillCols",   "Fill",      "Clear",
                                  "KindSelector", "CopyCode", "SaveCode",   "NamesHtml", "NamesText",
                                  "Help",         "Url",      "ExtraLabel", "CardList"};

QStringList Dump(const QString& title, const TWindowProfile& w) {
    QStringList out{QStringLiteral("[%1]").arg(title)};
    const auto line = [&out](const char* name, const QString& value) {
        out << QStringLiteral("%1 = %2").arg(QLatin1String(name), value);
    };
    line("ClientSize", Text(w.ClientSize));
    line("MinHeight", Text(w.MinHeight));
    line("MaxHeight", Text(w.MaxHeight));
    line("OuterWidth", Text(w.OuterWidth));
    line("Centred", Text(w.Centred));
    line("DesignedPosition", Text(w.DesignedPosition));
    line("GridOrigin", Text(w.GridOrigin));
    line("HelpClientSize", Text(w.HelpClientSize));
    line("HelpMemoGeometry", Text(w.HelpMemoGeometry));
    line("HelpButtonGeometry", Text(w.HelpButtonGeometry));
    line("HelpMemoScrollBars", Text(w.HelpMemoScrollBars));
    line("HelpMemoTabStop", Text(w.HelpMemoTabStop));
    line("SaveTitle", Text(w.SaveTitle));
    line("SaveDefaultExtension", Text(w.SaveDefaultExtension));
    line("SaveFilter", Text(w.SaveFilter));
    int tabOrder = 0;
    for (const TControlDef& c : w.Controls) {
        out << QStringLiteral("control %1 %2").arg(tabOrder++).arg(c.Name);
        line("  Kind", QLatin1String(kKindNames[int(c.Kind)]));
        line("  Geometry", Text(c.Geometry));
        line("  Caption", Text(c.Caption));
        line("  Hint", Text(c.Hint));
        line("  Colour", Text(c.Colour));
        line("  FontPixels", Text(c.FontPixels));
        line("  FontFamily", Text(c.FontFamily));
        line("  Bold", Text(c.Bold));
        line("  Underline", Text(c.Underline));
        line("  Flat", Text(c.Flat));
        line("  HandCursor", Text(c.HandCursor));
        line("  TabStop", Text(c.TabStop));
        line("  Default", Text(c.Default));
        line("  WordWrap", Text(c.WordWrap));
        line("  Centred", Text(c.Centred));
        line("  ScrollBars", Text(c.ScrollBars));
        line("  Role", QLatin1String(kRoleNames[int(c.Role)]));
        line("  AutoSize", Text(c.AutoSize));
        line("  AccessibleName", Text(c.AccessibleName));
    }
    return out;
}
// What must hold for any window, whatever its layout: every control inside the client area, no
// two controls on each other's place but the one pair designed so, names unique, every role once.
int LayoutFaults(const QString& title, const TWindowProfile& w) {
    // Ludaven's row numbers reach two pixels into the card list below them, as designed.
    const QSet<QString> designedOverlaps{QStringLiteral("Ludaven lbB Memo1")};
    const QRect client(QPoint(0, 0), w.ClientSize);
    int faults = 0;
    const auto fault = [&faults, &title](const QString& what) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(what));
        ++faults;
    };
    QSet<QString> names;
    QSet<int> roles;
    for (size_t i = 0; i < w.Controls.size(); ++i) {
        const TControlDef& c = w.Controls[i];
        if (c.Geometry.isEmpty() || !client.contains(c.Geometry))
            fault(c.Name + QStringLiteral(" is not inside the client area"));
        if (names.contains(c.Name))
            fault(c.Name + QStringLiteral(" is named twice"));
        names.insert(c.Name);
        if (c.Role != TControlRole::None && roles.contains(int(c.Role)))
            fault(c.Name + QStringLiteral(" has a role another control has"));
        roles.insert(int(c.Role));
        for (size_t j = i + 1; j < w.Controls.size(); ++j) {
            const TControlDef& other = w.Controls[j];
            if (c.Geometry.intersects(other.Geometry) &&
                !designedOverlaps.contains(title + u' ' + c.Name + u' ' + other.Name))
                fault(c.Name + QStringLiteral(" overlaps ") + other.Name);
        }
    }
    for (const QRect& r : {w.HelpMemoGeometry, w.HelpButtonGeometry})
        if (!QRect(QPoint(0, 0), w.HelpClientSize).contains(r))
            fault(QStringLiteral("the help window's controls are not inside it"));
    return faults;
}
} // namespace

// Without arguments the dump goes to standard output (to renew the kept copy after a designed
// change); with the kept copy's path the program compares and fails on the first difference.
int main(int argc, char** argv) {
    // Every edition of the edition list, in its order.
    QStringList dump;
    int faults = 0;
    for (const TEditionProgram& program : EditionPrograms()) {
        dump << Dump(program.Program, program.Window());
        faults += LayoutFaults(program.Program, program.Window());
    }
    if (argc < 2) {
        std::fputs(qPrintable(dump.join(u'\n') + u'\n'), stdout);
        return 0;
    }
    if (faults > 0)
        return 1;
    QFile kept(QString::fromLocal8Bit(argv[1]));
    if (!kept.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QStringList expected = QString::fromUtf8(kept.readAll()).split(u'\n');
    for (qsizetype i = 0; i < std::max(dump.size(), expected.size() - 1); ++i) {
        const QString want = i < expected.size() ? expected[i] : QString();
        const QString got = i < dump.size() ? dump[i] : QString();
        if (want != got) {
            std::fprintf(stderr, "line %lld differs:\n  kept: %s\n  now:  %s\n",
                         static_cast<long long>(i + 1), qPrintable(want), qPrintable(got));
            return 1;
        }
    }
    return 0;
}
