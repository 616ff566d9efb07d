#include "platform/editor/indexrange.h"

#include <QtGlobal>

void IndexRange::include(int first, int last) {
    if (isEmpty()) {
        from = first;
        to = last;
        return;
    }
    from = qMin(from, first);
    to = qMax(to, last);
}

void IndexRange::widen(int at, int removed, int added) {
    if (isEmpty()) {
        from = at;
        to = at + added;
        return;
    }
    // A change before the end of the range moves its end with the text.
    if (at <= to) to = qMax(to + added - removed, at + added);
    else to = at + added;
    from = qMin(from, at);
}
