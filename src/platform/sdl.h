#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace plinkadoo {

/// Makes a C library's release function the deleter of a `std::unique_ptr`.
template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <class Type, auto release>
using Handle = std::unique_ptr<Type, Releaser<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

/// Passes on what SDL has made, or throws with its reason for not making it.
template <class Type>
Type* required(Type* made, const std::string& failure) {
    if (!made) throw std::runtime_error(failure + ": " + SDL_GetError());
    return made;
}

}  // namespace plinkadoo
