#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QValidator>

// Keeps a line edit's text inside the ANSI code page: a character it lacks becomes "?".
class AnsiValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// The platform's edit box. One made with a text is wide enough, where it can be, to show it.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);
    explicit TEdit(const QString& text, QWidget* parent = nullptr);
    // A field that only names a place in the file system keeps every character of the path.
    void holdPaths() { setValidator(nullptr); }
    QSize sizeHint() const override;

private:
    QString m_designText;
};

// The platform's list box: its lines, with the rules the windows use for writing line i.
class TListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);
    QStringList lines() const;
    void setLines(const QStringList& lines);
    QString line(int i) const;  // "" past the end
    // Replaces line i, or appends it when the list has exactly i lines; keeps the selection.
    void setLine(int i, const QString& text);
    void removeLine(int i);
    void selectLine(int i);
    int selectedLine() const { return currentRow(); }
};

// A label or picture that reports clicks and mouse moves, as the platform's labels and images do.
class TLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void Click();
    void MouseMove();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

// A user's text (a file name, a path) for a caption that takes "&" as a mnemonic: shown as it is.
QString literalText(const QString& text);
QString fromLiteralText(const QString& caption);
// Every label of a window shows its text as plain text: a name like "<b>x.htm" is no markup.
void showLabelsAsPlainText(QWidget* window);
