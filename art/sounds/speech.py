"""What the cook says, spoken by festival."""

from collections import namedtuple
from functools import partial

from assets import declare

from .levels import VOICE, at_level
from .synth import curve
from .wav import mp3, read, run, scratch_files

# name: (longest in seconds, words). A line must end before its screen shows the pointing hand.
INSTRUCTIONS = {
    "Apple_Roll1": (1.92, "Let's peel the apple!"),
    "Apple_Roll2": (2.52, "Put the apples in the pan."),
    "Apple_Roll3": (2.81, "Now cut the crusts off the bread."),
    "Apple_Roll4": (2.18, "Spread the cream."),
    "Apple_Roll5": (2.14, "Mix the milk and eggs."),
    "Apple_Roll6": (1.75, "Dip the rolls."),
    "Apple_Roll7": (2.9, "Pour some oil, and fry the rolls."),
    "Apple_Roll8": (2.76, "Add cinnamon and sugar."),
    "Bread_Pudding1": (1.58, "Pour the milk."),
    "Bread_Pudding2": (3.5, "Pour the custard into the pot."),
    "Bread_Pudding3": (1.92, "Cut the bread."),
    "Bread_Pudding4": (2.62, "Add the bread to the custard."),
    "Bread_Pudding5": (2.4, "Fill the baking dish."),
    "Bread_Pudding6": (1.92, "Time to bake!"),
    "FruitPie1": (2.45, "Let's make the dough!"),
    "FruitPie2": (2.04, "Roll out the dough."),
    "FruitPie3": (1.54, "Line the tin."),
    "FruitPie4": (1.73, "Cut the fruit."),
    "FruitPie5": (3.05, "Put the fruit into the bowl."),
    "FruitPie6": (2.04, "Fill the crust."),
    "FruitPie7": (1.08, "Pick one!"),
    "FruitPie8": (1.56, "Bake the pie."),
    "FruitPie9": (1.61, "Decorate it!"),
}

CHEERS = {
    "fruit_pie": (1.2, "Fruit pie!"),
    "bred_pudding": (1.2, "Bread pudding!"),
    "apple_french roll": (1.22, "Apple roll!"),
    "awesome": (2, "Awesome!"),
    "fabuslous": (2, "Fabulous!"),
    "fantastic": (2, "Fantastic!"),
    "have_so_much_funn": (2, "This is so much fun!"),
    "impressive": (2, "Impressive!"),
    "nicework": (2, "Nice work!"),
    "perfect-04": (2, "Perfect!"),
    "thank_kindly": (2, "Thank you kindly!"),
    "woderful": (2, "Wonderful!"),
    "yummy": (1.5, "Yummy!"),
    "tasty": (1.5, "Tasty!"),
    "my_favorite-02": (1.5, "My favorite!"),
}

# The voice is quick, level and rather grave. So it is slowed down, then played back at a speed that
# rises and falls along the line, which gives it a lilt. Much above 1.08 the vowels blur.
Manner = namedtuple("Manner", "pace lilt")  # the lilt is (fraction of the line, speed) points
FRIENDLY = Manner(0.8, ((0, 1), (0.25, 1.05), (0.55, 1.01), (0.75, 1.06), (1, 1.01)))
DELIGHTED = Manner(0.72, ((0, 1.01), (0.3, 1.1), (0.6, 1.07), (1, 1.02)))

# Less boom and more presence, to carry over the music.
POLISH = "gain -9  highpass 110  equalizer 2600 1q 4"


def speak(words, manner):
    with scratch_files("line.scm", "line.wav") as [script, wav]:
        script.write_text(f"""
            (voice_cmu_us_slt_arctic_hts)
            (set! hts_engine_params (cons '("-r" {manner.pace}) hts_engine_params))
            (utt.save.wave (utt.synth (Utterance Text "{words}")) "{wav}" 'riff)""")
        # Clearing festival's usual heap takes longer than speaking a line.
        run("festival", "--heap", 500_000, "--batch", script)
        line = read(wav, *POLISH.split()).trimmed(42)
    speed = curve(*((fraction * line.seconds, speed) for fraction, speed in manner.lilt))
    return line.played_at(speed).faded(0.004, 0.03)


def record(longest, words, manner):
    line = speak(words, manner)
    if line.seconds > longest:
        raise ValueError(f'"{words}" takes {line.seconds:.2f} s and must end within {longest} s')
    return mp3(at_level(line, VOICE))


for lines, manner in ((INSTRUCTIONS, FRIENDLY), (CHEERS, DELIGHTED)):
    for name, (longest, words) in lines.items():
        declare(f"{name}.mp3", partial(record, longest, words, manner))
