/*
 * Packs the .png pictures of one folder into a single atlas picture and writes a JSON description
 * of the sprites beside it. An optional sprites.json is read first, then the pictures are loaded
 * in sorted order, laid out by BuildAtlas and described one by one from their placements and
 * settings. Input is checked before an output file is opened, so bad input leaves earlier results
 * as they were. A failure returns false with the reason in error.
 */
#include "tools/atlaspacker/PackFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/render/Texture2D.h"
#include "tools/common/AtlasLayout.h"

namespace tools {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The values here apply when sprites.json or a key in it is missing. Sprite entries stay as raw
// JSON, since their borders can only be checked against the size of the picture.
struct Settings {
    float pixelsPerUnit = 100.0f;
    int padding = 2;
    int maxSize = 2048;
    std::map<std::string, json> sprites;
};

// Answers false only when the file cannot be opened; an empty file gives no bytes and true.
bool ReadBytes(const fs::path& p, std::vector<std::uint8_t>& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// A missing file is no error and leaves the defaults in place. Text that is not JSON fails in the
// first try block, a wrong shape or type in the second, and both messages start with the file's
// name.
bool ReadSettings(const fs::path& file, Settings& s, std::string& error) {
    if (!fs::exists(file)) return true;
    std::ifstream in(file);
    json j;
    try {
        in >> j;
    } catch (const json::exception& e) {
        error = file.string() + ": " + e.what();
        return false;
    }
    try {
        if (!j.is_object()) throw std::runtime_error("the top must be an object");
        // A missing key keeps the value already in s, while a value of the wrong type throws and
        // is reported below.
        s.pixelsPerUnit = j.value("pixelsPerUnit", s.pixelsPerUnit);
        s.padding = j.value("padding", s.padding);
        s.maxSize = j.value("maxSize", s.maxSize);
        if (auto it = j.find("sprites"); it != j.end()) {
            if (!it->is_object()) throw std::runtime_error("\"sprites\" must be an object of sprite names");
            for (auto& [name, value] : it->items()) s.sprites[name] = value;
        }
    } catch (const std::exception& e) {
        error = file.string() + ": " + e.what();
        return false;
    }
    // Written as a negated comparison so that a value that is not a number is refused as well.
    if (!(s.pixelsPerUnit > 0.0f) || s.padding < 0 || s.maxSize <= 0) {
        error = file.string() + ": pixelsPerUnit and maxSize must be above 0, padding not below 0";
        return false;
    }
    return true;
}

// Numbers of a settings entry, or the defaults when it is not given.
bool Numbers(const json& entry, const char* key, std::size_t count, float* out, const std::string& where, std::string& error) {
    // A missing key leaves out untouched, so the caller's array must already hold the defaults.
    // The whole list is checked before the first number is written.
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_array() || it->size() != count || !std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); })) {
        error = where + ": \"" + key + "\" must be a list of " + std::to_string(count) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) out[i] = (*it)[i].get<float>();
    return true;
}

// Uses the stream's short form with up to six significant digits, so 100.0f becomes "100" and
// 0.25f becomes "0.25".
std::string Number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

bool PackFolder(const PackRequest& request, std::string& error) {
    const fs::path folder(request.folder);
    if (!fs::is_directory(folder)) {
        error = request.folder + " is not a folder";
        return false;
    }
    Settings settings;
    const fs::path settingsFile = folder / "sprites.json";
    if (!ReadSettings(settingsFile, settings, error)) return false;

    std::vector<fs::path> files;
    // Looks only at the folder itself, not at folders inside it, and the extension must match in
    // lower case.
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".png") files.push_back(e.path());
    // The iterator's order is unspecified, so sorting keeps the order of the sprites the same from
    // run to run.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        error = request.folder + " holds no .png pictures";
        return false;
    }
    std::vector<Picture> pictures;
    for (const fs::path& f : files) {
        std::vector<std::uint8_t> bytes;
        platform::Texture2D tex(1, 1);
        if (!ReadBytes(f, bytes) || !tex.LoadImage(bytes)) {
            error = f.string() + " is not a PNG picture that can be read";
            return false;
        }
        // The sprite's name is the file name without its extension: coin.png becomes "coin", the
        // key looked up in the settings.
        pictures.push_back(Picture{f.stem().string(), tex.width(), tex.height(), tex.GetPixels32()});
    }
    // An entry that matches no picture is an error, so a misspelt name does not go unnoticed.
    for (const auto& [name, entry] : settings.sprites)
        if (std::none_of(pictures.begin(), pictures.end(), [&](const Picture& p) { return p.name == name; })) {
            error = settingsFile.string() + ": there is no picture " + name + ".png for the settings of \"" + name + "\"";
            return false;
        }

    // Placement i belongs to picture i, so the pictures must keep their order from here on.
    AtlasImage atlas;
    if (!BuildAtlas(pictures, settings.padding, settings.maxSize, atlas, error)) {
        error = request.folder + ": " + error;
        return false;
    }

    // An output of "out/icons" gives out/icons.atlas.png and out/icons.sprites. The description
    // names the texture by file name alone, as both lie in the same folder.
    const fs::path out(request.output);
    const std::string base = out.filename().string();
    std::ostringstream doc;
    doc << "{\"texture\": \"" << base << ".atlas.png\", \"pixelsPerUnit\": " << Number(settings.pixelsPerUnit) << ",\n \"sprites\": [";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        float anchor[2] = {0.5f, 0.5f};
        float border[4] = {0, 0, 0, 0};
        if (auto it = settings.sprites.find(p.name); it != settings.sprites.end()) {
            const std::string where = settingsFile.string() + ", sprite \"" + p.name + "\"";
            if (!it->second.is_object()) {
                error = where + ": the settings of a sprite are an object";
                return false;
            }
            if (!Numbers(it->second, "anchor", 2, anchor, where, error) || !Numbers(it->second, "border", 4, border, where, error)) return false;
            // Borders 0 and 2 share the width, 1 and 3 the height. They may meet but not overlap:
            // 10 and 6 fit a picture 16 wide, 10 and 7 do not.
            if (border[0] + border[2] > static_cast<float>(p.width) || border[1] + border[3] > static_cast<float>(p.height)) {
                error = where + ": the borders are wider than the picture";
                return false;
            }
        }
        // Dumping the name through json adds the quotes and escapes special characters. The rect
        // has the picture's own size, without padding.
        doc << (i == 0 ? "\n  " : ",\n  ") << "{\"name\": " << json(p.name).dump() << ", \"rect\": [" << atlas.placements[i].x << ", "
            << atlas.placements[i].y << ", " << p.width << ", " << p.height << "]";
        // Anchor and border are written only when they differ from the defaults. The exact
        // comparison works because 0.5 and 0 have exact float values.
        if (anchor[0] != 0.5f || anchor[1] != 0.5f) doc << ", \"anchor\": [" << Number(anchor[0]) << ", " << Number(anchor[1]) << "]";
        if (border[0] != 0 || border[1] != 0 || border[2] != 0 || border[3] != 0)
            doc << ", \"border\": [" << Number(border[0]) << ", " << Number(border[1]) << ", " << Number(border[2]) << ", " << Number(border[3])
                << "]";
        doc << "}";
    }
    doc << "\n]}\n";

    std::error_code ec;
    // With ec given, a failure does not throw. If the folder could not be made, the files below do
    // not open and the check after the writes reports it.
    fs::create_directories(out.parent_path(), ec);
    const fs::path pngPath = out.parent_path() / (base + ".atlas.png");
    const fs::path dataPath = out.parent_path() / (base + ".sprites");
    const std::vector<std::uint8_t> png = EncodePng(atlas);
    std::ofstream pngFile(pngPath, std::ios::binary);
    pngFile.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream dataFile(dataPath, std::ios::binary);
    dataFile << doc.str();
    if (!pngFile || !dataFile) {
        error = "cannot write " + dataPath.string() + " and its atlas";
        return false;
    }
    return true;
}

}  // namespace tools
