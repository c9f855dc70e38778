#pragma once
// The theme file: its keys, its 31 lines in order, and the writer.

#include <QString>
#include <array>

class TextOutputStream;

// The twenty colours a theme holds, in the order the window declares its colour strings.
enum class ThemeColor {
    Ident,
    Keyword,
    String,
    Number,
    Comment,
    Default,
    PreProc,
    Content,
    Clear,
    PanelMenu,
    Gutter,
    KnobBorder,
    Hover,
    Active,
    TextDefault,
    TextHighlight,
    TextDisabled,
    TextBackground,
    TextViewCursor,
    TextViewSelection,
};
inline constexpr int kThemeColorCount = 20;

// The member name under "colors" that the colour is written to.
const char* ThemeKey(ThemeColor color);

enum class ThemeLineKind { Fixed, Value, LastValue, OneBlank, Empty };

struct ThemeLine {
    ThemeLineKind kind;
    const char* text;  // Fixed: the whole line; Value and LastValue: the theme key
    ThemeColor color;  // Value and LastValue only
};

extern const std::array<ThemeLine, 31> kThemeLines;

// Reads the colour string of one colour at the moment its line is written.
using ThemeColorReader = QString (*)(const void* context, ThemeColor color);

// Writes the 31 lines of the theme, one WriteLine each, in order.
void WriteThemeLines(TextOutputStream& out, ThemeColorReader read, const void* context);
