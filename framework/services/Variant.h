#pragma once
// A value of any of the framework's types, and the text operations on it.

#include <QString>
#include <variant>

#include "framework/services/Color.h"

class Variant {
  public:
    Variant() = default;
    explicit Variant(bool v) : m_value(v) {}
    explicit Variant(qint32 v) : m_value(v) {}
    explicit Variant(double v) : m_value(v) {}
    explicit Variant(Color v) : m_value(v) {}
    explicit Variant(QString v) : m_value(std::move(v)) {}

    bool IsNil() const { return std::holds_alternative<std::monostate>(m_value); }
    const auto& Value() const { return m_value; }

  private:
    std::variant<std::monostate, bool, qint32, double, Color, QString> m_value;
};

Variant ColorToVariant(Color c);
// The default text form of a value. A colour reads "&h00RRGGBB" (hexadecimal, capitals).
// Only the default form (an empty format) exists.
QString Str(const Variant& value, const QString& format);
// The last count characters of text (all of it when shorter).
QString Right(const QString& text, qsizetype count);
