/*
 * Plays three kinds of sound stream for a scene: music, ambience and one background sound, with
 * the music and background routed through a reverb slot when there is one. Initialize builds the
 * track lists and the reverb effect and may start an opening track; Update then runs each frame,
 * replaces streams that have stopped and refreshes the reverb. Music and ambience streams are
 * recorded in createdStreams, which PlayTrack searches for reuse and Release empties, while the
 * background stream is held apart from it. Gains are worked out when a stream is started or
 * ApplyVolumes is called, not continuously.
 */
#include "game/world/things/MusicManager.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/world/modes/GameModeNames.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/OptionFactors.h"
#include "game/base/settings/SettingsManager.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/Sound.h>

#include <algorithm>
#include <cstdlib>

namespace Ashgrave
{

namespace
{

constexpr const char* kEffectName = "Environmet";
constexpr const char* kSlotName = "EnvironmetSlot";
constexpr const char* kTitleTrack = "Ember Fall.ogg";

/// The music list: the day tracks (left out: 3 to 7 and 9), the title
/// track and "Loss.ogg", then the night tracks, "Fatality.ogg" and
/// "Awakening.ogg"; the number of day entries.
std::int16_t BuildMusicList(std::vector<std::string>& list)
{
    list.clear();
    for (int track : {1, 2, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})
        list.push_back("L2D_" + std::to_string(track) + ".ogg");
    list.push_back(kTitleTrack);
    list.push_back("Loss.ogg");
    // The count is taken between the two parts and marks where night begins: 14 numbered tracks
    // and two named ones make 16, so day is entries 0 to 15 and night the 27 entries 16 to 42.
    // Named tracks can therefore also come up in the random choice.
    const std::int16_t day = static_cast<std::int16_t>(list.size());
    for (int track = 1; track <= 25; ++track)
        list.push_back("L2N_" + std::to_string(track) + ".ogg");
    list.push_back("Fatality.ogg");
    list.push_back("Awakening.ogg");
    return day;
}

/// The ambience list: four day tracks, then five night tracks; the number of day entries.
std::int16_t BuildAmbienceList(std::vector<std::string>& list)
{
    list.clear();
    for (int track = 1; track <= 4; ++track)
        list.push_back("L1D_" + std::to_string(track) + ".ogg");
    for (int track = 1; track <= 5; ++track)
        list.push_back("L1N_" + std::to_string(track) + ".ogg");
    // Must equal the number of day tracks pushed above, because PickTrack uses it as the start of
    // the night part.
    return 4;
}

/// The container the sound module reads the file as.
TorvaneApi::SOUND_STREAM_CONTAINER ContainerOf(const std::string& fileName)
{
    // The test is case-sensitive and looks anywhere in the name; whatever lacks ".ogg" is opened
    // as a wave file.
    return fileName.find(".ogg") != std::string::npos ? TorvaneApi::GSSC_OGG : TorvaneApi::GSSC_WAV_FILE;
}

/// A random entry of the day part (the first `day` entries) or of the night part.
const std::string& PickTrack(const std::vector<std::string>& list, std::int16_t day, bool isDay)
{
    // Both parts must hold at least one entry, or the remainder divides by zero; the callers check
    // this first. With 16 day entries out of 43, day gives 0 to 15 and night 16 plus 0 to 26.
    if (isDay)
        return list[static_cast<std::size_t>(std::rand() % day)];
    return list[static_cast<std::size_t>(day + std::rand() % (static_cast<int>(list.size()) - day))];
}

// In these modes Update keeps choosing new tracks; in other modes it starts no music or ambience
// of its own.
bool IsRotatingMode(int mode)
{
    return mode == kGameModeStory || mode == kGameModeTutorial || mode == kGameModePrologue ||
           mode == kGameModeEpisode1 || mode == kGameModeSurvival;
}

}

const TorvaneMath::CVector3 CMusicManager::kIntroMusicPosition(-15.745f, 0.1f, -7.259f);

CMusicManager::CMusicManager(IMusicScene& theScene) : scene(theScene)
{
    // Finished until a track ends, so that the first track starts at once.
    pauseTimer.Start(0.0f, 0.0f, 1.0f, 0.0f, 0.0f, false);
    reverbTimer.Start(0.0f, 1.0f, 10.0f, 0.0f, 0.0f, true);
}

TorvaneApi::ISoundInterface* CMusicManager::Sound()
{
    // The interface is asked for on each call and may be null. The note is logged once per
    // manager, since Update comes through here every frame.
    TorvaneApi::ISoundInterface* sound = EngineApis().GetSound();
    if (sound == nullptr && !soundMissingNoted)
    {
        soundMissingNoted = true;
        if (Core::ILog* log = GameLog())
            log->Write("The game has no sound module, so the scene plays no music, ambience or background sound\n",
                       Core::LMT_INFO);
    }
    return sound;
}

float CMusicManager::MusicGain() const
{
    // The factors multiply, so a zero in any of them silences the music: a level of 0.8 with both
    // factors at 0.5 gives 0.2.
    const IOptionFactors& factors = OptionFactors();
    return musicLevel * factors.GetVolumeFactor(EVolumeChannel::Music) *
           factors.GetVolumeFactor(EVolumeChannel::Overall);
}

float CMusicManager::AmbienceGain() const
{
    const IOptionFactors& factors = OptionFactors();
    return ambienceLevel * factors.GetVolumeFactor(EVolumeChannel::Background) *
           factors.GetVolumeFactor(EVolumeChannel::Overall);
}

float CMusicManager::BackgroundGain() const
{
    // Shares the Background volume channel with the ambience, but only this gain carries the duck
    // factor, so entering a building leaves music and ambience as they are.
    const IOptionFactors& factors = OptionFactors();
    return backgroundLevel * factors.GetVolumeFactor(EVolumeChannel::Background) *
           factors.GetVolumeFactor(EVolumeChannel::Overall) * duckFactor;
}

bool CMusicManager::IsDay()
{
    const int time = scene.GetMusicTimeOfDay();
    // Both ends belong to the day: 800 and 2000 are day, 799 and 2001 are night.
    return time >= 800 && time <= 2000;
}

bool CMusicManager::Finished(TorvaneApi::ISoundStream* stream)
{
    // A null stream does not count as finished, so callers that want to act on a missing stream
    // have to test for null as well.
    return stream != nullptr && stream->GetState() == TorvaneApi::GSSS_STOPED;
}

void CMusicManager::Initialize(const std::string& thePreset, const std::string& backgroundName, float theMusicLevel,
                               float theAmbienceLevel, float theBackgroundLevel)
{
    // The levels and lists come before any playing: the gains are computed from the levels, and
    // PlayTrack creates a stream only for a name in its list.
    musicLevel = theMusicLevel;
    ambienceLevel = theAmbienceLevel;
    backgroundLevel = theBackgroundLevel;
    musicDayCount = BuildMusicList(musicList);
    ambienceDayCount = BuildAmbienceList(ambienceList);
    TorvaneApi::ISoundInterface* sound = Sound();
    // With an empty preset or the setting off no effect is made, and the later routing and preset
    // changes are skipped through their null tests. This precedes the background sound so that its
    // stream finds the slot.
    if (sound != nullptr && !thePreset.empty() && CSettingsManager::GetEnvironmentalSound(GameSettings()))
    {
        environmentEffect = sound->EffectAdd(kEffectName);
        environmentSlot = sound->EffectSlotAdd(kSlotName);
        if (environmentEffect != nullptr && environmentSlot != nullptr)
        {
            environmentEffect->SetType(static_cast<TorvaneApi::SOUND_EFFECT_TYPE>(1));
            environmentEffect->SetPreset(thePreset);
            environmentSlot->SetEffect(environmentEffect);
        }
    }
    defaultPreset = thePreset;
    rememberedPreset = thePreset;
    if (sound == nullptr)
        return;
    if (!backgroundName.empty())
        SetBackgroundSound(backgroundName);
    if (scene.GetMusicGameMode() == kGameModeIntro)
    {
        // The intro loops its track and returns, so the scene's start mode plays no part there.
        PlayMusic(kTitleTrack, true);
        return;
    }
    // Picks an opening track for special starts. When none applies the music stream stays null,
    // and in a rotating mode the first Update then chooses a track.
    switch (CurrentScene().GetSceneStartMode())
    {
    case 1:
        PlayMusic("Loss.ogg", false);
        break;
    case 5:
        PlayMusic("Awakening.ogg", false);
        break;
    default:
        if (CurrentScene().GetCurrentSceneName() == "dovo_2.scs")
            PlayMusic("Fatality.ogg", false);
        break;
    }
}

void CMusicManager::CheckReverb(int elapsedMilliseconds)
{
    if (!reverbTimer.done)
    {
        // The frame that ends the wait still returns here; the player's place is looked up on the
        // next call.
        reverbTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
        return;
    }
    std::string preset;
    // When the player is in no preset's range an empty string is passed, which SetReverbPreset
    // turns into the default.
    SetReverbPreset(scene.FindPlayerReverbPreset(preset) ? preset : std::string());
    reverbTimer.Start(0.0f, 1.0f, 10.0f, 0.0f, 0.0f, true);
}

void CMusicManager::Update(int elapsedMilliseconds)
{
    TorvaneApi::ISoundInterface* sound = Sound();
    if (sound == nullptr)
        return;
    CheckReverb(elapsedMilliseconds);
    // The background stream is created without looping, and the repeat is made here by replacing
    // it once it stops. The name is copied first because the stream is removed before its
    // successor is made. If creation fails the pointer stays null, and this branch does not run
    // again until a new background sound is set.
    if (Finished(backgroundStream))
    {
        // The loop goes on under the same name for as long as the scene runs.
        const std::string name = backgroundStream->GetName();
        sound->SoundStreamRemove(backgroundStream);
        backgroundStream = CreateStream(*sound, name, false);
        if (backgroundStream != nullptr)
        {
            backgroundStream->Play(false);
            backgroundStream->SetGain(BackgroundGain());
            if (environmentSlot != nullptr)
                backgroundStream->SetAuxiliaryFilter(environmentSlot, 0, nullptr);
            else
                backgroundStream->ResetAuxiliaryFilter(0);
        }
    }
    const int mode = scene.GetMusicGameMode();
    if (IsRotatingMode(mode))
    {
        // Ambience has no pause: a missing or ended track is replaced in the same frame.
        if (ambienceStream == nullptr || Finished(ambienceStream))
            PlayRandomAmbience();
        // An ended track starts the pause and is destroyed, which makes the pointer null and lets
        // the block below count the pause from this same frame. If the next track cannot be
        // opened, the pointer stays null with the timer done, so the following Update picks again.
        if (Finished(musicStream))
        {
            pauseTimer.Start(0.0f, 3.0f, 1.0f / 3.0f, 0.0f, 0.0f, true);
            StopMusic(true);
        }
        if (musicStream == nullptr)
        {
            pauseTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
            if (pauseTimer.done)
                PlayRandomMusic();
        }
        TorvaneMath::CVector3 position;
        TorvaneMath::CVector3 direction;
        // The stream is moved along with the listener each frame, one unit up and offset by the
        // direction. The two vectors are used only when the scene reports a place.
        if (musicStream != nullptr && scene.GetMusicListenerPlace(position, direction))
            musicStream->SetPosition(position + TorvaneMath::CVector3(0.0f, 1.0f, 0.0f) + direction);
        return;
    }
    // While the defend-area mode is active its music is destroyed; while it is inactive a playing
    // track is held at the fixed position below.
    if (mode == kGameModeDefendArea && scene.IsMusicGameModeActive())
    {
        StopMusic(true);
        return;
    }
    if ((mode == kGameModeDefendArea || mode == kGameModeIntro) && musicStream != nullptr)
        musicStream->SetPosition(kIntroMusicPosition);
}

void CMusicManager::Release()
{
    musicDayCount = 0;
    ambienceDayCount = 0;
    TorvaneApi::ISoundInterface* sound = EngineApis().GetSound();
    // The background stream is not in createdStreams, so it needs its own removal. The music and
    // ambience pointers are only cleared, as the loop below removes their streams. Streams go
    // before the slot, and the slot before the effect, so nothing is removed while something still
    // uses it.
    if (sound != nullptr && backgroundStream != nullptr)
        sound->SoundStreamRemove(backgroundStream);
    backgroundStream = nullptr;
    musicStream = nullptr;
    ambienceStream = nullptr;
    if (sound != nullptr)
        for (TorvaneApi::ISoundStream* stream : createdStreams)
            sound->SoundStreamRemove(stream);
    createdStreams.clear();
    musicList.clear();
    ambienceList.clear();
    if (sound != nullptr && environmentSlot != nullptr)
        sound->EffectSlotRemove(environmentSlot);
    environmentSlot = nullptr;
    if (sound != nullptr && environmentEffect != nullptr)
        sound->EffectRemove(environmentEffect);
    environmentEffect = nullptr;
}

void CMusicManager::ApplyVolumes()
{
    // Streams keep the gain they were last given, so a change of the volume options is heard on
    // running streams only after this call.
    if (musicStream != nullptr)
        musicStream->SetGain(MusicGain());
    if (ambienceStream != nullptr)
        ambienceStream->SetGain(AmbienceGain());
    if (backgroundStream != nullptr)
        backgroundStream->SetGain(BackgroundGain());
}

TorvaneApi::ISoundStream* CMusicManager::CreateStream(TorvaneApi::ISoundInterface& sound, const std::string& fileName,
                                                      bool loop)
{
    // The file name is also the stream's name, which lets PlayTrack find a stream by file and
    // Update recreate the background from its name.
    TorvaneApi::ISoundStream* stream = sound.SoundStreamAdd(fileName, fileName, loop, ContainerOf(fileName));
    if (stream != nullptr)
        stream->SetSerializable(false);
    return stream;
}

void CMusicManager::SetBackgroundSound(const std::string& fileName)
{
    TorvaneApi::ISoundInterface* sound = Sound();
    if (sound == nullptr)
        return;
    // The old stream goes first even when the new name is the same, so the sound restarts. An
    // empty name just stops the background.
    if (backgroundStream != nullptr)
    {
        sound->SoundStreamRemove(backgroundStream);
        backgroundStream = nullptr;
    }
    if (fileName.empty())
        return;
    backgroundStream = CreateStream(*sound, fileName, false);
    if (backgroundStream == nullptr)
        return;
    backgroundStream->Play(false);
    backgroundStream->SetGain(BackgroundGain());
    if (environmentSlot != nullptr)
        backgroundStream->SetAuxiliaryFilter(environmentSlot, 0, nullptr);
}

void CMusicManager::SetReverbPreset(const std::string& preset)
{
    if (environmentEffect == nullptr || environmentSlot == nullptr || preset == rememberedPreset)
        return;
    environmentEffect->SetPreset(preset.empty() ? defaultPreset : preset);
    // What is remembered is the default, so a volume's preset is applied
    // at every check while the player stands in it.
    rememberedPreset = defaultPreset;
    environmentSlot->SetEffect(environmentEffect);
}

void CMusicManager::OnEnterBuilding()
{
    // The factor is stored as well as applied, so a background stream started or restarted inside
    // the building is quieter too.
    duckFactor = kBuildingDuck;
    if (backgroundStream != nullptr)
        backgroundStream->SetGain(BackgroundGain());
}

void CMusicManager::OnLeaveBuilding()
{
    duckFactor = 1.0f;
    if (backgroundStream != nullptr)
        backgroundStream->SetGain(BackgroundGain());
}

void CMusicManager::PlayTrack(const std::string& fileName, bool loop, const std::vector<std::string>& list,
                              TorvaneApi::ISoundStream*& current, float gain, bool routed)
{
    TorvaneApi::ISoundInterface* sound = Sound();
    if (sound == nullptr)
        return;
    TorvaneApi::ISoundStream* stream = nullptr;
    // A stream already created for this file is played again instead of opening a second one. The
    // list is checked only for new streams, and a name outside it is ignored without a message.
    for (TorvaneApi::ISoundStream* created : createdStreams)
        if (created->GetName() == fileName)
        {
            stream = created;
            break;
        }
    if (stream == nullptr)
    {
        if (std::find(list.begin(), list.end(), fileName) == list.end())
            return;
        try
        {
            stream = CreateStream(*sound, fileName, loop);
        }
        catch (const Core::CCoreException&)
        {
            // A track the module cannot open leaves no music; the rotation picks again.
            return;
        }
        if (stream == nullptr)
            return;
        createdStreams.push_back(stream);
    }
    stream->Play(loop);
    stream->SetGain(gain);
    // Set only once a stream is playing; on the early returns above the caller's pointer keeps its
    // value.
    current = stream;
    if (routed && environmentSlot != nullptr)
        stream->SetAuxiliaryFilter(environmentSlot, 0, nullptr);
}

void CMusicManager::StopTrack(TorvaneApi::ISoundStream*& current, bool destroy, bool routed)
{
    if (current == nullptr)
        return;
    if (routed && environmentSlot != nullptr)
        current->ResetAuxiliaryFilter(0);
    current->Stop();
    // Without destroy the stream stays in createdStreams, ready for reuse, and the caller's
    // pointer still refers to it.
    if (!destroy)
        return;
    // The entry leaves the list before the stream is removed; otherwise PlayTrack could find a
    // dead pointer or Release remove it twice.
    const auto found = std::find(createdStreams.begin(), createdStreams.end(), current);
    if (found != createdStreams.end())
        createdStreams.erase(found);
    if (TorvaneApi::ISoundInterface* sound = Sound())
        sound->SoundStreamRemove(current);
    current = nullptr;
}

void CMusicManager::PlayMusic(const std::string& fileName, bool loop)
{
    // The old music is destroyed first, so asking for the track that is already playing opens it
    // afresh from the start.
    StopMusic(true);
    PlayTrack(fileName, loop, musicList, musicStream, MusicGain(), true);
}

void CMusicManager::PlayAmbience(const std::string& fileName, bool loop)
{
    // The old ambience is only stopped, so returning to the same file can reuse its stream.
    StopAmbience(false);
    PlayTrack(fileName, loop, ambienceList, ambienceStream, AmbienceGain(), false);
}

void CMusicManager::StopMusic(bool destroy) { StopTrack(musicStream, destroy, true); }

void CMusicManager::StopAmbience(bool destroy) { StopTrack(ambienceStream, destroy, false); }

void CMusicManager::PlayRandomMusic()
{
    StopMusic(true);
    // Before Initialize there is nothing to pick from.
    if (musicDayCount <= 0 || musicList.size() <= static_cast<std::size_t>(musicDayCount))
        return;
    PlayMusic(PickTrack(musicList, musicDayCount, IsDay()), false);
}

void CMusicManager::PlayRandomAmbience()
{
    StopAmbience(true);
    // Requires at least one entry in both parts, which PickTrack needs; after Release the zero
    // count makes this return.
    if (ambienceDayCount <= 0 || ambienceList.size() <= static_cast<std::size_t>(ambienceDayCount))
        return;
    PlayAmbience(PickTrack(ambienceList, ambienceDayCount, IsDay()), false);
}

}
