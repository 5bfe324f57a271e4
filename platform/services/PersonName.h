#pragma once

#include <string>

namespace services {

// The person-name styles of the platform's name formatter.
enum class PersonNameStyle { Default, Short, Medium, Long, Abbreviated };

// The parts of a person's name, as a sign-in credential carries them.
struct PersonName {
    std::string namePrefix;
    std::string givenName;
    std::string middleName;
    std::string familyName;
    std::string nameSuffix;
    std::string nickname;

    // Default and medium: given and family name; short: the nickname, else the
    // given name; long: every part but the nickname; abbreviated: the initials
    // of the given and family names. Empty parts are left out.
    std::string Formatted(PersonNameStyle style) const;
};

}  // namespace services
