#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The templates of the tag panel pages "Pohjat" (1), "Lomake" (2) and "Plus" (3).
namespace templates {

struct Template {
    QString name;
    // One text, or one text per new page for a frame set.
    QStringList texts;
    // Caret move back from the end of the text; none for a frame set.
    std::optional<int> back;
    // Selection length set after the move (negative: backwards); none: nothing further.
    std::optional<int> select;
    bool isFrameSet() const { return !back.has_value(); }
};

// Item n (1..12) of the page.
const Template& get(int page, int n);
// The names shown in the page's grid, in order.
QStringList names(int page);

}  // namespace templates
