#pragma once
#include <QString>
#include <QStringList>
#include <memory>

// One open document: its file name, modified flag, and its text while another page is shown.
struct TPageRec {
    QString FilePath;  // lower-cased path as named, "Nimetön" when untitled, empty when free
    bool Modified = false;
    std::unique_ptr<QStringList> Content;  // absent in a free slot

    bool isFree() const { return !Content; }
};

inline constexpr int kMaxPages = 100;
inline const QString kUntitled = QStringLiteral("Nimetön");
