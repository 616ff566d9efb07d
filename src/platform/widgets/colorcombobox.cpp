#include "platform/widgets/colorcombobox.h"

#include <QPixmap>

#include "platform/text/convert.h"

namespace {

struct Entry {
    qint32 colour;
    const char* name;
};

const Entry kEntries[] = {
    {0x000000, "musta"},     {0x000080, "kastanja"},          {0x008000, "vihreä"},   {0x008080, "oliivi"},
    {0x800000, "laivaston sininen"}, {0x800080, "purppura"},  {0x808000, "vihertävän sininen"},
    {0x808080, "harmaa"},    {0xC0C0C0, "hopea"},             {0x0000FF, "punainen"}, {0x00FF00, "limetti"},
    {0x00FFFF, "keltainen"}, {0xFF0000, "sininen"},           {0xFF00FF, "fuksia"},   {0xFFFF00, "akvamariini"},
    {0xFFFFFF, "valkoinen"},
};

QIcon swatch(qint32 color) {
    QPixmap p(16, 12);
    p.fill(convert::toQColor(color));
    return QIcon(p);
}

}  // namespace

TColorComboBox::TColorComboBox(QWidget* parent) : QComboBox(parent) {
    for (const Entry& e : kEntries) addItem(swatch(e.colour), QString::fromUtf8(e.name), e.colour);
    setCurrentIndex(0);
}

qint32 TColorComboBox::selectedColour() const { return currentIndex() < 0 ? 0 : currentData().toInt(); }

bool TColorComboBox::selectColour(qint32 color) {
    const int i = findData(color);
    if (i < 0) return false;
    setCurrentIndex(i);
    return true;
}
