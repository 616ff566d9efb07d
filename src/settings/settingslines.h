#pragma once
#include <QString>
#include <QStringList>

// The settings as a 0-based list of lines, addressed by line number. The list never grows or
// shrinks through line access: reading past the end gives "", writing past it does nothing, and
// a text that would not read back as one line (a folder or font name holding a line break) leaves
// the line as it was, so that no later line moves.
class SettingsLines {
public:
    static constexpr int kLineCount = 477;

    SettingsLines() = default;
    explicit SettingsLines(QStringList lines) : m_lines(std::move(lines)) {}

    QString line(int i) const { return i >= 0 && i < m_lines.size() ? m_lines[i] : QString(); }
    void setLine(int i, const QString& text) {
        if (i >= 0 && i < m_lines.size() && fitsOneLine(text)) m_lines[i] = text;
    }
    // False for CR, LF and what the memo holding the lines takes as a block break.
    static bool fitsOneLine(const QString& text);
    int count() const { return int(m_lines.size()); }
    const QStringList& lines() const { return m_lines; }

private:
    QStringList m_lines;
};

namespace settingsfile {

// "Tuvaro_data.dat" in the user's configuration folder, which is created when missing.
QString path();
// Throws EError with the platform's message when the file cannot be opened or read.
SettingsLines read(const QString& path);
// Windows-1252, CR LF after every line, through QSaveFile; throws EError when it fails.
void write(const QString& path, const SettingsLines& lines);
// The built-in defaults: 477 lines.
QStringList defaults();
// The fixed comment lines 474 to 476 that every save writes.
QStringList commentLines();

}  // namespace settingsfile
