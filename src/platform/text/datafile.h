#pragma once
#include <QString>

// The fixed texts compiled in from data/ (data.qrc), read as UTF-8. A missing file is a build fault.
QString readDataText(const QString& name);
