/*
 * Each load and key lookup is forwarded unchanged to the one content system given at construction.
 * That system is held by reference, so it must outlive the seam. The installed pointer is global
 * to the Lua core, so only one seam can be in place at a time.
 */
#include "support/ShellContentSeam.h"

namespace testing_support {

ShellContentSeam::ShellContentSeam(content::ContentSystem& content) : content_(content) { Install(this); }

ShellContentSeam::~ShellContentSeam() { Install(nullptr); }

std::shared_ptr<content::TextOperation> ShellContentSeam::LoadText(const std::string& address) {
    return content_.LoadText(address);
}

std::shared_ptr<content::TemplateOperation> ShellContentSeam::LoadTemplate(const std::string& address) {
    return content_.LoadTemplate(address);
}

std::shared_ptr<content::MixerOperation> ShellContentSeam::LoadMixer(const std::string& address) {
    return content_.LoadMixer(address);
}

std::shared_ptr<content::SoundListOperation> ShellContentSeam::LoadSoundList(const std::string& address) {
    return content_.LoadSoundList(address);
}

bool ShellContentSeam::IsAssetProvided(std::string_view key) { return content_.HasKey(key); }

}  // namespace testing_support
