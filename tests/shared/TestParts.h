#pragma once
// "--part K/N" (1 <= K <= N) as the first arguments runs a part of the tests, so that ctest can run a
// long test program in parts side by side. ExecPart runs every N-th test function of a QtTest class from
// the K-th on: every function is in exactly one part, so a new function cannot be left out; the rest of
// the arguments go to QtTest.

#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <cstdio>
#include <cstring>

// The part that "--part K/N" as the first arguments asks for, with those two arguments taken out (the
// program's name stays first); 1 of 1 without them. False, with the usage said, when K/N names no part.
struct TTestPart {
    int Part = 1;
    int Parts = 1;
};

inline bool TakePart(int& argc, char**& argv, TTestPart& part) {
    part = {};
    if (argc < 3 || std::strcmp(argv[1], "--part") != 0)
        return true;
    const QStringList numbers = QString::fromLocal8Bit(argv[2]).split(u'/');
    bool partRead = false;
    bool partsRead = false;
    part.Part = numbers.value(0).toInt(&partRead);
    part.Parts = numbers.value(1).toInt(&partsRead);
    if (numbers.size() != 2 || !partRead || !partsRead || part.Parts < 1 || part.Part < 1 ||
        part.Part > part.Parts) {
        std::fprintf(stderr, "usage: %s [--part K/N] [QtTest options]\n", argv[0]);
        return false;
    }
    argv[2] = argv[0];
    argv += 2;
    argc -= 2;
    return true;
}

inline int ExecPart(QObject& test, int argc, char** argv) {
    TTestPart part;
    if (!TakePart(argc, argv, part))
        return 2;
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    if (part.Parts == 1)
        return QTest::qExec(&test, arguments);

    QStringList functions;
    const QMetaObject* meta = test.metaObject();
    for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        const QString name = QString::fromLatin1(method.name());
        const bool special = name == QStringLiteral("initTestCase") ||
                             name == QStringLiteral("cleanupTestCase") || name == QStringLiteral("init") ||
                             name == QStringLiteral("cleanup") || name.endsWith(QStringLiteral("_data"));
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private &&
            method.parameterCount() == 0 && !special)
            functions << name;
    }
    QStringList chosen;
    for (qsizetype index = part.Part - 1; index < functions.size(); index += part.Parts)
        chosen << functions[index];
    if (chosen.isEmpty()) {
        std::fprintf(stderr, "%s: part %d of %d holds no test function\n", argv[0], part.Part, part.Parts);
        return 2;
    }
    return QTest::qExec(&test, arguments + chosen);
}
