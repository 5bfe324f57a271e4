// "gyroscope": { "present": bool, "attitude": [x, y, z, w], "userAcceleration": [x, y, z] }
#include <vector>

#include "app/AnswerSection.h"
#include "app/ServiceAnswerReaders.h"
#include "platform/services/Gyroscope.h"

namespace answers {

namespace {
// An empty result stands for an absent field or an empty list, and callers then keep the old
// value. Other lengths must equal count, because the callers index the elements without a further
// check.
std::vector<float> Numbers(AnswerSection& section, const char* key, std::size_t count) {
    std::vector<float> numbers;
    section.Read(key, numbers);
    if (!numbers.empty() && numbers.size() != count)
        throw std::invalid_argument(std::string("\"") + key + "\" has " + std::to_string(count) + " numbers");
    return numbers;
}
}  // namespace

void ReadGyroscope(const nlohmann::json& json) {
    services::Gyroscope::Script& script = services::Gyroscope::Answers();
    AnswerSection section(json);
    section.Read("present", script.present);
    // The four numbers replace the attitude together, in the order x, y, z, w; a list of three
    // throws and changes nothing in it.
    if (const auto q = Numbers(section, "attitude", 4); !q.empty()) script.attitude = {q[0], q[1], q[2], q[3]};
    if (const auto a = Numbers(section, "userAcceleration", 3); !a.empty())
        script.userAcceleration = {a[0], a[1], a[2]};
    section.Finish();
}

}  // namespace answers
