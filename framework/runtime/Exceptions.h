#pragma once
// The framework's exceptions. Every exception that the framework or the program raises on
// purpose is a RuntimeException, which is what the exception guard catches.

#include <QString>
#include <exception>
#include <memory>
#include <string>

class RuntimeException : public std::exception {
  public:
    explicit RuntimeException(QString message = {});
    ~RuntimeException() override = default;

    const QString& Message() const { return m_message; }
    // The class name as the framework reports it ("NilObjectException", ...).
    virtual const char* ClassName() const { return "RuntimeException"; }
    virtual std::unique_ptr<RuntimeException> Clone() const;
    const char* what() const noexcept override { return m_utf8.c_str(); }

  private:
    QString m_message;
    std::string m_utf8;
};

class NilObjectException : public RuntimeException {
  public:
    explicit NilObjectException(QString message = {});
    const char* ClassName() const override { return "NilObjectException"; }
    std::unique_ptr<RuntimeException> Clone() const override;
};

class IOException : public RuntimeException {
  public:
    IOException(int errorNumber, QString message);
    int ErrorNumber() const { return m_errorNumber; }
    const char* ClassName() const override { return "IOException"; }
    std::unique_ptr<RuntimeException> Clone() const override;

  private:
    int m_errorNumber;
};

class ThreadAccessingUIException : public RuntimeException {
  public:
    explicit ThreadAccessingUIException(QString message);
    const char* ClassName() const override { return "ThreadAccessingUIException"; }
    std::unique_ptr<RuntimeException> Clone() const override;
};

class IllegalCastException : public RuntimeException {
  public:
    explicit IllegalCastException(QString message);
    const char* ClassName() const override { return "IllegalCastException"; }
    std::unique_ptr<RuntimeException> Clone() const override;
};

// Raised by the settings-block reader for a block that it cannot read.
class SettingsBlockException : public RuntimeException {
  public:
    SettingsBlockException(QString message, QString key, qsizetype offset);
    const QString& Key() const { return m_key; }
    qsizetype Offset() const { return m_offset; }
    const char* ClassName() const override { return "SettingsBlockException"; }
    std::unique_ptr<RuntimeException> Clone() const override;

  private:
    QString m_key;
    qsizetype m_offset;
};
