"""The drawing kit that gives every picture one style. Take all of it: `from kit import *`.

Points are canvas pixels from the lower left, y up, as in the game. Turning is in degrees
clockwise, also as in the game; only the angles of `polar` and `arc` run anticlockwise from the
right, as in geometry. Light falls from the upper left.
"""

from .canvas import *
from .colours import *
from .controls import *
from .forms import *
from .paint import *
from .shapes import *
from .vessels import *
