"""The caption table: a key (nearly always a clip's name), a tab and the text, with line breaks as backslash-n."""

from .job import Job, Place, fingerprint


def job(assets, other_jobs):
    rows = sorted(other.caption for other in other_jobs if other.caption)
    table = "".join(f"{key}\t{text}\n" for key, text in rows).encode()

    def make(out, _scratch):
        (out / "captions.tsv").write_bytes(table)

    return Job("captions", Place(assets), fingerprint(table), make)
