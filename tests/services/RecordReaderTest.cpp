/*
 * Checks the record reader against the JSON library's own parser, then on a text of 100000 keys,
 * then on input it must refuse. A refusal is an empty optional, so the tests assert that a value
 * is there before they look into it.
 */
#include "services/RecordReader.h"

#include <gtest/gtest.h>

#include <string>

namespace zibs {
namespace {

// Comparing the dumps as well as the values matters because 2 and 2.0 are equal as values. "Vie"
// appears twice: it takes the last value, 3, but keeps its first place, right after "version".
TEST(RecordReader, ReadsAsTheLibraryDoesKeepingOrderKindsAndTheLastOfARepeatedKey) {
    const std::string text =
        R"({"version": 2.0, "Vie": 15, "Big": 18446744073709551615, "Neg": -3,
            "Name": "Zib\u00e9", "Flag": true, "None": null, "Vie": 3,
            "Stars": [1, 2.5, "x", false], "Empty": [], "Last": {}})";
    // The library's own reader, which is the reference (but quadratic in the key count).
    const Record expected = Record::parse(text);
    std::optional<Record> r = readRecordText(text);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, expected);
    EXPECT_EQ(r->dump(), expected.dump());  // same order, same kinds
    EXPECT_TRUE((*r)["version"].is_number_float());
    EXPECT_TRUE((*r)["Vie"].is_number_integer());
    EXPECT_EQ((*r)["Vie"], 3);
    EXPECT_EQ(r->begin().key(), "version");
    EXPECT_EQ(std::next(r->begin()).key(), "Vie");
}

TEST(RecordReader, ARecordOfManyKeysReadsWhole) {
    // Written by hand: building it through the ordered map would itself be quadratic.
    std::string text = "{";
    for (int i = 0; i < 100000; ++i) {
        if (i > 0) text += ',';
        // Gives "K99999":0.5, then "K99998":1, so the keys run downwards and sorting them would be
        // noticed. One value in three is a real.
        text += "\"K" + std::to_string(99999 - i) + "\":" + std::to_string(i);
        if (i % 3 == 0) text += ".5";
    }
    // A repeated key replaces the earlier value, so the size stays 100000.
    text += ",\"K5\":\"again\"}";
    std::optional<Record> r = readRecordText(text);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->size(), 100000u);
    EXPECT_EQ(r->begin().key(), "K99999");
    EXPECT_EQ((*r)["K99999"].get<double>(), 0.5);
    EXPECT_TRUE((*r)["K99998"].is_number_integer());
    EXPECT_EQ((*r)["K5"], "again");
    EXPECT_EQ(std::prev(r->end()).key(), "K0");
}

TEST(RecordReader, RefusesWhatIsNoRecordText) {
    const std::vector<std::string> refused = {"",
                                              "{",
                                              "{\"a\": 1,}",
                                              "{\"a\": 1} {}",
                                              "{\"a\": \"\xff\"}",
                                              "{\"a\": [[1]]}",
                                              std::string(100000, '{'),
                                              std::string(50000, '[') + std::string(50000, ']')};
    for (const std::string& text : refused)
        EXPECT_FALSE(readRecordText(text)) << text.substr(0, 40);
    EXPECT_TRUE(readRecordText("[1, 2]"));  // a value, though no map: the service refuses it
}

}  // namespace
}  // namespace zibs
