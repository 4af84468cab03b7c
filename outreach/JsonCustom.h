#pragma once
// The package's JSON helpers: compact writing of request records (declared field order, base
// fields first) and reading of reply records, where a text that cannot be read is logged and
// answered with nothing.

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "outreach/PromotDebug.h"
#include "outreach/PromotRequestRecords.h"
#include "outreach/PromotTypes.h"

namespace Outreach {

class JsonCustom {
public:
    static std::string ToJson(const PromotRequestBody& record);

    template <class T>
    static std::shared_ptr<T> ToObject(const std::string& text, bool& successFlag) {
        successFlag = true;
        RegisterCustomImporter();
        try {
            auto record = std::make_shared<T>();
            record->Read(nlohmann::json::parse(text));
            return record;
        } catch (const std::exception& e) {
            PromotDebug::LogError(std::string("JsonTo ") + T::FullName() + " Error:" + text + " -> Exception:" + e.what());
            successFlag = false;
            return nullptr;
        }
    }
    template <class T>
    static std::shared_ptr<T> ToObject(const std::string& text) {
        bool ignored = true;
        return ToObject<T>(text, ignored);
    }

    // One decimal text per type, in order.
    static std::vector<std::string> EnumIntToString(const std::vector<PromotResourceType>& types);

    // Only clears the class-wide flag: replies are read with the reader's own conversions.
    static void RegisterCustomImporter() { needRegisterCustomImporter = false; }
    inline static bool needRegisterCustomImporter = true;

    // Lenient text conversions (quotes removed; empty gives false, 0 or Icon; a failure is logged
    // and gives the same).
    static bool ImporterFunc_Bool(const std::string& text);
    static double ImporterFunc_Float(const std::string& text);
    static PromotResourceType ImporterFunc_PromotResourceType(const std::string& text);
};

}  // namespace Outreach
