/*
 * Writes text through a QSaveFile and turns its failures into IOExceptions that carry an errno
 * value. Create opens the stream, WriteLine appends to it and Close commits it; afterwards another
 * WriteLine fails with EBADF, while another Close does nothing. errno is zeroed before each open,
 * write and commit, so that a value left by earlier work is not taken for the cause.
 */
#include "framework/services/FileIO.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Run.h"

namespace {
// The system's error for a failure Qt reports without one.
int ErrorFor(const QString& path, int saved) {
    // A real errno wins. Otherwise the path is examined, directories first, and EIO is the answer
    // when nothing more exact fits.
    if (saved != 0) return saved;
    const QFileInfo info(path);
    if (info.isDir()) return EISDIR;
    if (info.exists() && !info.isWritable()) return EACCES;
    return EIO;
}

QString Reason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }
}  // namespace

TextOutputStream::TextOutputStream(QString path) : m_path(std::move(path)), m_file(m_path) {}

TextOutputStream::~TextOutputStream() {
    if (!m_closed) m_file.cancelWriting();
}

std::unique_ptr<TextOutputStream> TextOutputStream::Create(FolderItem* file) {
    if (file == nullptr)
        throw NilObjectException(QStringLiteral("TextOutputStream.Create: no file."));
    RuntimeTrace("TextOutputStream.Create");
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<TextOutputStream> stream(new TextOutputStream(file->NativePath()));
    errno = 0;
    // Unbuffered, so that a line that cannot be written fails in its own WriteLine.
    if (!stream->m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int code = ErrorFor(file->NativePath(), errno);
        file->SetLastErrorCode(code);
        stream->m_closed = true;
        throw IOException(file->LastErrorCode(),
                          QStringLiteral("The file \u201c%1\u201d could not be created: %2.")
                              .arg(file->NativePath(), Reason(code)));
    }
    file->SetLastErrorCode(0);
    return stream;
}

void TextOutputStream::Fail(const QString& doing, int code) {
    m_lastErrorCode = code;
    throw IOException(m_lastErrorCode,
                      QStringLiteral("The file \u201c%1\u201d could not be %2: %3.")
                          .arg(m_path, doing, Reason(code)));
}

void TextOutputStream::WriteLine(const QString& text) {
    RuntimeTrace("TextOutputStream.WriteLine");
    // This raises even when UseIOExceptions is false; that switch covers only the write below.
    if (m_closed) Fail(QStringLiteral("written"), EBADF);
    const QByteArray bytes = (text + Delimiter).toUtf8();
    errno = 0;
    const qint64 written = m_file.write(bytes);
    if (written != bytes.size()) {
        m_lastErrorCode = ErrorFor(m_path, errno);
        if (UseIOExceptions) Fail(QStringLiteral("written"), m_lastErrorCode);
    }
}

void TextOutputStream::Close() {
    if (m_closed) return;
    RuntimeTrace("TextOutputStream.Close");
    // Set before the commit, so that after a failed one neither a second Close nor the destructor
    // touches the file again.
    m_closed = true;
    errno = 0;
    if (!m_file.commit()) {
        const int saved = errno;
        Fail(QStringLiteral("saved"), saved != 0 ? saved : EIO);
    }
}
