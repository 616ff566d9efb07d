#pragma once
#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;

// The platform's font dialog: face, style, size, underline, strike-out and a colour from the
// platform's 16 basic colours, the colour it was given added when it is none of them.
// Colours are $00BBGGRR; a system colour is shown as the colour it stands for.
class FontColourDialog : public QDialog {
    Q_OBJECT
public:
    FontColourDialog(const QFont& font, qint32 color, QWidget* parent = nullptr);
    QFont selectedFont() const;
    quint32 selectedColour() const;

    struct BasicColour {
        const char* name;
        quint32 rgb;  // $00BBGGRR
    };
    static const QList<BasicColour>& basicColours();

    QComboBox* Family = nullptr;
    QComboBox* Style = nullptr;
    QComboBox* Size = nullptr;
    QCheckBox* Underline = nullptr;
    QCheckBox* StrikeOut = nullptr;
    QComboBox* Color = nullptr;
    QLabel* Sample = nullptr;
    QDialogButtonBox* Buttons = nullptr;

private:
    void fillColours(quint32 given);
    void showSample();
};
