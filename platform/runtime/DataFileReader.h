#pragma once
// Strict reading of the engine's own JSON data files (sprite collections, sprite fonts, animation
// clips and state machines). Unlike scene files, which keep a field's default and go on, these
// files are all or nothing: the first fault is reported once, naming the file and the place in it
// ("sprites[3].rect"), and the loader builds nothing.
//
//     DataFileReader in("Sprite collection", assetPath);
//     if (!in.Open(filePath)) return nullptr;
//     std::string texture;
//     if (!in.String(in.root(), "texture", "", texture, true)) return nullptr;

#include <nlohmann/json.hpp>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class Object;

class DataFileReader {
public:
    using Json = nlohmann::json;

    DataFileReader(std::string_view kind, std::string_view assetPath);

    // The asset at `assetPath`, taken with `extension` (added when missing), loaded through
    // Assets. When there is no such file, one error says so; a file that is there but malformed
    // has been reported by its loader already, so nothing more is said.
    static platform::Object* LoadReported(std::string_view kind, std::string_view assetPath, std::string_view extension);

    // Reads and parses the file; its top must be an object. False (reported) otherwise.
    bool Open(const std::string& filePath);
    // Takes an already parsed document (tests, tools).
    bool Take(Json document);
    const Json& root() const { return m_root; }

    // Reports `<kind> "<path>" is malformed at <place>: <problem>; nothing was loaded from it`
    // (only the first time) and answers false, so a reader can `return in.Fail(...)`.
    bool Fail(std::string_view place, std::string_view problem);
    // The same for loaders that answer an object: `return in.Reject(...)`.
    std::nullptr_t Reject(std::string_view place, std::string_view problem) {
        Fail(place, problem);
        return nullptr;
    }
    bool failed() const { return m_failed; }
    const std::string& assetPath() const { return m_path; }

    // "sprites" + 3 -> "sprites[3]"; "sprites[3]" + "rect" -> "sprites[3].rect".
    static std::string At(std::string_view place, std::string_view key);
    static std::string At(std::string_view place, std::size_t index);
    // The asset path of `file` named relative to the data file at `assetPath`.
    static std::string Beside(std::string_view assetPath, std::string_view file);

    // Members of `object`. Each answers false (reported) when the member is there in the wrong
    // form, or is missing and `required`; a missing optional member leaves `out` as it was.
    bool String(const Json& object, const char* key, std::string_view place, std::string& out, bool required);
    bool Float(const Json& object, const char* key, std::string_view place, float& out, bool required);
    bool Int(const Json& object, const char* key, std::string_view place, int& out, bool required);
    bool Bool(const Json& object, const char* key, std::string_view place, bool& out, bool required);
    // An array of exactly `count` numbers.
    bool Floats(const Json& object, const char* key, std::string_view place, float* out, std::size_t count, bool required);
    // An array member; `out` is null when an optional array is missing.
    bool Array(const Json& object, const char* key, std::string_view place, const Json*& out, bool required);
    // The value at `place` must be an object.
    bool ObjectAt(const Json& value, std::string_view place);

private:
    const Json* Member(const Json& object, const char* key, std::string_view place, bool required, bool& ok);
    std::string m_kind;
    std::string m_path;
    Json m_root;
    bool m_failed = false;
};

}  // namespace platform
