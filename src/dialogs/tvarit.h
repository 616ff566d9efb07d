#pragma once
#include <QListWidget>

#include "platform/widgets/form.h"

// The colour-name palette below the tag bar's colour button.
class TVarit : public TForm {
    Q_OBJECT
public:
    explicit TVarit(QWidget* parent = nullptr);
    QListWidget* ListView1 = nullptr;

    QString currentName() const;  // empty while no item is selected

public slots:
    void ListView1MouseMove();
    void ListView1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

extern TVarit* Varit;
