#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/files.h"
#include "engine/sound_file.h"

namespace plinkadoo {

inline void put(const std::filesystem::path& file, const std::string& content) {
    std::ofstream{file, std::ios::binary} << content;
}

inline std::string contentOf(const std::filesystem::path& file) {
    const FileContent read = readFile(file, 1 << 21);
    return read.found == Found::file ? read.content : "(no file)";
}

/// A sound file of a given length, at a thousand samples a second.
inline void putSound(const std::filesystem::path& file, std::size_t millis) {
    SoundWriter writer{file, SoundFormat::wav, 1000};
    writer.write(Samples(millis, 100));
    writer.finish();
}

/// Takes away the leave to read a file, or all that `left` does not give, while it lives, from root too, whose power
/// to read and write anything this thread gives up meanwhile.
class Unreadable {
public:
    explicit Unreadable(std::filesystem::path file, std::filesystem::perms left = std::filesystem::perms::none)
        : file_(std::move(file)), before_(status(file_).permissions()) {
        std::filesystem::permissions(file_, left);
        ::syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
        ::syscall(SYS_capset, &header_, lowered);
    }
    Unreadable(const Unreadable&) = delete;
    Unreadable& operator=(const Unreadable&) = delete;
    ~Unreadable() {
        ::syscall(SYS_capset, &header_, saved_);
        std::filesystem::permissions(file_, before_);
    }

private:
    std::filesystem::path file_;
    std::filesystem::perms before_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

/// Lets no file of this process grow past a few bytes while it lives, as a full disk would.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        const rlimit full{.rlim_cur = 4, .rlim_max = saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

}  // namespace plinkadoo
