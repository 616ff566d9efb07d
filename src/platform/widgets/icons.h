#pragma once
#include <QIcon>
#include <QString>
#include <initializer_list>
#include <vector>

class QAbstractButton;

// Pictures of buttons and menu items come from one freedesktop icon theme, Breeze (Debian's
// breeze-icon-theme), named explicitly with its folder so that the program looks the same on every
// desktop. Where the theme has nothing fitting, the picture is our own drawing in data/icons.
QIcon picture(const QString& name);
// A speed button's glyph: the picture in place of its text face.
void setGlyph(QAbstractButton* button, const QString& name);
// The program's icon, given to every window.
QIcon programIcon();
void installProgramIcon();

// An image list: the pictures a tool bar or menu shows by index.
class TImageList {
public:
    TImageList(std::initializer_list<const char*> names);
    QIcon icon(int index) const;
    int count() const { return int(m_names.size()); }
    QString name(int index) const;

private:
    std::vector<QString> m_names;
};
