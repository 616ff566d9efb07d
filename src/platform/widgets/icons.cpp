#include "platform/widgets/icons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>

namespace {

void useTheme() {
    static const bool done = [] {
        QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
        QIcon::setThemeName(QStringLiteral("breeze"));
        QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
        return true;
    }();
    Q_UNUSED(done);
}

}  // namespace

QIcon picture(const QString& name) {
    const QString own = QStringLiteral(":/icons/") + name + QStringLiteral(".svg");
    if (QFile::exists(own)) return QIcon(own);
    useTheme();
    return QIcon::fromTheme(name);
}

void setGlyph(QAbstractButton* button, const QString& name) { button->setIcon(picture(name)); }

QIcon programIcon() { return picture(QStringLiteral("tuvaro")); }

void installProgramIcon() { QApplication::setWindowIcon(programIcon()); }

TImageList::TImageList(std::initializer_list<const char*> names) {
    for (const char* n : names) m_names.push_back(QString::fromLatin1(n));
}

QString TImageList::name(int index) const {
    return index >= 0 && index < count() ? m_names[size_t(index)] : QString();
}

QIcon TImageList::icon(int index) const {
    const QString n = name(index);
    return n.isEmpty() ? QIcon() : picture(n);
}
