/*
 * Builds the framework's exceptions and copies them through Clone. Each class overrides Clone with
 * its own type, so code holding only a RuntimeException reference can keep a full copy, including
 * extras such as an error number; a new subclass needs its own override.
 */
#include "framework/runtime/Exceptions.h"

// The UTF-8 copy is made here because what() returns a pointer into it. It reads m_message, which
// is initialised first, as the parameter has been moved from.
RuntimeException::RuntimeException(QString message)
    : m_message(std::move(message)), m_utf8(m_message.toStdString()) {}

std::unique_ptr<RuntimeException> RuntimeException::Clone() const {
    return std::make_unique<RuntimeException>(*this);
}

// An empty message gets the standard text.
NilObjectException::NilObjectException(QString message)
    : RuntimeException(message.isEmpty() ? QStringLiteral("An object reference was nil.")
                                         : std::move(message)) {}

std::unique_ptr<RuntimeException> NilObjectException::Clone() const {
    return std::make_unique<NilObjectException>(*this);
}

IOException::IOException(int errorNumber, QString message)
    : RuntimeException(std::move(message)), m_errorNumber(errorNumber) {}

std::unique_ptr<RuntimeException> IOException::Clone() const {
    return std::make_unique<IOException>(*this);
}

ThreadAccessingUIException::ThreadAccessingUIException(QString message)
    : RuntimeException(std::move(message)) {}

std::unique_ptr<RuntimeException> ThreadAccessingUIException::Clone() const {
    return std::make_unique<ThreadAccessingUIException>(*this);
}

IllegalCastException::IllegalCastException(QString message)
    : RuntimeException(std::move(message)) {}

std::unique_ptr<RuntimeException> IllegalCastException::Clone() const {
    return std::make_unique<IllegalCastException>(*this);
}

SettingsBlockException::SettingsBlockException(QString message, QString key, qsizetype offset)
    : RuntimeException(std::move(message)), m_key(std::move(key)), m_offset(offset) {}

std::unique_ptr<RuntimeException> SettingsBlockException::Clone() const {
    return std::make_unique<SettingsBlockException>(*this);
}
