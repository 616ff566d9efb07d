#pragma once
#include "platform/memo.h"

// The colour-coded editor: a memo that paints coloured keys over its text.
class TColorMemo : public TMemo {
    Q_OBJECT
public:
    explicit TColorMemo(QWidget* parent = nullptr);
};
