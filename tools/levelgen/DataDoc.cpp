/*
 * Builds a scene or template in memory as a JSON array of objects, then writes it to disk.
 * Objects, transforms and components draw their ids from one counter that starts at 1, which
 * leaves 0 free to mean "none". Later edits find their target by id with a linear search and throw
 * when it is absent. Copy merges another file by shifting its ids past those in use, and the ids
 * it returns can feed Named, ComponentOf, Set, Move and Remove.
 */
#include "tools/levelgen/DataDoc.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace levelgen {

json Vec(float x, float y, float z) { return json::array({x, y, z}); }
json Vec(float x, float y) { return json::array({x, y}); }
json Rgba(float r, float g, float b, float a) { return json::array({r, g, b, a}); }
json Asset(const std::string& path) { return {{"asset", path}}; }
json Ref(int id) { return {{"ref", id}}; }
json Call(int objectId, const std::string& component, const std::string& method) {
    return {{"target", Ref(objectId)}, {"component", component}, {"method", method}};
}

namespace {

// Only values that differ from the defaults are written, so At(0, 6, -30) gives just localPosition
// and a default Place gives an empty object. Copy depends on this to leave template values alone.
json PlaceFields(const Place& p) {
    json f = json::object();
    if (p.position != V3{0, 0, 0}) f["localPosition"] = Vec(p.position[0], p.position[1], p.position[2]);
    if (p.euler != V3{0, 0, 0}) f["localEulerAngles"] = Vec(p.euler[0], p.euler[1], p.euler[2]);
    if (p.scale != V3{1, 1, 1}) f["localScale"] = Vec(p.scale[0], p.scale[1], p.scale[2]);
    return f;
}

// Moves every id and reference of a copied file by `offset`.
void Shift(json& j, int offset) {
    if (j.is_object()) {
        // Only an object whose sole key is an integer "ref" counts as a reference: with offset 7,
        // {"ref": 3} becomes {"ref": 10}.
        if (j.size() == 1 && j.contains("ref") && j["ref"].is_number_integer()) {
            j["ref"] = j["ref"].get<int>() + offset;
            return;
        }
        for (auto& [key, value] : j.items()) {
            // This matches at any depth, so an integer component field called "id" or "parent"
            // moves too.
            if ((key == "id" || key == "parent") && value.is_number_integer())
                value = value.get<int>() + offset;
            else
                Shift(value, offset);
        }
    } else if (j.is_array()) {
        for (auto& v : j) Shift(v, offset);
    }
}

int MaxId(const json& j) {
    int best = 0;
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) {
            if (key == "id" && value.is_number_integer()) best = std::max(best, value.get<int>());
            best = std::max(best, MaxId(value));
        }
    } else if (j.is_array()) {
        for (const auto& v : j) best = std::max(best, MaxId(v));
    }
    return best;
}

}  // namespace

// The result points into m_objects, so don't hold it across a call that adds or removes objects.
json& DataDoc::Find(int object) {
    for (auto& o : m_objects)
        if (o["id"] == object) return o;
    throw std::runtime_error("no object " + std::to_string(object));
}

int DataDoc::TransformOf(int object) const {
    for (const auto& o : m_objects)
        if (o["id"] == object) return o["transform"]["id"].get<int>();
    throw std::runtime_error("no object " + std::to_string(object));
}

int DataDoc::Object(const std::string& name, int parent, const Place& place) {
    // The object takes one id and its transform the next: in an empty document they are 1 and 2,
    // and a component added then gets 3.
    const int id = m_next++;
    json o = {{"id", id}, {"name", name}};
    if (parent != 0) o["parent"] = parent;
    json t = {{"id", m_next++}};
    json f = PlaceFields(place);
    if (!f.empty()) t["fields"] = f;
    o["transform"] = t;
    m_objects.push_back(o);
    return id;
}

int DataDoc::Component(int object, const std::string& type, json fields) {
    const int id = m_next++;
    json c = {{"id", id}, {"type", type}};
    if (!fields.empty()) c["fields"] = std::move(fields);
    json& o = Find(object);
    o["components"].push_back(c);
    return id;
}

void DataDoc::Tag(int object, const std::string& tag) { Find(object)["tag"] = tag; }
void DataDoc::Layer(int object, int layer) { Find(object)["layer"] = layer; }
void DataDoc::Inactive(int object) { Find(object)["active"] = false; }

void DataDoc::Rect(int object, json fields) {
    json& t = Find(object)["transform"];
    t["type"] = "RectTransform";
    for (auto& [k, v] : fields.items()) t["fields"][k] = v;
}

std::vector<std::pair<std::string, int>> DataDoc::Copy(const std::filesystem::path& file, int parent, const Place& place,
                                                       const std::string& rootName) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    json source = json::parse(in);
    json objects = source.at("objects");
    // With m_next at 8 the offset is 7: ids 1 to 5 in the file become 8 to 12, and m_next becomes
    // 13. Shifting must come before the new parent is set, since that id already belongs to this
    // document.
    const int offset = m_next - 1;
    Shift(objects, offset);
    m_next = MaxId(objects) + 1;
    std::vector<std::pair<std::string, int>> names;
    for (auto& o : objects) {
        if (!o.contains("parent")) {
            if (parent != 0) o["parent"] = parent;
            o["name"] = rootName;
            // Only non-default parts of `place` replace the root's own fields: a template root
            // scaled by 2 keeps that scale under At(1, 0, 0).
            const json placed = PlaceFields(place);
            for (auto& [k, v] : placed.items()) o["transform"]["fields"][k] = v;
        }
        names.emplace_back(o["name"].get<std::string>(), o["id"].get<int>());
        m_objects.push_back(o);
    }
    return names;
}

int DataDoc::ComponentOf(int object, const std::string& type) {
    const json& o = Find(object);
    // A const json must not be indexed with a missing key, hence the check first.
    if (!o.contains("components")) return 0;
    for (const auto& c : o["components"])
        if (c["type"] == type) return c["id"].get<int>();
    return 0;
}

void DataDoc::Set(int component, const std::string& field, json value) {
    for (auto& o : m_objects) {
        if (!o.contains("components")) continue;
        for (auto& c : o["components"])
            if (c["id"] == component) {
                c["fields"][field] = std::move(value);
                return;
            }
    }
    throw std::runtime_error("no component " + std::to_string(component));
}

void DataDoc::Move(int object, const Place& place) {
    json& t = Find(object)["transform"];
    // Unlike Copy, this discards all the old fields, including any layout values from Rect.
    t.erase("fields");
    const json f = PlaceFields(place);
    if (!f.empty()) t["fields"] = f;
}

void DataDoc::Remove(int object) {
    Find(object);
    std::vector<int> gone{object};
    // The list grows while it is walked, so deeper descendants are found whatever the object
    // order. An index survives the reallocations that would invalidate an iterator.
    for (std::size_t i = 0; i < gone.size(); ++i)
        for (const auto& o : m_objects)
            if (o.contains("parent") && o["parent"] == gone[i]) gone.push_back(o["id"].get<int>());
    json kept = json::array();
    for (auto& o : m_objects)
        if (std::find(gone.begin(), gone.end(), o["id"].get<int>()) == gone.end()) kept.push_back(std::move(o));
    m_objects = std::move(kept);
}

int Named(const std::vector<std::pair<std::string, int>>& objects, const std::string& name) {
    for (const auto& [n, id] : objects)
        if (n == name) return id;
    return 0;
}

void DataDoc::Save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    // One object per line keeps the files readable and their diffs small.
    out << "{\n  \"objects\": [\n";
    // dump() without an indent keeps each object on one line.
    for (std::size_t i = 0; i < m_objects.size(); ++i) out << "    " << m_objects[i].dump() << (i + 1 < m_objects.size() ? ",\n" : "\n");
    out << "  ]\n}\n";
}

}  // namespace levelgen
