#include "framework/controls/SettingsBlock.h"

#include <QHash>
#include <QMetaProperty>
#include <cstring>

#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Object.h"

namespace {

enum class Encoding { Boolean, Int32, Color, Single, Byte, String, Unsupported };

struct PropertySlot {
    int index;
    Encoding encoding;
};

Encoding EncodingOf(const QMetaProperty& p) {
    const QMetaType t = p.metaType();
    if (t == QMetaType::fromType<bool>()) return Encoding::Boolean;
    if (t == QMetaType::fromType<qint32>()) return Encoding::Int32;
    if (t == QMetaType::fromType<Color>()) return Encoding::Color;
    if (t == QMetaType::fromType<float>()) return Encoding::Single;
    if (t == QMetaType::fromType<QString>()) return Encoding::String;
    if (p.isEnumType()) {
        if (t.sizeOf() == 1) return Encoding::Byte;
        if (t.sizeOf() == 4) return Encoding::Int32;
    }
    return Encoding::Unsupported;
}

// Keys are matched without regard to case; the table of each class is built once.
const QHash<QByteArray, PropertySlot>& PropertiesOf(const QMetaObject* meta) {
    static QHash<const QMetaObject*, QHash<QByteArray, PropertySlot>> cache;
    auto it = cache.find(meta);
    if (it != cache.end()) return *it;
    QHash<QByteArray, PropertySlot> table;
    // QObject's own objectName is not a setting.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        table.insert(QByteArray(p.name()).toLower(), {i, EncodingOf(p)});
    }
    return *cache.insert(meta, std::move(table));
}

quint32 Read32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

[[noreturn]] void Fail(const QString& what, const QByteArray& key, qsizetype offset) {
    const QString k = QString::fromUtf8(key);
    throw SettingsBlockException(
        QStringLiteral("Settings block: %1 (key \"%2\" at offset %3).").arg(what, k).arg(offset), k,
        offset);
}

// Decodes the entry at pos, advancing pos past it.
SettingsEntry ReadEntry(const QMetaObject* meta, const char* data, qsizetype length, qsizetype& pos,
                        int* propertyIndex) {
    const qsizetype start = pos;
    const void* blank = std::memchr(data + pos, ' ', std::size_t(length - pos));
    if (blank == nullptr) {
        Fail(QStringLiteral("no blank follows the key"), QByteArray(data + pos, length - pos),
             start);
    }
    const qsizetype keyEnd = static_cast<const char*>(blank) - data;
    QByteArray key(data + pos, keyEnd - pos);
    if (key.isEmpty()) Fail(QStringLiteral("an empty key"), key, start);
    const auto& props = PropertiesOf(meta);
    auto slot = props.constFind(key.toLower());
    if (slot == props.constEnd()) {
        Fail(QStringLiteral("the key names no property of %1")
                 .arg(QString::fromLatin1(meta->className())),
             key, start);
    }
    pos = keyEnd + 1;
    const qsizetype left = length - pos;
    const char* v = data + pos;
    auto need = [&](qsizetype n) {
        if (left < n) {
            Fail(QStringLiteral("the value needs %1 bytes but %2 are left").arg(n).arg(left), key,
                 start);
        }
    };
    const QMetaProperty property = meta->property(slot->index);
    QVariant value;
    switch (slot->encoding) {
        case Encoding::Boolean:
            need(1);
            value = QVariant(v[0] != 0);
            pos += 1;
            break;
        case Encoding::Byte: {
            need(1);
            const quint8 b = quint8(v[0]);
            value = QVariant(property.metaType(), &b);
            pos += 1;
            break;
        }
        case Encoding::Int32: {
            need(4);
            const qint32 i = qint32(Read32(v));
            value = property.isEnumType() ? QVariant(property.metaType(), &i) : QVariant(i);
            pos += 4;
            break;
        }
        case Encoding::Color:
            need(4);
            value = QVariant::fromValue(Color(Read32(v)));
            pos += 4;
            break;
        case Encoding::Single: {
            need(4);
            const quint32 bits = Read32(v);
            float f;
            std::memcpy(&f, &bits, sizeof f);
            value = QVariant(f);
            pos += 4;
            break;
        }
        case Encoding::String: {
            need(4);
            const quint32 n = Read32(v);
            if (quint64(n) > quint64(left - 4)) {
                Fail(QStringLiteral("the text of %1 bytes runs past the end of the block").arg(n),
                     key, start);
            }
            value = QVariant(QString::fromUtf8(v + 4, qsizetype(n)));
            pos += 4 + qsizetype(n);
            break;
        }
        case Encoding::Unsupported:
            Fail(QStringLiteral("the property's type cannot be set from a block"), key, start);
    }
    if (propertyIndex != nullptr) *propertyIndex = slot->index;
    return {key, property.name(), start, std::move(value)};
}

}  // namespace

std::vector<SettingsEntry> RuntimeReadSettingsBlock(const QMetaObject* meta, const char* data,
                                                    qsizetype length) {
    std::vector<SettingsEntry> entries;
    qsizetype pos = 0;
    while (pos < length) entries.push_back(ReadEntry(meta, data, length, pos, nullptr));
    return entries;
}

void RuntimeMassPropertySetter(Object* object, const char* data, qsizetype length) {
    if (object == nullptr) throw NilObjectException(QStringLiteral("_SetProperties: no object."));
    const QMetaObject* meta = object->metaObject();
    // The widget follows the settings once the whole block is in, and also when it stops
    // part-way: what was applied stays applied.
    qsizetype pos = 0;
    try {
        while (pos < length) {
            int index = -1;
            SettingsEntry e = ReadEntry(meta, data, length, pos, &index);
            meta->property(index).write(object, std::move(e.value));
        }
    } catch (...) {
        try {
            object->SettingsApplied();
        } catch (...) {
        }
        throw;
    }
    object->SettingsApplied();
}

void _SetProperties(Object* object, const QByteArray& block) {
    RuntimeMassPropertySetter(object, block.constData(), block.size());
}

void SettingsBlockWriter::Key(const char* key) {
    m_bytes.append(key);
    m_bytes.append(' ');
}

void SettingsBlockWriter::Raw32(quint32 v) {
    for (int i = 0; i < 4; ++i) m_bytes.append(char((v >> (8 * i)) & 0xFF));
}

SettingsBlockWriter& SettingsBlockWriter::Boolean(const char* key, bool value) {
    Key(key);
    m_bytes.append(char(value ? 1 : 0));
    return *this;
}

SettingsBlockWriter& SettingsBlockWriter::Int32(const char* key, qint32 value) {
    Key(key);
    Raw32(quint32(value));
    return *this;
}

SettingsBlockWriter& SettingsBlockWriter::ColorValue(const char* key, Color value) {
    Key(key);
    Raw32(value.value);
    return *this;
}

SettingsBlockWriter& SettingsBlockWriter::Single(const char* key, float value) {
    Key(key);
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    Raw32(bits);
    return *this;
}

SettingsBlockWriter& SettingsBlockWriter::Byte(const char* key, quint8 value) {
    Key(key);
    m_bytes.append(char(value));
    return *this;
}

SettingsBlockWriter& SettingsBlockWriter::String(const char* key, const QString& value) {
    Key(key);
    const QByteArray utf8 = value.toUtf8();
    Raw32(quint32(utf8.size()));
    m_bytes.append(utf8);
    return *this;
}
