#pragma once
// The unit of a control's TextSize.

#include <QObject>

namespace framework_enums {
Q_NAMESPACE
enum class FontUnits : quint8 { Default = 0, Pixel = 1, Point = 2, Inch = 3, Millimeter = 4 };
Q_ENUM_NS(FontUnits)
enum class ButtonFrameStyle : qint32 { Push = 0 };
Q_ENUM_NS(ButtonFrameStyle)
}  // namespace framework_enums

using FontUnits = framework_enums::FontUnits;
