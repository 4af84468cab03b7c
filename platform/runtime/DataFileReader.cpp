/*
 * Reads a JSON data file and hands out its entries with type checks, logging what is wrong and
 * where. Open() parses the text and Take() keeps the document, after which the typed readers look
 * entries up through Member() and report problems through Fail(). The place strings passed along
 * build a path such as "frames[2].size" for the log. All readers answer false on a problem, so a
 * loader can stop at the first one.
 */
#include "platform/runtime/DataFileReader.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/runtime/Assets.h"
#include "platform/base/JsonText.h"

namespace platform {

DataFileReader::DataFileReader(std::string_view kind, std::string_view assetPath) : m_kind(kind), m_path(assetPath) {}

Object* DataFileReader::LoadReported(std::string_view kind, std::string_view assetPath, std::string_view extension) {
    // Other kinds of asset may share the file's name ("Hud.sprites" beside "Hud.spriteanim"), so
    // the path is taken with this kind's extension.
    std::string path = Assets::Normalize(assetPath);
    // The extension is added as it stands, so it must bring its own dot: with ".sprites", "Hud"
    // becomes "Hud.sprites" and "Hud.v2" becomes "Hud.v2.sprites".
    if (Files::Extension(path) != extension) path += extension;
    if (Object* o = Assets::Load(path)) return o;
    // Only a missing file is reported here; Assets::Load logs malformed ones itself.
    if (!Files::FileExists(Assets::FilePath(path))) Log::Error(std::string(kind) + " \"" + path + "\" cannot be found under the assets folder");
    return nullptr;
}

bool DataFileReader::Open(const std::string& filePath) {
    auto text = Files::ReadAllText(filePath);
    if (!text) {
        // Set directly and not through Fail(), since there is no place inside the document to name
        // yet.
        m_failed = true;
        Log::Error(m_kind + " \"" + m_path + "\" cannot be read: " + Files::LastError());
        return false;
    }
    Json doc;
    std::string error;
    if (!ParseJson(*text, doc, error)) {
        m_failed = true;
        Log::Error(m_kind + " \"" + m_path + "\" is malformed: " + error + "; nothing was loaded from it");
        return false;
    }
    return Take(std::move(doc));
}

bool DataFileReader::Take(Json document) {
    m_root = std::move(document);
    if (!m_root.is_object()) return Fail("the top", "the file must hold a JSON object");
    return true;
}

bool DataFileReader::Fail(std::string_view place, std::string_view problem) {
    // Only the first problem is logged; later ones, often a result of it, just answer false.
    if (!m_failed) {
        m_failed = true;
        Log::Error(m_kind + " \"" + m_path + "\" is malformed at " + std::string(place.empty() ? "the top" : place) + ": " +
                   std::string(problem) + "; nothing was loaded from it");
    }
    return false;
}

// At("", "size") gives "size" and At("frames[2]", "size") gives "frames[2].size".
std::string DataFileReader::At(std::string_view place, std::string_view key) {
    if (place.empty()) return std::string(key);
    return std::string(place) + "." + std::string(key);
}

// A file named relative to the asset's own folder; for an asset at the top the name stays bare,
// without a leading slash.
std::string DataFileReader::Beside(std::string_view assetPath, std::string_view file) {
    const std::string folder = Files::DirectoryName(assetPath);
    return folder.empty() ? std::string(file) : folder + "/" + std::string(file);
}

std::string DataFileReader::At(std::string_view place, std::size_t index) {
    return std::string(place) + "[" + std::to_string(index) + "]";
}

// A null answer has two meanings, told apart by ok: true for an optional entry that is absent,
// false for a problem already reported. An entry holding JSON null counts as present, so it goes
// on to the caller's type check.
const DataFileReader::Json* DataFileReader::Member(const Json& object, const char* key, std::string_view place, bool required,
                                                   bool& ok) {
    ok = true;
    if (!object.is_object()) {
        ok = Fail(place, "an object is expected here");
        return nullptr;
    }
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) ok = Fail(At(place, key), "this entry is missing");
        return nullptr;
    }
    return &*it;
}

namespace {
// One scalar member of the kind `fits` accepts.
template <class T, class Fits>
bool ReadScalar(DataFileReader& in, const DataFileReader::Json* v, bool found, std::string_view at, T& out, Fits fits,
                const char* expected) {
    // No value: found is Member()'s ok, so an absent optional entry succeeds and out keeps the
    // caller's default.
    if (v == nullptr) return found;
    if (!fits(*v)) return in.Fail(at, expected);
    out = v->get<T>();
    return true;
}
}  // namespace

bool DataFileReader::String(const Json& object, const char* key, std::string_view place, std::string& out, bool required) {
    bool ok = false;
    const Json* v = Member(object, key, place, required, ok);
    return ReadScalar(*this, v, ok, At(place, key), out, [](const Json& j) { return j.is_string(); }, "a text is expected");
}

bool DataFileReader::Float(const Json& object, const char* key, std::string_view place, float& out, bool required) {
    bool ok = false;
    const Json* v = Member(object, key, place, required, ok);
    return ReadScalar(*this, v, ok, At(place, key), out, [](const Json& j) { return j.is_number(); }, "a number is expected");
}

bool DataFileReader::Int(const Json& object, const char* key, std::string_view place, int& out, bool required) {
    bool ok = false;
    const Json* v = Member(object, key, place, required, ok);
    // Tests how the number is stored, not its value, so 3 passes and 3.0 is refused.
    return ReadScalar(*this, v, ok, At(place, key), out, [](const Json& j) { return j.is_number_integer(); }, "a whole number is expected");
}

bool DataFileReader::Bool(const Json& object, const char* key, std::string_view place, bool& out, bool required) {
    bool ok = false;
    const Json* v = Member(object, key, place, required, ok);
    return ReadScalar(*this, v, ok, At(place, key), out, [](const Json& j) { return j.is_boolean(); }, "true or false is expected");
}

bool DataFileReader::Floats(const Json& object, const char* key, std::string_view place, float* out, std::size_t count,
                            bool required) {
    bool ok = false;
    const Json* v = Member(object, key, place, required, ok);
    if (v == nullptr) return ok;
    // The length must match exactly: with a count of 4, a list of three numbers is refused and out
    // is left untouched.
    if (!v->is_array() || v->size() != count)
        return Fail(At(place, key), "a list of " + std::to_string(count) + " numbers is expected");
    for (std::size_t i = 0; i < count; ++i) {
        // The nested At() names the element, as in "rect[2]". Elements before it have already been
        // written to out.
        if (!(*v)[i].is_number()) return Fail(At(At(place, key), i), "a number is expected");
        out[i] = (*v)[i].get<float>();
    }
    return true;
}

bool DataFileReader::Array(const Json& object, const char* key, std::string_view place, const Json*& out, bool required) {
    // Cleared first, so an absent optional list answers true with out null; callers must test out
    // before walking it.
    out = nullptr;
    bool ok = false;
    const Json* v = Member(object, key, place, required, ok);
    if (v == nullptr) return ok;
    if (!v->is_array()) return Fail(At(place, key), "a list is expected");
    // Points into the caller's document and is good only while that document lives unchanged.
    out = v;
    return true;
}

// For elements of a list, which have no key for Member() to look up.
bool DataFileReader::ObjectAt(const Json& value, std::string_view place) {
    if (!value.is_object()) return Fail(place, "an object is expected here");
    return true;
}

}  // namespace platform
