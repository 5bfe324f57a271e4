/*
 * Loads the answers file and hands each of its sections to the reader registered under that name.
 * Apply parses the whole file before it calls a reader, so a syntax error changes no service.
 * Sections take effect one after another, however, and those read before a faulty one stay
 * applied. Failures of opening, parsing, lookup and reading leave as std::runtime_error, the type
 * that DesktopHost::Run catches around the call.
 */
#include "app/ServiceAnswers.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ServiceAnswerReaders.h"

namespace {

const ServiceAnswers::Section kSections[] = {
    {"picker", &answers::ReadPicker},
    {"preview", &answers::ReadPreview},
    {"share", &answers::ReadShare},
    {"analytics", &answers::ReadAnalytics},
    {"permissions", &answers::ReadPermissions},
    {"gyroscope", &answers::ReadGyroscope},
    {"opener", &answers::ReadOpener},
    {"screen", &answers::ReadScreen},
    {"camera", &answers::ReadCamera},
    {"signIn", &answers::ReadSignIn},
};

const ServiceAnswers::Section* Find(const std::string& name) {
    for (const ServiceAnswers::Section& section : kSections) {
        if (name == section.name) return &section;
    }
    return nullptr;
}

}  // namespace

std::span<const ServiceAnswers::Section> ServiceAnswers::Sections() { return kSections; }

void ServiceAnswers::Apply(const std::filesystem::path& file) {
    const std::string where = "Answers file " + file.string() + ": ";
    std::ifstream in(file);
    if (!in) throw std::runtime_error(where + "cannot be read");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(where + error.what());
    }
    if (!json.is_object()) throw std::runtime_error(where + "is not one JSON object");
    for (const auto& [name, section] : json.items()) {
        const Section* found = Find(name);
        if (found == nullptr) throw std::runtime_error(where + "no service \"" + name + "\"");
        try {
            found->read(section);
        } catch (const std::exception& error) {
            // Puts the file and section in front of the reader's own words, for example: "screen":
            // "colour" has 3 numbers.
            throw std::runtime_error(where + "\"" + name + "\": " + error.what());
        }
    }
}
