#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace plinkadoo {

/// One of the two sets of six slots: a switch in the box "rectogle" and a file in the documents folder for each.
struct SlotSet {
    std::string keyStem;
    std::string fileStem;
};

/// The child's messages, which answer the toy phone.
inline const SlotSet ownSlots{"rec", "recording"};
/// A parent's praise, which the lessons play.
inline const SlotSet positiveSlots{"posrec", "posrecording"};

/// True leaves the built-in praise out of the lessons.
inline const std::string builtInPraiseOff = "posogmess";

/// A scene's view of a set of slots, numbered from 1. A slot can be on without having a file.
class RecordingSlots {
public:
    static constexpr int count = 6;

    /// Stores false for each of the set's switches, and of the `further` ones, that the box lacks.
    RecordingSlots(Engine& engine, SlotSet set, const std::vector<std::string>& further = {});

    std::string key(int slot) const { return set_.keyStem + std::to_string(slot); }
    std::string file(int slot) const { return set_.fileStem + std::to_string(slot) + extension_; }

    bool isOn(const std::string& key) const { return box_.flag(key); }
    void turn(const std::string& key, bool on);

    /// A stream for each slot that is on, in slot order. One without a playable file is silent.
    std::vector<Sound> openStreams(Scope& scope) const;

private:
    Box& box_;
    SlotSet set_;
    std::string extension_;
};

}  // namespace plinkadoo
