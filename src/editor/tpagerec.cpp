#include "editor/tpagerec.h"

#include <QTextCursor>

#include "platform/text/textfile.h"

QStringList PageContent::lines() const { return textfile::splitLines(m_doc->crlfText()); }

void PageContent::endWithLineBreak() {
    if (m_doc->isEmpty() || m_doc->lastBlock().length() == 1) return;
    QTextCursor c(m_doc.get());
    c.movePosition(QTextCursor::End);
    c.insertBlock();
}
