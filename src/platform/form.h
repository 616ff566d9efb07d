#pragma once
#include <QDialog>

// Sets a window's caption as it is: Qt would take a "[*]" in a file name for the modified mark.
void setCaption(QWidget* window, const QString& caption);

// A window of the program other than the main window: hidden until something shows it.
class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(const QString& objectName, const QString& caption, QWidget* parent = nullptr);
    QString caption() const { return windowTitle(); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
