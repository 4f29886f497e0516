/*
 * Checks how numbers and records pass between memory and text. `textOf` gives the text of a float,
 * which is compared with fixed strings and also parsed again with `parseNumber`. The record tests
 * write or read a real file, each in its own scratch folder, because line ends and buffer limits
 * show up only in the bytes.
 */
#include <bit>
#include <limits>

#include "program.h"
#include "records/numbertext.h"
#include "records/recordreader.h"
#include "records/recordwriter.h"

namespace quellborian {
namespace {

// `writeReal` returns the length it wrote, which bounds the string; the buffer needs no
// terminator.
std::string textOf(float value) {
    std::array<char, kLongestNumberText> text{};
    return {text.data(), writeReal(text.data(), value)};
}

TEST(Records, RealsHaveNineSignificantDigits) {
    using Limits = std::numeric_limits<float>;
    // Fixed notation holds from 0.1 up to, but not including, 1e9. 0.099999994 and 999999936 are
    // the floats just below those limits, so a shifted limit shows at once.
    const std::vector<std::pair<float, std::string>> cases{
        {0.0F, "0.00000000E+00"},
        {0.099999994F, "9.99999940E-02"},
        {0.1F, "0.100000001"},
        {0.75F, "0.750000000"},
        {1.0F, "1.00000000"},
        {-999.0F, "-999.000000"},
        {123456792.0F, "123456792."},
        {999999936.0F, "999999936."},
        {1e9F, "1.00000000E+09"},
        {-Limits::max(), "-3.40282347E+38"},
        {Limits::denorm_min(), "1.40129846E-45"},
        {Limits::infinity(), "Inf"},
        {-Limits::infinity(), "-Inf"},
        {Limits::quiet_NaN(), "NaN"},
        {-Limits::quiet_NaN(), "-NaN"},
    };
    // Comparing texts, not values, lets the NaN cases match and checks their sign.
    for (const auto& [value, text] : cases) EXPECT_EQ(textOf(value), text);
}

TEST(Records, RealsOfEveryMagnitudeReadBackExactly) {
    // 0x7F800000 is the bit pattern of infinity, so the loop samples about 214,000 finite floats
    // from zero through the subnormals upwards.
    for (std::uint32_t bits = 0; bits < 0x7F800000; bits += 9973) {
        const auto value = std::bit_cast<float>(bits);
        ASSERT_EQ(parseNumber<float>(textOf(value)), value);
    }
}

TEST(Records, ARealTooCloseToZeroIsZeroAndOneTooLargeIsNone) {
    // The exponent alone must not decide: 500 zeros after the point with e+400 make 1e-101, still
    // zero as a float, while 1e500 with e-400 is 1e100, still too large.
    const std::string zeros(500, '0');
    for (const std::string& text : Lines{"1e-46", "-1E-400", "1e-99999999999999999999",
                                         "0." + zeros + "1e+400", '.' + zeros + '1'}) {
        EXPECT_EQ(parseNumber<float>(text), 0.0F) << text;
    }
    for (const std::string& text :
         Lines{"1e39", "-.1E+400", "1e99999999999999999999", '1' + zeros + "e-400", '1' + zeros}) {
        EXPECT_EQ(parseNumber<float>(text), std::nullopt) << text;
    }
}

TEST(Records, BlanksStandAroundNumbersButNotBetweenTexts) {
    const ScratchFolder folder;
    RecordWriter out(File::rewrite("out.txt", "test file"));
    out.line("Beginning Orientation=", "N ");
    out.line("Contact!", 65, -65, "Orientation = ", "N ", 0.0F);
    out.line("Total Steps = ", 65, " Total Ingested = ", 64.0F);
    out.line(1, 2);
    out.close();

    EXPECT_EQ(readFile("out.txt"),
              " Beginning Orientation=N \r\n"
              " Contact! 65 -65 Orientation = N  0.00000000E+00\r\n"
              " Total Steps =  65  Total Ingested =  64.0000000\r\n"
              " 1 2\r\n");
}

TEST(Records, ARecordMayLieAcrossTheEndOfTheReadBuffer) {
    const ScratchFolder folder;
    // Offset 65536 falls behind the whole record at first, then at each place within it, and at
    // last before it.
    for (std::size_t padding = 65500; padding < 65540; ++padding) {
        writeFile("in.txt", std::string(padding, ' ') + "12345 0.625 ignored\r\n678");
        RecordReader in(File::read("in.txt", "test file"));
        int first = 0;
        float second = 0;
        int third = 0;
        in.read(first, second);
        in.read(third);
        ASSERT_EQ(std::tuple(first, second, third), std::tuple(12345, 0.625F, 678));
    }
}

}  // namespace
}  // namespace quellborian
