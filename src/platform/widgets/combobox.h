#pragma once
#include <QComboBox>

// The platform's editable drop-down combo box. Click comes only when the user chooses an item:
// from the dropped-down list, or with the arrow keys in the closed box. Typing, Enter, the
// completion and leaving the box choose nothing, and nothing typed is added to the list.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

signals:
    void Click();

public:
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    bool m_choosing = false;
};
