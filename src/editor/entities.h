#pragma once
#include <QStringList>

// The 98 named entities the special-character pop-up inserts, in its order; also the keywords
// of the editor's entity colour rule.
const QStringList& entityNames();
