#pragma once
#include <QIdentityProxyModel>

// Over a file dialog's file-system model: the type and date columns as the platform's Finnish
// file views show them (fileTypeName, fileTimeText).
class FileColumns : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override;
};
