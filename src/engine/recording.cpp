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

Recorder::Recorder(MicrophoneFeed& feed, std::filesystem::path file) : feed_(feed), file_(std::move(file)) {
    // What a crash in the middle of a recording has left.
    discardDraft(file_);
}

void Recorder::start() {
    if (writer_) return;
    const SoundFormat format = file_.extension() == ".aif" ? SoundFormat::aiff : SoundFormat::wav;
    feed_.connect(writer_.emplace(draftOf(file_), format, feed_.sampleRate()));
}

bool Recorder::stop() {
    if (finish()) return commitDraft(file_);
    discardDraft(file_);
    return false;
}

void Recorder::drop() {
    if (!writer_) return;
    finish();
    discardDraft(file_);
}

bool Recorder::finish() {
    if (!writer_) return false;
    feed_.disconnect(*writer_);
    const bool sound = writer_->finish();
    writer_.reset();
    return sound;
}

}  // namespace plinkadoo
