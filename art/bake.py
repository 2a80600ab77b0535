"""Bakes every asset declared under this folder into one flat folder: bake.py OUT_DIR.

A record beside OUT_DIR keeps, for each source, the fingerprints of the files it was made from and
of each asset's draft. A source whose files are unchanged is not even imported, and an asset whose
draft is unchanged is not finished or written again.
"""

import sys

sys.dont_write_bytecode = True  # cached bytecode can miss an edit made within the same second

import argparse
import hashlib
import json
import multiprocessing
import time
import traceback
from concurrent.futures import ProcessPoolExecutor
from contextlib import contextmanager
from pathlib import Path

import sources

_assets = {}  # by name; workers inherit it by forking, since recipes cannot be pickled


class BakeError(Exception):
    pass


@contextmanager
def blame(culprit):
    try:
        yield
    except Exception:
        raise BakeError(f"{traceback.format_exc()}bake: {culprit} is broken") from None


def write_atomically(path, content):
    partial = path.with_name(f".{path.name}.part")
    partial.write_bytes(content)
    partial.replace(path)


def read_record(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def is_fresh(entry, out):
    return all(sources.digest(file) == digest for file, digest in entry["inputs"].items()) and all(
        digest and (out / name).exists() for name, digest in entry["drafts"].items()
    )


def inputs_of(source, assets):
    files = sources.with_imports(source) | {str(need) for each in assets for need in each.needs}
    return {file: sources.digest(file) for file in sorted(files)}


def claim(owners, name, source):
    if name in owners:
        raise BakeError(f"bake: {name} is made by both {owners[name]} and {source}")
    owners[name] = source


def bake_asset(source, path, old_digest):
    """Runs in a worker. Returns the draft's fingerprint and whether the file was written."""
    asset = _assets[path.name]
    with blame(f"{source} ({asset.name})"):
        draft = asset.draft()
        finisher = getattr(asset.finish, "__code__", None)
        method = f"{finisher.co_name} {sources.digest(finisher.co_filename)}" if finisher else ""
        digest = hashlib.sha256(method.encode() + draft).hexdigest()
        if digest == old_digest and path.exists():
            return digest, False
        write_atomically(path, asset.finished(draft))
        return digest, True


def plan(old_record, out):
    """The new record, in which an asset still to be looked at has no fingerprint."""
    record, owners = {}, {}
    for source in sources.discover():
        if source in old_record and is_fresh(old_record[source], out):
            record[source] = old_record[source]
            names = list(record[source]["drafts"])
        else:
            with blame(source):
                assets = sources.load(source)
                inputs = inputs_of(source, assets)
            _assets.update((asset.name, asset) for asset in assets)
            names = [asset.name for asset in assets]
            record[source] = {"inputs": inputs, "drafts": dict.fromkeys(names)}
        for name in names:
            claim(owners, name, source)
    return record, owners


def bake_pending(record, old_record, out, save):
    """Fills in the record's missing fingerprints and returns how many files were written."""
    old = {name: digest for each in old_record.values() for name, digest in each["drafts"].items()}
    pending = [
        (source, name)
        for source, entry in record.items()
        for name, digest in entry["drafts"].items()
        if digest is None
    ]
    save()  # a bake killed from here on must not be trusted for the files it was replacing
    if not pending:
        return 0
    written = 0
    pool = ProcessPoolExecutor(mp_context=multiprocessing.get_context("fork"))
    try:
        jobs = [pool.submit(bake_asset, src, out / name, old.get(name)) for src, name in pending]
        for (source, name), job in zip(pending, jobs):
            record[source]["drafts"][name], wrote = job.result()
            written += wrote
    finally:
        pool.shutdown(cancel_futures=True)
        save()
    return written


def bake(out):
    started = time.monotonic()
    out.mkdir(parents=True, exist_ok=True)
    record_file = out.with_name(f"{out.name}.bake.json")
    old_record = read_record(record_file)
    record, owners = plan(old_record, out)

    # Only what an earlier bake made is removed, so a mistyped folder loses nothing.
    stale = {name for entry in old_record.values() for name in entry["drafts"]} - set(owners)
    for name in stale:
        (out / name).unlink(missing_ok=True)

    def save():
        write_atomically(record_file, json.dumps(record, indent=1).encode())

    written = bake_pending(record, old_record, out, save)
    seconds = time.monotonic() - started
    print(f"bake: {len(owners)} assets, {written} written, {len(stale)} removed, {seconds:.1f} s")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", type=Path, metavar="OUT_DIR")
    try:
        bake(parser.parse_args().out.resolve())
    except BakeError as error:
        sys.exit(str(error))
