#include "platform/widgets/radiogroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), m_buttons(new QButtonGroup(this)) {
    auto* v = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        m_buttons->addButton(b, i);
        v->addWidget(b);
    }
    connect(m_buttons, &QButtonGroup::idClicked, this, [this] { emit clicked(); });
}

void TRadioGroup::setItemIndex(int index) {
    if (QAbstractButton* b = m_buttons->button(index)) b->setChecked(true);
}
