#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/editor/memo.h"
#include "platform/text/textfile.h"

// A page's text: its own document, shown in the editor while the page is current and kept with
// its layout while another page is, so that showing it again lays nothing out. A stored page's
// text ends with a line break, as the lines of a text list would give it back.
class PageContent {
public:
    explicit PageContent(MemoDocument* doc) : m_doc(doc) {}
    MemoDocument* document() const { return m_doc.get(); }
    QStringList lines() const;  // what the text's line breaks delimit
    bool isEmpty() const { return m_doc->isEmpty(); }
    // What storing the text as lines would do: a text without a final line break gains one.
    void endWithLineBreak();

private:
    std::unique_ptr<MemoDocument> m_doc;
};

// One open document: its file name, modified flag, and its text.
struct TPageRec {
    QString FilePath;  // the path as named, in its own case; "Nimetön" when untitled, empty when free
    bool Modified = false;
    textfile::Encoding Encoding = textfile::Encoding::Ansi;  // what the file was read as and is written as
    QChar SeparatorStandIn;  // what stands for U+2029 of the file in the text (textfile::Document)
    std::unique_ptr<PageContent> Content;  // absent in a free slot

    bool isFree() const { return !Content; }
};

inline constexpr int kMaxPages = 100;
inline const QString kUntitled = QStringLiteral("Nimetön");
