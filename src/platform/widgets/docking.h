#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

enum class Dock { Top, Bottom, Left, Right, Client };

// Arranges a widget's docked children as the platform's aligned controls do: first the top
// ones, then bottom, left, right and last the client, each side in the order docked. A top or
// bottom child keeps its own height and a left or right one its own width (so a size set by the
// program, also while the child is hidden, is the size it comes back with); the client takes
// the rest; a hidden child takes no room. The arrangement follows at once when the host is
// resized or shown or a docked child is shown, hidden or resized, so a rule that reads a
// position right after hiding a panel reads the new one.
class TDocking : public QObject {
public:
    explicit TDocking(QWidget* host);
    // autoSize: a top or bottom child sized to its contents (its size hint's height).
    void dock(QWidget* child, Dock side, bool autoSize = false);
    void arrange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Docked {
        QPointer<QWidget> widget;
        Dock side;
        bool autoSize;
    };
    QWidget* m_host;
    QList<Docked> m_docked;
    bool m_arranging = false;
};
