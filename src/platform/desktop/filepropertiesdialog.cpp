#include "platform/desktop/filepropertiesdialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMimeDatabase>
#include <QPushButton>

namespace {

// "1,5 kt (1500 tavua)"; a folder counts its items.
QString sizeText(const QFileInfo& info) {
    if (info.isDir()) {
        const auto n = QDir(info.absoluteFilePath())
                           .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                           .size();
        return n == 1 ? QStringLiteral("1 kohde") : QStringLiteral("%1 kohdetta").arg(n);
    }
    const QString bytes = QStringLiteral("%1 tavua").arg(info.size());
    const double kt = double(info.size()) / 1024, mt = kt / 1024;
    if (kt < 1) return bytes;
    const QString unit = mt < 1 ? QString::number(kt, 'f', 1) + QStringLiteral(" kt")
                                : QString::number(mt, 'f', 1) + QStringLiteral(" Mt");
    return QString(unit).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" (") + bytes + QLatin1Char(')');
}

QString typeText(const QFileInfo& info) {
    if (info.isDir()) return QStringLiteral("Kansio");
    const QMimeType t = QMimeDatabase().mimeTypeForFile(info);
    return t.comment() + QStringLiteral(" (") + t.name() + QLatin1Char(')');
}

QLabel* valueLabel(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

QString permissionsText(QFile::Permissions p) {
    const QFile::Permission bits[] = {QFile::ReadOwner, QFile::WriteOwner, QFile::ExeOwner, QFile::ReadGroup,
                                      QFile::WriteGroup, QFile::ExeGroup, QFile::ReadOther, QFile::WriteOther,
                                      QFile::ExeOther};
    QString out;
    for (int i = 0; i < 9; ++i) out += p.testFlag(bits[i]) ? QLatin1Char("rwx"[i % 3]) : QLatin1Char('-');
    return out;
}

FilePropertiesDialog::FilePropertiesDialog(const QString& path, QWidget* parent) : QDialog(parent) {
    const QFileInfo info(path);
    setWindowTitle(QStringLiteral("Ominaisuudet"));
    auto* form = new QFormLayout(this);
    NameValue = valueLabel(this, info.fileName().isEmpty() ? info.absoluteFilePath() : info.fileName());
    TypeValue = valueLabel(this, typeText(info));
    SizeValue = valueLabel(this, sizeText(info));
    ModifiedValue = valueLabel(this, info.lastModified().toString(QStringLiteral("d.M.yyyy H:mm:ss")));
    PermissionsValue = valueLabel(this, permissionsText(info.permissions()) + QStringLiteral(" (omistaja ") +
                                            info.owner() + QStringLiteral(", ryhmä ") + info.group() + QLatin1Char(')'));
    form->addRow(QStringLiteral("Nimi:"), NameValue);
    form->addRow(QStringLiteral("Tyyppi:"), TypeValue);
    form->addRow(QStringLiteral("Koko:"), SizeValue);
    form->addRow(QStringLiteral("Muokattu:"), ModifiedValue);
    form->addRow(QStringLiteral("Oikeudet:"), PermissionsValue);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Sulje"), QDialogButtonBox::AcceptRole);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    form->addRow(buttons);
}
