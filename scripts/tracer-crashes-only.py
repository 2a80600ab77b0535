"""Exits 0 when every test that failed in the last ctest run failed only because LeakSanitizer's tracer
crashed at exit: its output says so and shows no failed check, no leak and no other sanitizer error.
tracer-crashes-only.py TESTING_TEMPORARY_DIR"""

import pathlib
import re
import sys

folder = pathlib.Path(sys.argv[1])
failed = [line.split(":", 1)[1] for line in (folder / "LastTestsFailed.log").read_text().splitlines() if ":" in line]
log = (folder / "LastTest.log").read_text(errors="replace")
# Each test's output stands between its "Testing:" line and the next test's.
outputs = {}
for part in re.split(r"\n(?=\d+/\d+ Testing: )", log):
    heading = re.match(r"\d+/\d+ Testing: (.+)", part)
    if heading:
        outputs[heading.group(1).strip()] = part


def only_the_tracer(output):
    return ("Tracer caught signal" in output and "LeakSanitizer has encountered a fatal error" in output
            and "[  FAILED  ]" not in output and "ERROR: LeakSanitizer: detected memory leaks" not in output
            and "ERROR: AddressSanitizer" not in output and "runtime error:" not in output)


sys.exit(0 if failed and all(only_the_tracer(outputs.get(name, "")) for name in failed) else 1)
