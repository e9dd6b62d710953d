// Sound service, by driver table: APP_AUDIO=openal|null (openal when unset).
//
// Does: streams Ogg Vorbis (Tremor) and plays mp3 (libmpg123) on OpenAL through
// the audio manager, with its 100 ms streaming thread; keeps the handle tables
// of music and effects; preloads, unloads and stops effects over the PCM cache.
// Does not: play caf, m4a or wma (such a player cannot be made: logged, no
// handle); position sounds in space; change the global volume.
//
// The null driver (or an OpenAL device that cannot be opened) leaves no
// manager: every call does nothing and soundPlay answers none. Handles are the
// entities' ids; the tables below hold ids only and are also touched by the
// streaming thread when a sound ends, hence their lock, which is never held
// while calling into the manager.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "CPCUtils.h"
#include "G_AudioEntity.h"
#include "G_AudioManager.h"
#include "G_CodeConverter.h"
#include "G_Mp3Stream.h"
#include "G_OggStream.h"
#include "app_os.h"
#include "app_sound.h"

using namespace GEngine;

namespace {

G_AudioManager* global_audioManager = nullptr;
const AppSoundTap* g_soundTap = nullptr;

// Handle tables: streamed (Ogg) sounds and mp3 players, each music or effect.
std::mutex g_tablesLock;
std::set<AppSoundHandle> global_audioEntities;
std::vector<AppSoundHandle> global_backgroundAudioEntities;
std::vector<AppSoundHandle> global_effectAudioEntities;
std::set<AppSoundHandle> global_backgroundPlayers;
std::set<AppSoundHandle> global_effectPlayers;

void eraseFrom(std::vector<AppSoundHandle>& v, AppSoundHandle h) {
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (*it == h) {
            v.erase(it);
            return;
        }
    }
}

// Drops a handle from every table; answers whether any held it. Lock held.
bool forgetHandleLocked(AppSoundHandle h) {
    bool known = global_audioEntities.erase(h) > 0;
    known = global_backgroundPlayers.erase(h) > 0 || known;
    known = global_effectPlayers.erase(h) > 0 || known;
    eraseFrom(global_backgroundAudioEntities, h);
    eraseFrom(global_effectAudioEntities, h);
    return known;
}

// Streaming thread: a sound ended by itself and its entity is gone.
void onSoundRetired(uint64_t id) {
    std::lock_guard<std::mutex> lock(g_tablesLock);
    forgetHandleLocked(id);
}

std::string toUtf8(const std::string& gbk) {
    G_CodeConverter* conv = G_CodeConverter::getInstance();
    int n = conv->gbk2utf8(gbk.c_str(), nullptr);
    std::string out(static_cast<size_t>(n) + 1, '\0');
    conv->gbk2utf8(gbk.c_str(), &out[0]);
    out.resize(strlen(out.c_str()));
    return out;
}

std::string extensionOf(const std::string& path) {
    size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

enum class SoundKind { None, Ogg, Mp3, Unplayable };

// The file a path plays, by the fallback rules: an existing Ogg file itself; an
// existing file of another kind unchanged; else the first existing file of the
// same name ending in mp3, caf, m4a or wma.
SoundKind resolveSoundFile(const std::string& path, std::string& file) {
    const std::string ext = extensionOf(path);
    const bool isOgg = ext == "ogg";
    if (isFileExist(path.c_str())) {
        file = path;
        if (isOgg) return SoundKind::Ogg;
    } else {
        size_t dot = path.rfind('.');
        const std::string base = dot == std::string::npos ? path + "." : path.substr(0, dot + 1);
        file.clear();
        std::string tried;
        for (const char* alt : {"mp3", "caf", "m4a", "wma"}) {
            tried = base + alt;
            if (isFileExist(tried.c_str())) {
                file = tried;
                break;
            }
        }
        if (file.empty()) {
            appLog("Unable to play soundFile %s, which dose not exist!", toUtf8(tried).c_str());
            return SoundKind::None;
        }
    }
    return extensionOf(file) == "mp3" ? SoundKind::Mp3 : SoundKind::Unplayable;
}

// The cached stream of the file, made and cached on first use; null (logged)
// when no player can be made for it.
G_DecodedAudioStream* streamFor(const std::string& file, SoundKind kind, bool cache) {
    if (G_ABaseAudioStream* s = global_audioManager->getAudioStream(file)) {
        return static_cast<G_DecodedAudioStream*>(s);
    }
    if (kind == SoundKind::Ogg) {
        G_OggStream* s = new G_OggStream(file.c_str(), cache);
        global_audioManager->addAudioStream(file, s);
        return s;
    }
    if (kind == SoundKind::Mp3) {
        G_Mp3Stream* s = new G_Mp3Stream(file.c_str(), cache);
        if (s->getError().empty()) {
            global_audioManager->addAudioStream(file, s);
            return s;
        }
        appLog("Unable to new player for soundFile %s, %s, which may not exist!", toUtf8(file).c_str(),
               s->getError().c_str());
        delete s;
        return nullptr;
    }
    appLog("Unable to new player for soundFile %s, %s, which may not exist!", toUtf8(file).c_str(),
           "no player for this format");
    return nullptr;
}

// ---- drivers ----

// OpenAL Soft probes its backends when the default device opens; without a
// sound card ALSA and OpenAL print each failure on stderr. The probe runs
// quietly and its outcome is the one "sound:" line; ALSOFT_LOGLEVEL, when the
// user sets it, still shows OpenAL's own messages.
void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

class QuietDeviceProbe {
public:
    QuietDeviceProbe() {
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        // OpenAL loads the same libasound, so its handler is the one set here.
        m_alsa = dlopen("libasound.so.2", RTLD_LAZY);
        if (m_alsa != nullptr) {
            m_setHandler = reinterpret_cast<SetHandler>(dlsym(m_alsa, "snd_lib_error_set_handler"));
            if (m_setHandler != nullptr) m_setHandler(quietAlsaError);
        }
    }
    // libasound stays loaded: its configuration cache, reachable only from its
    // own globals, would otherwise read as a leak at exit.
    ~QuietDeviceProbe() {
        if (m_setHandler != nullptr) m_setHandler(nullptr); // ALSA's own handler again
    }

private:
    typedef void (*Handler)(const char*, int, const char*, int, const char*, ...);
    typedef int (*SetHandler)(Handler);
    void* m_alsa = nullptr;
    SetHandler m_setHandler = nullptr;
};

bool openOpenAL() {
    G_AudioManager* manager = G_AudioManager::getInstance();
    manager->setRetireListener(onSoundRetired);
    bool opened = false;
    {
        QuietDeviceProbe quiet;
        opened = manager->initOpenALEnv(true);
    }
    if (!opened) {
        G_AudioManager::destroyInstance();
        return false;
    }
    global_audioManager = manager;
    return true;
}

bool openNull() { return true; }

struct SoundDriver {
    const char* name;
    bool (*open)();
};

const SoundDriver kDrivers[] = {
    {"openal", openOpenAL},
    {"null", openNull},
};

}  // namespace

void initAudioEnv() {
    if (global_audioManager) return;
    static bool logged = false;
    const char* wanted = getenv("APP_AUDIO");
    if (!wanted || !*wanted) wanted = "openal";
    const SoundDriver* driver = nullptr;
    for (const SoundDriver& d : kDrivers) {
        if (strcmp(d.name, wanted) == 0) driver = &d;
    }
    if (!driver) {
        appLog("sound: unknown APP_AUDIO=%s, using openal", wanted);
        driver = &kDrivers[0];
    }
    const char* chosen = driver->name;
    if (!driver->open()) {
        chosen = "null (no OpenAL device could be opened)";
    }
    if (!logged) {
        appLog("sound: %s", chosen);
        logged = true;
    }
}

void releaseAudioEnv() {
    if (!global_audioManager) return;
    {
        std::lock_guard<std::mutex> lock(g_tablesLock);
        global_audioEntities.clear();
        global_backgroundAudioEntities.clear();
        global_effectAudioEntities.clear();
        global_backgroundPlayers.clear();
        global_effectPlayers.clear();
    }
    global_audioManager->release();
    global_audioManager->releaseOpenALEnv();
    G_AudioManager::destroyInstance();
    global_audioManager = nullptr;
}

bool isFileExist(const char* path) {
    FILE* f = CPCUtils::getFile(path, "rb");
    if (!f) return false;
    fclose(f);
    return true;
}

void appSetSoundTap(const AppSoundTap* tap) { g_soundTap = tap; }

AppSoundHandle soundPlay(const char* path, bool loop, float volume, bool background, bool cache) {
    if (g_soundTap && g_soundTap->play) g_soundTap->play(path, loop, volume, background, cache);
    if (!global_audioManager || !path) return 0;
    std::string file;
    const SoundKind kind = resolveSoundFile(path, file);
    if (kind == SoundKind::None) return 0;
    G_DecodedAudioStream* stream = streamFor(file, kind, cache);
    if (!stream) return 0;

    G_AudioEntity* entity = new G_AudioEntity(stream);
    entity->setAudioVolume(volume);
    if (loop) entity->setPlayMode(PLAY_MODE_LOOP);
    const AppSoundHandle handle = entity->getId();
    {
        std::lock_guard<std::mutex> lock(g_tablesLock);
        if (kind == SoundKind::Ogg) {
            global_audioEntities.insert(handle);
            (background ? global_backgroundAudioEntities : global_effectAudioEntities).push_back(handle);
        } else {
            (background ? global_backgroundPlayers : global_effectPlayers).insert(handle);
        }
    }
    // From here the manager owns the entity, unless it never started.
    if (!global_audioManager->playAudioEntity(entity, true)) {
        {
            std::lock_guard<std::mutex> lock(g_tablesLock);
            forgetHandleLocked(handle);
        }
        delete entity;
        return 0;
    }
    return handle;
}

AppSoundHandle soundPlayStream(G_ABaseAudioStream* stream, float volume) {
    if (!global_audioManager || !stream) return 0;
    G_AudioEntity* entity = new G_AudioEntity(stream);
    entity->setAudioVolume(volume);
    const AppSoundHandle handle = entity->getId();
    {
        std::lock_guard<std::mutex> lock(g_tablesLock);
        global_audioEntities.insert(handle);
    }
    if (!global_audioManager->playAudioEntity(entity, true)) {
        {
            std::lock_guard<std::mutex> lock(g_tablesLock);
            forgetHandleLocked(handle);
        }
        delete entity;
        return 0;
    }
    return handle;
}

void soundStop(AppSoundHandle handle) {
    if (!global_audioManager || handle == 0) return;
    bool known;
    {
        std::lock_guard<std::mutex> lock(g_tablesLock);
        known = forgetHandleLocked(handle);
    }
    if (known) global_audioManager->removeAudioEntityById(handle);
}

void soundStop() {
    if (g_soundTap && g_soundTap->stop) g_soundTap->stop();
    if (!global_audioManager) return;
    {
        std::lock_guard<std::mutex> lock(g_tablesLock);
        global_audioEntities.clear();
        global_backgroundAudioEntities.clear();
        global_effectAudioEntities.clear();
        global_backgroundPlayers.clear();
        global_effectPlayers.clear();
    }
    global_audioManager->stop();
}

void effectSoundStop() {
    if (g_soundTap && g_soundTap->effectStop) g_soundTap->effectStop();
    if (!global_audioManager) return;
    std::vector<AppSoundHandle> effects;
    {
        std::lock_guard<std::mutex> lock(g_tablesLock);
        effects.swap(global_effectAudioEntities);
    }
    for (AppSoundHandle h : effects) soundStop(h);
}

void soundStopAllEffects() {
    if (!global_audioManager) return;
    effectSoundStop();
    std::set<AppSoundHandle> players;
    {
        std::lock_guard<std::mutex> lock(g_tablesLock);
        players = global_effectPlayers;
    }
    for (AppSoundHandle h : players) soundStop(h);
}

void soundPause() {
    if (global_audioManager) global_audioManager->pause();
}

void soundResume() {
    if (global_audioManager) global_audioManager->resume();
}

bool soundPreloadEffect(const char* path) {
    if (g_soundTap && g_soundTap->preload) g_soundTap->preload(path);
    if (!global_audioManager || !path) return false;
    std::string file;
    const SoundKind kind = resolveSoundFile(path, file);
    if (kind == SoundKind::None) return false;
    G_DecodedAudioStream* stream = streamFor(file, kind, true);
    return stream && stream->decodeAll();
}

void soundUnloadEffect(const char* path) {
    if (g_soundTap && g_soundTap->unload) g_soundTap->unload(path);
    if (!global_audioManager || !path) return;
    std::string file;
    if (global_audioManager->getAudioStream(path)) {
        file = path;
    } else if (resolveSoundFile(path, file) == SoundKind::None) {
        return;
    }
    // Sounds of the stream are retired first; the retire listener drops their handles.
    global_audioManager->unloadAudioStream(file);
}
