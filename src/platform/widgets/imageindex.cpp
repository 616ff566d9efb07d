#include "platform/widgets/imageindex.h"

#include <QAbstractButton>
#include <QAction>

#include "platform/widgets/icons.h"

namespace {

const TImageList* imagesOf(const QObject* o) {
    for (; o; o = o->parent()) {
        const QVariant v = o->property("images");
        if (v.isValid()) return static_cast<const TImageList*>(v.value<void*>());
    }
    return nullptr;
}

}  // namespace

void setImages(QObject* owner, const TImageList* list) {
    owner->setProperty("images", QVariant::fromValue(const_cast<void*>(static_cast<const void*>(list))));
}

void setImageIndex(QObject* o, int index) {
    o->setProperty("imageIndex", index);
    const TImageList* list = imagesOf(o);
    if (!list) return;
    if (auto* b = qobject_cast<QAbstractButton*>(o)) b->setIcon(list->icon(index));
    else if (auto* a = qobject_cast<QAction*>(o)) a->setIcon(list->icon(index));
}
