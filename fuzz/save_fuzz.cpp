// Any save.dat either reads as the library's own parser reads it, or is refused; a record
// that reads starts the save service (upgrade, missing keys, save) without failing.

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/Random.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/RecordReader.h"

namespace {

using zibs::Record;

// The deepest nesting of a JSON text, without building it.
struct DepthProbe : nlohmann::json_sax<Record> {
    // Containers open at this point of the parse; back at 0 once a valid text ends.
    std::size_t depth = 0;
    // The highest depth reached. [[],{}] opens to 1, 2, back to 1, then 2 again, so it ends at 2;
    // a bare number leaves 0.
    std::size_t deepest = 0;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_array() override { return close(); }
    // Returning false ends the parse and makes sax_parse return false, so a depth counted before
    // the error is never compared.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }
    bool open() {
        deepest = std::max(deepest, ++depth);
        return true;
    }
    bool close() {
        --depth;
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static const std::filesystem::path folder = fuzz::scratchFolder("save");
    std::string_view text = fuzz::asText(data, size);
    std::optional<Record> ours = zibs::readRecordText(text);
    DepthProbe probe;
    bool valid = Record::sax_parse(text, &probe);
    // Checks both directions: a valid text nested exactly kRecordMaxDepth deep must be read, and
    // one level more must be refused.
    if (ours.has_value() != (valid && probe.deepest <= zibs::kRecordMaxDepth)) __builtin_trap();
    if (!ours) return 0;
    // Parse throws on invalid text, but a record that got past the check above comes from a valid
    // one.
    if (*ours != Record::parse(text)) __builtin_trap();
    // A valid text such as [1] or 3 is compared above but goes no further.
    if (!ours->is_object()) return 0;
    fuzz::writeBytes(folder / "save.dat", text);
    zibs::ConfigManager config(folder / "config.ini");
    // The fixed seed starts each input from the same random state.
    engine::Random random(1);
    zibs::GameDataManager game(config, random, folder / "save.dat");
    return 0;
}
