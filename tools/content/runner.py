"""Brings an output folder up to date with a list of jobs."""

import json
import os
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

from .files import created
from .job import Fault, SourceError


class Stamps:
    """For each job that has run: the digest of its inputs, and the files it made, relative to the output folder.

    Only files listed here are ever removed, so other tools can keep their own in the same folder.
    """

    def __init__(self, out):
        self._out = out
        self._file = out / ".stamps.json"
        try:
            self._entries = json.loads(self._file.read_bytes())
        except (FileNotFoundError, ValueError):
            self._entries = {}
        self._former_outputs = self._outputs()

    def is_current(self, job):
        entry = self._entries.get(job.name)
        if entry is None or entry["digest"] != job.digest:
            return False
        return all(os.path.exists(os.path.join(self._out, output)) for output in entry["outputs"])

    def record(self, job, outputs):
        self._entries[job.name] = {"digest": job.digest, "outputs": outputs}

    def keep_only(self, jobs):
        self._entries = {job.name: self._entries[job.name] for job in jobs if job.name in self._entries}

    def orphans(self):
        """The files that an earlier build made and that no job makes any more."""
        return [self._out / output for output in self._former_outputs - self._outputs()]

    def save(self):
        _write_if_changed(self._file, json.dumps(self._entries, sort_keys=True).encode())

    def _outputs(self):
        return {output for entry in self._entries.values() for output in entry["outputs"]}


class Progress:
    """One line that rewrites itself on a terminal; a line for each tenth of the work in a log."""

    def __init__(self, total):
        self._total = total
        self._done = 0
        self._start = time.monotonic()
        self._rewrites = sys.stdout.isatty()

    def advance(self, job):
        self._done += 1
        text = f"content [{self._done}/{self._total}] {job.name}"
        if self._rewrites:
            print(f"\r\033[K{text}", end="", flush=True)
        elif self._done % max(1, self._total // 10) == 0:
            print(text, flush=True)

    def finish(self, failed, removed):
        if self._rewrites:
            print("\r\033[K", end="")
        if self._total or removed:
            seconds = time.monotonic() - self._start
            print(f"content: {self._done - failed} made, {failed} failed, {removed} removed in {seconds:.1f} s")
        else:
            print("content: up to date")


def update(out, jobs, workers):
    """Runs the jobs that are out of date, removes what no job makes any more, and returns the errors."""
    stamps = Stamps(out)
    stamps.keep_only(jobs)
    stale = [job for job in jobs if not stamps.is_current(job)]
    progress = Progress(len(stale))
    errors = []
    pool = ThreadPoolExecutor(workers)
    try:
        running = {pool.submit(_make, job, out): job for job in stale}
        for future in as_completed(running):
            job = running[future]
            try:
                stamps.record(job, future.result())
            except SourceError as error:
                errors.append(error)
            progress.advance(job)
    finally:  # An interrupted build keeps what it has finished.
        pool.shutdown(cancel_futures=True)
        orphans = stamps.orphans()
        for orphan in orphans:
            _remove(orphan, out)
        stamps.save()
    progress.finish(len(errors), len(orphans))
    return sorted(errors, key=str)


def _make(job, out):
    """Runs a job aside, so that one that fails leaves nothing half-written. Returns its outputs."""
    with tempfile.TemporaryDirectory() as staging, tempfile.TemporaryDirectory() as scratch:
        try:
            job.make(Path(staging), Path(scratch))
        except Fault as fault:
            raise SourceError(job.place, fault) from None
        outputs = sorted(file.relative_to(staging).as_posix() for file in Path(staging).rglob("*") if file.is_file())
        for output in outputs:
            _write_if_changed(out / output, Path(staging, output).read_bytes())
        return outputs


def _write_if_changed(file, data):
    if file.is_file() and file.read_bytes() == data:
        return
    partial = created(file.with_name(f"{file.name}.{os.getpid()}.partial"))
    partial.write_bytes(data)
    partial.replace(file)


def _remove(file, out):
    """Removes a file, and the folders that this leaves empty."""
    file.unlink(missing_ok=True)
    folder = file.parent
    while folder != out and folder.is_dir() and not any(folder.iterdir()):
        folder.rmdir()
        folder = folder.parent
