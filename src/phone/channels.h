#pragma once

/// The numbered channels of the toy phones. A sound on one cuts off the sound before it.
namespace plinkadoo::channel {

/// The name of the item just pressed, praise and the child's own messages.
inline constexpr int voice = 2;
/// The words after a miss, the ringing, and the noises of the shows.
inline constexpr int remark = 3;
inline constexpr int motor = 4;
inline constexpr int question = 7;
inline constexpr int thirdWord = 8;

}  // namespace plinkadoo::channel
