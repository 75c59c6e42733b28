/*
 * Turns JSON text into a record by letting the library's parser drive a builder through events.
 * Opening a container pushes a frame; closing it pops the frame and hands the finished value to
 * the same put() that takes plain values. A callback that returns false ends the parse, and the
 * caller then gets nullopt.
 */
#include "services/RecordReader.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zibs {

namespace {

// Builds the record from the parser's events. The library's own builder looks every key
// up in the ordered map, a linear search, which makes a record of many keys quadratic to
// load; here a hash index per map finds a repeated key instead.
class RecordBuilder : public nlohmann::json_sax<Record> {
  public:
    std::optional<Record> result;

    bool null() override { return put(Record(nullptr)); }
    bool boolean(bool v) override { return put(Record(v)); }
    bool number_integer(number_integer_t v) override { return put(Record(v)); }
    bool number_unsigned(number_unsigned_t v) override { return put(Record(v)); }
    bool number_float(number_float_t v, const string_t&) override { return put(Record(v)); }
    bool string(string_t& v) override { return put(Record(std::move(v))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Record::object()); }
    bool key(string_t& k) override {
        frames_.back().key = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Record::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    // One container still open. For a map, index gives each key's position in value, and key holds
    // the latest key until its value arrives.
    struct Frame {
        Record value;
        std::unordered_map<std::string, std::size_t> index;
        std::string key;
    };

    bool open(Record container) {
        // With a limit of 2, {"a":[1]} opens two frames and passes, while {"a":[[1]]} is refused
        // at its third.
        if (frames_.size() >= kRecordMaxDepth) return false;
        frames_.push_back(Frame{std::move(container), {}, {}});
        return true;
    }

    bool close() {
        // Moved out before the pop destroys the frame; put() must then find the parent on top.
        Record done = std::move(frames_.back().value);
        frames_.pop_back();
        return put(std::move(done));
    }

    bool put(Record v) {
        if (frames_.empty()) {
            result = std::move(v);
            return true;
        }
        Frame& top = frames_.back();
        if (top.value.is_array()) {
            top.value.get_ref<Record::array_t&>().push_back(std::move(v));
            return true;
        }
        // The underlying vector is reached so that appending skips the map's own key search.
        auto& entries =
            static_cast<Record::object_t::Container&>(top.value.get_ref<Record::object_t&>());
        // For {"a":1,"b":2,"a":3} the second "a" finds position 0, so the result is a=3, b=2. The
        // index copies the key, which leaves top.key free to be moved below.
        auto [at, fresh] = top.index.try_emplace(top.key, entries.size());
        if (fresh)
            entries.emplace_back(std::move(top.key), std::move(v));
        else
            entries[at->second].second = std::move(v);
        return true;
    }

    std::vector<Frame> frames_;
};

}  // namespace

std::optional<Record> readRecordText(std::string_view text) {
    RecordBuilder builder;
    if (!Record::sax_parse(text, &builder) || !builder.result) return std::nullopt;
    return std::move(builder.result);
}

}  // namespace zibs
