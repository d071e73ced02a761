/*
 * Names the stores a build can be for, finds one by its name, and spreads the choice over one bool
 * per store for easy testing.
 */
#pragma once

#include <map>
#include <string>

namespace plinkadoo {

/// The app store that a build is for.
enum class Store { apple, google, amazon, samsung, nook, windows, other };

// Keys are lower case and must match exactly: "Apple" finds nothing.
inline const std::map<std::string, Store> storesByName{
    {"apple", Store::apple}, {"google", Store::google},   {"amazon", Store::amazon}, {"samsung", Store::samsung},
    {"nook", Store::nook},   {"windows", Store::windows}, {"other", Store::other},
};

/// Exactly one is true.
struct StoreFlags {
    // Store::amazon, for example, sets amazonapp and leaves the rest false. A new store needs a
    // flag here as well, or every flag would be false for it.
    explicit StoreFlags(Store store)
        : appleapp(store == Store::apple),
          googleapp(store == Store::google),
          amazonapp(store == Store::amazon),
          samsungapp(store == Store::samsung),
          nookapp(store == Store::nook),
          windowsapp(store == Store::windows),
          otherapp(store == Store::other) {}

    bool appleapp;
    bool googleapp;
    bool amazonapp;
    bool samsungapp;
    bool nookapp;
    bool windowsapp;
    bool otherapp;
};

}  // namespace plinkadoo
