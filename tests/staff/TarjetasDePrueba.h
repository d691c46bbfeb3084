#pragma once

// The demo branch with a branch key and a test reader in every card screen
// (the global state's reset takes it away again);
// cards given to employees and swiped on the reader or typed by a
// keyboard-wedge reader.

#include "tests/core/BaseSucursal.h"

#include "platform/TestCardReader.h"
#include "platform/clsLlaves.h"
#include "staff/IdentificarEmpleado.h"
#include "staff/crypto/MD5.h"

#include <QTest>

class TarjetasDePrueba : public BaseSucursal {
protected:
    void SetUp() override
    {
        BaseSucursal::SetUp();
        QString problema;
        ASSERT_TRUE(clsLlaves::crearLlave(problema)) << problema.toStdString();
        CardReader::setFactory([this]() -> std::unique_ptr<CardReader> {
            std::unique_ptr<TestCardReader> lector = nuevoLector();
            lector_ = lector.get();
            return lector;
        });
    }

    // The reader of each card screen made from now on.
    virtual std::unique_ptr<TestCardReader> nuevoLector() { return std::make_unique<TestCardReader>(); }

    static QString digesto(const QString& pista2) { return MD5().DigestStrToHexStr(pista2); }

    // Written straight to the database: no log line.
    static void entregarTarjeta(int empleado, const QString& pista2)
    {
        MoConexion().execute("UPDATE Empleado SET Num_Tarjeta='" + FormaCredencial(QStringLiteral("Ñ") + pista2)
                             + "' WHERE ID_Empleado=" + QString::number(empleado));
    }

    // A swipe on the reader of the card screen made last.
    void pasar(const QString& pista2) { EXPECT_TRUE(lector_->swipe(digesto(pista2), pista2)); }

    // A line typed by a keyboard-wedge reader, Enter at its end.
    static void teclear(QWidget* caja, const QString& linea)
    {
        for (const QChar letra : linea)
            QTest::sendKeyEvent(QTest::Click, caja, Qt::Key(letra.toUpper().unicode()), QString(letra),
                                Qt::NoModifier);
        QTest::keyClick(caja, Qt::Key_Return);
    }

    TestCardReader* lector_ = nullptr;
};
