#pragma once
// A code kind, known by its stable command-line name. The kinds that every edition offers are in
// CommonKinds.h; an edition's own kinds are in its own folder, and the core keeps no list of them.

#include <QString>

#include <string_view>

struct TCodeKind {
    std::string_view Name; // "cards-names": lower-case ASCII words joined by '-'

    QString CliName() const { return QString::fromLatin1(Name.data(), qsizetype(Name.size())); }
    friend bool operator==(const TCodeKind&, const TCodeKind&) = default;
};
