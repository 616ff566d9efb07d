#pragma once
#include <QFont>
#include <QtGlobal>

// The platform's colour and font dialogs as components: they keep their last choice, and a
// dialog left with Cancel keeps what it had.
class TColorDialog {
public:
    qint32 Color = 0;  // $00BBGGRR or a system colour
    bool Execute();
};

class TFontDialog {
public:
    QFont Font;
    qint32 Color = qint32(0x80000008);  // the font's colour; the window-text colour at start
    bool Execute();
};
