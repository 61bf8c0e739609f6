// Reading an object's saved state: entries, blanks, and malformed entries.
#include <forms/error.h>

#include "core/saved_state.h"

#include <gtest/gtest.h>

using forms::String;
using Entries = std::vector<std::pair<String, String>>;

TEST(SavedState, EntriesInOrderWithoutBlanks) {
    EXPECT_EQ(forms::core::parseSavedState(u"FontSize=8"), (Entries{{u"FontSize", u"8"}}));
    EXPECT_EQ(forms::core::parseSavedState(u" Flags = 1 ;Color=255;"),
              (Entries{{u"Flags", u"1"}, {u"Color", u"255"}}));
    EXPECT_EQ(forms::core::parseSavedState(u"Flags=1;\r\nFontSize=8;\r\n"),
              (Entries{{u"Flags", u"1"}, {u"FontSize", u"8"}}));
    EXPECT_EQ(forms::core::parseSavedState(u"FontSize="), (Entries{{u"FontSize", u""}}));
    EXPECT_TRUE(forms::core::parseSavedState(u"").empty());
    EXPECT_TRUE(forms::core::parseSavedState(u" ; ;").empty());
}

TEST(SavedState, MalformedEntriesAreInvalidValues) {
    // The last text opens with a good entry: one bad entry fails the whole text instead of
    // yielding the entries before it.
    for (const String bad : {u"FontSize", u"=8", u"FontSize=8;Flags"}) {
        try {
            forms::core::parseSavedState(bad);
            ADD_FAILURE() << "no error";
        } catch (const forms::Error& e) {
            EXPECT_EQ(e.number(), forms::errors::InvalidPropertyValue);
        }
    }
}
