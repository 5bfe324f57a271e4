/*
 * Indexes the objects below a view by name and resolves slash-separated paths against that index.
 * Parse resets the view's tables and starts Walk, which picks a control for each object, registers
 * it and passes texts to Localize. Register keeps the first holder of a name in controls_ and
 * later ones in duplicates_; Parse then moves the first over too, so a name is either unique or
 * ambiguous. ResolveControlFromPath relies on that split and must follow Parse. Find and GetChild
 * bypass the index and search the transforms directly.
 */
#include <string_view>
#include <utility>

#include "Framework/Audio/UrlAudio.h"
#include "Framework/Graphics/FontList.h"
#include "Framework/Graphics/UrlImage.h"
#include "Framework/Graphics/UrlVideo.h"
#include "Framework/Utils/WebCamComponent.h"
#include "Framework/Views/View.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiText.h"
#include "platform/engine/video/VideoPlayer.h"
#include "platform/lua/ScriptError.h"

namespace orvex::Framework::Views {

namespace {

// The control kinds in the order the walk tries them; texts come between the
// first nine and the last three.
constexpr int kTextRank = 9;
// Larger than the real ranks, so the first recognised component replaces it in ControlOf.
constexpr int kNoRank = 100;

// A lower rank wins, and the casts run in that order, so a component matching several kinds gets
// the earliest. Dropdown and Slider have no rank: their object is registered through another
// component or its transform, and the binding code reaches them with GetComponent.
int RankOf(engine::Component* component) {
    if (dynamic_cast<engine::Button*>(component)) return 0;
    if (dynamic_cast<engine::InputField*>(component)) return 1;
    if (dynamic_cast<engine::Toggle*>(component)) return 2;
    if (dynamic_cast<engine::ScrollRect*>(component)) return 3;
    if (dynamic_cast<OrvexGames::WebCamComponent*>(component)) return 4;
    if (dynamic_cast<Graphics::UrlImage*>(component)) return 5;
    if (dynamic_cast<Graphics::UrlVideo*>(component)) return 6;
    if (dynamic_cast<engine::Image*>(component)) return 7;
    if (dynamic_cast<engine::RawImage*>(component)) return 8;
    if (dynamic_cast<engine::Text*>(component)) return kTextRank;
    if (dynamic_cast<engine::SpriteRenderer*>(component)) return 10;
    if (dynamic_cast<engine::VideoPlayer*>(component)) return 11;
    if (dynamic_cast<Graphics::FontList*>(component)) return 12;
    return kNoRank;
}

// The first component of the first kind the object has, with that kind's rank.
std::pair<engine::Component*, int> ControlOf(const engine::GameObject& object) {
    std::pair<engine::Component*, int> best{nullptr, kNoRank};
    // Component 0 is left out, so an object with nothing else yields null and Walk registers its
    // transform.
    for (int index = 1; index < object.componentCount(); ++index) {
        engine::Component* component = object.GetComponentAtIndex(index);
        const int rank = RankOf(component);
        // The strict comparison keeps the earlier of two components of one rank. With an Image at
        // 1 and a Button at 2, best goes from rank 7 to rank 0 and the Button is returned.
        if (rank < best.second) best = {component, rank};
    }
    return best;
}

bool UnderButtonOrToggle(const engine::GameObject& object) {
    return object.GetComponentInParent<engine::Button>() != nullptr ||
           object.GetComponentInParent<engine::Toggle>() != nullptr;
}

// "shop/Main" gives "shop". Without a slash, find returns npos and the whole key is the module.
std::string ModuleOf(const std::string& key) { return key.substr(0, key.find('/')); }

// Compares transforms, because the two controls may be any components of their objects.
// Grandchildren do not count.
bool IsDirectChild(const engine::Component& control, const engine::Component& parent) {
    const engine::Transform* above = control.transform()->parent();
    return above != nullptr && above == parent.transform();
}

}  // namespace

// Rebuilds the index from scratch. Clearing listValues_ also drops the values behind dropdown
// options, so their listeners report positions until items are bound again.
void View::Parse(const std::string& key) {
    address = key;
    module = ModuleOf(key);
    controls_.clear();
    duplicates_.clear();
    listValues_.clear();
    localizedControls_.clear();
    Walk(*transform());
    // With three objects named "Icon", Walk leaves the first in controls_ and two in duplicates_.
    // Afterwards all three are in the list, the first at its end, and the name is no longer
    // unique.
    for (auto& [name, list] : duplicates_) {
        const auto first = controls_.find(name);
        if (first == controls_.end()) continue;
        list.push_back(first->second);
        controls_.erase(first);
    }
}

// By index over the count taken at the start, so children that come or go
// meanwhile are only skipped or left out.
void View::Walk(engine::Transform& object) {
    const int count = object.childCount();
    for (int index = 0; index < count; ++index) {
        engine::Transform* child = object.GetChild(index);
        if (child == nullptr) continue;
        const engine::GameObject& childObject = *child->gameObject();
        const std::string& name = childObject.name();
        // Objects named "Image" or "Text" are reached by their transforms only.
        const auto [control, rank] =
            name == "Image" || name == "Text" ? std::pair<engine::Component*, int>{nullptr, kNoRank} : ControlOf(childObject);
        // Such an object was given no rank above, so the call further down does not localize it a
        // second time.
        if (name == "Text") Localize(childObject.GetComponent<engine::Text>());
        if (control == nullptr) {
            Register(child, name);
        } else if (rank == kTextRank && name == "Text (TMP)" && UnderButtonOrToggle(childObject)) {
            // Generic label names would collide across buttons, so the label takes its parent's
            // name: below "Buy" it becomes "BuyText".
            Register(control, child->parent()->gameObject()->name() + "Text");
        } else {
            Register(control, name);
        }
        if (rank == kTextRank) Localize(control);
        Walk(*child);
    }
}

void View::Register(engine::Component* component, const std::string& key) {
    // try_emplace leaves an existing entry untouched, so the first object keeps the name until
    // Parse has finished the walk.
    if (controls_.try_emplace(key, component).second) return;
    duplicates_[key].emplace_back(component);
}

// The first segment may name an object at any depth, and each further one must be a direct child
// of the match before it. With two "Icon" objects, one of them below "Panel", "Icon" alone is
// ambiguous while "Panel/Icon" finds that one. Null means not found, ambiguous or already
// destroyed.
engine::Component* View::ResolveControlFromPath(std::string_view path) {
    engine::Component* match = nullptr;
    std::string_view rest = path;
    while (true) {
        const auto slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        if (const auto unique = controls_.find(segment); unique != controls_.end()) {
            engine::Component* control = unique->second.Get();
            // The handle yields null once its component is gone, and a unique name under a
            // different parent does not match the path.
            if (control == nullptr || (match != nullptr && !IsDirectChild(*control, *match))) return nullptr;
            match = control;
        } else {
            const auto duplicated = duplicates_.find(segment);
            if (duplicated == duplicates_.end()) return nullptr;
            const std::string ambiguous =
                "there are more than one item at path '" + std::string(path) +
                "'; try to give more specific path separated by /";
            // Without a preceding segment there is no parent to choose by, so the search ends here
            // even if later segments follow.
            if (match == nullptr) {
                engine::Log::Info(address);
                WARN(ambiguous);
                return nullptr;
            }
            engine::Component* found = nullptr;
            int matches = 0;
            for (const auto& handle : duplicated->second) {
                engine::Component* control = handle.Get();
                if (control != nullptr && IsDirectChild(*control, *match)) {
                    found = control;
                    ++matches;
                }
            }
            if (matches == 0) return nullptr;
            // Siblings sharing both name and parent cannot be told apart by a longer path either.
            if (matches > 1) {
                WARN(ambiguous);
                return nullptr;
            }
            match = found;
        }
        if (slash == std::string_view::npos) return match;
        rest = rest.substr(slash + 1);
    }
}

// Picks the component that a lookup hands to the script. The last suitable one on the object wins,
// regardless of kind, unlike the ranking in ControlOf; without one, the component passed in is
// returned.
engine::Component* View::FindUsefulComponent(engine::Component* component) {
    if (component == nullptr) return nullptr;
    const engine::GameObject& object = *component->gameObject();
    for (int index = object.componentCount() - 1; index >= 0; --index) {
        engine::Component* candidate = object.GetComponentAtIndex(index);
        if (dynamic_cast<engine::SpriteRenderer*>(candidate) || dynamic_cast<engine::Button*>(candidate) ||
            dynamic_cast<engine::Toggle*>(candidate) || dynamic_cast<engine::Text*>(candidate) ||
            dynamic_cast<engine::InputField*>(candidate) || dynamic_cast<engine::Image*>(candidate) ||
            dynamic_cast<engine::RawImage*>(candidate) || dynamic_cast<Graphics::UrlVideo*>(candidate) ||
            dynamic_cast<Graphics::UrlImage*>(candidate) || dynamic_cast<Audio::UrlAudio*>(candidate) ||
            dynamic_cast<engine::Dropdown*>(candidate)) {
            return candidate;
        }
    }
    return component;
}

// Takes a transform path, not a registered name, and throws where GetChild returns null. A
// SpriteRenderer is preferred to a UiText, and the transform is the fallback.
engine::Component* View::Find(const std::string& selector) {
    engine::Transform* found = transform()->Find(selector);
    if (found == nullptr || selector.empty()) throw lua::ScriptError(selector + " is not found");
    if (auto* renderer = found->GetComponent<engine::SpriteRenderer>()) return renderer;
    if (auto* text = found->GetComponent<engine::UiText>()) return text;
    return found;
}

// Looks at direct children only and returns the first with that exact name.
engine::Transform* View::GetChild(const std::string& name) {
    for (int index = 0; index < transform()->childCount(); ++index) {
        engine::Transform* child = transform()->GetChild(index);
        if (child->gameObject()->name() == name) return child;
    }
    return nullptr;
}

}  // namespace orvex::Framework::Views
