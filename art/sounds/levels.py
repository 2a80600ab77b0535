"""The balance between the kinds of sound.

The game adds whatever is playing at full volume, so the mix is settled here. The four ceilings
sum to less than 1: music, a loop, a chime and a voice can all peak at once without clipping.
"""

from collections import namedtuple

from .synth import from_decibels

Level = namedtuple("Level", "decibels ceiling")

VOICE = Level(-15, 0.40)
EFFECT = Level(-22, 0.24)
LOOP = Level(-26, 0.17)
MUSIC_CEILING = 0.16


def at_level(sound, level, trim=0):
    """At the level's loudness, or `trim` decibels from it."""
    return sound.levelled(from_decibels(level.decibels + trim), level.ceiling)
