#include "platform/base/JsonText.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// The library's own tree builder, with its error report caught: the place of the failure is
// kept and the message is made here, so number overflows get a place as well as syntax errors.
class PlacedParser {
public:
    using Json = nlohmann::json;
    explicit PlacedParser(Json& out) : m_dom(out, false) {}

    bool null() { return m_dom.null(); }
    bool boolean(bool v) { return m_dom.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return m_dom.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return m_dom.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return m_dom.number_float(v, s); }
    bool string(Json::string_t& v) { return m_dom.string(v); }
    bool binary(Json::binary_t& v) { return m_dom.binary(v); }
    bool start_object(std::size_t n) { return m_dom.start_object(n); }
    bool key(Json::string_t& v) { return m_dom.key(v); }
    bool end_object() { return m_dom.end_object(); }
    bool start_array(std::size_t n) { return m_dom.start_array(n); }
    bool end_array() { return m_dom.end_array(); }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& lastRead, const Exception& e) {
        failed = true;
        byte = position;
        token = lastRead;
        what = e.what();
        return false;
    }

    bool failed = false;
    std::size_t byte = 0;
    std::string token;
    std::string what;

private:
    nlohmann::detail::json_sax_dom_parser<Json> m_dom;
};

// "[json.exception.parse_error.101] parse error at ..." without the bracket.
std::string WithoutId(std::string what) {
    if (!what.empty() && what.front() == '[') {
        auto close = what.find("] ");
        if (close != std::string::npos) what = what.substr(close + 2);
    }
    return what;
}

std::string Place(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error, JsonMessage message) {
    nlohmann::json doc;
    PlacedParser parser(doc);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text, &parser) && !parser.failed;
    } catch (const std::exception& e) {
        parser.failed = true;
        parser.what = e.what();
    }
    if (ok) {
        out = std::move(doc);
        return true;
    }
    std::string what = WithoutId(parser.what);
    // Syntax errors name their place themselves; the others get it here.
    // Syntax errors name their place themselves; the others (a number out of range) get the
    // place where the value starts.
    if (what.rfind("parse error at line", 0) != 0 && parser.byte > 0)
        what = "at " + Place(text, parser.byte >= parser.token.size() ? parser.byte - parser.token.size() : 0) + ": " + what;
    if (message == JsonMessage::WithoutText) {
        // What the parser last read may be part of a value (a key, a secret).
        if (auto cut = what.find("; last read:"); cut != std::string::npos) what.erase(cut);
        if (!parser.token.empty()) {
            const std::string quoted = " parsing '" + parser.token + "'";
            if (auto at = what.find(quoted); at != std::string::npos) what.erase(at, quoted.size());
            for (auto at = what.find(parser.token); at != std::string::npos; at = what.find(parser.token)) what.erase(at, parser.token.size());
        }
    }
    error = what;
    return false;
}

}  // namespace platform
