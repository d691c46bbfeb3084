#include "core/Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

#include <functional>

namespace {

constexpr int kSize = 48;

QIcon drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

} // namespace

QIcon PictureAceptar()
{
    return drawn([](QPainter& painter) {
        painter.setPen(QPen(QColor(0, 150, 0), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygon({{8, 26}, {20, 38}, {40, 10}}));
    });
}

QIcon PictureCancelar()
{
    return drawn([](QPainter& painter) {
        painter.setPen(QPen(QColor(210, 0, 0), 7, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(10, 10, 38, 38);
        painter.drawLine(38, 10, 10, 38);
    });
}

QIcon PictureArrow(bool up)
{
    return drawn([up](QPainter& painter) {
        QPainterPath arrow;
        arrow.moveTo(kSize / 2.0, up ? 8 : kSize - 8);
        arrow.lineTo(kSize - 6, up ? kSize - 10 : 10);
        arrow.lineTo(6, up ? kSize - 10 : 10);
        arrow.closeSubpath();
        painter.fillPath(arrow, QColor(0, 0, 160));
    });
}

QPushButton* PictureButton(QWidget* parent, const char* name, const QIcon& picture, const QString& tip)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(picture);
    button->setIconSize(QSize(40, 40));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}
