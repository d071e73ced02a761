#include "engine/recording.h"

#include "engine/files.h"

namespace plinkadoo {

void MicrophoneFeed::connect(SoundWriter& writer) {
    update();
    writers_.push_back(&writer);
    openOrClose();
}

void MicrophoneFeed::disconnect(SoundWriter& writer) {
    update();
    std::erase(writers_, &writer);
    openOrClose();
}

void MicrophoneFeed::setSuspended(bool suspended) {
    update();
    suspended_ = suspended;
    openOrClose();
}

void MicrophoneFeed::update() {
    if (!open_) return;
    const Samples heard = microphone_.read();
    for (SoundWriter* writer : writers_) writer->write(heard);
}

void MicrophoneFeed::openOrClose() {
    const bool wanted = !writers_.empty() && !suspended_;
    if (wanted && !open_) microphone_.open();
    if (!wanted && open_) microphone_.close();
    open_ = wanted;
}

Recorder::Recorder(MicrophoneFeed& feed, std::filesystem::path file, SaveWatch& watch)
    : feed_(feed), file_(std::move(file)), watch_(watch) {
    // What a crash in the middle of a recording has left.
    discardDraft(file_);
}

void Recorder::start() {
    if (writer_) return;
    const SoundFormat format = file_.extension() == ".aif" ? SoundFormat::aiff : SoundFormat::wav;
    feed_.connect(writer_.emplace(draftOf(file_), format, feed_.sampleRate()));
    // Said at once, for a recording that is never stopped.
    if (writer_->error()) watch_.tried(file_, writer_->error());
}

bool Recorder::stop() {
    if (!writer_) return false;
    const Finished finished = finish();
    const std::error_code failed = finished.sound ? commitDraft(file_) : finished.error;
    if (!finished.sound) discardDraft(file_);
    // A recording that heard nothing, as without a microphone, wrote nothing and so cannot tell.
    if (finished.sound || failed) watch_.tried(file_, failed);
    return finished.sound && !failed;
}

void Recorder::drop() {
    if (!writer_) return;
    finish();
    discardDraft(file_);
}

Recorder::Finished Recorder::finish() {
    feed_.disconnect(*writer_);
    const Finished finished{.sound = writer_->finish(), .error = writer_->error()};
    writer_.reset();
    return finished;
}

}  // namespace plinkadoo
