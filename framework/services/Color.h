/*
 * Packs a colour into one word and unpacks its channels, all usable in constant expressions.
 */
#pragma once
// A colour as the framework holds it: 32 bits, 0x00RRGGBB.

#include <QMetaType>
#include <QtGlobal>

struct Color {
    quint32 value = 0;

    constexpr Color() = default;
    constexpr explicit Color(quint32 v) : value(v) {}
    // Each channel keeps only its low eight bits, so 256 becomes 0 rather than 255. (255, 128, 0)
    // packs to 0x00FF8000.
    static constexpr Color FromRGB(int r, int g, int b) {
        return Color((quint32(r & 0xFF) << 16) | (quint32(g & 0xFF) << 8) | quint32(b & 0xFF));
    }
    constexpr int Red() const { return int((value >> 16) & 0xFF); }
    constexpr int Green() const { return int((value >> 8) & 0xFF); }
    constexpr int Blue() const { return int(value & 0xFF); }
    friend constexpr bool operator==(Color a, Color b) { return a.value == b.value; }
};

static_assert(sizeof(Color) == 4);

inline constexpr Color kBlack{0x000000u};
inline constexpr Color kWhite{0xFFFFFFu};

Q_DECLARE_METATYPE(Color)
