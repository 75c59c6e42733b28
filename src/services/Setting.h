#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace zibs {

// One value of the settings file. It keeps the kind it was given or read with, so that a
// value goes back to the file as it came: a level moved on a slider is a real (3.0), one
// never touched stays whole (3), and a value of an unexpected kind is carried unchanged.
// The accessors never fail: a value of the wrong kind reads as 0, false or "".
class Setting {
  public:
    enum class Kind { Text, Whole, Real, Truth };

    Setting() : value_(0LL) {}
    Setting(int v) : value_(static_cast<long long>(v)) {}
    Setting(long long v) : value_(v) {}
    Setting(double v) : value_(v) {}
    Setting(bool v) : value_(v) {}
    Setting(const char* v) : value_(std::string(v)) {}
    Setting(std::string v) : value_(std::move(v)) {}

    Kind kind() const;
    bool isNumber() const { return kind() == Kind::Whole || kind() == Kind::Real; }

    // A real is rounded to the nearest whole number; a truth value is 1 or 0; a text is 0.
    int whole() const;
    // A truth value is 1 or 0; a text is 0.
    double real() const;
    // A number is true when it is not 0; a text is false.
    bool truth() const;
    // "" for anything but a text.
    std::string text() const;

    // Numbers compare by value whatever their kind (3 == 3.0); other kinds only match
    // their own kind.
    friend bool operator==(const Setting& a, const Setting& b);

    // The value as the settings file writes it: "quoted text", 3, 3.0, true.
    std::string literal() const;
    // Reads one value written as literal() does, starting at pos. A quoted text ends at its
    // closing quote, which may lie on a later line; any other value is the rest of the line.
    // On success pos is left just after the value; nullopt when the text is not a value.
    static std::optional<Setting> parse(std::string_view text, std::size_t& pos);

  private:
    std::variant<std::string, long long, double, bool> value_;
};

}  // namespace zibs
