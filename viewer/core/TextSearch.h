#pragma once
// Finding the short fixed needles of the text rules in documents of tens of megabytes.

#include <QStringMatcher>
#include <QStringView>

#include <optional>
#include <vector>

// Finds a needle, exactly or ignoring case, in time linear in the text's length. It looks for two of
// the needle's characters at their distance, eight places at a time, and compares the rest only
// where both stand: the two are those the text holds least of, judged from a sample of the text,
// so that the full comparison is seldom made. Ignoring case, only characters that have no other case
// serve; a needle with one such character looks for that one alone, and a needle of letters only
// falls back to Boyer-Moore.
class TFinder {
public:
    // `text` is the text to be searched (a sample of it chooses the characters to look for).
    TFinder(QStringView what, Qt::CaseSensitivity cs, QStringView text);

    // The first position of the needle at `from` or after, counted from 0; -1 when there is none.
    qsizetype IndexIn(QStringView text, qsizetype from) const;

    // Copies the text to `target`, which has room for it, and returns the positions of the needle
    // in it (left to right, not overlapping), in one pass over the text.
    std::vector<qsizetype> CopyAndFind(QStringView text, char16_t* target) const;

private:
    bool Matches(const char16_t* start) const;
    // Whether the needle starts at `start` of the text, looking at the two characters first.
    bool MatchesAt(const char16_t* data, qsizetype start) const;

    QStringView m_what;
    Qt::CaseSensitivity m_cs;
    qsizetype m_first = -1;  // the rarer character's place in the needle
    qsizetype m_second = -1; // the other's, or -1 when only one serves
    std::optional<QStringMatcher> m_matcher;
};
