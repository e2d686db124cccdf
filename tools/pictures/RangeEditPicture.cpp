// SPDX-License-Identifier: MIT
#include "RangeEditPicture.h"

#include <QApplication>
#include <QFormLayout>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <calstrip/DateRangeEdit.h>
#include <calstrip/DateStrip.h>

bool saveRangeEditPicture(const QString& path)
{
    QWidget form;
    auto* layout = new QFormLayout(&form);
    auto* period = new calstrip::DateRangeEdit;
    layout->addRow(QStringLiteral("Report period:"), period);
    // July 1996 on show, as in the strip's pictures; the bounds reach past today, so that
    // every preset is enabled whatever day the picture is made on.
    period->setDateRange(QDate(1996, 7, 1), QDate(9999, 12, 31));
    period->setRange({QDate(1996, 7, 8), QDate(1996, 7, 12)});
    form.move(0, 0);
    form.show();
    QApplication::processEvents();
    period->showPopup();
    QApplication::processEvents();
    QWidget* popup = period->strip()->window();
    // The picture shows no focus frame.
    period->strip()->clearFocus();
    QApplication::processEvents();

    const QRect formArea = form.frameGeometry();
    const QRect popupArea = popup->frameGeometry();
    const QRect whole = formArea.united(popupArea);
    const qreal ratio = form.devicePixelRatioF();
    QImage image((whole.size() * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawPixmap(formArea.topLeft() - whole.topLeft(), form.grab());
    painter.drawPixmap(popupArea.topLeft() - whole.topLeft(), popup->grab());
    painter.end();
    return image.save(path);
}
