#pragma once
// Files: a place in the file system, and a text stream that writes one.

#include <QSaveFile>
#include <QString>
#include <memory>

class FolderItem {
  public:
    explicit FolderItem(QString path) : m_path(std::move(path)) {}
    const QString& NativePath() const { return m_path; }
    int LastErrorCode() const { return m_lastErrorCode; }
    void SetLastErrorCode(int code) { m_lastErrorCode = code; }

  private:
    QString m_path;
    int m_lastErrorCode = 0;
};

// Writes a text file. Nothing at the file's place changes until Close: the lines go to a
// temporary file beside it, which Close puts in its place. A stream dropped without Close
// leaves whatever was there as it was.
class TextOutputStream {
  public:
    // Raises IOException (ErrorNumber = the file's LastErrorCode) when the file cannot be
    // created, and NilObjectException for a nil file.
    static std::unique_ptr<TextOutputStream> Create(FolderItem* file);
    ~TextOutputStream();

    // Writes text and the delimiter; raises IOException when the write fails.
    void WriteLine(const QString& text);
    // Completes the file; raises IOException when it cannot be completed.
    void Close();

    int LastErrorCode() const { return m_lastErrorCode; }
    QString Delimiter = QStringLiteral("\n");
    bool UseIOExceptions = true;

  private:
    explicit TextOutputStream(QString path);
    [[noreturn]] void Fail(const QString& doing, int code);

    QString m_path;
    QSaveFile m_file;
    int m_lastErrorCode = 0;
    bool m_closed = false;
};
