#include <QToolBar>

#include "editor/tmainform.h"
#include "platform/text/errors.h"
#include "platform/widgets/imageindex.h"
#include "platform/dialogs/prompts.h"
#include "wizards/tsivuvelho.h"

namespace {

QToolButton* wizardButton(QToolBar* bar, const QString& name) {
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setToolTip(QStringLiteral("Sivuvelho"));
    b->setStatusTip(QStringLiteral("Sivuvelho"));
    b->setText(QStringLiteral("Sivuvelho"));
    setImageIndex(b, 13);
    bar->addWidget(b);
    return b;
}

}  // namespace

void TMainForm::buildWizardEntries() {
    Lispohja1 = Tyokalut1->addAction(QStringLiteral("&Sivuvelho"));
    Lispohja1->setObjectName(QStringLiteral("Lispohja1"));
    Lispohja1->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    Lispohja1->setStatusTip(QStringLiteral("Käynnistä Sivuvelhon ohjatut toiminnot"));
    ToolButton12 = wizardButton(ToolBar1, QStringLiteral("ToolButton12"));
    ToolButton31 = wizardButton(ToolBar2, QStringLiteral("ToolButton31"));

    connectGuarded(Lispohja1, &QAction::triggered, this, &TMainForm::Lispohja1Click);
    connectGuarded(ToolButton12, &QToolButton::clicked, this, &TMainForm::Lispohja1Click);
    connectGuarded(ToolButton31, &QToolButton::clicked, this, &TMainForm::Lispohja1Click);
}

void TMainForm::Lispohja1Click() {
    // A window already on the screen cannot be made modal; the first choice then stays as it is.
    if (Sivuvelho->isVisible()) throw EError(QStringLiteral("Cannot make a visible window modal"));
    execModal(Sivuvelho);
    // Done after the modal call, so the next opening starts from the first choice, whatever was
    // picked this time.
    Sivuvelho->SpeedButton1->setChecked(true);
}
