/*
 * Loads assets by catalog key as jobs that Update moves forward, and hands callers operations that
 * watch them. An asset load finds the catalog entry, makes a job or joins the one already under
 * that key, and wraps it through Begin, which completes the operation at once or queues it. Loads
 * and catalogs are remembered by weak pointers, so they last as long as someone holds them. A
 * catalog must be loaded before its keys can be found, and Update has to be called again and
 * again, or queued operations do not end.
 */
#include "platform/content/ContentSystem.h"

#include <algorithm>
#include <utility>
#include <set>
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Scene.h"
#include <unordered_set>

#include "platform/content/DownloadJob.h"
#include "platform/content/FetchJob.h"
#include "platform/content/InitializeJob.h"
#include "platform/content/InstanceJob.h"
#include "platform/content/Job.h"
#include "platform/content/SceneJob.h"
#include "platform/content/SoundListJob.h"
#include "platform/content/TemplateJob.h"

namespace content {

namespace {

std::string Unknown(std::string_view key) { return "No loaded catalog lists '" + std::string(key) + "'"; }

// The running or held job under `name`, unless it failed or is gone.
std::shared_ptr<Job> Reusable(const std::map<std::string, std::weak_ptr<Job>, std::less<>>& jobs,
                              std::string_view name) {
    const auto found = jobs.find(name);
    if (found == jobs.end()) return nullptr;
    auto job = found->second.lock();
    return job && job->Status() != OperationStatus::Failed ? job : nullptr;
}

}  // namespace

// A template's job goes on to load the sprites and clips it names.
template <>
std::shared_ptr<Job> ContentSystem::MakeJob<Template>(std::shared_ptr<FetchJob> fetch) {
    // The callbacks capture this, so the ContentSystem must outlive the jobs.
    return std::make_shared<TemplateJob>(
        std::move(fetch), [this](const std::string& key) { return LoadSprite(key); },
        [this](const std::string& key) { return LoadAudioClip(key); });
}

// A sound list's job goes on to load the templates of its entries.
template <>
std::shared_ptr<Job> ContentSystem::MakeJob<SoundListModel>(std::shared_ptr<FetchJob> fetch) {
    return std::make_shared<SoundListJob>(std::move(fetch), [this](const std::string& key) { return LoadTemplate(key); });
}

// For kinds that name no other assets the fetch is the whole job. The specialisations above must
// be declared before a Load call uses them.
template <typename Asset>
std::shared_ptr<Job> ContentSystem::MakeJob(std::shared_ptr<FetchJob> fetch) {
    return fetch;
}

ContentSystem::ContentSystem(http::HttpClient& http, std::filesystem::path cacheFolder)
    : http_(http), cache_(std::move(cacheFolder)) {}

std::shared_ptr<Operation> ContentSystem::Initialize() {
    // Held by a strong pointer, unlike the loads, so repeated calls share one job for good unless
    // it failed.
    if (!initialization_ || initialization_->Status() == OperationStatus::Failed) {
        initialization_ = std::make_shared<InitializeJob>(cache_);
    }
    return Begin<Operation>(initialization_);
}

std::shared_ptr<CatalogOperation> ContentSystem::LoadCatalog(const std::string& address) {
    // Joining a held load does not move its catalog to the front: after A, then B, then A again, B
    // still wins for keys in both.
    if (auto job = Reusable(catalogLoads_, address)) return Begin<CatalogOperation>(std::move(job));
    const auto where = Location::FromAddress(address);
    if (!where) return Begin<CatalogOperation>(Job::Failed("Unsupported catalog address " + address));

    auto decode = [this, where = *where](std::string bytes, std::string& error) -> std::shared_ptr<const void> {
        auto catalog = Catalog::Parse(bytes, where, error);
        // Listed when the text is decoded, so the order, and with it which catalog wins in Find,
        // is the order loads finish and not the order they were asked for.
        if (catalog) catalogs_.push_back(catalog);
        return catalog;
    };
    auto job = std::make_shared<FetchJob>(*where, 0, std::move(decode), http_);
    catalogLoads_.insert_or_assign(address, job);
    return Begin<CatalogOperation>(std::move(job));
}

bool ContentSystem::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::vector<std::string> ContentSystem::Keys() const {
    std::set<std::string> keys;
    for (const auto& listed : catalogs_) {
        if (const auto catalog = listed.lock()) {
            for (auto& key : catalog->Keys()) keys.insert(std::move(key));
        }
    }
    return {keys.begin(), keys.end()};
}

std::shared_ptr<TextOperation> ContentSystem::LoadText(const std::string& key) { return Load<TextAsset>(key); }

std::shared_ptr<TemplateOperation> ContentSystem::LoadTemplate(const std::string& key) {
    return Load<Template>(key, true);
}

std::shared_ptr<SpriteOperation> ContentSystem::LoadSprite(const std::string& key) { return Load<SpriteAsset>(key); }

std::shared_ptr<AudioClipOperation> ContentSystem::LoadAudioClip(const std::string& key) {
    return Load<AudioClipAsset>(key);
}

std::shared_ptr<MixerOperation> ContentSystem::LoadMixer(const std::string& key) { return Load<MixerAsset>(key); }

std::shared_ptr<SoundListOperation> ContentSystem::LoadSoundList(const std::string& key) {
    return Load<SoundListModel>(key);
}

template <typename Asset>
std::shared_ptr<LoadOperation<Asset>> ContentSystem::Load(const std::string& key, bool failAtOnce) {
    return Begin<LoadOperation<Asset>>(LoadJob<Asset>(key, Asset::kKind), failAtOnce);
}

template <typename Asset>
std::shared_ptr<Job> ContentSystem::LoadJob(const std::string& key, AssetKind kind) {
    const CatalogEntry* entry = Find(key);
    if (!entry) return Job::Failed(Unknown(key));
    // Checked before a running job is reused, since jobs are stored by key alone and hold their
    // asset without its type.
    if (entry->kind != kind) {
        return Job::Failed("'" + key + "' is of kind " + std::string(ToString(entry->kind)) + ", not " +
                           std::string(ToString(kind)));
    }
    if (auto job = Reusable(assetLoads_, key)) return job;
    Location from = entry->location;
    std::uint64_t downloadBytes = 0;
    // A web file already in the cache is read from disk and counts as 0 bytes to download;
    // otherwise the entry's size counts.
    if (from.source == Location::Source::Web) {
        if (cache_.Has(from.address)) {
            from = {Location::Source::File, cache_.PathFor(from.address).string()};
        } else {
            downloadBytes = entry->size;
        }
    }
    auto decode = [](std::string bytes, std::string& error) -> std::shared_ptr<const void> {
        return Asset::Decode(std::move(bytes), error);
    };
    auto job = MakeJob<Asset>(std::make_shared<FetchJob>(std::move(from), downloadBytes, std::move(decode), http_));
    assetLoads_.insert_or_assign(key, job);
    return job;
}

std::shared_ptr<SceneOperation> ContentSystem::LoadScene(const std::string& key) {
    // A scene is made anew by each load, so its document's load is its own.
    std::shared_ptr<Job> document = LoadJob<Template>(key, AssetKind::Scene);
    assetLoads_.erase(key);
    return Begin<SceneOperation>(std::make_shared<SceneJob>(std::move(document)));
}

std::shared_ptr<Operation> ContentSystem::UnloadScene(SceneOperation& loaded) {
    // Read before Release, which gives up the operation's hold; the operation is released even
    // when there turns out to be no scene to unload.
    const engine::Scene* scene = loaded.Result();
    loaded.Release();
    if (scene == nullptr || !scene->isLoaded()) {
        return Begin<Operation>(Job::Failed("The scene is not loaded"), true);
    }
    engine::Engine::Instance().UnloadScene(const_cast<engine::Scene&>(*scene));
    // The scene's objects are destroyed at the end of this frame; the next Update ends it.
    class NextUpdate final : public Job {
    public:
        void Advance() override { Succeed(); }
    };
    return Begin<Operation>(std::make_shared<NextUpdate>());
}

std::shared_ptr<InstanceOperation> ContentSystem::Instantiate(const std::string& key, engine::Transform* parent) {
    std::shared_ptr<TemplateOperation> loading = LoadTemplate(key);
    std::shared_ptr<Job> document = loading->job_;
    // Keeps the template's load, and with it its assets, alive until ReleaseInstance. It copies
    // the pointer here, before the move below empties it.
    auto made = [this, loading](engine::GameObject& object) { instances_[object.GetInstanceID()] = loading; };
    return Begin<InstanceOperation>(
        std::make_shared<InstanceJob>(std::move(loading), std::move(document), parent, std::move(made)), true);
}

bool ContentSystem::ReleaseInstance(engine::GameObject* object) {
    if (object == nullptr) return false;
    const auto found = instances_.find(object->GetInstanceID());
    // A second release of the same object finds no record and returns false.
    if (found == instances_.end()) return false;
    instances_.erase(found);
    engine::Object::Destroy(object);
    return true;
}

std::shared_ptr<Operation> ContentSystem::DownloadDependencies(const std::vector<std::string>& keys) {
    std::vector<const CatalogEntry*> entries;
    std::string error;
    // One unknown key fails the whole request before anything is downloaded.
    if (!CollectEntries(keys, entries, error)) return Begin<Operation>(Job::Failed(std::move(error)));

    std::vector<DownloadJob::File> files;
    for (const CatalogEntry* entry : ToDownload(entries)) {
        files.push_back({entry->location.address, cache_.PathFor(entry->location.address), entry->size});
    }
    if (!files.empty() && !cache_.Prepare(error)) return Begin<Operation>(Job::Failed(std::move(error)));
    return Begin<Operation>(std::make_shared<DownloadJob>(std::move(files), http_));
}

std::uint64_t ContentSystem::GetDownloadSize(const std::vector<std::string>& keys) const {
    std::vector<const CatalogEntry*> entries;
    for (const auto& key : keys) {
        std::string unknown;
        CollectEntries({key}, entries, unknown);
    }
    std::uint64_t bytes = 0;
    for (const CatalogEntry* entry : ToDownload(entries)) bytes += entry->size;
    return bytes;
}

void ContentSystem::Update() {
    // Emptied first because advancing a job or completing an operation can begin new ones; those
    // land in pending_ without disturbing this loop and wait for the next Update.
    const std::vector<std::shared_ptr<Operation>> running = std::exchange(pending_, {});
    std::unordered_set<Job*> advanced;
    for (const auto& operation : running) {
        Job* job = operation->job_.get();
        // Operations can share a job, which moves one step per Update however many wait on it.
        if (job && !job->HasEnded() && advanced.insert(job).second) job->Advance();
    }
    std::vector<std::shared_ptr<Operation>> stillRunning;
    for (const auto& operation : running) {
        if (!operation->IsValid()) continue;
        if (operation->job_->HasEnded()) {
            operation->Complete();
        } else {
            stillRunning.push_back(operation);
        }
    }
    // Older operations go back in front of those begun during this Update, which keeps them in
    // order of starting.
    pending_.insert(pending_.begin(), stillRunning.begin(), stillRunning.end());
    std::erase_if(catalogs_, [](const std::weak_ptr<const Catalog>& catalog) { return catalog.expired(); });
}

template <typename Op>
std::shared_ptr<Op> ContentSystem::Begin(std::shared_ptr<Job> job, bool failAtOnce) {
    std::shared_ptr<Op> operation(new Op(std::move(job)));
    const OperationStatus status = operation->job_->Status();
    // A failure normally waits for the next Update, so the caller has the operation in hand before
    // it completes; failAtOnce skips that wait.
    if (status == OperationStatus::Succeeded || (failAtOnce && status == OperationStatus::Failed)) {
        operation->Complete();
    } else {
        pending_.push_back(operation);
    }
    return operation;
}

const CatalogEntry* ContentSystem::Find(std::string_view key) const {
    // Newest first, so a later catalog overrides an earlier one. The pointer returned lasts as
    // long as its catalog, which this weak list does not keep alive.
    for (auto listed = catalogs_.rbegin(); listed != catalogs_.rend(); ++listed) {
        if (const auto catalog = listed->lock()) {
            if (const CatalogEntry* entry = catalog->Find(key)) return entry;
        }
    }
    return nullptr;
}

bool ContentSystem::CollectEntries(const std::vector<std::string>& keys, std::vector<const CatalogEntry*>& entries,
                                   std::string& error) const {
    // A stack filled in reverse pops in listed order: for keys A, B where A needs C, D, the
    // entries come out A, C, D, B.
    std::vector<std::string> toVisit(keys.rbegin(), keys.rend());
    std::set<std::string, std::less<>> visited;
    while (!toVisit.empty()) {
        const std::string key = std::move(toVisit.back());
        toVisit.pop_back();
        // Skips repeats and ends cycles, such as two keys that need each other.
        if (!visited.insert(key).second) continue;
        const CatalogEntry* entry = Find(key);
        if (!entry) {
            error = Unknown(key);
            return false;
        }
        entries.push_back(entry);
        toVisit.insert(toVisit.end(), entry->dependencies.rbegin(), entry->dependencies.rend());
    }
    return true;
}

std::vector<const CatalogEntry*> ContentSystem::ToDownload(const std::vector<const CatalogEntry*>& entries) const {
    std::vector<const CatalogEntry*> downloads;
    std::set<std::string_view> urls;
    for (const CatalogEntry* entry : entries) {
        const std::string& url = entry->location.address;
        // Two keys may share one file; the first entry stands for it, and its size is the one
        // counted.
        if (entry->location.source == Location::Source::Web && !cache_.Has(url) && urls.insert(url).second) {
            downloads.push_back(entry);
        }
    }
    return downloads;
}

}  // namespace content
