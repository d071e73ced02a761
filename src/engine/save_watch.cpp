/*
 * Remembers the files whose latest attempt failed, so that only a change reaches the observer.
 */
#include "engine/save_watch.h"

namespace plinkadoo {

void SaveWatch::tried(const std::filesystem::path& file, std::error_code failure) {
    if (failure && failing_.insert(file).second) observer_.saveFailed(file, failure);
    if (!failure && failing_.erase(file) > 0) observer_.savedAgain(file);
}

}  // namespace plinkadoo
