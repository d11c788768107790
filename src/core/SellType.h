#pragma once

// How a car is sold: the accepted offer as is, or three times it after a rewarded video.
enum class SellType : int { Normal = 0, Multiplier = 1 };
