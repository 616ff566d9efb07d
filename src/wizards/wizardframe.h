#pragma once
#include <QPushButton>
#include <QToolButton>

class QButtonGroup;
class QWidget;

// The common form of the start page and the five site-wizard pages: a tool window with the side
// picture, the instruction box, the page's own area and the bar of three buttons.
struct WizardFrame {
    QWidget* area = nullptr;
    QPushButton* left = nullptr;    // "&Edellinen"
    QPushButton* middle = nullptr;  // "&Seuraava", or the page's own
    QPushButton* right = nullptr;   // "&Sulje"
};

WizardFrame buildWizardFrame(QWidget* form, const QString& instruction,
                             const QString& middleCaption = QStringLiteral("&Seuraava"),
                             const QString& middleHint = QStringLiteral("Seuraava"));

// Once the page's own controls are in: the instruction box shows its whole text and the window
// grows from its design size where our fonts need more room.
void fitWizardFrame(QWidget* form);

// A picture button of a group in which one is always down.
QToolButton* groupButton(QWidget* parent, QButtonGroup* group, const QString& name, const QString& text,
                         const QString& hint, const QString& glyph);
// Shows the window centred on the screen.
void showCentred(QWidget* w);
