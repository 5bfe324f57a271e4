#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/AudioClipAsset.h"
#include "platform/content/Catalog.h"
#include "platform/content/Instance.h"
#include "platform/content/DownloadCache.h"
#include "platform/content/LoadOperation.h"
#include "platform/content/MixerAsset.h"
#include "platform/content/Operation.h"
#include "platform/content/SoundListModel.h"
#include "platform/content/SpriteAsset.h"
#include "platform/content/Template.h"
#include "platform/content/TextAsset.h"
#include "platform/http/HttpClient.h"

namespace content {

class FetchJob;
class Job;

using CatalogOperation = LoadOperation<Catalog>;
using TextOperation = LoadOperation<TextAsset>;
using TemplateOperation = LoadOperation<Template>;
using SpriteOperation = LoadOperation<SpriteAsset>;
using SceneOperation = LoadOperation<engine::Scene>;
using InstanceOperation = LoadOperation<Instance>;
using AudioClipOperation = LoadOperation<AudioClipAsset>;
using MixerOperation = LoadOperation<MixerAsset>;
using SoundListOperation = LoadOperation<SoundListModel>;

// The content-catalog system: catalogs loaded by address, assets loaded by key, and the
// download of assets with their dependencies into a cache folder. Main thread only; the
// engine pumps the HTTP client and then calls Update once per frame.
//
// A key names the entry of the most recently loaded catalog that lists it. A catalog stays
// listed while an operation that loaded it is held, and a loaded asset stays loaded while an
// operation that loaded it is held: loading either again then ends at once.
class ContentSystem {
public:
    ContentSystem(http::HttpClient& http, std::filesystem::path cacheFolder);
    ContentSystem(const ContentSystem&) = delete;
    ContentSystem& operator=(const ContentSystem&) = delete;

    // The client the content loads through.
    http::HttpClient& Http() const { return http_; }

    // Readies the download cache; ends at once once it has succeeded.
    std::shared_ptr<Operation> Initialize();

    // Loads the catalog at an "http://", "https://" or "file://" URL or a plain path.
    std::shared_ptr<CatalogOperation> LoadCatalog(const std::string& address);
    bool HasKey(std::string_view key) const;
    // The keys of every listed catalog, sorted, each once.
    std::vector<std::string> Keys() const;

    // Loads the asset of kind "text" at `key`; from the cache when it was downloaded.
    std::shared_ptr<TextOperation> LoadText(const std::string& key);
    // Loads the asset of kind "template" at `key`. Unlike other loads, one that is wrong
    // from the start (an unknown key, another kind) has failed before the call returns.
    std::shared_ptr<TemplateOperation> LoadTemplate(const std::string& key);
    // Loads the asset of kind "sprite" at `key`.
    std::shared_ptr<SpriteOperation> LoadSprite(const std::string& key);
    // Loads the asset of kind "audioClip" at `key`: an MP3 file.
    std::shared_ptr<AudioClipOperation> LoadAudioClip(const std::string& key);
    // Loads the asset of kind "mixer" at `key`; while a load of it is held,
    // every load gives the same mixer, its parameters as code left them.
    std::shared_ptr<MixerOperation> LoadMixer(const std::string& key);
    // Loads the asset of kind "soundList" at `key`, with the templates it names.
    std::shared_ptr<SoundListOperation> LoadSoundList(const std::string& key);

    // Loads the asset of kind "scene" at `key` (a template document, docs/scenes.md) and,
    // once loaded, makes it the active scene in place of the current one; objects kept
    // across scene loads stay. The result names the scene while the operation is held.
    std::shared_ptr<SceneOperation> LoadScene(const std::string& key);
    // Unloads the scene that `loaded` made and releases `loaded`; the operation ends in
    // the next Update, once the scene's objects are gone. A scene that is not loaded (the
    // load failed, or it was unloaded or replaced) fails at once.
    std::shared_ptr<Operation> UnloadScene(SceneOperation& loaded);
    // Instantiates the template at `key` under `parent` (a root of the active scene when
    // null), in the parent's local space; ends at once when the template is held already,
    // and at once, failed, when the key is wrong. The instance keeps its template loaded
    // until ReleaseInstance.
    std::shared_ptr<InstanceOperation> Instantiate(const std::string& key, engine::Transform* parent);
    // Destroys an instance that Instantiate made and releases its template; false, doing
    // nothing, for any other object.
    bool ReleaseInstance(engine::GameObject* object);
    // Downloads into the cache what the keys and their dependencies, followed through,
    // fetch from the web and the cache does not hold yet. Entries of catalogs in a folder
    // are on this machine already and download nothing.
    std::shared_ptr<Operation> DownloadDependencies(const std::vector<std::string>& keys);
    // The bytes that DownloadDependencies would download now; unknown keys count nothing.
    std::uint64_t GetDownloadSize(const std::vector<std::string>& keys) const;

    // Moves the running operations on and ends those whose work has finished, calling
    // their callbacks. Operations started during this call end in a later one.
    void Update();

private:
    template <typename Asset>
    std::shared_ptr<LoadOperation<Asset>> Load(const std::string& key, bool failAtOnce = false);
    // The job that loads the entry at `key`, which must be of `kind`; a failed job otherwise.
    template <typename Asset>
    std::shared_ptr<Job> LoadJob(const std::string& key, AssetKind kind);
    // The job that loads an asset of that type from what `fetch` gets.
    template <typename Asset>
    std::shared_ptr<Job> MakeJob(std::shared_ptr<FetchJob> fetch);
    // An operation over `job`: ended at once when the job already succeeded (or, with
    // failAtOnce, failed), else pending.
    template <typename Op>
    std::shared_ptr<Op> Begin(std::shared_ptr<Job> job, bool failAtOnce = false);
    const CatalogEntry* Find(std::string_view key) const;
    // The entries of the keys and of their dependencies, followed through, each once;
    // false, with `error` set, when one of those keys is unknown.
    bool CollectEntries(const std::vector<std::string>& keys, std::vector<const CatalogEntry*>& entries,
                        std::string& error) const;
    // The entries among those that come from the web and are not cached yet.
    std::vector<const CatalogEntry*> ToDownload(const std::vector<const CatalogEntry*>& entries) const;

    http::HttpClient& http_;
    DownloadCache cache_;
    std::shared_ptr<Job> initialization_;
    // Loads by catalog address and by asset key, so that a held or running one is shared.
    std::map<std::string, std::weak_ptr<Job>, std::less<>> catalogLoads_;
    std::map<std::string, std::weak_ptr<Job>, std::less<>> assetLoads_;
    // Listed catalogs in the order they loaded, the newest last.
    std::vector<std::weak_ptr<const Catalog>> catalogs_;
    std::vector<std::shared_ptr<Operation>> pending_;
    // The templates of the instances Instantiate made, by the instance's id.
    std::map<int, std::shared_ptr<TemplateOperation>> instances_;
};

}  // namespace content
