/*
 * Defines the two shared row pieces that turn a card picture into table cells, the profile's
 * lookups of a kind item by kind, by command-line name or by position, and a function that makes a
 * profile holding only its names.
 */
#include "generator/core/OutputProfile.h"

#include "generator/core/TextAppender.h"

const TRowPiece kRowCells{[](TTextAppender& row, int column, QStringView image) {
    if (column == 1)
        row += u"<tr><td>";
    else
        row += u"</td><td>";
    row += image;
}};

const TRowPiece kAstroCells{[](TTextAppender& row, int, QStringView image) {
    row += u"</td><td>";
    row += image;
}};

// A linear scan in KindItems order, so if two items share a kind the first is returned; nullptr
// when none matches.
const TKindItem* TOutputProfile::Item(TCodeKind kind) const {
    for (const TKindItem& item : KindItems)
        if (item.Kind == kind)
            return &item;
    return nullptr;
}

const TKindItem* TOutputProfile::ItemByCliName(const QString& name) const {
    for (const TKindItem& item : KindItems)
        if (item.CliName() == name)
            return &item;
    return nullptr;
}

int TOutputProfile::IndexOf(TCodeKind kind) const {
    for (size_t i = 0; i < KindItems.size(); ++i)
        if (KindItems[i].Kind == kind)
            return int(i);
    return -1;
}

TOutputProfile NamedOutputProfile(const QString& title, const QString& version) {
    TOutputProfile profile;
    profile.WindowCaption = title + QStringLiteral(" vs ") + version;
    profile.ApplicationTitle = title;
    profile.Version = version;
    return profile;
}
