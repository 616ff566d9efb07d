#pragma once
#include <QComboBox>

// A combo box of the 16 standard colours, each with a swatch and its Finnish name.
class TColorComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TColorComboBox(QWidget* parent = nullptr);

    qint32 selectedColour() const;  // $00BBGGRR of the selected entry, black when none is
    // Selects the entry of that colour; a colour not among the 16 leaves the selection as it was.
    bool selectColour(qint32 color);
};
