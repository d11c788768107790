#pragma once

// Where a cable head stands: untouched (or lifted over a socket), held, or pinned on a socket.
enum class CablePinStatus : int { NotTouched = 0, OnAir = 1, PinnedCorrect = 2, PinnedWrong = 3 };
