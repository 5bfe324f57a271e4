#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

// The picker's storage-permission state, numbered as the platform numbers it.
enum class PickerPermission { Denied = 0, Granted = 1, ShouldAsk = 2 };
std::string_view NameOf(PickerPermission permission);

// The platform's native document picker of the live engine. Headless, the user
// and the device are scripted through Answers(); every answer arrives at once,
// on the main thread.
class DocumentPicker {
public:
    struct Script {
        bool busy = false;
        PickerPermission permission = PickerPermission::Granted;
        // What the user answers when asked for the permission.
        PickerPermission requestAnswer = PickerPermission::Granted;
        // The path the user picks; none when the user closes the picker.
        std::optional<std::string> pick;
    };
    // What the picker was asked.
    struct Record {
        std::vector<std::string> offeredTypes;  // of the last pick
        int permissionRequests = 0;
        int settingsOpened = 0;
        int picks = 0;
    };
    static Script& Answers();
    static const Record& Asked();

    static bool IsBusy();
    static PickerPermission CheckPermission();
    static void RequestPermission(const std::function<void(PickerPermission)>& onAnswer);
    // The application's permission settings page.
    static void OpenSettings();
    // The MIME type of a file extension (with or without its dot, any case);
    // "application/octet-stream" for one the picker does not know.
    static std::string ConvertExtensionToFileType(std::string_view extension);
    // Opens the picker on documents of `types`; `onPicked` gets the picked
    // path, or none when the user cancelled. Returns the permission state.
    static PickerPermission PickFile(const std::vector<std::string>& types,
                                     const std::function<void(std::optional<std::string>)>& onPicked);
};

}  // namespace services
