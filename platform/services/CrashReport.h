#pragma once

#include <map>
#include <string>
#include <vector>

namespace services {

struct Breadcrumb {
    std::string message;
    std::string type;
    std::string level;
};

// One report about to be sent: what happened, named text extras and breadcrumbs.
struct CrashReport {
    std::string message;
    std::map<std::string, std::string> extras;
    std::vector<Breadcrumb> breadcrumbs;

    void SetExtra(const std::string& name, const std::string& value) { extras[name] = value; }
    void AddBreadcrumb(Breadcrumb breadcrumb) { breadcrumbs.push_back(std::move(breadcrumb)); }
};

}  // namespace services
