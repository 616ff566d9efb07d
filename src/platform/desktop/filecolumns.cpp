#include "platform/desktop/filecolumns.h"

#include <QDateTime>
#include <QFileSystemModel>

#include "platform/desktop/filetypes.h"

namespace {
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;
}  // namespace

QVariant FileColumns::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    const int column = index.column();
    if (!files || role != Qt::DisplayRole || (column != kTypeColumn && column != kDateColumn))
        return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    return column == kTypeColumn ? fileTypeName(info) : fileTimeText(info.lastModified());
}
