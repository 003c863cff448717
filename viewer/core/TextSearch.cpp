/*
 * Finds a needle in UTF-16 text. TFinder takes as anchors the needle's two characters that are
 * rarest in a sample of the text. IndexIn tests eight candidate starts at once with SSE2 for both
 * anchors before comparing the whole needle. A needle with one anchor uses a plain character
 * search, and one with none uses the general matcher. CopyAndFind copies the text for Rewrite and
 * finds the matches in the same pass.
 */
#include "viewer/core/TextSearch.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool IsAsciiLetter(char16_t c) {
    return (c | 0x20) >= u'a' && (c | 0x20) <= u'z';
}

bool SameIgnoringCase(char16_t a, char16_t b) {
    if (a == b)
        return true;
    // Outside ASCII, case folding decides, so an ASCII letter can equal a non-ASCII character that
    // folds to it.
    if (a < 0x80 && b < 0x80)
        return IsAsciiLetter(a) && (a | 0x20) == (b | 0x20);
    return QChar(a).toCaseFolded() == QChar(b).toCaseFolded();
}

// A character is a safe anchor for a search that ignores case when no other character folds to it.
bool IsCaseless(QChar c) {
    // Anchors are compared exactly, so a search that ignores case may anchor only on characters
    // that no other character can match. ASCII letters never qualify.
    return c.unicode() < 0x80 ? !IsAsciiLetter(c.unicode())
                              : c.toCaseFolded() == c && c.toUpper() == c && c.toLower() == c;
}

// How often each ASCII character occurs in a few slices spread over the text.
std::array<quint32, 128> SampleCounts(QStringView text) {
    constexpr qsizetype kSlices = 4;
    constexpr qsizetype kSliceLength = 4096;
    std::array<quint32, 128> counts{};
    // For example, 1,000,000 characters give four slices of 4096, one at every 250,000th place. A
    // text under 16,384 characters is counted whole.
    const qsizetype step = qMax<qsizetype>(text.size() / kSlices, kSliceLength);
    for (qsizetype start = 0; start < text.size(); start += step) {
        const char16_t* c = text.utf16() + start;
        const char16_t* end = c + qMin(kSliceLength, text.size() - start);
        for (; c != end; ++c)
            if (*c < 128)
                ++counts[*c];
    }
    return counts;
}

#if defined(__SSE2__)
// The places of the eight from `data` on where `firsts` stands `first` places further and `seconds`
// `second` places further: two bits of the mask for each place that has both.
unsigned PairPlaces(const char16_t* data, qsizetype first, qsizetype second, __m128i firsts,
                    __m128i seconds) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + first));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + second));
    return unsigned(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, firsts), _mm_cmpeq_epi16(b, seconds))));
}
#endif

} // namespace

TFinder::TFinder(QStringView what, Qt::CaseSensitivity cs, QStringView text) : m_what(what), m_cs(cs) {
    const std::array<quint32, 128> counts = SampleCounts(text);
    quint32 fewest = std::numeric_limits<quint32>::max();
    quint32 nextFewest = fewest;
    for (qsizetype i = 0; i < what.size(); ++i) {
        if (cs == Qt::CaseInsensitive && !IsCaseless(what[i]))
            continue;
        const char16_t c = what[i].unicode();
        // A character outside ASCII is not sampled and counts as the rarest.
        const quint32 count = c < 128 ? counts[c] : 0;
        // The strict comparison keeps the earlier character on a tie, and the displaced rarest
        // becomes the second anchor.
        if (m_first < 0 || count < fewest) {
            m_second = m_first;
            nextFewest = fewest;
            m_first = i;
            fewest = count;
        } else if (m_second < 0 || count < nextFewest) {
            m_second = i;
            nextFewest = count;
        }
    }
    // With no usable anchor, as for "Body" when case is ignored, the general matcher does the
    // whole search.
    if (m_first < 0)
        m_matcher.emplace(what.toString(), cs);
}

// Compares the whole needle at `start` without bounds checks; callers make sure it fits before the
// text's end.
bool TFinder::Matches(const char16_t* start) const {
    const char16_t* w = m_what.utf16();
    const qsizetype n = m_what.size();
    if (m_cs == Qt::CaseSensitive)
        return std::equal(w, w + n, start);
    for (qsizetype i = 0; i < n; ++i)
        if (!SameIgnoringCase(start[i], w[i]))
            return false;
    return true;
}

qsizetype TFinder::IndexIn(QStringView text, qsizetype from) const {
    if (m_matcher)
        return m_matcher->indexIn(text, from);
    const qsizetype n = m_what.size();
    const qsizetype last = text.size() - n; // the last place where the needle can start
    const char16_t* data = text.utf16();
    if (m_second < 0) {
        // The anchor's place minus its offset is the candidate start. Once that passes `last`,
        // every later one does too.
        for (qsizetype at = from + m_first; (at = text.indexOf(m_what[m_first], at)) >= 0; ++at) {
            if (at - m_first > last)
                return -1;
            if (Matches(data + at - m_first))
                return at - m_first;
        }
        return -1;
    }
    const char16_t first = m_what[m_first].unicode();
    const char16_t second = m_what[m_second].unicode();
    qsizetype start = from;
#if defined(__SSE2__)
    const __m128i firsts = _mm_set1_epi16(short(first));
    const __m128i seconds = _mm_set1_epi16(short(second));
    // A block runs only while all eight starts fit, so the farthest load, at start + 7 + the
    // anchor offset, stays inside the text.
    for (; start + 7 <= last; start += 8) {
        unsigned mask = PairPlaces(data + start, m_first, m_second, firsts, seconds);
        while (mask != 0) {
            // Each matching lane sets two mask bits, so bit / 2 is the lane. Clearing both bits
            // moves on to the next lane in order, which yields the leftmost match.
            const int bit = __builtin_ctz(mask);
            if (Matches(data + start + bit / 2))
                return start + bit / 2;
            mask &= ~(3u << bit);
        }
    }
#endif
    for (; start <= last; ++start)
        if (data[start + m_first] == first && data[start + m_second] == second && Matches(data + start))
            return start;
    return -1;
}

bool TFinder::MatchesAt(const char16_t* data, qsizetype start) const {
    // For a search that ignores case, the anchor test is skipped and the full comparison decides.
    if (data[start + m_first] != m_what[m_first].unicode() && m_cs == Qt::CaseSensitive)
        return false;
    return Matches(data + start);
}

std::vector<qsizetype> TFinder::CopyAndFind(QStringView text, char16_t* target) const {
    std::vector<qsizetype> found;
    const char16_t* data = text.utf16();
    const qsizetype size = text.size();
    const qsizetype length = m_what.size();
    const qsizetype last = size - length;
    if (m_matcher || m_second < 0) {
        std::copy(data, data + size, target);
        for (qsizetype at = IndexIn(text, 0); at >= 0; at = IndexIn(text, at + length))
            found.push_back(at);
        return found;
    }
    qsizetype end = 0; // where the last needle found ends
    auto check = [&](qsizetype start) {
        // Starts inside the last match are passed over, which gives leftmost, non-overlapping
        // matches as IndexIn's loop would. Starts past `last` would read beyond the text.
        if (start >= end && start <= last && MatchesAt(data, start)) {
            found.push_back(start);
            end = start + length;
        }
    };
    qsizetype at = 0;
#if defined(__SSE2__)
    // Streaming stores write the copy without first reading the target's memory into the cache.
    for (; at < size && (reinterpret_cast<quintptr>(target + at) & 15) != 0; ++at) {
        target[at] = data[at];
        check(at);
    }
    const __m128i firsts = _mm_set1_epi16(short(m_what[m_first].unicode()));
    const __m128i seconds = _mm_set1_epi16(short(m_what[m_second].unicode()));
    for (; at + 8 <= size; at += 8) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(target + at),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at)));
        // Near the end, where not all eight starts fit, each start is checked on its own.
        if (at + 7 > last) {
            for (qsizetype start = at; start < at + 8; ++start)
                check(start);
            continue;
        }
        unsigned mask = PairPlaces(data + at, m_first, m_second, firsts, seconds);
        while (mask != 0) {
            const int bit = __builtin_ctz(mask);
            check(at + bit / 2);
            mask &= ~(3u << bit);
        }
    }
    // Orders the streaming stores before the ordinary accesses that follow.
    _mm_sfence();
#endif
    for (; at < size; ++at) {
        target[at] = data[at];
        check(at);
    }
    return found;
}
