#pragma once

#include "platform/engine/scene/Component.h"

// Switches the engine's own analytics on before the first scene loads. A
// scene may bind the two public methods to controls.
class EnableAnalytics final : public engine::Component {
public:
    std::string_view kindName() const noexcept override { return "EnableAnalytics"; }

    static void InitStepOne();
    void EnableAnonymizingData();
    void UserHasOptedIntoLimitedDataCollection_LetsResumeAnalyticsInitialization();
};
