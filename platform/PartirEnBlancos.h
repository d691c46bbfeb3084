#pragma once

// Breaking a printed text into lines of a paper's width, for the tickets
// and the kitchen's alike.

#include <QString>
#include <QStringList>

// `texto` in lines of at most `ancho` characters, each broken at the last
// blank in reach (a word longer than a line is broken at the width), the
// blanks at the breaks dropped: nothing is cut. A text that fits comes back
// as it is.
QStringList PartirEnBlancos(QString texto, qsizetype ancho);
