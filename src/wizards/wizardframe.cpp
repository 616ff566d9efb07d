#include "wizards/wizardframe.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/widgets/fit.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/form.h"
#include "platform/dialogs/promptowner.h"
#include "platform/desktop/windowbounds.h"
#include "platform/desktop/windowkind.h"

namespace {

const QSize kDesignSize(655, 299);
constexpr int kInstructionHeight = 64;

QLabel* sidePicture(QWidget* parent) {
    // A new pixmap holds undefined pixels, so the gradient has to cover the whole rectangle.
    QPixmap pixmap(167, 285);
    QPainter painter(&pixmap);
    QLinearGradient g(0, 0, 0, 285);
    g.setColorAt(0, QColor(0, 0, 128));
    g.setColorAt(1, QColor(192, 192, 192));
    painter.fillRect(pixmap.rect(), g);
    painter.end();
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("Image1"));
    label->setPixmap(pixmap);
    label->setFixedSize(167, 285);
    return label;
}

QPushButton* barButton(QWidget* parent, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(hint);
    // Buttons inside a QDialog are auto-default, and Enter would then press one of them; this
    // turns that off.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

WizardFrame buildWizardFrame(QWidget* form, const QString& instruction, const QString& middleCaption,
                             const QString& middleHint) {
    setWindowKind(form, WindowKind::ToolWindow);
    form->setFixedSize(kDesignSize);
    auto* h = new QHBoxLayout(form);
    h->setContentsMargins(7, 7, 7, 7);
    h->addWidget(sidePicture(form), 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    h->addLayout(right, 1);
    auto* memo = new QPlainTextEdit(instruction, form);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setFixedHeight(kInstructionHeight);
    right->addWidget(memo);
    WizardFrame f;
    f.area = new QWidget(form);
    right->addWidget(f.area, 1);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    f.left = barButton(form, QStringLiteral("&Edellinen"), QStringLiteral("Edellinen"));
    f.middle = barButton(form, middleCaption, middleHint);
    f.right = barButton(form, QStringLiteral("&Sulje"), QStringLiteral("Sulje"));
    // The names the site-wizard pages give them; the start page renames its own.
    f.left->setObjectName(QStringLiteral("Button3"));
    f.middle->setObjectName(QStringLiteral("Button2"));
    f.right->setObjectName(QStringLiteral("Button1"));
    for (QPushButton* b : {f.left, f.middle, f.right}) bar->addWidget(b);
    right->addLayout(bar);
    return f;
}

void fitWizardFrame(QWidget* form) {
    form->layout()->activate();  // the instruction box gets its width
    fit::fitWholeText(form->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")), kInstructionHeight);
    fit::setFixedDesignSize(form, kDesignSize);
}

QToolButton* groupButton(QWidget* parent, QButtonGroup* group, const QString& name, const QString& text,
                         const QString& hint, const QString& glyph) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    b->setCheckable(true);
    b->setMinimumSize(56, 48);
    b->setIconSize(QSize(40, 32));
    setGlyph(b, glyph);
    group->addButton(b);
    return b;
}

void showCentred(QWidget* w) {
    windowbounds::centreOnScreen(w);
    openWindow(w);
}
