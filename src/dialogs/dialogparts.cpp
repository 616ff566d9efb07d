#include "dialogs/dialogparts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include "platform/widgets/enhpanel.h"
#include "platform/desktop/windowbounds.h"

namespace dialogparts {

// "Sulje|Sulje ikkuna" gives the tip "Sulje" and the status text "Sulje ikkuna". The split is at
// the first bar; without one, both get the whole text.
void setHint(QWidget* w, const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    w->setToolTip(bar < 0 ? hint : hint.left(bar));
    w->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

void centreOnScreen(QWidget* w) { windowbounds::centreOnScreen(w); }

QPushButton* stripButton(TEnhPanel* strip, const char* name, const QString& caption, const QString& hint) {
    auto* b = named(new QPushButton(caption, strip), name);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    // Otherwise Enter elsewhere in a dialog could press this button.
    b->setAutoDefault(false);
    if (strip->layout()) strip->layout()->addWidget(b);
    return b;
}

InsertionStrip insertionStrip(QWidget* form) {
    auto* panel = named(new TEnhPanel(form), "EnhPanel1");
    auto* strip = new QHBoxLayout(panel);
    // The stretch comes first and pushes the buttons to the right.
    strip->addStretch(1);
    InsertionStrip s{panel, nullptr, nullptr, nullptr};
    s.clear = stripButton(panel, "BitBtn3", QStringLiteral("&Tyhjennä"), QStringLiteral("Tyhjennä kentät"));
    s.add = stripButton(panel, "BitBtn2", QStringLiteral("&Lisää"), QStringLiteral("Lisää tiedot dokumenttiin"));
    s.close = stripButton(panel, "BitBtn1", QStringLiteral("&Sulje"), QStringLiteral("Sulje"));
    return s;
}

}  // namespace dialogparts
