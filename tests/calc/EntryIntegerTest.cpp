// SPDX-License-Identifier: MIT
#include "calc/EntryInteger.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

using kelvaro::EConvertError;
using kelvaro::ReadEntryInteger;

namespace {

// Feeds texts to ReadEntryInteger in two parameterised suites: one pairs a text with the number it
// must give, the other lists texts that must throw EConvertError. Together they fix which
// spellings count as an integer and how 32-bit values wrap or are refused.
struct Accepted
{
    std::string text;
    std::int32_t value;
};

class ReadEntryIntegerAccepts : public ::testing::TestWithParam<Accepted>
{
};

TEST_P(ReadEntryIntegerAccepts, Value)
{
    EXPECT_EQ(ReadEntryInteger(GetParam().text), GetParam().value);
}

// Hex digits are read as a 32-bit pattern, so 0xabcdef12, 2882400018 unsigned, comes out as
// 2882400018 - 4294967296 = -1412567278. A minus sign then negates the wrapped value: -$FFFFFFFF
// is -(-1) = 1, while -$80000000 stays at INT32_MIN because its negation wraps too. Decimal texts
// get no such wrap.
INSTANTIATE_TEST_SUITE_P(Texts, ReadEntryIntegerAccepts,
                         ::testing::Values(
                             // decimal, signs, leading spaces, no octal
                             Accepted{"30", 30}, Accepted{" 30", 30}, Accepted{"   30", 30},
                             Accepted{"+30", 30}, Accepted{"-30", -30}, Accepted{"-0", 0}, Accepted{"0", 0},
                             Accepted{"030", 30}, Accepted{"0000000000000000030", 30}, Accepted{" -7", -7},
                             // the four hex prefixes, either case of digits
                             Accepted{"$1E", 30}, Accepted{"x1E", 30}, Accepted{"X1e", 30},
                             Accepted{"0x1E", 30}, Accepted{"0X1e", 30}, Accepted{"-$1E", -30},
                             Accepted{"+0x1e", 30}, Accepted{"$000000000001", 1},
                             // 32-bit limits and the hex wrap
                             Accepted{"2147483647", 2147483647}, Accepted{"-2147483648", INT32_MIN},
                             Accepted{"214748364", 214748364}, Accepted{"$7FFFFFFF", INT32_MAX},
                             Accepted{"$80000000", INT32_MIN}, Accepted{"$FFFFFFFF", -1},
                             Accepted{"-$FFFFFFFF", 1}, Accepted{"-$80000000", INT32_MIN},
                             Accepted{"$0FFFFFFF", 268435455}, Accepted{"0xabcdef12", -1412567278}));

// The parameter is a std::string, not a const char*, so that a text with an embedded NUL keeps its
// full length.
class ReadEntryIntegerRejects : public ::testing::TestWithParam<std::string>
{
};

TEST_P(ReadEntryIntegerRejects, WithConvertError)
{
    // The text is quoted in the message because several of the cases differ only in blanks.
    EXPECT_THROW(ReadEntryInteger(GetParam()), EConvertError) << '"' << GetParam() << '"';
}

// Leading zeros do not count towards the eight hex digits: $123456789 is refused here while
// $000000000001 is accepted above. Some literals are split so that an escape ends where it should;
// joined, "\0" and "1" would be read as the single octal escape \01.
INSTANTIATE_TEST_SUITE_P(Texts, ReadEntryIntegerRejects,
                         ::testing::Values(
                             // empty, blanks, trailing or inner characters
                             "", " ", "   ", "30 ", "3 0", "30kg", "\t30", "30\t", "\n30",
                             "\xC2\xA0"
                             "30",
                             // signs
                             "+", "-", "- 30", "+ 30", "--30", "+-30", "-+30", "30-",
                             // hex prefixes without digits, bad digits, too many significant digits
                             "$", "x", "X", "0x", "0X", "-$", "$G", "0x1G", "$ 1", "$123456789",
                             "0xFFFFFFFFF", "00x1", "0$1",
                             // decimal beyond 32 bits
                             "2147483648", "-2147483649", "4294967296", "99999999999", "21474836470",
                             // non-ASCII digits and signs: fullwidth 3, Arabic-Indic 3, minus sign
                             "\xEF\xBC\x93"
                             "0",
                             "\xD9\xA3"
                             "0",
                             "\xE2\x88\x92"
                             "30",
                             // an embedded NUL is not the end of the text
                             std::string("30\0"
                                         "1",
                                         4),
                             std::string("\0", 1), "1.5", "1,5", "1e3"));

} // namespace
