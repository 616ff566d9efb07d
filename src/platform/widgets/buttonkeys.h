#pragma once
#include <QObject>

// On the platform a focused push button is pressed by Enter as well as by Space, in every
// window; Qt presses it by Enter only where it is a dialog's auto-default button.
class ButtonKeys : public QObject {
    Q_OBJECT
public:
    // Once per application; the filter lives as long as the application object.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
