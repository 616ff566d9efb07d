#pragma once
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

// A captioned group of radio buttons with one item index; -1 when none is chosen.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int itemIndex() const { return m_buttons->checkedId(); }
    void setItemIndex(int index);  // raises no click; an index without an item changes nothing
    QAbstractButton* item(int index) const { return m_buttons->button(index); }

signals:
    void clicked();  // the user chose an item

private:
    QButtonGroup* m_buttons;
};
