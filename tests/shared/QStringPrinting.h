#pragma once
// GoogleTest prints a QString of a failed check as its text, in quotes: the one printer of every
// test that compares QStrings.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
