#pragma once

#include <string>

#include "shell/store.h"

namespace plinkadoo {

/// Pages of one store. An empty link opens nothing.
struct StoreLinks {
    std::string rate;
    std::string moreApps;
    std::string puzzleApp;
};

/// The names on the credits marquees.
struct Credits {
    std::string creator;
    std::string voice;
    std::string dedication;
    std::string webAddress;
};

/// What is fixed when the app is built; see cmake/Settings.cmake.
struct BuildSettings {
    Store store = Store::google;
    StoreLinks links;
    std::string website;
    std::string socialPage;
    std::string nookProductId;
    bool googleplus = false;
    Credits credits;
};

/// Every build knows the settings of all stores.
BuildSettings buildSettings(Store store);

}  // namespace plinkadoo
