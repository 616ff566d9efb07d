#pragma once
#include <QtGlobal>

// The busy cursor for a step that takes long: with the work's size (in characters or bytes) over
// what takes about half a second, the window repaints first, the cursor shows that the program
// works, and both come back when the step ends.
class BusyCursor {
public:
    explicit BusyCursor(qint64 size, qint64 longFrom = kLongStep);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    static constexpr qint64 kLongStep = 4 * 1024 * 1024;
    // Saving writes about four times as many characters as opening shows in the same time.
    static constexpr qint64 kLongSave = 16 * 1024 * 1024;

private:
    bool m_on = false;
};
