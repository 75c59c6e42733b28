/*
 * Converts a setting between its typed value and its text in the settings file. Reading tries a
 * quoted text first, then true or false, then a whole number, then a real, and the first match
 * fixes the kind. Writing keeps that kind visible, so that a literal reads back as the kind it
 * had. The accessors convert between kinds on demand and leave the stored value alone.
 */
#include "services/Setting.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace zibs {

namespace {

// The bounds are tested before the cast because converting a double outside the range of int is
// undefined. NaN fails every comparison, so it needs its own test first.
int clampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(v);
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        // Quotes and backslashes are escaped so that parseQuoted() does not end the text early or
        // swallow a character.
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The shortest form of 3.0 is "3", which becomes "3.0"; "1e+20", "inf" and "nan" already contain a
// letter that marks them as real.
std::string realLiteral(double v) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    std::string out(buffer, ec == std::errc() ? end : buffer);
    // A real always shows that it is one, so that it reads back as a real.
    if (out.find_first_of(".ein") == std::string::npos) out += ".0";
    return out;
}

char unescaped(char c) {
    switch (c) {
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        // Covers \" and \\, which stand for the character itself; an unknown escape just loses its
        // backslash.
        default:
            return c;
    }
}

// A quoted text; pos is on the opening quote. The text may run over several lines.
std::optional<Setting> parseQuoted(std::string_view text, std::size_t& pos) {
    std::string out;
    for (std::size_t i = pos + 1; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            pos = i + 1;
            return Setting(std::move(out));
        }
        if (c == '\\') {
            // A backslash as the very last character leaves the text unclosed, so there is no
            // value and pos stays put.
            if (++i == text.size()) break;
            c = unescaped(text[i]);
        }
        out += c;
    }
    return std::nullopt;
}

std::optional<Setting> parseNumber(std::string_view token) {
    const char* first = token.data();
    const char* last = first + token.size();
    // Digits and minus signs only. A whole number too large for long long falls through and is
    // read as a real; "1-2" passes this test but fails both conversions, as neither reaches the
    // end of the token.
    bool plainWhole = token.find_first_not_of("-0123456789") == std::string_view::npos;
    if (plainWhole) {
        long long w = 0;
        auto [end, ec] = std::from_chars(first, last, w);
        if (ec == std::errc() && end == last) return Setting(w);
    }
    double r = 0;
    auto [end, ec] = std::from_chars(first, last, r);
    if (ec == std::errc() && end == last) return Setting(r);
    return std::nullopt;
}

std::optional<Setting> parseBare(std::string_view token) {
    if (token == "true") return Setting(true);
    if (token == "false") return Setting(false);
    if (token.empty()) return std::nullopt;
    return parseNumber(token);
}

}  // namespace

Setting::Kind Setting::kind() const {
    // The cases follow the order of the alternatives in value_; reordering the variant means
    // reordering these.
    switch (value_.index()) {
        case 0:
            return Kind::Text;
        case 1:
            return Kind::Whole;
        case 2:
            return Kind::Real;
        default:
            return Kind::Truth;
    }
}

int Setting::whole() const {
    if (auto* w = std::get_if<long long>(&value_)) return clampToInt(static_cast<double>(*w));
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Numbers beyond int stop at its
    // nearest bound.
    if (auto* r = std::get_if<double>(&value_)) return clampToInt(std::round(*r));
    if (auto* t = std::get_if<bool>(&value_)) return *t ? 1 : 0;
    return 0;
}

double Setting::real() const {
    if (auto* w = std::get_if<long long>(&value_)) return static_cast<double>(*w);
    if (auto* r = std::get_if<double>(&value_)) return *r;
    if (auto* t = std::get_if<bool>(&value_)) return *t ? 1.0 : 0.0;
    return 0.0;
}

bool Setting::truth() const {
    if (auto* t = std::get_if<bool>(&value_)) return *t;
    if (auto* w = std::get_if<long long>(&value_)) return *w != 0;
    if (auto* r = std::get_if<double>(&value_)) return !std::isnan(*r) && *r != 0.0;
    return false;
}

std::string Setting::text() const {
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    return "";
}

bool operator==(const Setting& a, const Setting& b) {
    if (a.isNumber() && b.isNumber()) {
        auto* aw = std::get_if<long long>(&a.value_);
        auto* bw = std::get_if<long long>(&b.value_);
        // Compared as integers, because large whole numbers that differ by one can become the same
        // double.
        if (aw && bw) return *aw == *bw;
        return a.real() == b.real();
    }
    // Variants holding different kinds are unequal, so true does not equal 1, nor "3" the number
    // 3.
    return a.value_ == b.value_;
}

std::string Setting::literal() const {
    switch (kind()) {
        case Kind::Text:
            return quoted(std::get<std::string>(value_));
        case Kind::Whole:
            return std::to_string(std::get<long long>(value_));
        case Kind::Real:
            return realLiteral(std::get<double>(value_));
        case Kind::Truth:
            return std::get<bool>(value_) ? "true" : "false";
    }
    return "";
}

std::optional<Setting> Setting::parse(std::string_view text, std::size_t& pos) {
    if (pos < text.size() && text[pos] == '"') return parseQuoted(text, pos);
    // Without a newline, find() gives npos and the minimum turns it into the end of the text.
    std::size_t eol = std::min(text.find('\n', pos), text.size());
    std::string_view token = text.substr(pos, eol - pos);
    // Trailing blanks go, including the \r of a Windows line ending. Leading blanks stay and make
    // a number unreadable, so pos must already be on the value.
    std::size_t last = token.find_last_not_of(" \t\r");
    token = last == std::string_view::npos ? std::string_view() : token.substr(0, last + 1);
    auto value = parseBare(token);
    // Left on the newline itself, not after it; on failure pos is unchanged.
    if (value) pos = eol;
    return value;
}

}  // namespace zibs
