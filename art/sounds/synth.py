"""A small synthesis kit.

A Sound is a run of mono samples. Sounds are mixed with `+`, shaped with `*` and moved with `.at()`:

    thud = tone(0.2, glide(180, 70, 0.1)) * pluck(0.04)
    chop = thud + noise(0.05, rng).bandpass(2500).at(0.01) * pluck(0.01) * 0.5

Times are in seconds and pitches in hertz. Where a number may change over time it can be a *curve*
instead: any function of the time since the sound began.
"""

import math
from bisect import bisect
from functools import reduce
from itertools import zip_longest
from operator import add

RATE = 44100


def _count(seconds):
    return round(seconds * RATE)


def _as_curve(value):
    return value if callable(value) else lambda t: value


def from_decibels(decibels):
    return 10 ** (decibels / 20)


def note_number(name):
    """The MIDI number of a note such as "C4" or "F#5"."""
    return "C D EF G A B".index(name[0]) + name.count("#") + 12 * (int(name[-1]) + 1)


def hertz(name):
    return 440 * 2 ** ((note_number(name) - 69) / 12)


class Sound:
    """Never changed in place: every method returns a new one."""

    def __init__(self, samples=()):
        self.samples = list(samples)

    @property
    def seconds(self):
        return len(self.samples) / RATE

    @property
    def peak(self):
        return max(map(abs, self.samples))

    @property
    def loudness(self):
        """RMS of the loudest tenth of a second, about the time over which the ear adds sound up."""
        step, steps = _count(0.01), 10
        squares = [s * s for s in self.samples]
        energy = [sum(squares[i:i + step]) for i in range(0, len(squares), step)]
        return math.sqrt(max(sum(energy[i:i + steps]) for i in range(len(energy))) / (step * steps))

    def __add__(self, other):
        return Sound(a + b for a, b in zip_longest(self.samples, other.samples, fillvalue=0.0))

    def __mul__(self, gain):
        if callable(gain):
            return Sound(s * gain(i / RATE) for i, s in enumerate(self.samples))
        return Sound(s * gain for s in self.samples)

    def at(self, start):
        return Sound([0.0] * _count(start) + self.samples)

    def faded(self, fade_in=0.001, fade_out=0.02):
        return self * curve((0, 0), (fade_in, 1), (self.seconds - fade_out, 1), (self.seconds, 0))

    def cut(self, seconds):
        return Sound(self.samples[:_count(seconds)])

    def trimmed(self, decibels):
        """Without the head and tail that lie more than `decibels` below the peak."""
        floor = self.peak * from_decibels(-decibels)
        heard = [i for i, s in enumerate(self.samples) if abs(s) > floor]
        return Sound(self.samples[heard[0]:heard[-1] + 1])

    def wrapped(self, seconds):
        """A loop of that length: whatever rings on past its end is heard at its start."""
        count = _count(seconds)
        laps = (Sound(self.samples[i:i + count]) for i in range(0, len(self.samples), count))
        return mix(laps) + Sound([0.0] * count)

    def played_at(self, speed):
        """Like a tape: faster is also higher."""
        speed, position, out = _as_curve(speed), 0.0, []
        while position < len(self.samples) - 1:
            i = int(position)
            out.append(self.samples[i] + (self.samples[i + 1] - self.samples[i]) * (position - i))
            position += speed(position / RATE)
        return Sound(out)

    def levelled(self, loudness, ceiling):
        """At that loudness, with any peaks rounded off below the ceiling."""
        knee = ceiling * 0.6
        room = ceiling - knee

        def rounded(s):
            over = math.tanh((abs(s) - knee) / room)
            return s if abs(s) < knee else math.copysign(knee + room * over, s)

        return Sound(map(rounded, (self * (loudness / self.loudness)).samples))

    def in_room(self, wet=0.2):
        """With the early reflections of a small tiled room."""
        dull = self.lowpass(4500)
        delays = (0.019, 0.031, 0.047, 0.067, 0.089, 0.113)
        return self + mix(dull.at(delay) * (wet * (-0.7) ** n) for n, delay in enumerate(delays))

    def lowpass(self, cutoff, q=0.7):
        return self._filtered(cutoff, q, low=1)

    def bandpass(self, centre, q=1.0):
        return self._filtered(centre, q, band=1 / math.sqrt(q))

    def highpass(self, cutoff, q=0.7):
        return self._filtered(cutoff, q, high=1)

    def _filtered(self, cutoff, q, low=0, band=0, high=0):
        # A state-variable filter, which stays stable however fast its cutoff sweeps.
        cutoff, band_state, low_state, out = _as_curve(cutoff), 0.0, 0.0, []
        for i, sample in enumerate(self.samples):
            if i % 32 == 0:
                g = math.tan(math.pi * cutoff(i / RATE) / RATE)
            highs = (sample - (g + 1 / q) * band_state - low_state) / (1 + g * (g + 1 / q))
            mids = g * highs + band_state
            lows = g * mids + low_state
            band_state, low_state = g * highs + mids, g * mids + lows
            out.append(low * lows + band * mids + high * highs)
        return Sound(out)


def mix(sounds):
    return reduce(add, sounds, Sound())


# Curves

def curve(*points):
    """Straight lines through (time, value) points; level before the first and after the last."""
    times = [time for time, _ in points]

    def value(t):
        i = bisect(times, t)
        if i in (0, len(points)):
            return points[max(i - 1, 0)][1]
        (t0, v0), (t1, v1) = points[i - 1], points[i]
        return v0 + (v1 - v0) * (t - t0) / (t1 - t0)

    return value


def glide(start, end, seconds):
    """From one pitch to another in even musical steps."""
    return lambda t: start * (end / start) ** min(t / seconds, 1)


def pluck(decay, attack=0.001):
    """Rises at once, then falls to about a third in every `decay` seconds."""
    return lambda t: min(t / attack, 1) * math.exp(-t / decay)


def swell(seconds, crest=0.5):
    """A smooth rise and fall, loudest at the fraction `crest` of its length."""
    phase = curve((0, 0), (seconds * crest, math.pi / 2), (seconds, math.pi))
    return lambda t: math.sin(phase(t)) ** 2


def wobble(centre, depth, rate):
    """Swings round `centre` by the fraction `depth`, `rate` times a second."""
    centre, depth = _as_curve(centre), _as_curve(depth)
    return lambda t: centre(t) * (1 + depth(t) * math.sin(math.tau * rate * t))


def wander(low, high, rate, seconds, rng):
    """Heads for a new random value `rate` times a second."""
    return curve(*((i / rate, rng.uniform(low, high)) for i in range(int(seconds * rate) + 2)))


# Sources

def tone(seconds, pitch, harmonics=(1,)):
    pitch, phase, out = _as_curve(pitch), 0.0, []
    for i in range(_count(seconds)):
        out.append(sum(gain * math.sin(n * phase) for n, gain in enumerate(harmonics, 1)))
        phase += math.tau * pitch(i / RATE) / RATE
    return Sound(out)


def noise(seconds, rng):
    return Sound(rng.uniform(-1, 1) for _ in range(_count(seconds)))


def crackle(seconds, density, rng):
    """`density` ticks a second, mostly faint. Filtered, they are grains, crumbs or hot oil."""
    density = _as_curve(density)
    return Sound(4 * rng.uniform(-1, 1) ** 3 if rng.random() < density(i / RATE) / RATE else 0.0
                 for i in range(_count(seconds)))


# How a material rings: (multiple of the pitch, gain, share of the decay) for each of its modes.
WOOD = ((1, 1, 1), (1.58, 0.6, 0.7), (2.57, 0.45, 0.5), (4.1, 0.25, 0.3))
CHINA = ((1, 1, 1), (2.32, 0.6, 0.7), (3.9, 0.35, 0.45), (5.4, 0.15, 0.3))
MARIMBA = ((1, 1, 1), (3.98, 0.35, 0.3), (9.2, 0.08, 0.1))
BELL = ((1, 1, 1), (1.004, 0.3, 1), (2.76, 0.3, 0.4), (5.4, 0.12, 0.15))


def struck(material, pitch, decay):
    return mix(tone(6 * decay * share, pitch * multiple) * pluck(decay * share, 0.0005) * gain
               for multiple, gain, share in material if pitch * multiple < 16000)


def bubble(pitch, rise=1.6):
    """Air caught in a liquid rings briefly, and rises in pitch as it nears the surface."""
    decay = 14 / pitch
    return tone(6 * decay, glide(pitch, pitch * rise ** 2, 6 * decay)) * pluck(decay)


def scatter(count, seconds, rng, make):
    """`count` sounds from `make()`, spread unevenly over `seconds`, each at a level of its own."""
    out = []
    for n in range(count):
        start, gain = _count((n + rng.random()) * seconds / count), rng.uniform(0.5, 1) ** 2
        samples = make().samples
        out += [0.0] * (start + len(samples) - len(out))
        for i, sample in enumerate(samples, start):
            out[i] += sample * gain
    return Sound(out)
