#pragma once

class Player;

/// Plays at random, from the engine's seed: taps, drags, two fingers at once, trips to the background and codes from
/// the Java side. Throws `Unexpected` if input stays blocked for 30 s.
void playLikeAMonkey(Player& player, double seconds);
