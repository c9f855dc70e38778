/*
 * Turns a Variant into text by visiting the alternative it holds, and cuts text from the right
 * without splitting a character.
 */
#include "framework/services/Variant.h"

#include "framework/runtime/Exceptions.h"

Variant ColorToVariant(Color c) { return Variant(c); }

QString Str(const Variant& value, const QString& format) {
    if (!format.isEmpty()) {
        throw RuntimeException(
            QStringLiteral("Str: the format \"%1\" is not supported.").arg(format));
    }
    struct Visitor {
        QString operator()(std::monostate) const { return {}; }
        QString operator()(bool b) const {
            return b ? QStringLiteral("True") : QStringLiteral("False");
        }
        QString operator()(qint32 i) const { return QString::number(i); }
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads "0.3".
        QString operator()(double d) const { return QString::number(d, 'g', 15); }
        QString operator()(Color c) const {
            // Only the digits are put in capitals, so the prefix keeps its small h: 0xFF8000 reads
            // "&h00FF8000".
            return QStringLiteral("&h") +
                   QStringLiteral("%1").arg(c.value, 8, 16, QLatin1Char('0')).toUpper();
        }
        QString operator()(const QString& s) const { return s; }
    };
    return std::visit(Visitor{}, value.Value());
}

QString Right(const QString& text, qsizetype count) {
    if (count <= 0) return {};
    // Count whole characters: a surrogate pair is one.
    qsizetype pos = text.size();
    for (qsizetype n = 0; n < count && pos > 0; ++n) {
        --pos;
        // Take "a", a surrogate pair and "b" (four units) with count 2: pos goes from 4 to 3, then
        // to 2 and on to 1, so the pair stays whole. A lone surrogate counts as one character.
        if (pos > 0 && text.at(pos).isLowSurrogate() && text.at(pos - 1).isHighSurrogate()) --pos;
    }
    return text.mid(pos);
}
