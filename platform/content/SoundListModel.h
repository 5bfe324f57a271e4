#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/content/AssetKind.h"
#include "platform/content/LoadOperation.h"
#include "platform/content/Template.h"

namespace content {

// One entry of a sound list: the template of a sound bank under an id.
struct SoundBankModel {
    // The template's load, held so that the template stays loaded with the list.
    std::shared_ptr<LoadOperation<Template>> prefabLoad;
    std::string id;
    // Kept as the list gives it; the bank template's own limit is the one that counts.
    int MaxInstances = 0;

    const Template* prefab() const { return prefabLoad ? prefabLoad->Result() : nullptr; }
};

// An asset of kind "soundList" (docs/audio.md); its load loads every template it names.
struct SoundListModel {
    static constexpr AssetKind kKind = AssetKind::SoundList;

    // The list with its templates' addresses only; the job loads the templates.
    static std::shared_ptr<const SoundListModel> Decode(std::string bytes, std::string& error);

    std::string id;
    std::vector<SoundBankModel> items;
    // The address of each item's template, in the order of `items`.
    std::vector<std::string> prefabAddresses;
};

}  // namespace content
