// "screen": { "colour": [r, g, b] }, each from 0 to 1
#include <vector>

#include "app/AnswerSection.h"
#include "app/ServiceAnswerReaders.h"
#include "platform/services/ScreenCapture.h"

namespace answers {

void ReadScreen(const nlohmann::json& json) {
    AnswerSection section(json);
    std::vector<float> colour;
    section.Read("colour", colour);
    // An absent or empty list keeps the earlier colour. The size is checked before the three
    // elements are taken by index.
    if (!colour.empty()) {
        if (colour.size() != 3) throw std::invalid_argument("\"colour\" has 3 numbers");
        services::ScreenCapture::Answers().colour = {colour[0], colour[1], colour[2]};
    }
    section.Finish();
}

}  // namespace answers
