#pragma once
// A table of cases for a data-driven test: the whole case in one column named "data", a row a
// case, so that a case reads as one line and the test takes it apart again.

#include <QString>
#include <QTest>

#include <cstddef>

template <class TCase> struct TNamedCase {
    const char* Row;
    TCase Case;
};

template <class TCase, std::size_t N> void AddCaseRows(const TNamedCase<TCase> (&cases)[N]) {
    QTest::addColumn<TCase>("data");
    for (const TNamedCase<TCase>& named : cases)
        QTest::newRow(named.Row) << named.Case;
}

// Rows named by what the case holds.
template <class TCase, std::size_t N, class TRowName>
void AddCaseRows(const TCase (&cases)[N], TRowName rowName) {
    QTest::addColumn<TCase>("data");
    for (const TCase& one : cases)
        QTest::newRow(qPrintable(rowName(one))) << one;
}
