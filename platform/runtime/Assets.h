#pragma once
// Assets by path under the assets folder (Application::dataPath()): templates (object
// hierarchies kept asleep, to be copied with Instantiate), data assets (one registered object
// type with its field values) and whatever other libraries know how to load (images, sounds).
//
// A path names a file relative to the assets folder, with or without its extension:
// "Resources/Level/Level7" finds Resources/Level/Level7.json. Each asset is loaded once per
// world and lives as long as the world; Load answers the same object for the same path.
//
// Engine JSON files:
//   a template   {"objects": [...]}                    (the scene file format, one root object)
//   a data asset {"type": "WidgetDatabase", "fields": {...}}
//
// Tests (and tools) may register templates and data assets made in code under a path; those
// come before files of the same path.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class GameObject;
class Object;
class TypeInfo;

class Assets {
public:
    // Loads a file of one extension (".png"); the loader keeps the object it answers (or hands
    // it to Assets::Adopt) and answers nullptr when the file cannot be read.
    using Loader = std::function<Object*(const std::string& filePath, const std::string& assetPath)>;
    static void RegisterLoader(std::string extension, Loader loader);
    // Answers for a path with that extension whose file does not exist (a stand-in that shows
    // the fault), instead of nothing. Paths given without an extension never reach it.
    static void RegisterMissingFileLoader(std::string extension, Loader loader);

    // Lets a loaded asset stand in where a field wants another type (an image file where a
    // sprite is wanted). The converted object is made once per asset and counts as an asset of
    // the same path, so it is written back the way it was read.
    using Converter = std::function<Object*(Object* from)>;
    static void RegisterConverter(const TypeInfo& from, const TypeInfo& to, Converter convert);
    // `asset` itself when it is a `wanted`, else its conversion; nullptr when there is none.
    static Object* As(Object* asset, const TypeInfo& wanted);

    // A template made in code: builds the hierarchy with GameObject::Create (the objects go
    // where templates are kept, asleep) and answers its root.
    using TemplateBuilder = std::function<GameObject*()>;
    static void RegisterTemplate(std::string assetPath, TemplateBuilder build);
    using AssetFactory = std::function<std::unique_ptr<Object>()>;
    static void RegisterAsset(std::string assetPath, AssetFactory make);
    static void Unregister(std::string_view assetPath);
    // Drops every template and asset registered in code (loaders stay).
    static void ResetRegistrations();

    // The asset, or nullptr when there is none at that path (malformed files are logged).
    static Object* Load(std::string_view assetPath);
    // The path an asset was loaded from; empty for objects that are not loaded assets.
    static std::string PathOf(const Object* asset);
    // Whether the object belongs to a loaded template (templates never wake).
    static bool IsTemplateObject(const GameObject* go);
    // Keeps a loader's object alive for the rest of the world (for loaders without a store).
    static Object* Adopt(std::unique_ptr<Object> asset);

    // Full path on disk of an asset path. Paths in data stay inside the assets folder: one that
    // would leave it (a ".." part, an absolute path) is refused with an error naming it, and
    // answers "", which names no file.
    static std::string FilePath(std::string_view assetPath);
    // False (after that error) for a path that would leave the assets folder.
    static bool StaysInside(std::string_view assetPath);
    // "Resources\\Level//Level7.json" -> "Resources/Level/Level7.json".
    static std::string Normalize(std::string_view assetPath);
};

}  // namespace platform
