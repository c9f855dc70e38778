#pragma once
// Settings blocks: the design-time settings of a window or control as one run of entries, each a
// property name, one blank and the value encoded by the property's declared type.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <vector>

#include "framework/services/Color.h"

class Object;
struct QMetaObject;

// One decoded entry of a block.
struct SettingsEntry {
    QByteArray key;       // as written in the block
    QByteArray property;  // the declared property it names
    qsizetype offset;     // where the key starts
    QVariant value;
};

// Reads a block against the properties of a class without applying it. Raises
// SettingsBlockException (naming the key and its offset) for a key that names no property, a
// value that runs past the end, or a key without a blank after it.
std::vector<SettingsEntry> RuntimeReadSettingsBlock(const QMetaObject* meta, const char* data,
                                                    qsizetype length);

// Applies every entry of the block to the object, in order, through the properties' setters.
void RuntimeMassPropertySetter(Object* object, const char* data, qsizetype length);
void _SetProperties(Object* object, const QByteArray& block);

// Builds blocks, entry by entry.
class SettingsBlockWriter {
  public:
    SettingsBlockWriter& Boolean(const char* key, bool value);
    SettingsBlockWriter& Int32(const char* key, qint32 value);
    SettingsBlockWriter& ColorValue(const char* key, Color value);
    SettingsBlockWriter& Single(const char* key, float value);
    SettingsBlockWriter& Byte(const char* key, quint8 value);
    SettingsBlockWriter& String(const char* key, const QString& value);
    const QByteArray& Bytes() const { return m_bytes; }

  private:
    void Key(const char* key);
    void Raw32(quint32 v);
    QByteArray m_bytes;
};
