/*
 * Plays sounds and music by looking up an id in the sound table, loading its clip and starting it
 * on a new object. Play and PlayMusic both go through Start, which answers nullptr when the id,
 * the clip or the playback fails. The table, the parent object, the current music and the ids
 * already reported sit in one state per world, which State() makes ready on first use.
 */
#include "platform/audio/AudioClipManager.h"

#include <set>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"

namespace platform {

namespace {

class ClipManagerState : public WorldSystem {
public:
    explicit ClipManagerState(World&) {}
    bool tableRead = false;
    SoundTable table;
    Ref<GameObject> root;
    Ref<AudioObject> music;
    std::set<std::string, std::less<>> reported;  // ids already warned or errored about
};

// tableRead is set before the read, so a missing or malformed table is read and reported once; the
// default table then stays in use until UseTable supplies another.
ClipManagerState& State() {
    auto& s = World::Current().System<ClipManagerState>();
    if (!s.tableRead) {
        s.tableRead = true;
        const std::string path = Assets::FilePath(AudioClipManager::kTablePath);
        auto text = Files::ReadAllText(path);
        if (!text) {
            Log::Error("The sound table " + std::string(AudioClipManager::kTablePath) + " cannot be read: no sound or music will play");
        } else {
            std::vector<std::string> errors;
            if (auto t = SoundTable::Parse(*text, AudioClipManager::kTablePath, errors)) s.table = std::move(*t);
            for (auto& e : errors) Log::Error(e);
        }
    }
    return s;
}

AudioClip* ClipOf(ClipManagerState& s, const SoundEntry& entry) {
    std::string error;
    AudioClip* clip = AudioClip::Load(Assets::FilePath(entry.clip), &error);
    // insert answers true in second just for an id that is new to the set, which keeps repeated
    // failures to one line.
    if (clip == nullptr && s.reported.insert(entry.id).second)
        Log::Error("The sound \"" + entry.id + "\" cannot play: " + error);
    return clip;
}

AudioObject* Start(ClipManagerState& s, std::string_view id, float volume, float delay, float startTime, bool music) {
    const SoundEntry* entry = s.table.Find(id);
    if (entry == nullptr) {
        if (s.reported.insert(std::string(id)).second)
            Log::Warning("No sound with the id \"" + std::string(id) + "\" in the sound table");
        return nullptr;
    }
    AudioClip* clip = ClipOf(s, *entry);
    if (clip == nullptr) return nullptr;
    if (!s.root) {
        GameObject* root = GameObject::Create("AudioClipManager");
        Object::DontDestroyOnLoad(root);
        s.root = root;
    }
    GameObject* go = GameObject::Create((music ? "Music " : "Sound ") + entry->id, s.root->transform());
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip(clip);
    // The two volumes multiply: 0.5 in the table and 0.8 from the caller give 0.4.
    source->volume(entry->volume * volume);
    source->loop(entry->loop);
    source->time(startTime);
    auto* object = go->AddComponent<AudioObject>();
    object->Bind(entry->id, music, source);
    if (delay > 0.0f) source->PlayDelayed(delay); else source->Play();
    // A source that did not start leaves no object behind. A delayed one has to count as playing
    // here too, or it would be destroyed before its delay ran out.
    if (!source->isPlaying()) {
        Object::Destroy(go);
        return nullptr;
    }
    return object;
}

}  // namespace

AudioObject* AudioClipManager::Play(std::string_view id, float volume, float delay) {
    return Start(State(), id, volume, delay, 0.0f, false);
}

AudioObject* AudioClipManager::PlayMusic(std::string_view id, float volume, float delay, float startTime) {
    auto& s = State();
    // The handle can still give an object whose destruction is pending; such music counts as gone.
    if (AudioObject* current = s.music.get(); current != nullptr && !current->gameObject()->IsDestroyPending()) {
        // Music that is kept takes the volume of the new request, but the delay is ignored.
        if (current->audioID() == id && startTime <= 0.0f && current->IsPlaying()) {
            if (const SoundEntry* entry = s.table.Find(id)) current->primaryAudioSource()->volume(entry->volume * volume);
            return current;
        }
        current->Stop();
    }
    AudioObject* music = Start(s, id, volume, delay, startTime, true);
    // The old music has been stopped by now, so a failed start leaves silence and an empty handle.
    s.music = music;
    return music;
}

bool AudioClipManager::StopMusic() {
    auto& s = State();
    AudioObject* current = s.music.get();
    s.music = nullptr;
    if (current == nullptr || current->gameObject()->IsDestroyPending()) return false;
    current->Stop();
    return true;
}

AudioObject* AudioClipManager::currentMusic() {
    AudioObject* m = State().music.get();
    return m != nullptr && !m->gameObject()->IsDestroyPending() ? m : nullptr;
}

bool AudioClipManager::IsKnown(std::string_view id) { return State().table.Find(id) != nullptr; }

void AudioClipManager::UseTable(SoundTable table) {
    // Does not go through State(), which would read the file first. Setting tableRead keeps the
    // file from replacing this table later, and clearing reported lets ids be reported afresh
    // against it.
    auto& s = World::Current().System<ClipManagerState>();
    s.tableRead = true;
    s.table = std::move(table);
    s.reported.clear();
}

const SoundTable& AudioClipManager::table() { return State().table; }

}  // namespace platform
