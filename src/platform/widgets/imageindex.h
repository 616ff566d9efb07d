#pragma once
#include <QObject>
#include <QVariant>

class TImageList;

// The platform's buttons and menu items show a picture of an image list by index, and the
// windows use that index as state (the remembered new-page kind, the chosen browser).
// A tool bar or menu owns the list (setImages); its buttons and items find it through their parents.
void setImages(QObject* owner, const TImageList* list);
inline int imageIndex(const QObject* o) { return o->property("imageIndex").toInt(); }
void setImageIndex(QObject* o, int index);
