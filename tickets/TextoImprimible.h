#pragma once

// Typed or stored text on its way into a ticket: it prints as data, never as
// the queue's marks nor as line breaks.

#include <QString>

// The text with every print mark ("<N>", "<B>", "</B>", "<H>", "</H>", in
// either case) taken out, also those that taking one out would join
// together, and every control character (CR, LF, TAB...) and line or
// paragraph separator turned into a blank.
QString TextoImprimible(const QString& texto);
