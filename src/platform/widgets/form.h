#pragma once
#include <QDialog>

// Sets a window's caption as it is: Qt would take a "[*]" in a file name for the modified mark.
void setCaption(QWidget* window, const QString& caption);

// The first control of a window's tab order that can take the focus; null when none can.
QWidget* firstControl(QWidget* window);

// A window of the program other than the main window: hidden until something shows it; every
// opening starts with the focus on its first control.
class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(const QString& objectName, const QString& caption, QWidget* parent = nullptr);
    QString caption() const { return windowTitle(); }
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
