#pragma once
#include <QString>
#include <QWidget>

class QPushButton;
class TEnhPanel;

namespace dialogparts {

// The hint of a control: short text as tool tip, long text in the status bar ("short|long").
void setHint(QWidget* w, const QString& hint);

template <typename T>
T* named(T* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

void centreOnScreen(QWidget* w);
// One of the bottom strip's buttons ("&Tyhjennä", "&Lisää", "&Sulje").
QPushButton* stripButton(TEnhPanel* strip, const char* name, const QString& caption, const QString& hint);

// The gradient strip of the insertion dialogs with "&Tyhjennä" (BitBtn3), "&Lisää" (BitBtn2) and
// "&Sulje" (BitBtn1), right-aligned.
struct InsertionStrip {
    TEnhPanel* panel;
    QPushButton* clear;
    QPushButton* add;
    QPushButton* close;
};
InsertionStrip insertionStrip(QWidget* form);

}  // namespace dialogparts
