/*
 * Turns the parts of a name into one display text: a style either picks a single part, joins
 * several with spaces, or takes initials.
 */
#include "platform/services/PersonName.h"

#include <initializer_list>

namespace services {

namespace {

std::string Joined(std::initializer_list<const std::string*> parts) {
    std::string text;
    for (const std::string* part : parts) {
        if (part->empty()) continue;
        // The space waits until there is text, so a lone family name gets no leading one.
        if (!text.empty()) text += ' ';
        text += *part;
    }
    return text;
}

// The first character of a UTF-8 text, whatever its length.
std::string Initial(const std::string& part) {
    if (part.empty()) return {};
    // UTF-8 continuation bytes look like 10xxxxxx, so a two-byte "É" (C3 89) is kept whole.
    std::size_t length = 1;
    while (length < part.size() && (static_cast<unsigned char>(part[length]) & 0xC0) == 0x80) ++length;
    return part.substr(0, length);
}

}  // namespace

std::string PersonName::Formatted(PersonNameStyle style) const {
    switch (style) {
        case PersonNameStyle::Short:
            return nickname.empty() ? givenName : nickname;
        case PersonNameStyle::Long:
            return Joined({&namePrefix, &givenName, &middleName, &familyName, &nameSuffix});
        case PersonNameStyle::Abbreviated:
            // No separator: "Ann" and "Lee" give "AL".
            return Initial(givenName) + Initial(familyName);
        case PersonNameStyle::Default:
        case PersonNameStyle::Medium:
            break;
    }
    return Joined({&givenName, &familyName});
}

}  // namespace services
