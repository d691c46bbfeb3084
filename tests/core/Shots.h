#pragma once

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

// Saves a picture of `widget` in the folder named by KALVO_SHOTS, when it is
// set, for a look by eye; otherwise does nothing.
inline void saveShot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("KALVO_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->grab().save(folder + "/" + name + ".png");
}
