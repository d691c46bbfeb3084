/*
 * Calls the free function ReportarErrorBD once per case, each time with a db::DbError, and checks
 * its three outputs. These are whether a message box appears, its text, icon and title, and the
 * lines added to the log after the one made of "ME", the error number and the description. For the
 * general failure, the SQLSTATE of the first provider error chooses the outcome: silence, a fixed
 * access message, the provider's own text or a generic text. Each other number has one fixed
 * outcome.
 */
#include "BaseSucursal.h"

#include <QMessageBox>

namespace {

// One row per error: number and first SQLSTATE build the DbError; message, icon and extra log
// lines are the expected results.
struct Caso {
    qint32 number;
    QString sqlState;            // of the first provider error; "-" for none
    QString message;             // the box's text, empty when silent
    QMessageBox::Icon icon;
    QStringList extraLogLines;   // after the "ME" line
};

} // namespace

class ReportarErrorBD : public BaseSucursal {};

TEST_F(ReportarErrorBD, SortsEachFailureIntoAMessageOrSilence)
{
    const QString desc = "falla";
    const QString general = "BDME-2147467259 falla SQLSTATE ";
    // For example, a general failure with "S1000" shows "BDME " plus the provider's description,
    // "42000" gives a critical box, and "08S01" shows and logs nothing beyond the ME line.
    const Caso cases[] = {
        {db::kGeneralFailure, "08S01", "", QMessageBox::NoIcon, {}},
        {db::kGeneralFailure, "37000", "", QMessageBox::NoIcon, {}},
        {db::kGeneralFailure, "01000", "", QMessageBox::NoIcon, {}},
        {db::kGeneralFailure, "40001", "", QMessageBox::NoIcon, {}},
        {db::kGeneralFailure, "42000", "No se tiene acceso a la Base de Datos contactar a soporte", QMessageBox::Critical,
         {"No se tiene acceso a la Base de Datos contactar a soporte"}},
        {db::kGeneralFailure, "S1000", "BDME del proveedor", QMessageBox::NoIcon, {"BDME del proveedor"}},
        {db::kGeneralFailure, "23000", general + "23000", QMessageBox::NoIcon, {general + "23000"}},
        {db::kGeneralFailure, "-", general, QMessageBox::NoIcon, {general}},
        {db::kCommandTextError, "42000", "", QMessageBox::NoIcon, {"-2147217900falla"}},
        {db::kObjectNotFound, "42S02", "", QMessageBox::NoIcon, {}},
        {db::kStorageFailure, "HY000", "-2147287010 BDME falla", QMessageBox::NoIcon, {"-2147287010 BDME falla"}},
        {db::kDataTruncated, "22001", "-2147217833 BDME falla", QMessageBox::NoIcon, {"-2147217833 BDME falla"}},
        {db::kCommandTimeout, "HYT00", "-2147217871 BDME falla", QMessageBox::NoIcon, {"-2147217871 BDME falla"}},
        {3265, "-", "3265 BDME falla", QMessageBox::NoIcon, {"3265 BDME falla"}},
    };
    // The log is read in slices: lineCount marks where the previous case's lines ended, so each
    // case sees only its own.
    int lineCount = 0;
    for (const Caso& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.number).arg(c.sqlState).toStdString());
        QList<db::ProviderError> providers;
        // A second provider error with "01000" always follows, so only the first one's SQLSTATE
        // can be deciding the outcome.
        if (c.sqlState != "-")
            providers = {{c.sqlState, 7, "del proveedor"}, {"01000", 8, "segundo"}};
        QString shown;
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        if (!c.message.isEmpty()) {
            // The scheduled answer records text, title and icon from the box, then presses Aceptar
            // to let ReportarErrorBD return.
            answerNextModal([&](QWidget* dialog) {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                ASSERT_TRUE(box);
                shown = box->text();
                title = box->windowTitle();
                icon = box->icon();
                pressButton(box, "Aceptar");
            });
        }
        ::ReportarErrorBD("Titulo", db::DbError(c.number, desc, providers));  // no answer scheduled: must stay silent
        // No pending answer left means the expected box really appeared and was answered.
        EXPECT_EQ(pendingModalAnswers(), 0);
        EXPECT_EQ(shown, c.message);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(icon, c.icon);
            // A critical box takes the caller's title; every other box is titled "KALVO".
            EXPECT_EQ(title, c.icon == QMessageBox::Critical ? "Titulo" : "KALVO");
        }
        const QStringList lines = bitacora().mid(lineCount);
        lineCount += lines.size();
        EXPECT_EQ(lines, QStringList{"ME" + QString::number(c.number) + desc} + c.extraLogLines);
    }
}
