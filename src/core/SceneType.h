#pragma once

// Kind of level scene: a rewarded scene waits for its offer to be accepted before the stages start.
enum class SceneType : int { Game = 0, Rewarded = 1 };
