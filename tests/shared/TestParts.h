#pragma once
// "--part K/N" (1 <= K <= N) as the first arguments runs every N-th test function of a QtTest class
// from the K-th on, so that ctest can run a long class in parts side by side. Every function is in
// exactly one part, so a new function cannot be left out; the rest of the arguments go to QtTest.

#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <cstdio>

inline int ExecPart(QObject& test, int argc, char** argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    if (arguments.size() < 3 || arguments[1] != QStringLiteral("--part"))
        return QTest::qExec(&test, arguments);

    const QStringList numbers = arguments[2].split(u'/');
    bool partRead = false;
    bool partsRead = false;
    const int part = numbers.value(0).toInt(&partRead);
    const int parts = numbers.value(1).toInt(&partsRead);
    if (numbers.size() != 2 || !partRead || !partsRead || parts < 1 || part < 1 || part > parts) {
        std::fprintf(stderr, "usage: %s [--part K/N] [QtTest options]\n", argv[0]);
        return 2;
    }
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
    for (qsizetype index = part - 1; index < functions.size(); index += parts)
        chosen << functions[index];
    if (chosen.isEmpty()) {
        std::fprintf(stderr, "%s: part %d of %d holds no test function\n", argv[0], part, parts);
        return 2;
    }
    return QTest::qExec(&test, QStringList{arguments[0]} + arguments.mid(3) + chosen);
}
