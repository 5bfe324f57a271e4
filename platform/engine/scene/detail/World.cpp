/*
 * Holds the scenes and game objects and runs the component lifecycle. Objects own their
 * components, while the roots, parent links and update lists are raw pointers to them. Changes of
 * activity pass through RefreshHierarchy and Sync, which compare flags and make the callbacks;
 * first starts and deferred destruction wait in queues of handles until RunStarts and RunDestroys
 * drain them. Freed entries leave null holes in the object and update lists, so stored indices
 * stay valid until Compact closes the gaps.
 */
#include "platform/engine/scene/detail/World.h"

#include <algorithm>
#include <exception>

#include "platform/engine/frame/Log.h"
#include "platform/engine/frame/detail/RoutineScheduler.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scene/detail/Slots.h"

namespace engine::detail {

namespace {

// Logs what a callback throws, so one failing component doesn't cut short the lifecycle step for
// the others. Callers set their flags before the call, so an Awake or Start that throws isn't run
// again.
void Call(Component& component, void (Component::*callback)()) {
    try {
        (component.*callback)();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    } catch (...) {
        Log::Error("Unknown exception in a component callback");
    }
}

bool IsHidden(HideFlags flags) { return HasFlags(flags, HideFlags::DontSave); }

// Runs `step` over [0, list.size() at the start), going on after a callback throws.
template <class Step>
void ForEachListed(const std::vector<Component*>& list, Step step) {
    // The count is fixed at the start, so components added by a callback wait for the next pass.
    // The index lives outside the try block: if entry 3 throws, i becomes 4 and the outer loop
    // goes on from there. The list may grow meanwhile but must not shrink.
    std::size_t i = 0;
    const std::size_t count = list.size();
    while (i < count) {
        try {
            for (; i < count; ++i) {
                // An entry turns null when its component is unlisted, possibly by an earlier
                // callback of this same pass.
                if (Component* component = list[i]) step(*component);
            }
        } catch (const std::exception& error) {
            Log::Error(error.what());
            ++i;
        } catch (...) {
            Log::Error("Unknown exception in a component callback");
            ++i;
        }
    }
}

}  // namespace

World::World(RoutineScheduler& routines) : routines_(routines) {
    persistent_ = NewScene("DontDestroyOnLoad");
    active_ = NewScene("Scene");
}

World::~World() = default;

Scene* World::NewScene(std::string name) {
    // Counts from 1: the persistent scene gets 1 and the first active scene 2. Handles stay
    // distinct because unloading a scene only clears its loaded_ flag and leaves it in scenes_.
    int handle = static_cast<int>(scenes_.size()) + 1;
    scenes_.push_back(std::make_unique<Scene>(std::move(name), handle));
    return scenes_.back().get();
}

// ---------------------------------------------------------------- creation

GameObject* World::CreateObject(std::string name, TransformKind kind) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* created = object.get();
    // The constructors aren't public, so make_unique couldn't call them; World can, as a friend.
    std::unique_ptr<Transform> transform(kind == TransformKind::Rect ? new RectTransform() : new Transform());
    transform->isTransform_ = true;
    transform->gameObject_ = created;
    created->transform_ = transform.get();
    // The transform goes in first and so is component 0. OwnComponents relies on this to skip it,
    // and Free to destroy it last.
    created->components_.push_back(std::move(transform));
    created->scene_ = active_;
    created->activeInHierarchy_ = true;
    created->objectIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    roots_.push_back(created->transform_);
    return created;
}

void World::Attach(GameObject& object, std::unique_ptr<Component> component, bool listUpdate,
                   bool listLateUpdate) {
    Component& added = *component;
    added.gameObject_ = &object;
    object.components_.push_back(std::move(component));
    if (listUpdate) {
        added.updateIndex_ = updates_.size();
        updates_.push_back(&added);
    }
    if (listLateUpdate) {
        added.lateUpdateIndex_ = lateUpdates_.size();
        lateUpdates_.push_back(&added);
    }
    // Comes last because it may run Awake and OnEnable at once, which need the owner and the list
    // entries in place. Those callbacks may also destroy the component, so `added` may not be used
    // after this.
    Sync(added);
}

// ---------------------------------------------------------------- lifecycle

// Brings one component in line with its flags: Awake the first time its object
// is active, OnEnable / OnDisable as it starts or stops running. Idempotent,
// so callbacks that change things meanwhile are safe.
void World::Sync(Component& component) {
    if (component.isTransform_ || component.destroying_) return;
    Handle<Component> alive(&component);
    if (component.gameObject_->activeInHierarchy_ && !component.awoken_) {
        // Set before the call, so that a nested Sync from inside Awake doesn't run Awake again.
        component.awoken_ = true;
        Call(component, &Component::Awake);
        // Awake may have destroyed its own component; the handle is tested first because the
        // reference may no longer be valid.
        if (!alive || component.destroying_) return;
    }
    // Worked out after Awake, which may have disabled the component or deactivated its object;
    // then OnEnable is skipped.
    const bool run = component.awoken_ && component.enabled_ && component.gameObject_->activeInHierarchy_;
    if (run && !component.live_) {
        component.live_ = true;
        // A component switched off and on again before RunStarts is still in the queue, and
        // startQueued_ keeps it from being added twice.
        if (!component.started_ && !component.startQueued_) {
            component.startQueued_ = true;
            starts_.push_back(alive);
        }
        Call(component, &Component::OnEnable);
    } else if (!run) {
        // CanRunRoutines doesn't ask for live_, so a component can have routines before its first
        // OnEnable. They are therefore stopped even where no OnDisable is due.
        if (component.routineCount_ > 0) routines_.StopOwnedBy(&component);
        if (component.live_) {
            component.live_ = false;
            Call(component, &Component::OnDisable);
        }
    }
}

namespace {
// Takes handles to the components, because callbacks may add or free some while the caller loops.
// Index 0, the transform, is left out as it gets no callbacks.
std::vector<Handle<Component>> OwnComponents(const GameObject& object) {
    std::vector<Handle<Component>> list;
    for (int i = 1; i < object.componentCount(); ++i) list.emplace_back(object.GetComponentAtIndex(i));
    return list;
}
}  // namespace

// Recomputes activeInHierarchy below `top`, then syncs the components of the
// objects whose state changed, parents before children.
void World::RefreshHierarchy(GameObject& top) {
    // Works in two passes: all flags in the subtree are set before the first callback runs, so
    // callbacks see the final state. Handles carry the list between the passes, since a callback
    // may free objects named later in it.
    std::vector<Handle<GameObject>> changed;
    std::vector<GameObject*> pending{&top};
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        const Transform* parent = object->transform_->parent_;
        const bool parentActive = parent ? parent->gameObject_->activeInHierarchy_ : true;
        const bool active = object->activeSelf_ && parentActive && !object->destroying_;
        // An inactive object below an active parent, for example, stays inactive, and its children
        // saw no change in their parent.
        if (active == object->activeInHierarchy_) continue;  // nothing changes below either
        object->activeInHierarchy_ = active;
        changed.emplace_back(object);
        const auto& children = object->transform_->children_;
        // The stack gives back the last entry first, so children A and B are pushed as B, A to be
        // visited as A, B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back((*it)->gameObject_);
    }
    for (const auto& handle : changed) {
        GameObject* object = handle.Get();
        if (!object) continue;
        for (const auto& component : OwnComponents(*object)) {
            if (Component* c = component.Get()) Sync(*c);
        }
    }
}

void World::SetActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    RefreshHierarchy(object);
}

void World::SetEnabled(Component& component, bool enabled) {
    if (component.isTransform_ || component.enabled_ == enabled) return;
    component.enabled_ = enabled;
    Sync(component);
}

void World::RunStarts() {
    // The size is read again at each step, so a component that a Start callback brings to life is
    // started in this same call. Indexing also survives the queue growing underneath.
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        Component* component = starts_[i].Get();
        if (!component) continue;
        // Cleared even if the component isn't live now; the next time it is enabled, Sync can
        // queue it again.
        component->startQueued_ = false;
        if (component->started_ || !component->live_) continue;
        component->started_ = true;
        Call(*component, &Component::Start);
    }
    starts_.clear();
}

void World::RunUpdates() {
    // While this is above zero, Compact does nothing, so entries can't shift under the running
    // loop.
    ++iterating_;
    ForEachListed(updates_, [](Component& c) {
        // Requires started_, so a component enabled after RunStarts gets no Update before its
        // Start.
        if (c.started_ && c.live_) c.Update();
    });
    --iterating_;
}

void World::RunLateUpdates() {
    ++iterating_;
    ForEachListed(lateUpdates_, [](Component& c) {
        if (c.started_ && c.live_) c.LateUpdate();
    });
    --iterating_;
}

bool World::CanRunRoutines(const Component& component) const noexcept {
    return component.gameObject_ && !component.isTransform_ && !component.destroying_ && component.enabled_ &&
           component.gameObject_->activeInHierarchy_;
}

// ---------------------------------------------------------------- hierarchy

void World::DetachFromParent(Transform& transform) {
    auto& siblings = transform.parent_ ? transform.parent_->children_ : roots_;
    auto found = std::find(siblings.begin(), siblings.end(), &transform);
    if (found != siblings.end()) siblings.erase(found);
    transform.parent_ = nullptr;
}

void World::SetParent(Transform& child, Transform* parent, bool worldPositionStays) {
    if (parent == child.parent_) return;
    GameObject& object = *child.gameObject_;
    if (object.destroying_ || (parent && parent->gameObject_->destroying_)) {
        Log::Error("Cannot change the parent of '" + object.name_ +
                   "' while it or its new parent is destroyed");
        return;
    }
    // A cycle would make every walk up the parent chain endless.
    if (parent && parent->IsChildOf(&child)) {
        Log::Error("Cannot make '" + object.name_ + "' a child of its own descendant '" +
                   parent->gameObject_->name_ + "'");
        return;
    }
    // World values depend on the chain of parents, so they are read before the links change.
    const Vector3 worldPosition = child.position();
    const Quaternion worldRotation = child.rotation();
    const Vector3 worldScale = child.lossyScale();
    Scene* scene = object.scene();

    DetachFromParent(child);
    child.parent_ = parent;
    if (parent) {
        parent->children_.push_back(&child);
    } else {
        roots_.push_back(&child);
        // A new root joins the scene it was in, or the active one if it had none; a hidden one
        // belongs to no scene.
        object.scene_ = IsHidden(object.hideFlags_) ? nullptr : (scene ? scene : active_);
    }

    if (worldPositionStays) {
        if (parent) {
            Vector3 parentScale = parent->lossyScale();
            // Divides out the parent's scale per axis: world scale 2 below a parent scale of 4
            // gives a local scale of 0.5. Under a zero parent scale no local value can restore it,
            // so 0 is stored.
            child.localScale_ = {parentScale.x == 0 ? 0 : worldScale.x / parentScale.x,
                                 parentScale.y == 0 ? 0 : worldScale.y / parentScale.y,
                                 parentScale.z == 0 ? 0 : worldScale.z / parentScale.z};
        } else {
            child.localScale_ = worldScale;
        }
        child.SetRotation(worldRotation);
        child.SetPosition(worldPosition);
    }
    // The new parent may differ in activity from the old one, so the subtree can gain or lose its
    // running state here.
    RefreshHierarchy(object);
}

int World::SiblingIndex(const Transform& transform) const {
    if (transform.parent_) {
        const auto& siblings = transform.parent_->children_;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), &transform) - siblings.begin());
    }
    const Scene* scene = transform.gameObject_->scene_;
    int index = 0;
    // roots_ mixes the roots of all scenes, so only those of the same scene are counted. With A
    // and B in one scene and P in another, the order A, P, B gives B index 1.
    for (const Transform* root : roots_) {
        if (root == &transform) return index;
        if (root->gameObject_->scene_ == scene) ++index;
    }
    return index;
}

void World::SetSiblingIndex(Transform& transform, int index) {
    if (index < 0) index = 0;
    if (transform.parent_) {
        auto& siblings = transform.parent_->children_;
        // Taken out before the index is clamped, so the limit is the number of the other siblings:
        // of three children, INT_MAX becomes 2, the last place.
        siblings.erase(std::find(siblings.begin(), siblings.end(), &transform));
        auto at = static_cast<std::size_t>(std::min<int>(index, static_cast<int>(siblings.size())));
        siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), &transform);
        return;
    }
    // Roots: the order among the roots of the same scene.
    const Scene* scene = transform.gameObject_->scene_;
    roots_.erase(std::find(roots_.begin(), roots_.end(), &transform));
    // Stays at the end if no other root shares the scene; otherwise it moves to just behind the
    // last one seen, which is where an index past the range lands.
    auto at = roots_.end();
    int seen = 0;
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if ((*it)->gameObject_->scene_ != scene) continue;
        // Goes before the root that now has this index. With roots X, P, Y left, P being from
        // another scene, index 1 skips P and inserts before Y.
        if (seen == index) {
            at = it;
            break;
        }
        ++seen;
        at = it + 1;
    }
    roots_.insert(at, &transform);
}

void World::SetHideFlags(GameObject& object, HideFlags flags) {
    object.hideFlags_ = flags;
    // A child's scene_ isn't settled here; SetParent looks at the flags when the child becomes a
    // root.
    if (object.transform_->parent_) return;
    if (IsHidden(flags)) {
        object.scene_ = nullptr;
    } else if (!object.scene_) {
        object.scene_ = active_;
    }
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = *object.transform_->root()->gameObject_;
    // A hidden root has no scene and keeps none.
    if (root.scene_) root.scene_ = persistent_;
}

std::vector<GameObject*> World::Roots(const Scene* scene) const {
    std::vector<GameObject*> roots;
    for (Transform* root : roots_) {
        if (root->gameObject_->scene_ == scene) roots.push_back(root->gameObject_);
    }
    return roots;
}

GameObject* World::Find(std::string_view nameOrPath) const {
    std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& object : objects_) {
            // Freed objects leave null entries until Compact runs, so each one is tested first.
            if (object && object->activeInHierarchy_ && object->name_ == nameOrPath) return object.get();
        }
        return nullptr;
    }
    // A leading slash ties the first name to a root: "/a/b" needs a root named "a", while "a/b"
    // may begin at any active object of that name.
    const bool rootOnly = slash == 0;
    std::string_view path = nameOrPath;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& object : objects_) {
        if (!object || !object->activeInHierarchy_ || object->name_ != first) continue;
        if (rootOnly && object->transform_->parent_) continue;
        Transform* found = object->transform_->Find(rest);
        // Transform::Find also matches inactive descendants. If its hit is inactive, the search
        // goes on with the next object that bears the first name.
        if (found && found->gameObject_->activeInHierarchy_) return found->gameObject_;
    }
    return nullptr;
}

Scene& World::LoadEmptyScene(std::string name) {
    Scene* old = active_;
    active_ = NewScene(std::move(name));
    // Only queues the old roots for destruction, so they exist beside the new scene until
    // RunDestroys. Roots moved to the persistent scene no longer match and stay.
    Unload(*old);
    return *active_;
}

void World::UnloadScene(Scene& scene) {
    if (!scene.loaded_ || &scene == persistent_) return;
    // New objects need a scene to go to.
    if (&scene == active_) active_ = NewScene("Untitled");
    Unload(scene);
}

void World::Unload(Scene& scene) {
    for (Transform* root : std::vector<Transform*>(roots_)) {
        // Hidden roots have a null scene_, so unloading a scene passes them by.
        if (root->gameObject_->scene_ == &scene) RequestDestroy(*root->gameObject_);
    }
    scene.loaded_ = false;
}

// ---------------------------------------------------------------- destruction

void World::RequestDestroy(Object& object) {
    if (object.destroyRequested_ || object.destroying_) return;
    // The object keeps a plain pointer to its transform and the hierarchy runs through it, so the
    // transform may go only together with its object.
    if (auto* component = dynamic_cast<Component*>(&object); component && component->isTransform_) {
        Log::Error("Can't destroy the Transform of '" + component->name() +
                   "'; destroy its game object instead");
        return;
    }
    object.destroyRequested_ = true;
    // The queue holds handles, so an object freed by other means before RunDestroys is skipped
    // there.
    destroys_.emplace_back(&object);
}

void World::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyObject(*gameObject);
        return;
    }
    auto* component = dynamic_cast<Component*>(&object);
    if (!component) return;
    if (component->isTransform_) {
        Log::Error("Can't destroy the Transform of '" + component->name() +
                   "'; destroy its game object instead");
        return;
    }
    DestroyComponent(*component);
}

void World::DestroyComponent(Component& component) {
    if (component.destroying_) return;
    // Set before the callbacks, so that a nested destroy or Sync of this component returns at
    // once.
    component.destroying_ = true;
    Handle<Component> alive(&component);
    if (component.routineCount_ > 0) routines_.StopOwnedBy(&component);
    if (component.live_) {
        component.live_ = false;
        Call(component, &Component::OnDisable);
    }
    // OnDisable may have destroyed the whole object, and this component with it; the same holds
    // for OnDestroy below.
    if (!alive) return;
    // A component whose object was never active had no Awake, so it gets no OnDestroy either.
    if (component.awoken_) Call(component, &Component::OnDestroy);
    if (!alive) return;
    auto& owned = component.gameObject_->components_;
    auto found =
        std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
    if (found == owned.end()) return;
    // Ownership moves out first, so the object no longer lists the component when its destructor
    // runs. Unlist and ReleaseSlot read its fields and must come before the reset.
    std::unique_ptr<Component> doomed = std::move(*found);
    owned.erase(found);
    Unlist(component);
    ReleaseSlot({component.slot_, component.generation_});
    doomed.reset();
    MaybeCompact();
}

// OnDisable over the subtree, then OnDestroy, parents before children; repeated
// for objects that callbacks add under it meanwhile; then everything is freed.
void World::DestroyObject(GameObject& top) {
    if (top.destroying_) return;
    Handle<GameObject> alive(&top);
    for (;;) {
        std::vector<Handle<GameObject>> fresh;
        std::vector<GameObject*> pending{&top};
        while (!pending.empty()) {
            GameObject* object = pending.back();
            pending.pop_back();
            // Objects marked in an earlier round, or by a nested destroy, are walked through for
            // their children but get no second set of callbacks.
            if (!object->destroying_) fresh.emplace_back(object);
            const auto& children = object->transform_->children_;
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                pending.push_back((*it)->gameObject_);
        }
        if (fresh.empty()) break;
        // The whole batch is marked before any callback runs. From here SetParent refuses these
        // objects, RefreshHierarchy can't activate them, and a component attached to one isn't
        // awoken.
        for (const auto& handle : fresh) {
            handle->destroying_ = true;
            handle->activeInHierarchy_ = false;
        }
        for (const auto& handle : fresh) {
            if (!handle) continue;
            for (const auto& component : OwnComponents(*handle.Get())) {
                Component* c = component.Get();
                if (!c) continue;
                if (c->routineCount_ > 0) routines_.StopOwnedBy(c);
                if (c->live_) {
                    c->live_ = false;
                    Call(*c, &Component::OnDisable);
                }
            }
        }
        for (const auto& handle : fresh) {
            if (!handle) continue;
            for (const auto& component : OwnComponents(*handle.Get())) {
                Component* c = component.Get();
                if (!c || c->destroying_) continue;
                c->destroying_ = true;
                if (c->awoken_) Call(*c, &Component::OnDestroy);
            }
        }
        // A callback may have destroyed an ancestor at once, which frees `top` as well; nothing of
        // it may be touched then.
        if (!alive) return;
    }
    // The parent's list or roots_ must drop its pointer before the object is freed.
    DetachFromParent(*top.transform_);
    Free(top);
    MaybeCompact();
}

void World::Free(GameObject& object) {
    // Children are freed before their parent. Their links aren't cut one by one, as the list that
    // holds them goes with the parent.
    for (Transform* child : std::vector<Transform*>(object.transform_->children_)) Free(*child->gameObject_);
    auto& owned = object.components_;
    for (const auto& component : owned) {
        if (component->routineCount_ > 0) routines_.StopOwnedBy(component.get());
        Unlist(*component);
        ReleaseSlot({component->slot_, component->generation_});
    }
    // All slots of the object and its components are released before the first component is
    // destroyed, so handles to them already read null in the destructors.
    ReleaseSlot({object.slot_, object.generation_});
    while (!owned.empty()) owned.pop_back();  // last added first, the transform last
    std::size_t index = object.objectIndex_;
    // Leaves a hole rather than erasing, which keeps every other objectIndex_ valid.
    objects_[index].reset();
    ++freed_;
}

void World::Unlist(Component& component) {
    // A component may stand in both update lists, each with its own index, and then counts twice
    // in freed_.
    if (component.updateIndex_ != Component::kNotListed) {
        updates_[component.updateIndex_] = nullptr;
        component.updateIndex_ = Component::kNotListed;
        ++freed_;
    }
    if (component.lateUpdateIndex_ != Component::kNotListed) {
        lateUpdates_[component.lateUpdateIndex_] = nullptr;
        component.lateUpdateIndex_ = Component::kNotListed;
        ++freed_;
    }
}

void World::RunDestroys() {
    // Reads the size again at each step, so objects that a callback asks to destroy go in this
    // same call.
    for (std::size_t i = 0; i < destroys_.size(); ++i) {
        if (Object* object = destroys_[i].Get()) DestroyNow(*object);
    }
    destroys_.clear();
    Compact();
}

void World::Compact() {
    if (iterating_ > 0 || freed_ == 0) return;
    std::erase_if(objects_, [](const auto& object) { return !object; });
    // Positions shift when the holes close, so each stored index is rewritten: in [a, null, b], b
    // moves from 2 to 1. The objects themselves don't move in memory, and raw pointers to them
    // stay valid.
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->objectIndex_ = i;
    std::erase(updates_, nullptr);
    for (std::size_t i = 0; i < updates_.size(); ++i) updates_[i]->updateIndex_ = i;
    std::erase(lateUpdates_, nullptr);
    for (std::size_t i = 0; i < lateUpdates_.size(); ++i) lateUpdates_[i]->lateUpdateIndex_ = i;
    freed_ = 0;
}

void World::MaybeCompact() {
    // Compacting touches every entry, so it waits for more than 64 holes that also exceed half of
    // the two lists together: with 200 entries, the 101st.
    if (freed_ > 64 && freed_ * 2 > objects_.size() + updates_.size()) Compact();
}

void World::Shutdown() {
    // Callbacks may create new roots while the old ones go, so the sweep repeats, up to 64 rounds.
    // Handles cover the case where destroying one root frees another.
    for (int round = 0; round < 64 && !roots_.empty(); ++round) {
        destroys_.clear();
        std::vector<Handle<GameObject>> roots;
        for (Transform* root : roots_) roots.emplace_back(root->gameObject_);
        for (const auto& root : roots) {
            if (GameObject* object = root.Get()) DestroyObject(*object);
        }
    }
    if (!roots_.empty()) Log::Error("Engine shutdown: objects kept being created while destroying");
    destroys_.clear();
    starts_.clear();
}

}  // namespace engine::detail
