"""Builds a skeleton and its animation in the format of src/engine/effects/SkeletonData.h."""

import json

from loading.parts import PARTS


class Track:
    """A bone or a slot, and the keys that move it. A key is (time, values..., ease)."""

    def __init__(self, **setup):
        self.name, self.setup, self.keys = setup["name"], setup, {}

    def key(self, timeline, *keys, start=0):
        """Adds keys whose times count from `start`."""
        for time, *rest in keys:
            rounded = [value if isinstance(value, str) else round(value, 3) for value in rest]
            self.keys.setdefault(timeline, []).append([round(start + time, 3), *rounded])
            self.keys[timeline].sort(key=lambda key: key[0])
        return self


class Rig:
    def __init__(self):
        self.bones, self.slots = [], []

    def bone(self, parent=None, x=0, y=0, **setup):
        if parent:
            setup["parent"] = parent.name
        self.bones.append(Track(name=f"bone{len(self.bones)}", x=x, y=y, **setup))
        return self.bones[-1]

    def slot(self, bone, part, x=0, y=0):
        """Hangs a part on a bone, in front of all that was hung before."""
        (left, bottom, width, height), _ = PARTS[part]
        centre = dict(x=x + left + width / 2, y=y + bottom + height / 2)
        name = f"{part}_{len(self.slots)}"
        self.slots.append(Track(name=name, bone=bone.name, region=part, **centre))
        return self.slots[-1]

    def piece(self, parent, part, x=0, y=0, **setup):
        """A new bone that carries one part."""
        bone = self.bone(parent, x, y, **setup)
        self.slot(bone, part)
        return bone

    def document(self, animation):
        kinds = dict(bones=self.bones, slots=self.slots)
        setup = {kind: [track.setup for track in tracks] for kind, tracks in kinds.items()}
        keys = {
            kind: {track.name: track.keys for track in tracks if track.keys}
            for kind, tracks in kinds.items()
        }
        return json.dumps({**setup, "animations": {animation: keys}})
