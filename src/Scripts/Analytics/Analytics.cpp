/*
 * Passes purchases and tracked events on to listeners kept on one scene component, which inst()
 * creates when the first call needs it.
 */
#include "Scripts/Analytics/Analytics.h"

#include "platform/engine/scene/GameObject.h"

namespace Nelvo {

engine::Handle<Analytics> Analytics::inst_;

Analytics& Analytics::inst() {
    if (!inst_) {
        engine::GameObject* object = engine::GameObject::Create("Analytics");
        engine::Object::DontDestroyOnLoad(object);
        inst_ = object->AddComponent<Analytics>();
    }
    return *inst_.Get();
}

// Listeners may subscribe while an event is raised; they hear the next one.
void Analytics::Track(const std::string& eventID, const Payload& payload) {
    // Copied, because a listener that subscribes could reallocate the vector under the loop.
    const std::vector<ExternalTrackListener> listeners = inst().onExternalTrack;
    for (const auto& listener : listeners) listener(eventID, payload);
}

// The unnamed first argument, the context, reaches no listener.
void Analytics::RegisterIAP(const std::string&, const std::string& productID, const std::string& currencyCode,
                            float price) {
    const std::vector<RegisterIAPListener> listeners = inst().onRegisterIAP;
    for (const auto& listener : listeners) listener(productID, currencyCode, price);
}

}  // namespace Nelvo
