/*
 * Writes request records out as JSON text and reads single values back from text that may still
 * carry its quotes. The importers do not pass failure on to the caller: empty text quietly gives a
 * default, and text that does not parse gives the same default and logs an error with the text as
 * it came.
 */
#include "outreach/JsonCustom.h"

#include <algorithm>

#include "platform/base/Format.h"

namespace Outreach {

namespace {

std::string Unquoted(std::string text) {
    // Removes every double quote, not just an outer pair.
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    return text;
}

}  // namespace

std::string JsonCustom::ToJson(const PromotRequestBody& record) {
    // The ordered type keeps the fields in the order Write adds them, where the plain one would
    // sort them by key.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    record.Write(out);
    return out.dump();
}

std::vector<std::string> JsonCustom::EnumIntToString(const std::vector<PromotResourceType>& types) {
    std::vector<std::string> out;
    out.reserve(types.size());
    for (PromotResourceType t : types) out.push_back(NumberText(t));
    return out;
}

bool JsonCustom::ImporterFunc_Bool(const std::string& text) {
    const std::string plain = Unquoted(text);
    if (plain.empty()) return false;
    int value = 0;
    if (!platform::Format::ParseInt(plain, value)) {
        PromotDebug::LogError("String (" + text + ") To Bool, Except:not an integer");
        return false;
    }
    // Only 1 is true; 0, 2 and -1 all give false without an error.
    return value == 1;
}

double JsonCustom::ImporterFunc_Float(const std::string& text) {
    const std::string plain = Unquoted(text);
    if (plain.empty()) return 0.0;
    double value = 0.0;
    if (!platform::Format::ParseDouble(plain, value)) {
        PromotDebug::LogError("String (" + text + ") To double, Except:not a number");
        return 0.0;
    }
    return value;
}

PromotResourceType JsonCustom::ImporterFunc_PromotResourceType(const std::string& text) {
    const std::string plain = Unquoted(text);
    if (plain.empty()) return PromotResourceType::Icon;
    int value = 0;
    if (!platform::Format::ParseInt(plain, value)) {
        PromotDebug::LogError("String (" + text + ") To PromotResourceType, Except:not an integer");
        return PromotResourceType::Icon;
    }
    return static_cast<PromotResourceType>(value);
}

}  // namespace Outreach
