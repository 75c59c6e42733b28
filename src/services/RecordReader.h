#pragma once

// Reads the text of save.dat into a save record in one pass, in time linear in its size.
// Used by GameDataManager at start-up; holds nothing once the record is read.

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace zibs {

// The save record: keys in the order they were made, so the file reads like the record.
using Record = nlohmann::ordered_json;

// The record's shape: a map whose values are plain values or lists of plain values.
// Anything nested deeper is no record of this game and would only feed recursive walks
// (copies, comparisons, the save's own writer) that a deep enough nesting runs out of
// stack in.
constexpr std::size_t kRecordMaxDepth = 2;

// The record a text holds, keeping each key's first position and its last value when a
// key comes twice, and whole and real numbers apart (2 and 2.0). nullopt for a text that
// is not one JSON value from end to end, or that nests deeper than the record's shape.
std::optional<Record> readRecordText(std::string_view text);

}  // namespace zibs
