#include "platform/colormemo.h"

TColorMemo::TColorMemo(QWidget* parent) : TMemo(parent) {}
