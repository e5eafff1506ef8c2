// The two kinds of round scene, for the pieces that differ between them.
#pragma once

enum class RoundKind { Career, Endless };
