// The text form of values.
#include <gtest/gtest.h>

#include "framework/runtime/Exceptions.h"
#include "framework/services/Variant.h"

namespace {

// Checks that Str writes a colour as &h and eight hex digits, and that Right takes whole
// characters from the end of a text.
TEST(Str, AColourEndsInItsSixHexDigitsInCapitals) {
    struct Case {
        Color colour;
        const char* text;
    };
    for (const Case& c : {Case{kBlack, "&h00000000"}, Case{kWhite, "&h00FFFFFF"},
                          Case{Color::FromRGB(0x12, 0xAB, 0x34), "&h0012AB34"}}) {
        EXPECT_EQ(Str(ColorToVariant(c.colour), QString()), c.text);
        EXPECT_EQ(Right(Str(ColorToVariant(c.colour), QString()), 6), QString(c.text).right(6));
    }
    // A colour accepts no format string.
    EXPECT_THROW(Str(ColorToVariant(kBlack), "#"), RuntimeException);
}

TEST(Right, CountsCharactersNotCodeUnits) {
    EXPECT_EQ(Right("abcdef", 2), "ef");
    EXPECT_EQ(Right("ab", 6), "ab");
    EXPECT_EQ(Right("ab", 0), "");
    // The middle character takes two UTF-16 units; counting units would return its second half and
    // y.
    EXPECT_EQ(Right(QString::fromUtf8("x\xF0\x9F\x8E\xA8y"), 2),
              QString::fromUtf8("\xF0\x9F\x8E\xA8y"));
}

}  // namespace
