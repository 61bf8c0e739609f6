// Variant conversions to a 4-byte integer, a truth value and a 4-byte float, and their errors.
#include <forms/error.h>
#include <forms/variant.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>
#include <vector>

using forms::Truth;
using forms::Variant;

namespace {

// The error a conversion is expected to throw.
struct Fails {
    // Only the number is compared, never the message, so a case holds whatever wording the error
    // carries.
    int number;
};

// The expected result of a conversion: a value, or the error it throws.
template <class T>
struct Case {
    const char* what;
    Variant in;
    // The initializer picks the alternative: 42 stores a T, while mismatch or overflow stores a
    // Fails.
    std::variant<T, Fails> out;
};

// Callers must name T, because it cannot be deduced from a braced list of cases; Convert is
// deduced from the lambda.
template <class T, class Convert>
void check(const std::vector<Case<T>>& cases, Convert convert) {
    for (const Case<T>& c : cases) {
        // All cases fail at the same few lines below, so the trace is what tells which one it was.
        SCOPED_TRACE(c.what);
        if (const Fails* error = std::get_if<Fails>(&c.out)) {
            try {
                convert(c.in);
                // Reached only when the conversion returned normally. The failure is recorded
                // without leaving the loop, so the remaining cases still run.
                ADD_FAILURE() << "no error";
            } catch (const forms::Error& e) {
                // An exception of another type is not caught here and leaves check, skipping the
                // cases after it.
                EXPECT_EQ(e.number(), error->number);
            }
        } else {
            // Equality is exact, for floats too: the double 0.1 has to give the very float 0.1f.
            EXPECT_EQ(convert(c.in), std::get<T>(c.out));
        }
    }
}

constexpr Fails mismatch{forms::errors::TypeMismatch};
constexpr Fails overflow{forms::errors::Overflow};
// As a number it is expected to overflow, while the text "nan" is a mismatch.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST(VariantToInt32, NumbersTruthAndTexts) {
    // A text has to be a number as a whole, apart from blanks, tabs and line ends around it, and
    // is then rounded like one: "-7.5" gives -8. What is no number is a mismatch; a number out of
    // range is an overflow, even "1e400", which no double holds.
    check<std::int32_t>(
        {
            {"empty", Variant(), 0},
            {"2-byte", Variant(std::int16_t{-5}), -5},
            {"4-byte", Variant(0x00FF0000), 0x00FF0000},
            {"half rounds to even, down", Variant(2.5), 2},
            {"half rounds to even, up", Variant(3.5), 4},
            {"negative half", Variant(-2.5), -2},
            {"below half", Variant(2.4999), 2},
            {"float", Variant(1.5f), 2},
            {"largest", Variant(2147483647.4), 2147483647},
            {"rounds past the largest", Variant(2147483647.5), overflow},
            {"smallest", Variant(-2147483648.5), -2147483647 - 1},
            {"below the smallest", Variant(-2147483649.0), overflow},
            {"not a number", Variant(notANumber), overflow},
            {"true", Variant(forms::True), -1},
            {"false", Variant(forms::False), 0},
            {"text with blanks", Variant(u" 42 "), 42},
            {"text with a tab and a line end", Variant(u"\t42\r\n"), 42},
            {"text with exponent", Variant(u"1e3"), 1000},
            {"text with fraction", Variant(u"-7.5"), -8},
            {"text with plus", Variant(u"+8"), 8},
            {"word", Variant(u"abc"), mismatch},
            {"empty text", Variant(u""), mismatch},
            {"number then letters", Variant(u"12abc"), mismatch},
            {"inf", Variant(u"inf"), mismatch},
            {"nan", Variant(u"nan"), mismatch},
            {"sign alone", Variant(u"-"), mismatch},
            {"truth word", Variant(u"True"), mismatch},
            {"full-width digits", Variant(u"\uFF14\uFF12"), mismatch},
            {"text too large", Variant(u"3000000000"), overflow},
            {"text beyond double", Variant(u"1e400"), overflow},
        },
        [](const Variant& v) { return v.toInt32(); });
}

// A number is compared with zero without rounding: 0.1 is true, though toInt32 would make it 0.
TEST(VariantToTruth, ZeroIsFalseAndWordsInAnyCase) {
    check<Truth>(
        {
            {"empty", Variant(), forms::False},
            {"2-byte zero", Variant(std::int16_t{0}), forms::False},
            {"4-byte one", Variant(1), forms::True},
            {"4-byte minus one", Variant(-1), forms::True},
            {"double zero", Variant(0.0), forms::False},
            {"small double", Variant(0.1), forms::True},
            {"float zero", Variant(0.0f), forms::False},
            {"truth", Variant(forms::True), forms::True},
            {"true, lower case", Variant(u"true"), forms::True},
            {"false, blanks and capitals", Variant(u" FALSE "), forms::False},
            {"zero text", Variant(u"0"), forms::False},
            {"number text", Variant(u"2"), forms::True},
            {"other word", Variant(u"yes"), mismatch},
            {"empty text", Variant(u""), mismatch},
        },
        [](const Variant& v) { return v.toTruth(); });
}

// 1e300 is a valid double but lies beyond the largest float, about 3.4e38, and must raise an
// overflow instead of turning into infinity.
TEST(VariantToFloat, ToTheNearestWithinRange) {
    check<float>(
        {
            {"empty", Variant(), 0.0f},
            {"2-byte", Variant(std::int16_t{12}), 12.0f},
            {"4-byte", Variant(8), 8.0f},
            {"double", Variant(8.25), 8.25f},
            {"double nearest", Variant(0.1), 0.1f},
            {"too large", Variant(1e300), overflow},
            {"too small", Variant(-1e300), overflow},
            {"true", Variant(forms::True), -1.0f},
            {"text", Variant(u"12.5"), 12.5f},
            {"text beyond float", Variant(u"1e39"), overflow},
            {"word", Variant(u"x"), mismatch},
        },
        [](const Variant& v) { return v.toFloat(); });
}

TEST(Variant, KeepsItsType) {
    EXPECT_EQ(Variant().type(), Variant::Type::Empty);
    EXPECT_EQ(Variant(1).type(), Variant::Type::Int32);
    EXPECT_EQ(Variant(std::int16_t{1}).type(), Variant::Type::Int16);
    EXPECT_EQ(Variant(1.0f).type(), Variant::Type::Float32);
    EXPECT_EQ(Variant(forms::True).type(), Variant::Type::Boolean);
    EXPECT_EQ(Variant(u"1").type(), Variant::Type::Text);
    // Equality takes in the type: both hold one, but as Int32 and as a double.
    EXPECT_NE(Variant(1), Variant(1.0));
}
