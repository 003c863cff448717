/*
 * Paints the icon in a 256-unit square that the scale maps onto `size` pixels, so every size shows
 * the same picture: a rounded ground inset by 8 units, then three fanned cards, each with a
 * diamond near its top.
 */
#include "viewer/program/VistarelIcon.h"

#include <QPainter>
#include <QPainterPath>

QImage VistarelIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 256.0, size / 256.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2E, 0x5E, 0x3A));
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 36, 36);

    const QColor cardColours[] = {QColor(0xFF, 0xFB, 0xF0), QColor(0xD7, 0xEB, 0xFF),
                                  QColor(0xFE, 0xED, 0xFE)};
    for (int i = 0; i < 3; ++i) {
        painter.save();
        // The pivot (128, 200) lies below the cards, so turns of -24, 0 and 24 degrees spread
        // their tops apart; save and restore keep each turn from adding to the next.
        painter.translate(128, 200);
        painter.rotate(-24 + 24 * i);
        painter.setPen(QPen(QColor(0xB0, 0x80, 0x00), 5));
        painter.setBrush(cardColours[i]);
        painter.drawRoundedRect(QRectF(-44, -150, 88, 132), 10, 10);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xAD, 0x0A, 0xAD));
        QPainterPath diamond;
        diamond.moveTo(0, -112);
        diamond.lineTo(18, -84);
        diamond.lineTo(0, -56);
        diamond.lineTo(-18, -84);
        diamond.closeSubpath();
        painter.drawPath(diamond);
        painter.restore();
    }
    return icon;
}
