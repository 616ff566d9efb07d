#pragma once
#include <QString>

class QDateTime;
class QFileInfo;

// What the platform's Finnish file views show of a file: the name of its type ("Tiedostokansio",
// "HTML-asiakirja", "XYZ-tiedosto" for a type it does not know) and the time it was changed.
QString fileTypeName(const QFileInfo& file);
QString fileTimeText(const QDateTime& when);
