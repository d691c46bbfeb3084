/*
 * Finds a running process by matching its upper-cased executable name against a wildcard pattern.
 * piezas turns the pattern into a list of pieces, and coincide runs the text over them as a set of
 * reachable piece counts, so a star never needs backtracking. BuscarProceso wraps the name in
 * stars and returns the id of the first process that matches.
 */
#include "core/CallDlls.h"

#include "platform/Procesos.h"

#include <optional>
#include <vector>

namespace {

// One position of a pattern.
struct Pieza {
    enum class Tipo { Caracter, Cualquiera, Digito, Serie, Conjunto } tipo;
    QChar caracter;                     // Caracter
    std::vector<std::pair<QChar, QChar>> rangos;  // Conjunto: its characters as ranges
    bool negado = false;                // Conjunto: "[!...]"

    bool admite(QChar c) const
    {
        switch (tipo) {
        case Tipo::Caracter:
            return c == caracter;
        case Tipo::Cualquiera:
            return true;
        case Tipo::Digito:
            return c >= '0' && c <= '9';
        case Tipo::Conjunto:
            // Each range is inclusive at both ends, and the first range that holds the character
            // decides at once, so in a negated set any hit gives false.
            for (const auto& [desde, hasta] : rangos)
                if (c >= desde && c <= hasta)
                    return !negado;
            return negado;
        case Tipo::Serie:
            break;
        }
        return false;
    }
};

// The pattern's pieces; nullopt for a bracket left open or a range written
// backwards, which no name matches.
std::optional<std::vector<Pieza>> piezas(const QString& patron)
{
    std::vector<Pieza> lista;
    for (qsizetype i = 0; i < patron.size(); ++i) {
        const QChar c = patron[i];
        if (c == '?')
            lista.push_back({Pieza::Tipo::Cualquiera, {}, {}});
        else if (c == '#')
            lista.push_back({Pieza::Tipo::Digito, {}, {}});
        else if (c == '*')
            lista.push_back({Pieza::Tipo::Serie, {}, {}});
        else if (c != '[')
            lista.push_back({Pieza::Tipo::Caracter, c, {}});
        else {
            const qsizetype cierre = patron.indexOf(']', i + 1);
            if (cierre < 0)
                return std::nullopt;
            Pieza conjunto{Pieza::Tipo::Conjunto, {}, {}};
            qsizetype j = i + 1;
            if (j < cierre && patron[j] == '!') {
                conjunto.negado = true;
                ++j;
            }
            for (; j < cierre; ++j) {
                // A dash between two characters makes a range. A dash with no character before the
                // closing bracket is literal, so "[A-]" holds A and "-". A backwards range such as
                // "[C-A]" makes the whole pattern match nothing.
                if (j + 2 < cierre && patron[j + 1] == '-') {
                    if (patron[j + 2] < patron[j])
                        return std::nullopt;
                    conjunto.rangos.emplace_back(patron[j], patron[j + 2]);
                    j += 2;
                } else {
                    conjunto.rangos.emplace_back(patron[j], patron[j]);
                }
            }
            // "[]" stands for no character at all.
            if (cierre > i + 1)
                lista.push_back(std::move(conjunto));
            i = cierre;
        }
    }
    return lista;
}

// Whether the whole of `texto` matches `patron`: one pass over the text,
// keeping every piece count that the text read so far can reach.
bool coincide(const QString& texto, const QString& patron)
{
    const std::optional<std::vector<Pieza>> lista = piezas(patron);
    if (!lista)
        return false;
    const std::size_t n = lista->size();
    // alcanzadas[k]: the first k pieces match the text read so far.
    std::vector<bool> alcanzadas(n + 1, false);
    // Closes a set of reached counts under stars: a star may match nothing, so reaching a star at
    // k also reaches k+1. Going upward lets a row of stars pass in one sweep.
    const auto cerrar = [&lista, n](std::vector<bool>& estados) {
        for (std::size_t k = 0; k < n; ++k)
            if (estados[k] && (*lista)[k].tipo == Pieza::Tipo::Serie)
                estados[k + 1] = true;
    };
    alcanzadas[0] = true;
    cerrar(alcanzadas);
    for (const QChar c : texto) {
        std::vector<bool> siguientes(n + 1, false);
        for (std::size_t k = 0; k < n; ++k) {
            if (!alcanzadas[k])
                continue;
            const Pieza& pieza = (*lista)[k];
            // A star keeps its count while it takes the character. Any other piece moves one count
            // on only when it accepts the character, and a count that nothing carries forward is
            // dropped.
            if (pieza.tipo == Pieza::Tipo::Serie)
                siguientes[k] = true;
            else if (pieza.admite(c))
                siguientes[k + 1] = true;
        }
        cerrar(siguientes);
        alcanzadas = std::move(siguientes);
    }
    // The whole text matches only if every piece is used up. An empty text matches only a pattern
    // made of stars alone, or an empty pattern.
    return alcanzadas[n];
}

} // namespace

qint32 BuscarProceso(const QString& nombre)
{
    // When the process list cannot be taken, the answer is 0, the same as when nothing matches.
    const std::optional<QList<Procesos::Entrada>> procesos = Procesos::actual().enEjecucion();
    if (!procesos)
        return 0;
    // Wildcards inside the name keep their meaning. Only the executable is upper-cased; the name
    // is used as given.
    const QString patron = '*' + nombre + '*';
    for (const Procesos::Entrada& proceso : *procesos)
        if (coincide(proceso.ejecutable.toUpper(), patron))
            return proceso.id;
    return 0;
}
