#include "platform/widgets/controls.h"

#include <QMouseEvent>
#include <QStyleOptionFrame>

#include "platform/text/ansi.h"

QValidator::State AnsiValidator::validate(QString& input, int&) const {
    input = ansi::filter(input);
    return Acceptable;
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) { setValidator(new AnsiValidator(this)); }

TEdit::TEdit(const QString& text, QWidget* parent) : TEdit(parent) {
    m_designText = text;
    setText(text);
}

QSize TEdit::sizeHint() const {
    QSize hint = QLineEdit::sizeHint();
    if (m_designText.isEmpty()) return hint;
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    const int chrome = width() - room.width();
    hint.setWidth(qMax(hint.width(), fontMetrics().horizontalAdvance(m_designText) + chrome + 4));
    return hint;
}

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {}

QStringList TListBox::lines() const {
    QStringList out;
    for (int i = 0; i < count(); ++i) out << item(i)->text();
    return out;
}

void TListBox::setLines(const QStringList& lines) {
    clear();
    addItems(lines);
}

QString TListBox::line(int i) const { return (i >= 0 && i < count()) ? item(i)->text() : QString(); }

void TListBox::setLine(int i, const QString& text) {
    if (i >= 0 && i < count()) item(i)->setText(text);
    else if (i == count()) addItem(text);
}

void TListBox::removeLine(int i) {
    if (i >= 0 && i < count()) delete takeItem(i);
}

void TListBox::selectLine(int i) {
    if (i >= 0 && i < count()) setCurrentRow(i);
}

void TLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
    QLabel::mouseReleaseEvent(e);
}

void TLabel::mouseMoveEvent(QMouseEvent* e) {
    emit MouseMove();
    QLabel::mouseMoveEvent(e);
}

QString literalText(const QString& text) { return QString(text).replace(QLatin1Char('&'), QLatin1String("&&")); }

QString fromLiteralText(const QString& caption) {
    return QString(caption).replace(QLatin1String("&&"), QLatin1String("&"));
}

void showLabelsAsPlainText(QWidget* window) {
    for (QLabel* l : window->findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);
}
