/*
 * Holds the members the keypads share. nuevaTecla makes keys that never take the focus, so typing
 * stays in the display. teclasDeNumeros builds the twelve-key pad as control array cmdDigito. The
 * form filters the keys' events, and each click calls back with the key's index; textoTrasTecla
 * then applies that index to the display text. ValidadorDeTeclas limits the display to digits,
 * allowing a leading "~" only while its callback says so. cargarMarco runs the load steps:
 * defaults, Esc, teal and the clock.
 */
#include "core/Teclado.h"

#include "core/ScreenFrame.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QPushButton>
#include <QValidator>

namespace {

// Key lefts for the three columns, in twips, and the step between rows.
constexpr int kIzquierdasNumeros[] = {600, 2040, 3480};
constexpr int kEntreFilasNumeros = 1080;

// A number pad's key index by row and column, as the pad shows them.
constexpr int kTeclasNumeros[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {kTeclaBorrar, 0, kTeclaAtras}};

// Keys 0 to 9 show their digit; 10 and 11 show their names.
QString leyendaNumerica(int tecla)
{
    if (tecla == kTeclaBorrar)
        return QStringLiteral("Borrar");
    if (tecla == kTeclaAtras)
        return QStringLiteral("<---");
    return QString::number(tecla);
}

class ValidadorDeTeclas : public QValidator {
public:
    ValidadorDeTeclas(std::function<bool()> conMarca, QObject* parent)
        : QValidator(parent), conMarca_(std::move(conMarca))
    {
    }

    State validate(QString& texto, int&) const override
    {
        QStringView cifras(texto);
        // The mark is allowed only at the start and only while `conMarca` returns true; an empty
        // function never allows it. "~123" is Acceptable with the mark showing and Invalid without
        // it.
        if (conMarca_ && conMarca_() && cifras.startsWith(u'~'))
            cifras = cifras.mid(1);
        // Empty text is Acceptable, so the empty display that "Borrar" leaves passes.
        for (QChar c : cifras)
            if (c < u'0' || c > u'9')
                return Invalid;
        return Acceptable;
    }

private:
    std::function<bool()> conMarca_;
};

} // namespace

void Teclado::soloLoDeLasTeclas(TextBox* pantalla, std::function<bool()> conMarca)
{
    // The validator is parented to the display and goes with it.
    pantalla->setValidator(new ValidadorDeTeclas(std::move(conMarca), pantalla));
}

QPushButton* Teclado::nuevaTecla(const QString& caption, const QFont& font)
{
    auto* key = new QPushButton(caption, this);
    key->setFont(font);
    key->setFocusPolicy(Qt::NoFocus);
    key->setAutoDefault(false);
    return key;
}

void Teclado::prepararPantalla(TextBox* pantalla)
{
    pantalla->setFont(StationFont("MS Sans Serif", 15.6));
    SetBackColor(pantalla, Qt::black);
    SetForeColor(pantalla, QColor(0, 192, 0));
}

void Teclado::cargarMarco(RelojInactividad& reloj, QPushButton* cancelar, QPushButton* predeterminado)
{
    // With autoDefault off on every button, Enter presses only `predeterminado`, or nothing when
    // it is null.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    if (predeterminado)
        predeterminado->setDefault(true);
    setCancelButton(cancelar);
    PaintTeal(this);
    JoinClock(reloj, this);
}

std::array<QPushButton*, 12> Teclado::teclasDeNumeros(int arriba, const std::function<void(int)>& pulsar)
{
    // The array is indexed by key, not by position: teclas[10] is "Borrar" and teclas[0] is "0".
    std::array<QPushButton*, 12> teclas{};
    const QFont letra = StationFont(QStringLiteral("MS Sans Serif"), 10.8, true);
    for (int fila = 0; fila < 4; ++fila) {
        for (int columna = 0; columna < 3; ++columna) {
            const int indice = kTeclasNumeros[fila][columna];
            QPushButton* tecla = nuevaTecla(leyendaNumerica(indice), letra);
            SetControlIndex(tecla, QStringLiteral("cmdDigito"), indice);
            tecla->setMouseTracking(true);
            tecla->installEventFilter(this);
            tecla->setGeometry(
                twips::rect(kIzquierdasNumeros[columna], arriba + fila * kEntreFilasNumeros, 1455, 1095));
            // Each lambda holds its own copy of `pulsar` and of the index.
            connect(tecla, &QPushButton::clicked, this, [pulsar, indice] { pulsar(indice); });
            teclas[indice] = tecla;
        }
    }
    return teclas;
}

QString Teclado::textoTrasTecla(const QString& texto, int tecla)
{
    if (tecla == kTeclaBorrar)
        return {};
    // On empty text, left(-1) gives the whole empty string back, so "<---" leaves it empty.
    if (tecla == kTeclaAtras)
        return texto.left(texto.size() - 1);
    // "12" followed by key 0 becomes "120".
    return texto + leyendaNumerica(tecla);
}
