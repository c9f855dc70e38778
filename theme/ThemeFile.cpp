/*
 * Turns the twenty colours into the text of a theme file. A constant table describes the file line
 * by line, and the writer walks it from top to bottom, asks the caller's reader for a colour where
 * a line needs one, and passes each finished line to the output stream. The keys also stand in a
 * second list indexed by colour, so a renamed key has to be changed in both places.
 */
#include "theme/ThemeFile.h"

#include "framework/services/FileIO.h"

namespace {
using K = ThemeLineKind;
using C = ThemeColor;
constexpr C kNone = C::Ident;  // unused by lines without a colour

// Indexed by the enumerator's value, so the order has to follow ThemeColor. Default comes before
// PreProc there, which is why color7 stands before color6.
constexpr const char* kKeys[kThemeColorCount] = {
    "textview-color1", "textview-color2", "textview-color3", "textview-color4",
    "textview-color5", "textview-color7", "textview-color6", "content",
    "clear",           "panel",           "gutter",          "knob",
    "hover",           "active",          "text-default",    "text-highlight",
    "text-disabled",   "text-background", "textview-cursor", "textview-selection",
};
}  // namespace

// The index is not checked; the argument has to be one of the twenty enumerators.
const char* ThemeKey(ThemeColor color) { return kKeys[static_cast<int>(color)]; }

// The order here is the order in the file. The final member under "colors" is a LastValue, because
// JSON allows no comma after it; a new colour has to go in front of that line.
const std::array<ThemeLine, 31> kThemeLines = {{
    {K::Fixed, "{", kNone},
    {K::Fixed, "    \"extends\":\"quelt-default\",", kNone},
    {K::Fixed, "    \"colors\":{", kNone},
    {K::OneBlank, " ", kNone},
    {K::Value, "content", C::Content},
    {K::Value, "clear", C::Clear},
    {K::Value, "panel", C::PanelMenu},
    {K::Value, "gutter", C::Gutter},
    {K::Value, "knob", C::KnobBorder},
    {K::Value, "hover", C::Hover},
    {K::Value, "active", C::Active},
    {K::Empty, "", kNone},
    {K::Empty, "", kNone},
    {K::Value, "text-default", C::TextDefault},
    {K::Value, "text-highlight", C::TextHighlight},
    {K::Value, "text-disabled", C::TextDisabled},
    {K::Value, "text-background", C::TextBackground},
    {K::Empty, "", kNone},
    {K::Value, "textview-cursor", C::TextViewCursor},
    {K::Value, "textview-selection", C::TextViewSelection},
    {K::Empty, "", kNone},
    {K::Fixed, "        \"textview-color0\":\"#000000\",", kNone},
    {K::Value, "textview-color1", C::Ident},
    {K::Value, "textview-color2", C::Keyword},
    {K::Value, "textview-color3", C::String},
    {K::Value, "textview-color4", C::Number},
    {K::Value, "textview-color5", C::Comment},
    {K::Value, "textview-color6", C::PreProc},
    {K::LastValue, "textview-color7", C::Default},
    {K::Fixed, "    }", kNone},
    {K::Fixed, "}", kNone},
}};

// The context is handed to the reader untouched and never looked at here, so the writer needs to
// know nothing about the window.
void WriteThemeLines(TextOutputStream& out, ThemeColorReader read, const void* context) {
    for (const ThemeLine& line : kThemeLines) {
        switch (line.kind) {
            case K::Fixed:
            case K::OneBlank:
            case K::Empty:
                out.WriteLine(QString::fromLatin1(line.text));
                break;
            case K::Value:
            case K::LastValue: {
                // Written as it stands: a colour string is empty or "#" and six hex digits.
                const QString before = QStringLiteral("        \"") + QLatin1String(line.text) +
                                       QStringLiteral("\":\"");
                const QString after =
                    line.kind == K::Value ? QStringLiteral("\",") : QStringLiteral("\"");
                // For content and #12AB34 this writes eight spaces and then "content":"#12AB34",
                // with the closing comma.
                out.WriteLine(before + read(context, line.color) + after);
                break;
            }
        }
    }
}
