#pragma once

#include <nlohmann/json_fwd.hpp>

// The readers of the answers file's sections, one per service, each in a file
// of its own (<Service>Answers.cpp).
namespace answers {
void ReadPicker(const nlohmann::json& section);
void ReadPreview(const nlohmann::json& section);
void ReadShare(const nlohmann::json& section);
void ReadAnalytics(const nlohmann::json& section);
void ReadPermissions(const nlohmann::json& section);
void ReadGyroscope(const nlohmann::json& section);
void ReadOpener(const nlohmann::json& section);
void ReadScreen(const nlohmann::json& section);
void ReadCamera(const nlohmann::json& section);
void ReadSignIn(const nlohmann::json& section);
}  // namespace answers
