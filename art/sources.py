"""Finds the art modules, loads their assets and tells what each module is made from."""

import ast
import functools
import hashlib
import importlib
import importlib.util
from pathlib import Path

import assets

ROOT = Path(__file__).resolve().parent
COMMANDS = {"bake.py", "sheet.py"}


def discover():
    """Every module that may declare assets, as a path from the art folder."""
    found = (path.relative_to(ROOT).as_posix() for path in ROOT.rglob("*.py"))
    return sorted(source for source in found if source not in COMMANDS)


def load(source):
    """Imports a source and returns the assets it declares."""
    name = _module_name(source)
    importlib.import_module(name)
    return assets.declared.get(name, [])


@functools.cache
def digest(file):
    """A fingerprint of a file's content, or None if there is no such file."""
    path = ROOT / file
    return hashlib.sha256(path.read_bytes()).hexdigest() if path.is_file() else None


def with_imports(source):
    """The source and every art module it imports, directly or not."""
    reached, waiting = set(), [source]
    while waiting:
        file = waiting.pop()
        if file not in reached:
            reached.add(file)
            waiting += _imports(file)
    return reached


def _module_name(source):
    return source.removesuffix(".py").removesuffix("/__init__").replace("/", ".")


@functools.cache
def _imports(source):
    package = ".".join(Path(source).parent.parts)
    names = {package}
    for node in ast.walk(ast.parse((ROOT / source).read_bytes(), source)):
        if isinstance(node, ast.Import):
            names.update(alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom):
            base = importlib.util.resolve_name("." * node.level + (node.module or ""), package)
            names.update([base], (f"{base}.{alias.name}" for alias in node.names))
    stems = [name.replace(".", "/") for name in names if name]
    files = [stem + ending for stem in stems for ending in (".py", "/__init__.py")]
    return [file for file in files if (ROOT / file).is_file()]
