#pragma once
#include <QObject>

#include "platform/editor/indexrange.h"

class MemoDocument;

// The blocks of a document that a colouring view gave colours at its last paint. They stay with
// the document, which keeps its colours while another is shown, and follow its edits.
class ColouredBlocks : public QObject {
    Q_OBJECT
public:
    // The document's, made with it the first time.
    static ColouredBlocks* of(MemoDocument* doc);

    const IndexRange& blocks() const { return m_blocks; }
    void set(const IndexRange& blocks);

private:
    explicit ColouredBlocks(MemoDocument* doc);
    void follow(int from, int removed, int added);

    MemoDocument* m_doc;
    IndexRange m_blocks;
    int m_blockCount;  // the document's, as the range last followed it
};
