#pragma once
#include <QString>
#include <QStringList>

// The templates of the tag panel pages "Pohjat" (1), "Lomake" (2) and "Plus" (3).
namespace templates {
// The names shown in the page's grid, in order.
QStringList names(int page);
}  // namespace templates
