#pragma once
#include <QObject>

// The platform's buttons and menu items show a picture of an image list by index, and the
// windows use that index as state (the remembered new-page kind, the chosen browser).
inline int imageIndex(const QObject* o) { return o->property("imageIndex").toInt(); }
inline void setImageIndex(QObject* o, int index) { o->setProperty("imageIndex", index); }
