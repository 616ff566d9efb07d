#pragma once

// Positions or block numbers from..to, both taken in; empty while from > to.
struct IndexRange {
    int from = 0;
    int to = -1;

    bool isEmpty() const { return from > to; }
    bool contains(int n) const { return n >= from && n <= to; }
    int span() const { return to - from; }  // negative while empty
    // Takes first..last in as well.
    void include(int first, int last);
    // Widens the range by a change of the text, which its end follows.
    void widen(int at, int removed, int added);
};
