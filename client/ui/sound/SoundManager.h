#pragma once

#include <map>

#include "client/frame/Singleton.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class AudioSource;
class Control;

/// Plays short sounds at the player's volume, and the click of every button. Each is loaded once for a scene, and
/// played by a pool of sources.
class SoundManager final : public SingletonComponent<SoundManager> {
public:
    static void Describe(Type<SoundManager>& type);

    /// The reference names a template with an AudioSource, or just a clip. It is dropped while sound is off or the
    /// scene changes, and so is an empty one.
    static void Play(const AssetReference& reference);
    static void Click();

    void ClearAudioSources();
    void ReEnableSound() { m_enableSound = true; }
    /// False during a scene change.
    bool EnableSound() const { return m_enableSound; }

private:
    struct Pool {
        bool IsLoaded() const { return source || clip; }
        void Release() const;

        // One of the two, once it is loaded.
        Ptr<const Template> source;
        Ptr<const AudioClip> clip;
        std::vector<Handle<AudioSource>> copies;
        bool abandoned = false;
    };

    void OnInit() override;
    void OnControlClicked(Control& control);

    Routine PlayWhenLoaded(AssetReference reference);
    Task<> LoadSound(AssetReference reference, Ref<Pool> pool);
    void PlayFrom(Pool& pool);
    Handle<AudioSource> MakeCopy(const Pool& pool) const;
    void Note(std::string_view message) const;

    AssetReference m_buttonClickRef;
    bool m_enableLogs = false;
    std::map<std::string, Ref<Pool>> m_cachedSources;
    bool m_enableSound = true;
};

} // namespace Velmor
