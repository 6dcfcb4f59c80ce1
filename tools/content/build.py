#!/usr/bin/env python3
"""Builds pictures, clips, captions and fonts from the text sources, redoing only what has changed."""

import argparse
import os
import sys
from pathlib import Path

sys.path[0] = str(Path(__file__).resolve().parents[1])

from content import captions, copies, fonts, music, pictures, runner, sounds, voices
from content.job import SourceError, check_names_are_unique

# Slowest first, so that no long job is left to run alone at the end.
KINDS = (music, sounds, pictures, voices, fonts, copies)


def plan(assets):
    """Every job that the sources call for."""
    jobs = [job for kind in KINDS for job in kind.jobs(assets)]
    check_names_are_unique(jobs)
    return jobs + [captions.job(assets, jobs)]


def main(arguments=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", type=Path, default=Path("assets"), help="the folder of sources")
    parser.add_argument("--out", type=Path, default=Path("build/content"), help="the folder to bring up to date")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many things to make at once")
    options = parser.parse_args(arguments)
    if not options.assets.is_dir():
        parser.error(f"{options.assets} is not a folder")

    try:
        errors = runner.update(options.out, plan(options.assets), options.jobs)
    except SourceError as error:
        errors = [error]
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
