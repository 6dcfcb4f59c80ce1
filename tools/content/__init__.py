"""The content build: turns the text sources under assets/ into the files that the game loads.

Each kind of source has a module with one function, `jobs(assets)`, that reads the sources and yields a `Job` for
each thing to make. `runner` makes those whose inputs have changed. A new kind is one module and one entry in
`build.KINDS`.
"""
