// Every edition's window profile written out whole, field by field, and held against a kept copy:
// a change that moves, renames or restyles any control, or changes the help window or the save
// dialog, fails here and shows the line that changed.

#include "LenormandEdition.h"
#include "PlayingEdition.h"
#include "TarotEdition.h"

#include <QFile>
#include <QRect>
#include <QStringList>

#include <algorithm>
#include <cstdio>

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

QStringList Dump(const QString& title, const TEditionProfile& w) {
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
} // namespace

// Without arguments the dump goes to standard output (to renew the kept copy after a designed
// change); with the kept copy's path the program compares and fails on the first difference.
int main(int argc, char** argv) {
    QStringList dump;
    dump << Dump(QStringLiteral("Ludaven"), PlayingEdition().Profile());
    dump << Dump(QStringLiteral("Miravox"), TarotEdition().Profile());
    dump << Dump(QStringLiteral("Corbalin"), LenormandEdition().Profile());
    if (argc < 2) {
        std::fputs(qPrintable(dump.join(u'\n') + u'\n'), stdout);
        return 0;
    }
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
