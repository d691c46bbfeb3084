/*
 * Draws the button pictures in code. Each Picture function hands a painting lambda to drawn, which
 * paints it antialiased on a transparent 48-pixel square pixmap and wraps it in an icon.
 * PictureButton puts such a picture on a push button and uses the tip as its accessible name.
 * Every call paints anew.
 */
#include "core/Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

#include <functional>

namespace {

// Every coordinate below lies in this square. Only the arrows follow kSize; the other shapes use
// fixed numbers.
constexpr int kSize = 48;

QIcon drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(kSize, kSize);
    // A new pixmap's pixels are undefined, so it is cleared before painting.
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
        // The check runs from the left middle down to the bottom, then up to the top right.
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
        // The tip sits 8 pixels from the top (up) or the bottom (down); the base spans x 6 to 42,
        // 10 pixels from the other edge.
        arrow.moveTo(kSize / 2.0, up ? 8 : kSize - 8);
        arrow.lineTo(kSize - 6, up ? kSize - 10 : 10);
        arrow.lineTo(6, up ? kSize - 10 : 10);
        arrow.closeSubpath();
        painter.fillPath(arrow, QColor(0, 0, 160));
    });
}

QIcon PictureArrowAcross(bool forward)
{
    return drawn([forward](QPainter& painter) {
        QPainterPath arrow;
        // The same triangle turned sideways: the tip is 8 pixels from the right edge (forward) or
        // the left edge, and the base runs from y 6 to 42.
        arrow.moveTo(forward ? kSize - 8 : 8, kSize / 2.0);
        arrow.lineTo(forward ? 10 : kSize - 10, 6);
        arrow.lineTo(forward ? 10 : kSize - 10, kSize - 6);
        arrow.closeSubpath();
        painter.fillPath(arrow, QColor(0, 0, 160));
    });
}

QIcon PictureTecla()
{
    return drawn([](QPainter& painter) {
        painter.setPen(QPen(QColor(60, 60, 60), 3));
        painter.setBrush(QColor(235, 235, 235));
        painter.drawRoundedRect(QRectF(6, 10, 36, 28), 5, 5);
        painter.setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
        painter.drawText(QRectF(6, 10, 36, 28), Qt::AlignCenter, QStringLiteral("A"));
    });
}

QIcon PictureApagar()
{
    return drawn([](QPainter& painter) {
        painter.setPen(QPen(QColor(210, 0, 0), 6, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree. The arc starts at 120° and runs 240° clockwise,
        // leaving a top gap for the vertical stroke.
        painter.drawArc(QRectF(8, 10, 32, 32), 120 * 16, -240 * 16);
        painter.drawLine(24, 6, 24, 24);
    });
}

QIcon PictureReiniciar()
{
    return drawn([](QPainter& painter) {
        painter.setPen(QPen(QColor(0, 110, 200), 6, Qt::SolidLine, Qt::RoundCap));
        // The arc starts at the top and runs 300° clockwise. The arrowhead sits on its start point
        // (24, 8) and points right.
        painter.drawArc(QRectF(8, 8, 32, 32), 90 * 16, -300 * 16);
        QPainterPath punta;
        punta.moveTo(24, 0);
        punta.lineTo(34, 8);
        punta.lineTo(24, 16);
        punta.closeSubpath();
        painter.fillPath(punta, QColor(0, 110, 200));
    });
}

QIcon PictureCerrar()
{
    return drawn([](QPainter& painter) {
        painter.setPen(QPen(QColor(60, 60, 60), 3));
        painter.setBrush(QColor(240, 240, 240));
        painter.drawRect(QRectF(6, 8, 36, 32));
        painter.fillRect(QRectF(6, 8, 36, 8), QColor(0, 0, 160));
        painter.setPen(QPen(QColor(210, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(17, 22, 31, 35);
        painter.drawLine(31, 22, 17, 35);
    });
}

QIcon PictureRemplazar()
{
    return drawn([](QPainter& painter) {
        const QColor verde(0, 150, 0);
        painter.setPen(QPen(verde, 5, Qt::SolidLine, Qt::RoundCap));
        // Two green shafts with heads at opposite ends: the upper one points right, the lower one
        // left.
        painter.drawLine(8, 16, 34, 16);
        painter.drawLine(14, 32, 40, 32);
        QPainterPath puntas;
        puntas.moveTo(44, 16);
        puntas.lineTo(32, 8);
        puntas.lineTo(32, 24);
        puntas.closeSubpath();
        puntas.moveTo(4, 32);
        puntas.lineTo(16, 24);
        puntas.lineTo(16, 40);
        puntas.closeSubpath();
        painter.fillPath(puntas, verde);
    });
}

QIcon PictureSalir()
{
    return drawn([](QPainter& painter) {
        painter.setPen(QPen(QColor(120, 70, 20), 4));
        painter.drawRect(QRectF(6, 6, 22, 36));
        painter.setPen(QPen(QColor(210, 0, 0), 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(18, 24, 38, 24);
        painter.drawLine(38, 24, 30, 16);
        painter.drawLine(38, 24, 30, 32);
    });
}

QPushButton* PictureButton(QWidget* parent, const char* name, const QIcon& picture, const QString& tip)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(picture);
    // Shows the 48-pixel picture scaled down to 40 pixels.
    button->setIconSize(QSize(40, 40));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}
