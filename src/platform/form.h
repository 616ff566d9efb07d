#pragma once
#include <QDialog>

// A window of the program other than the main window: hidden until something shows it.
class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(const QString& objectName, const QString& caption, QWidget* parent = nullptr);
    QString caption() const { return windowTitle(); }
};
