// Captions and labels fitted to read whole: their font comes down from the
// design size, half a point at a time, to half of it at most.

#include <gtest/gtest.h>

#include "core/ScreenFrame.h"
#include "ControlesCortados.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr double kDiseno = 12;  // points

QFont letra(double puntos)
{
    return StationFont(QStringLiteral("Arial"), puntos, true);
}

// Whether the caption reads whole on the button at that size, as the test kit measures it.
bool cabe(const QPushButton& boton, double puntos)
{
    QWidget pantalla;
    pantalla.resize(800, 600);
    QPushButton copia(boton.text(), &pantalla);
    copia.resize(boton.size());
    copia.setFont(letra(puntos));
    return ControlesCortados(&pantalla).isEmpty();
}

} // namespace

TEST(FitFontToText, ACaptionComesDownToTheLargestHalfPointThatReadsWholeAndNoFurtherThanHalf)
{
    const struct {
        const char* caption;
        int ancho;  // pixels
        double puntos;  // the size it ends at; 0: the largest that reads whole, below the design
    } casos[] = {
        {"Buscar", 200, kDiseno},
        {"Agua de horchata", 120, 0},
        {"% de la Cuenta", 97, 0},
        {"Cambiar contraseña a otro usuario", 60, kDiseno / 2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caption);
        QPushButton boton(QString::fromUtf8(caso.caption));
        boton.resize(caso.ancho, 60);
        boton.setFont(letra(kDiseno));
        FitFontToText(&boton);
        const double puntos = boton.font().pointSizeF();
        if (caso.puntos > 0) {
            EXPECT_EQ(puntos, caso.puntos);
            continue;
        }
        EXPECT_LT(puntos, kDiseno);
        EXPECT_TRUE(cabe(boton, puntos));
        EXPECT_FALSE(cabe(boton, puntos + 0.5)) << "half a point more still reads whole";
    }
}

TEST(FitFontToText, EachNewCaptionStartsAgainFromTheDesignFontUnlessTheProgramSetAnother)
{
    QPushButton boton(QStringLiteral("Agua de horchata\n(1)"));
    boton.resize(120, 60);
    boton.setFont(letra(kDiseno));
    FitFontToText(&boton);
    ASSERT_LT(boton.font().pointSizeF(), kDiseno);
    EXPECT_EQ(DesignFont(&boton).pointSizeF(), kDiseno);

    boton.setText(QStringLiteral("Jugo"));
    FitFontToText(&boton);
    EXPECT_EQ(boton.font().pointSizeF(), kDiseno) << "a short caption reads at the design size again";

    boton.setFont(letra(9));
    EXPECT_EQ(DesignFont(&boton).pointSizeF(), 9) << "the font the program set is the design now";
    boton.setText(QStringLiteral("Agua de horchata\n(1)"));
    FitFontToText(&boton);
    EXPECT_LE(boton.font().pointSizeF(), 9);
}

TEST(FitFontToText, AWordWrappedLabelTakesTheLargestHalfPointAtWhichItsLinesFitItsHeight)
{
    const QString texto = QString::fromUtf8("Desplace la tarjeta de quien autoriza la cancelación");
    // Whether the wrapped text reads whole in a label of that size at that font.
    const auto cabe = [&texto](const QSize& tamano, double puntos) {
        QWidget pantalla;
        pantalla.resize(800, 600);
        auto* copia = new QLabel(texto, &pantalla);
        copia->setWordWrap(true);
        copia->setFont(letra(puntos));
        copia->resize(tamano);
        return ControlesCortados(&pantalla).isEmpty();
    };
    for (const QSize tamano : {QSize(300, 60), QSize(200, 90)}) {
        SCOPED_TRACE(tamano.width());
        QLabel etiqueta(texto);
        etiqueta.setWordWrap(true);
        etiqueta.setFont(letra(18));
        etiqueta.resize(tamano);
        ASSERT_FALSE(cabe(tamano, 18));
        FitFontToText(&etiqueta);
        const double puntos = etiqueta.font().pointSizeF();
        EXPECT_TRUE(cabe(tamano, puntos));
        EXPECT_FALSE(cabe(tamano, puntos + 0.5)) << "half a point more still reads whole on its lines";
    }
}
