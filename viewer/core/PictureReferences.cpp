#include "viewer/core/PictureReferences.h"

#include "viewer/core/HtmlTags.h"

#include <QDir>
#include <QSet>
#include <QUrl>

QString PictureReferencePath(QStringView attributeValue) {
    QString value = DecodedEntities(attributeValue).trimmed();
    value.replace(u'\\', u'/');
    for (const QChar end : {u'?', u'#'})
        if (const qsizetype cut = value.indexOf(end); cut >= 0)
            value.truncate(cut);
    if (value.isEmpty() || value.startsWith(u'/'))
        return {};
    // A scheme: letters, digits, "+", "-" and "." after a letter, up to a colon before any slash.
    const qsizetype colon = value.indexOf(u':');
    const qsizetype slash = value.indexOf(u'/');
    if (colon > 0 && (slash < 0 || colon < slash) && value[0].isLetter() && value[0].unicode() < 128)
        return {};
    // Decoded only now, so an escaped slash ("%2Fetc") can make the path absolute: that is no relative path.
    const QString path = QDir::cleanPath(QUrl::fromPercentEncoding(value.toUtf8()));
    return path == QStringLiteral(".") || QDir::isAbsolutePath(path) ? QString() : path;
}

QStringList PictureReferences(const QString& text) {
    QStringList references;
    QSet<QString> seen;
    ForEachTag(text, [&](QStringView, const THtmlTag& tag) {
        if (tag.Closing)
            return true;
        const THtmlAttribute* source =
            tag.Name == u"img" ? tag.Attribute(u"src") : tag.Attribute(u"background");
        if (!source)
            return true;
        const QString path = PictureReferencePath(source->Value);
        if (!path.isEmpty() && !seen.contains(path)) {
            seen.insert(path);
            references.append(path);
        }
        return true;
    });
    return references;
}
