#pragma once
#include <QDialog>
#include <QFile>

class QLabel;

// The properties of a file or folder, as the desktop's file manager shows them.
class FilePropertiesDialog : public QDialog {
    Q_OBJECT
public:
    explicit FilePropertiesDialog(const QString& path, QWidget* parent = nullptr);

    QLabel* NameValue;
    QLabel* TypeValue;
    QLabel* SizeValue;
    QLabel* ModifiedValue;
    QLabel* PermissionsValue;
};

// "rw-r-----": owner, group and others, as the desktop writes them.
QString permissionsText(QFile::Permissions p);
