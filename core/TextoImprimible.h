#pragma once

// Stored or typed text on its way into a ticket: it prints as text, never
// as the print queue's markup nor as a control character.

#include <QString>

// `texto` with every mark of the queue ("<N>", "<B>", "</B>", "<H>",
// "</H>", in any case) removed, also one that removing another would form,
// and every control character (line breaks, tabs) made a blank.
QString TextoImprimible(const QString& texto);
