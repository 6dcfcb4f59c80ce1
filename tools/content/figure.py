"""Runs one figure in a process of its own, so that figures cannot disturb each other or the build.

Usage: figure.py FIGURE ART_FOLDER REPORT. The report is JSON: the frames, or an error with its file and line.
"""

import json
import runpy
import sys
import traceback
from pathlib import Path


def report(figure, art):
    sys.path[:1] = [str(figure.parent), str(art)]
    try:
        return {"frames": [(name, svg) for name, svg in runpy.run_path(str(figure))["frames"]()]}
    except SyntaxError as error:
        return {"file": error.filename, "line": error.lineno, "error": error.msg}
    except Exception as error:
        calls = traceback.extract_tb(error.__traceback__)
        own = [call for call in calls if Path(call.filename).resolve().is_relative_to(art.resolve())]
        file, line = (own[-1].filename, own[-1].lineno) if own else (str(figure), 1)
        return {"file": file, "line": line, "error": f"{type(error).__name__}: {error}"}


if __name__ == "__main__":
    figure_file, art_folder, report_file = map(Path, sys.argv[1:])
    report_file.write_text(json.dumps(report(figure_file, art_folder)))
