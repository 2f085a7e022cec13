// Length limits of shown texts, counted in characters of the UTF-8 text rather than in bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zor::ui {

// Message-box texts and captions, status-bar texts and dialog fields hold at most this many.
inline constexpr std::size_t kMessageTextCharacters = 256;
inline constexpr std::size_t kStatusTextCharacters = 120;
inline constexpr std::size_t kDialogFieldCharacters = 57;

// The text cut after `maxCharacters` characters, never inside a character.
std::string CutToCharacters(std::string_view utf8, std::size_t maxCharacters);

}  // namespace zor::ui
