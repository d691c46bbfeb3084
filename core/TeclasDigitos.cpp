/*
 * Builds the twelve-key number pad on any form and applies a key to a display's text, free
 * functions laid out and indexed like Teclado's. The keys go on `forma`, which also filters their
 * events. Each click calls `pulsar` with the key's index, and TextoTrasTecla turns that index into
 * the display's next text.
 */
#include "core/TeclasDigitos.h"

#include "core/Form.h"
#include "core/ScreenFrame.h"
#include "platform/Twips.h"

#include <QPushButton>

namespace {

// Column lefts and the row step, in twips.
constexpr int kIzquierdas[] = {600, 2040, 3480};
constexpr int kEntreFilas = 1080;

// Key index by row and column, as the pad shows them.
constexpr int kTeclas[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {kTeclaBorrar, 0, kTeclaAtras}};

QString leyenda(int tecla)
{
    if (tecla == kTeclaBorrar)
        return QStringLiteral("Borrar");
    if (tecla == kTeclaAtras)
        return QStringLiteral("<---");
    return QString::number(tecla);
}

} // namespace

std::array<QPushButton*, 12> CrearTeclasDigitos(QWidget* forma, int arriba, const std::function<void(int)>& pulsar)
{
    // Indexed by key, so teclas[kTeclaBorrar] is "Borrar" whatever its place.
    std::array<QPushButton*, 12> teclas{};
    const QFont letra = StationFont(QStringLiteral("MS Sans Serif"), 10.8, true);
    for (int fila = 0; fila < 4; ++fila) {
        for (int columna = 0; columna < 3; ++columna) {
            const int indice = kTeclas[fila][columna];
            auto* tecla = new QPushButton(leyenda(indice), forma);
            SetControlIndex(tecla, QStringLiteral("cmdDigito"), indice);
            tecla->setFont(letra);
            tecla->setFocusPolicy(Qt::NoFocus);
            tecla->setAutoDefault(false);
            tecla->setMouseTracking(true);
            // `forma` receives the keys' events, pointer moves included because mouse tracking is
            // on.
            tecla->installEventFilter(forma);
            tecla->setGeometry(twips::rect(kIzquierdas[columna], arriba + fila * kEntreFilas, 1455, 1095));
            // With `forma` as the context, the connection ends when the form is destroyed.
            QObject::connect(tecla, &QPushButton::clicked, forma, [pulsar, indice] { pulsar(indice); });
            teclas[indice] = tecla;
        }
    }
    return teclas;
}

QString TextoTrasTecla(const QString& texto, int tecla)
{
    if (tecla == kTeclaBorrar)
        return {};
    // On empty text, left(-1) returns the empty string unchanged.
    if (tecla == kTeclaAtras)
        return texto.left(texto.size() - 1);
    return texto + leyenda(tecla);
}
