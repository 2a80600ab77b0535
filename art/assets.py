"""What the bake makes: an asset is a file name and a recipe for that file's content."""

import itertools
import re
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Optional

declared = {}  # module name -> the assets it declared while being imported


@dataclass(frozen=True)
class Asset:
    name: str
    recipe: Callable
    finish: Optional[Callable] = None
    needs: tuple = ()

    def draft(self):
        content = self.recipe()
        return content.encode() if isinstance(content, str) else bytes(content)

    def finished(self, draft):
        return self.finish(draft) if self.finish else draft


def declare(name, recipe, finish=None, needs=()):
    """Has the bake write what `recipe()` returns, text or bytes, to the file `name`.

    `finish(bytes) -> bytes` is a slow last step, skipped while the recipe gives what it gave
    before. `needs` lists files the recipe reads; imported modules are tracked without it.
    """
    made = Asset(name, recipe, finish, tuple(Path(need) for need in needs))
    declared.setdefault(_module_being_imported(), []).append(made)


def asset(pattern, /, finish=None, needs=(), **arguments):
    """`declare` as a decorator. The function gets one argument for each {...} in the pattern."""

    def decorate(function):
        for name, choices in expand(pattern):
            declare(name, lambda choices=choices: function(*choices, **arguments), finish, needs)
        return function

    return decorate


def expand(pattern):
    """Yields (name, choices): "a{1..2}{,_b}" gives ("a1", (1, "")), ("a1_b", (1, "_b")), ..."""
    options = [_options(group) for group in re.findall(r"\{(.*?)\}", pattern)]
    template = re.sub(r"\{.*?\}", "{}", pattern)
    for choices in itertools.product(*options):
        yield template.format(*choices), choices


def _options(group):
    if span := re.fullmatch(r"(\d+)\.\.(\d+)", group):
        return range(int(span[1]), int(span[2]) + 1)
    return [int(word) if word.isdigit() else word for word in group.split(",")]


def _module_being_imported():
    frame = sys._getframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return frame.f_globals["__name__"]
