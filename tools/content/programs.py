"""Running the programs that do the real work."""

import subprocess

from .job import Fault


def run(*command, feed=b""):
    """Runs a program to its end, and returns what it printed on both streams."""
    command = [str(word) for word in command]
    try:
        result = subprocess.run(command, input=feed, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    except FileNotFoundError:
        raise Fault(f"{command[0]} is not installed") from None
    printed = result.stdout.decode(errors="replace")
    if result.returncode != 0:
        raise Fault(f"{command[0]} failed: {' '.join(printed.split())[:400]}")
    return printed
