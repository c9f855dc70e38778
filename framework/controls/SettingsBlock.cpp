/*
 * Decodes settings blocks against a class's Qt properties, applies them to objects and builds new
 * ones. An entry holds no type, so the declared property type alone tells how many bytes its value
 * takes; reader and writer must agree on it. `ReadEntry` checks and measures one entry, after
 * which `ValueOf` turns it into a QVariant or `Write` stores it in the object. Property tables and
 * blocks that were read in full are kept in static storage, so a repeated block skips parsing.
 * Applying a block ends with `SettingsApplied`, even after a failure.
 */
#include "framework/controls/SettingsBlock.h"

#include <QHash>
#include <QMetaProperty>
#include <cstring>
#include <map>

#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Object.h"

namespace {

// The byte layouts a value can have: Boolean and Byte take one byte, Int32, Color and Single take
// four, and String takes a four-byte count followed by that many bytes.
enum class Encoding { Boolean, Int32, Color, Single, Byte, String, Unsupported };

struct PropertySlot {
    QByteArray lowerName;
    int index;  // absolute property index
    Encoding encoding;
    bool isEnum;
};

// A class's properties, grouped by the length of their names.
struct PropertyTable {
    std::vector<PropertySlot> entries;
    // byLength[n] lists the positions in entries of the names n bytes long. Positions stay right
    // while entries grows, where pointers would not.
    std::vector<std::vector<int>> byLength;
};

Encoding EncodingOf(const QMetaProperty& p) {
    const QMetaType t = p.metaType();
    if (t == QMetaType::fromType<bool>()) return Encoding::Boolean;
    if (t == QMetaType::fromType<qint32>()) return Encoding::Int32;
    if (t == QMetaType::fromType<Color>()) return Encoding::Color;
    if (t == QMetaType::fromType<float>()) return Encoding::Single;
    if (t == QMetaType::fromType<QString>()) return Encoding::String;
    // Enumerations go by their storage size: one byte or four. An enumeration of another size is
    // unsupported.
    if (p.isEnumType()) {
        if (t.sizeOf() == 1) return Encoding::Byte;
        if (t.sizeOf() == 4) return Encoding::Int32;
    }
    return Encoding::Unsupported;
}

// The declared properties of a class, for matching keys without regard to case; built once.
const PropertyTable& PropertiesOf(const QMetaObject* meta) {
    // A map keeps each table where it is while others are added.
    static std::map<const QMetaObject*, PropertyTable> cache;
    auto it = cache.find(meta);
    if (it != cache.end()) return it->second;
    PropertyTable table;
    // QObject's own objectName is not a setting.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        // The index runs through the whole inheritance chain, base classes first, so inherited
        // settings such as Left can be set too.
        const QMetaProperty p = meta->property(i);
        table.entries.push_back({QByteArray(p.name()).toLower(), i, EncodingOf(p), p.isEnumType()});
        const auto length = std::size_t(table.entries.back().lowerName.size());
        // A name of 4 bytes needs places 0 to 4, hence the length plus one.
        if (table.byLength.size() <= length) table.byLength.resize(length + 1);
        table.byLength[length].push_back(int(table.entries.size() - 1));
    }
    // Moving the table keeps its slots at their addresses and the map never moves it again, so
    // slot pointers kept in read blocks stay valid.
    return cache.emplace(meta, std::move(table)).first->second;
}

// Only the key is folded, and only A to Z, because the stored name is already in lower case. The
// key has no terminator, so its length must be passed.
bool SameKey(const PropertySlot& slot, const char* key, qsizetype length) {
    if (slot.lowerName.size() != length) return false;
    const char* name = slot.lowerName.constData();
    for (qsizetype i = 0; i < length; ++i) {
        char c = key[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != name[i]) return false;
    }
    return true;
}

const PropertySlot* FindProperty(const PropertyTable& table, const char* key, qsizetype length) {
    // A key longer than the longest name has no list to search.
    if (std::size_t(length) >= table.byLength.size()) return nullptr;
    for (int i : table.byLength[std::size_t(length)]) {
        if (SameKey(table.entries[std::size_t(i)], key, length))
            return &table.entries[std::size_t(i)];
    }
    return nullptr;
}

// Puts the lowest byte first whatever the machine's own order: 2C 01 00 00 gives 300. Reading
// unsigned bytes keeps values from 80 up from being sign-extended.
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

// One entry, decoded where it stands in the block.
struct RawEntry {
    // The entry points into the block and copies nothing, so it is usable only while the block's
    // bytes are.
    qsizetype start, keyLength;
    const PropertySlot* slot;
    const char* value;
    quint32 count;  // a text's byte count
};

// Decodes the entry at pos, advancing pos past it; raises for an entry that cannot be read.
RawEntry ReadEntry(const QMetaObject* meta, const PropertyTable& table, const char* data,
                   qsizetype length, qsizetype& pos) {
    const qsizetype start = pos;
    // The first blank ends the key, so a key cannot contain one. Values may, since they are
    // measured rather than searched.
    const void* blank = std::memchr(data + pos, ' ', std::size_t(length - pos));
    if (blank == nullptr) {
        Fail(QStringLiteral("no blank follows the key"), QByteArray(data + pos, length - pos),
             start);
    }
    const qsizetype keyEnd = static_cast<const char*>(blank) - data;
    const qsizetype keyLength = keyEnd - pos;
    if (keyLength == 0) Fail(QStringLiteral("an empty key"), QByteArray(), start);
    const PropertySlot* slot = FindProperty(table, data + pos, keyLength);
    if (slot == nullptr) {
        Fail(QStringLiteral("the key names no property of %1")
                 .arg(QString::fromLatin1(meta->className())),
             QByteArray(data + pos, keyLength), start);
    }
    pos = keyEnd + 1;
    const qsizetype left = length - pos;
    const char* v = data + pos;
    // Errors name the key and the offset where the entry starts, although pos has already moved on
    // to the value.
    auto need = [&](qsizetype n) {
        if (left < n) {
            Fail(QStringLiteral("the value needs %1 bytes but %2 are left").arg(n).arg(left),
                 QByteArray(data + start, keyLength), start);
        }
    };
    RawEntry e{start, keyLength, slot, v, 0};
    switch (slot->encoding) {
        case Encoding::Boolean:
        case Encoding::Byte:
            need(1);
            pos += 1;
            break;
        case Encoding::Int32:
        case Encoding::Color:
        case Encoding::Single:
            need(4);
            pos += 4;
            break;
        case Encoding::String:
            need(4);
            e.count = Read32(v);
            // The count is compared with what is left after its own four bytes, in 64 bits, so a
            // huge count cannot wrap round. need(4) has already made sure that left - 4 is not
            // negative.
            if (quint64(e.count) > quint64(left - 4)) {
                Fail(QStringLiteral("the text of %1 bytes runs past the end of the block")
                         .arg(e.count),
                     QByteArray(data + start, keyLength), start);
            }
            // For "Text", a blank, 05 00 00 00 and "Hello", the value starts at 5 and pos becomes
            // 5 + 4 + 5 = 14, the start of the next entry.
            pos += 4 + qsizetype(e.count);
            break;
        case Encoding::Unsupported:
            // Without a known layout the value's length is unknown too, so the next entry could
            // not be found.
            Fail(QStringLiteral("the property's type cannot be set from a block"),
                 QByteArray(data + start, keyLength), start);
    }
    return e;
}

QVariant ValueOf(const QMetaObject* meta, const RawEntry& e) {
    const QMetaType type = meta->property(e.slot->index).metaType();
    switch (e.slot->encoding) {
        case Encoding::Boolean:
            return QVariant(e.value[0] != 0);
        case Encoding::Byte: {
            const quint8 b = quint8(e.value[0]);
            // Built from the declared type, so the variant holds the enumeration and not a plain
            // number.
            return QVariant(type, &b);
        }
        case Encoding::Int32: {
            const qint32 i = qint32(Read32(e.value));
            return e.slot->isEnum ? QVariant(type, &i) : QVariant(i);
        }
        case Encoding::Color:
            return QVariant::fromValue(Color(Read32(e.value)));
        case Encoding::Single: {
            const quint32 bits = Read32(e.value);
            float f;
            // Copies the bit pattern; a cast would convert the number instead.
            std::memcpy(&f, &bits, sizeof f);
            return QVariant(f);
        }
        case Encoding::String:
            return QVariant(QString::fromUtf8(e.value + 4, qsizetype(e.count)));
        case Encoding::Unsupported:
            break;
    }
    return {};
}

// Sets the property through its setter, handing it the value in its declared type.
void Write(Object* object, const RawEntry& e) {
    int status = -1, flags = 0;
    auto call = [&](void* value) {
        // This is the argument layout Qt uses for property writes. The first pointer must lead to
        // a value of exactly the declared type, as nothing is converted, which is why each case
        // below makes its own local.
        void* argv[] = {value, nullptr, &status, &flags};
        QMetaObject::metacall(object, QMetaObject::WriteProperty, e.slot->index, argv);
    };
    switch (e.slot->encoding) {
        case Encoding::Boolean: {
            bool b = e.value[0] != 0;
            call(&b);
            break;
        }
        case Encoding::Byte: {
            quint8 b = quint8(e.value[0]);
            call(&b);
            break;
        }
        case Encoding::Int32: {
            // Also the enumerations declared over Int32.
            qint32 i = qint32(Read32(e.value));
            call(&i);
            break;
        }
        case Encoding::Color: {
            Color c(Read32(e.value));
            call(&c);
            break;
        }
        case Encoding::Single: {
            const quint32 bits = Read32(e.value);
            float f;
            std::memcpy(&f, &bits, sizeof f);
            call(&f);
            break;
        }
        case Encoding::String: {
            // The text has no terminator, so the count alone ends it. Bytes that are not valid
            // UTF-8 become replacement characters.
            QString text = QString::fromUtf8(e.value + 4, qsizetype(e.count));
            call(&text);
            break;
        }
        case Encoding::Unsupported:
            break;
    }
}

// A block read before: its entries, kept with the bytes they were read from. Blocks are constant
// data, so the same block is applied to every window made from it; it is read only once.
struct KnownEntry {
    // slot points into the class's property table. The value is kept as an offset from the block's
    // start and added to the data pointer when it is applied.
    const PropertySlot* slot;
    qsizetype valueOffset;
    quint32 count;
};

// An address alone does not identify a block, because freed memory can be reused for another one.
// The copied bytes show whether the contents are still the same.
struct ReadBlock {
    const QMetaObject* meta;
    const char* data;
    QByteArray bytes;
    std::vector<KnownEntry> entries;
};

// Once this many are kept, further blocks are still applied but are parsed each time; none is
// dropped to make room.
constexpr std::size_t kBlocksKept = 256;

std::vector<ReadBlock>& ReadBlocks() {
    static std::vector<ReadBlock> blocks;
    return blocks;
}

const ReadBlock* FindReadBlock(const QMetaObject* meta, const char* data, qsizetype length) {
    for (const ReadBlock& b : ReadBlocks()) {
        // The cheap tests come first, and equal lengths must be established before the bytes are
        // compared. The same bytes at another address do not match.
        if (b.meta == meta && b.data == data && b.bytes.size() == length &&
            std::memcmp(b.bytes.constData(), data, std::size_t(length)) == 0) {
            return &b;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<SettingsEntry> RuntimeReadSettingsBlock(const QMetaObject* meta, const char* data,
                                                    qsizetype length) {
    std::vector<SettingsEntry> entries;
    qsizetype pos = 0;
    const PropertyTable& table = PropertiesOf(meta);
    while (pos < length) {
        // Each call moves pos past one entry. An unreadable entry raises, so the caller gets
        // either the whole list or none; an empty block gives an empty list.
        const RawEntry e = ReadEntry(meta, table, data, length, pos);
        // The key keeps the block's spelling and the property has the declared one: "LEFT" is
        // listed with "Left".
        entries.push_back({QByteArray(data + e.start, e.keyLength),
                           meta->property(e.slot->index).name(), e.start, ValueOf(meta, e)});
    }
    return entries;
}

void RuntimeMassPropertySetter(Object* object, const char* data, qsizetype length) {
    if (object == nullptr) throw NilObjectException(QStringLiteral("_SetProperties: no object."));
    const QMetaObject* meta = object->metaObject();
    // The widget follows the settings once the whole block is in, and also when it stops
    // part-way: what was applied stays applied.
    qsizetype pos = 0;
    try {
        if (const ReadBlock* known = FindReadBlock(meta, data, length)) {
            // The zeros stand in for the key's start and length, which Write does not use. The
            // entries were checked when the block was first read.
            for (const KnownEntry& k : known->entries)
                Write(object, RawEntry{0, 0, k.slot, data + k.valueOffset, k.count});
        } else {
            const PropertyTable& table = PropertiesOf(meta);
            std::vector<KnownEntry> entries;
            while (pos < length) {
                const RawEntry e = ReadEntry(meta, table, data, length, pos);
                // Written before the next entry is read, so if the third entry fails, the first
                // two are already in the object.
                Write(object, e);
                entries.push_back({e.slot, e.value - data, e.count});
            }
            // Reached only when every entry was read and written. A block that fails is never
            // remembered and raises again the next time.
            if (ReadBlocks().size() < kBlocksKept) {
                ReadBlocks().push_back({meta, data, QByteArray(data, length), std::move(entries)});
            }
        }
    } catch (...) {
        // An error from SettingsApplied is dropped here so that the caller receives the first one,
        // which says what stopped the block.
        try {
            object->SettingsApplied();
        } catch (...) {
        }
        throw;
    }
    // Outside the try, so an error raised here reaches the caller without a second call. An empty
    // block gets here too.
    object->SettingsApplied();
}

void _SetProperties(Object* object, const QByteArray& block) {
    // The size is passed along because values may contain zero bytes, which would cut a terminated
    // string short.
    RuntimeMassPropertySetter(object, block.constData(), block.size());
}

// The key must be non-empty and free of blanks, or the reader would reject it or end it early.
// Whether it names a property is found out only on reading.
void SettingsBlockWriter::Key(const char* key) {
    m_bytes.append(key);
    m_bytes.append(' ');
}

void SettingsBlockWriter::Raw32(quint32 v) {
    // The mirror of Read32: 300 is written as 2C 01 00 00.
    for (int i = 0; i < 4; ++i) m_bytes.append(char((v >> (8 * i)) & 0xFF));
}

// Boolean("Bold", true) appends six bytes: the four letters, a blank and 01. Returning the writer
// lets calls be chained.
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
    // The bits are written unchanged, so the float comes back exactly: 1.0 is 3F800000, stored as
    // 00 00 80 3F.
    std::memcpy(&bits, &value, sizeof bits);
    Raw32(bits);
    return *this;
}

// For enumerations stored in one byte; those of four bytes need Int32. The block does not record
// which was used, so the wrong choice would throw off the reading of everything after it.
SettingsBlockWriter& SettingsBlockWriter::Byte(const char* key, quint8 value) {
    Key(key);
    m_bytes.append(char(value));
    return *this;
}

SettingsBlockWriter& SettingsBlockWriter::String(const char* key, const QString& value) {
    Key(key);
    const QByteArray utf8 = value.toUtf8();
    // The count is in UTF-8 bytes, not characters: a single "é" counts as 2.
    Raw32(quint32(utf8.size()));
    m_bytes.append(utf8);
    return *this;
}
