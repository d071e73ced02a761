#include <utility>

#include "engine/quiet.h"
#include "platform/openal.h"
#include "platform/openal_device.h"
#include "platform/sdl.h"

namespace plinkadoo {
namespace {

using std::chrono::milliseconds;

/// How often what the device has heard is taken: it keeps two seconds.
constexpr milliseconds takeEvery{30};
/// How often a microphone is looked for while a recording wants one and there is none.
constexpr milliseconds lookEvery{250};
/// A microphone that has heard nothing for this long, not even silence, has gone without a word. A working one may
/// take two seconds to deliver its first samples, on a sound server that has just started or beside another program
/// that records.
constexpr milliseconds deafAfter{4000};

}  // namespace

/// The capture device. Only the sound's thread touches it.
class OpenAlMicrophone::Input {
public:
    Input(std::shared_ptr<Heard> heard, int sampleRate) : heard_(std::move(heard)), sampleRate_(sampleRate) {}
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input() { close(); }

    void open(int opening) {
        opening_ = opening;
        connect();
    }

    void close() {
        opening_.reset();
        const std::lock_guard lock{deviceChanges()};
        device_.reset();
    }

    std::optional<milliseconds> tick() {
        if (!opening_) return std::nullopt;
        if (device_) take();
        const bool deaf = RealClock::now() - heardAt_ > deafAfter;
        if ((!isConnected(device_.get()) || deaf) && look_.due()) connect();
        return device_ ? takeEvery : lookEvery;
    }

private:
    /// The old device is closed first, so that there is never more than one.
    void connect() {
        const std::lock_guard lock{deviceChanges()};
        device_.reset();
        heardAt_ = RealClock::now();
        const Quiet quiet;
        // Two seconds of room, so that a late turn of this thread loses nothing.
        device_.reset(alcCaptureOpenDevice(nullptr, sampleRate_, AL_FORMAT_MONO16, 2 * sampleRate_));
        if (device_) alcCaptureStart(device_.get());
    }

    void take() {
        ALCint waiting = 0;
        alcGetIntegerv(device_.get(), ALC_CAPTURE_SAMPLES, 1, &waiting);
        if (waiting <= 0) return;
        // A microphone that works hears silence too.
        heardAt_ = RealClock::now();
        Samples samples(waiting);
        alcCaptureSamples(device_.get(), samples.data(), waiting);
        const std::lock_guard lock{heard_->mutex};
        if (heard_->opening == opening_) heard_->samples.insert(heard_->samples.end(), samples.begin(), samples.end());
    }

    std::shared_ptr<Heard> heard_;
    int sampleRate_;
    /// While a recording wants the microphone.
    std::optional<int> opening_;
    Handle<ALCdevice, alcCaptureCloseDevice> device_;
    RealClock::time_point heardAt_;
    Retry look_{lookEvery};
};

OpenAlMicrophone::OpenAlMicrophone()
    : input_(std::make_shared<Input>(heard_, rate)), thread_([input = input_] { return input->tick(); }) {}

OpenAlMicrophone::~OpenAlMicrophone() {
    input_.reset();
}

void OpenAlMicrophone::open() {
    const std::lock_guard lock{heard_->mutex};
    heard_->samples.clear();
    thread_.post([input = input_, opening = ++heard_->opening] { input->open(opening); });
}

void OpenAlMicrophone::close() {
    const std::lock_guard lock{heard_->mutex};
    heard_->samples.clear();
    ++heard_->opening;
    thread_.post([input = input_] { input->close(); });
}

Samples OpenAlMicrophone::read() {
    const std::lock_guard lock{heard_->mutex};
    return std::exchange(heard_->samples, {});
}

}  // namespace plinkadoo
