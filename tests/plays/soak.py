#!/usr/bin/env python3
"""Many players in one room over a poor link, with foul players among them, for minutes on end.

usage: soak.py BUILD_DIR [--players N] [--foul N] [--minutes M] [--keep DIR]

Each honest player is a driver of his own, in real time, with a data folder of his own, against one real server, and
every one of them reaches the rooms through a relay that delays datagrams by 100 ms, jitters them by 30 ms and drops
5% of them both ways. The foul players are the hostile peer, which joins the room as that many players and, once the
game runs, sends every call, event and text action in the wrong way. The honest players walk the school, take what
lies about, choose and use items, talk in the chat, and some are caught; after every round each hands out where he is and whether he is
out of play.

It fails when a player fails (a logged error, a failed check), when the server or the relay says anything, when a
player repeats a refusal for the same sender and kind, when a player stands still while still in play, or when the
resident size of any process keeps rising after the warm-up. It prints the figures that it judged by.
"""

import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
LINK = "100 30 5"
SEATS = 16
# How often the resident sizes and the published places are read.
SAMPLE_SECONDS = 2
# What a school needs after its start before its memory is expected to stay level: the first pictures, the
# navigation, the first voices and the models of the other players.
WARM_UP_SECONDS = 60
# A process may grow by this much over what is left of the run, measured by the fitted line, before it counts as rising.
ALLOWED_RISE_MIB = 6
ALLOWED_RISE_SHARE = 0.03
# A player in play who stays on the same spot and looks the same way for longer than this is stuck. The main player's
# school runs the characters, which may hold him in a class or in detention for a while.
STUCK_SECONDS = 90
# Each round of an honest player: a walk, taking, choosing and using, now and then a line in the chat, and a report.
# About 15 seconds.
ROUND_SECONDS = 15
# Who takes pictures, when asked, and when: the others have been about for a while. A picture takes long in software
# and keeps its textures, so he is judged neither for his memory nor for standing still.
PHOTOGRAPHER = 2
PICTURE_ROUND = 4

# Pickups near the start that every school can reach while its hall doors are shut. After one the players wander
# rather than walk to a place: the characters of the main player's school may hold anybody in detention or in a class
# at any moment, which a walk to a place takes for being stuck.
PICKUPS = ["Pickup_EnergyFlavoredDuvozBar", "Pickup_SafetyScissors"]

LOBBY = """until 30 scene Warning
load Starter
until 30 text Today's lesson
click Multiplayer
until 10 text MULTI
wait 1.5
click Play
until 60 scene MM_Connect
until 30 text Choose a nickname
click Nickname
type {name}
click Set nickname
until 120 text Online
wait 2
"""

HOST = """click Create a private room
until 60 text Private room
until 30 object "Room Panel/Panel/Rules"
click Room Size/Control
click {seats}
click Head Teacher/Control
click AI
publish room Multiplayer Client.RoomName
until 300 get Multiplayer Client.PlayerCount == {seats}
click Go!
until 60 text Starting in
"""

GUEST = """until 300 published room
click Code
type $(room)
click Join
until 60 text Private room
"""

# The game closes the school of a player who has not collected two notebooks within five minutes. These players walk
# and use what they find rather than answer problems, so they start with the two. The head teacher keeps to his
# office, where the few who are to be caught seek him out: hunting, he would soon have caught everybody, and the rest
# of the soak would only watch.
SCHOOL = """until 300 scene School
until 60 object Player
set GameController GameControllerScript.notebooks 2
set Characters/Tovin TovinScript.timeToMove 9999
publish in-{number}
"""

# He lets the head teacher out in his own school and steps into him: a school that is not the main player's only
# shows the head teacher where the main player's school last said he was, so he is sought out rather than awaited.
CAUGHT = """call GameController GameControllerScript.ActivateSpoopMode
until 10 object Tovin
publish tovin-{number} Tovin Object.position
call Player PlayerScript.SetPosition "$(tovin-{number})"
key W 1
key S 1
until 30 get Multiplayer Client.GoingToSpectate == true
"""

# A line in the chat, which comes back to him from the room as it reaches the others.
TALK = """key T
until 5 get /Chat Chat.isOpened == true
type {line}
key Return
until 20 text "{name}] {line}"
key Escape
until 5 get /Chat Chat.isOpened == false
"""

# Where he is and where he looks: one held in place, as in detention, still turns his head.
REPORT = """publish at-{number} Player Object.position
publish turn-{number} Player Object.yaw
publish out-{number} Multiplayer Client.GoingToSpectate
"""


def honest_play(number, players, rounds, foul, pictures=None):
    """The script of one honest player; the photographer takes pictures of the school into `pictures`, if given."""
    name = f"Pupil_{number:02d}"
    lines = []
    if number == 1:
        lines.append(f"# options: --log --link {LINK}" + (" --hostile" + " foul" * foul if foul else ""))
    else:
        lines.append("# options: --log")
    lines.append(LOBBY.format(name=name))
    lines.append(HOST.format(seats=players + foul) if number == 1 else GUEST)
    lines.append(SCHOOL.format(number=number))
    report = REPORT.format(number=number)
    # Every third player walks up to the head teacher: he is caught and watches the rest.
    caught = number % 3 == 0 and players >= 4
    for round in range(rounds):
        lines.append(report)
        if caught and round == 1:
            lines.append(CAUGHT.format(number=number))
            continue
        if caught and round > 1:
            lines.append(f"look {20 + number} 0\nwait {ROUND_SECONDS}")
            continue
        if round == 0:
            lines.append(f"walk {PICKUPS[number % len(PICKUPS)]}\nkey E")
        else:
            lines.append(f"look {37 * (number + round) % 360} 0\nkey W 3\nlook -45 0\nkey W 2")
        lines.append(f"key Alpha{1 + (number + round) % 6}\nkey R\nlook 60 0\nkey W 1")
        if round % 4 == 3:
            lines.append("key Q")
        if round % 3 == 2:
            lines.append(TALK.format(name=name, line=f"round {round} from {number}"))
        lines.append("wait 6")
        if pictures and number == PHOTOGRAPHER and round == PICTURE_ROUND:
            lines.append(f"shot {pictures}/school-{round}.png")
    lines.append(report)
    # Everyone stays until everyone is done, so that nobody's going changes the others' game.
    lines.append(f"publish done-{number}")
    if number == 1:
        lines.extend(f"until 600 published done-{other}" for other in range(2, players + 1))
        lines.append("publish all-done")
    lines.append("until 600 published all-done\nwait 2\n")
    return "\n".join(lines)


def descendants(root):
    """The processes below `root`, by pid, with their command line."""
    children = {}
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            stat = (entry / "stat").read_text()
            parent = int(stat[stat.rindex(")") + 2 :].split()[1])
            children.setdefault(parent, []).append(int(entry.name))
        except (OSError, ValueError):
            pass
    found, unvisited = {}, [root]
    while unvisited:
        for child in children.get(unvisited.pop(), []):
            try:
                found[child] = Path(f"/proc/{child}/cmdline").read_bytes().rstrip(b"\0").split(b"\0")
            except OSError:
                continue
            unvisited.append(child)
    return found


def role_of(command):
    """Which of the soak's processes a command line is, or none."""
    program = os.path.basename(command[0].decode(errors="replace")) if command and command[0] else ""
    if program == "zentrope-drive":
        return "player " + os.path.basename(command[-1].decode()).removesuffix(".play")
    if program in ("zentrope-server", "zentrope-relay", "zentrope-hostile"):
        return program.removeprefix("zentrope-")
    return None


def resident_kib(pid):
    try:
        for line in Path(f"/proc/{pid}/status").read_text().splitlines():
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    except OSError:
        pass
    return None


def cpu_seconds(pid):
    try:
        stat = Path(f"/proc/{pid}/stat").read_text()
        fields = stat[stat.rindex(")") + 2 :].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    except (OSError, ValueError):
        return None


def slope(samples):
    """The least-squares rise of (time, value) samples, per second."""
    times = [t for t, _ in samples]
    values = [v for _, v in samples]
    mean_t, mean_v = statistics.fmean(times), statistics.fmean(values)
    spread = sum((t - mean_t) ** 2 for t in times)
    return sum((t - mean_t) * (v - mean_v) for t, v in samples) / spread if spread else 0.0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--players", type=int, default=SEATS - 2)
    parser.add_argument("--foul", type=int, default=2)
    parser.add_argument("--minutes", type=float, default=10)
    parser.add_argument("--keep", help="a folder for the scripts, the whole output, the sizes and the places, kept")
    parser.add_argument("--pictures", action="store_true", help="a player takes pictures of the school into --keep")
    options = parser.parse_args()
    if not 2 <= options.players <= SEATS or options.players + options.foul > SEATS:
        parser.error(f"a room seats {SEATS}: at least 2 honest players, and the foul ones beside them")
    if options.pictures and not options.keep:
        parser.error("pictures go into the folder of --keep")

    work = Path(options.keep or tempfile.mkdtemp(prefix="soak.")).resolve()
    folder = work / "players"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    rounds = max(2, round(options.minutes * 60 / ROUND_SECONDS))
    for number in range(1, options.players + 1):
        script = honest_play(number, options.players, rounds, options.foul, work if options.pictures else None)
        (folder / f"{number}.play").write_text(script)
    output_path = work / "output.txt"
    print(f"soak: {options.players} players and {options.foul} foul ones for about {options.minutes:g} minutes, "
          f"link {LINK}; output in {output_path}", flush=True)

    # Stopped from outside, it stops the players too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    started = time.monotonic()
    watch = Watch(options.players)
    with open(output_path, "w") as output:
        run = subprocess.Popen([str(HERE / "run"), options.build, str(folder)], stdout=output,
                               stderr=subprocess.STDOUT, start_new_session=True)
        try:
            while run.poll() is None:
                watch.sample(run.pid, time.monotonic() - started)
                time.sleep(SAMPLE_SECONDS)
        finally:
            if run.poll() is None:
                os.killpg(run.pid, signal.SIGTERM)
            status = run.wait()
    verdict = judge(options, output_path, status, time.monotonic() - started, watch)
    if not options.keep:
        shutil.rmtree(work, ignore_errors=True)
    return verdict


class Watch:
    """What the soak reads while it runs: each process's size and time used, and what each player has published."""

    def __init__(self, players):
        self.players = players
        self.memory, self.cpu = {}, {}
        self.exchange = None
        self.arrived, self.finished, self.trails = {}, {}, {}
        self.last = 0.0

    def sample(self, root, now):
        self.last = now
        for pid, command in descendants(root).items():
            role = role_of(command)
            if not role:
                continue
            if (size := resident_kib(pid)) is not None:
                self.memory.setdefault((role, pid), []).append((now, size / 1024))
            if (used := cpu_seconds(pid)) is not None:
                self.cpu.setdefault((role, pid), []).append((now, used))
            if self.exchange is None and b"--exchange" in command:
                self.exchange = Path(command[command.index(b"--exchange") + 1].decode())
        if not self.exchange:
            return
        for number in range(1, self.players + 1):
            published = lambda name: read(self.exchange / f"{name}-{number}")
            if published("in") is not None:
                self.arrived.setdefault(number, now)
            if published("done") is not None:
                self.finished.setdefault(number, now)
            at = published("at")
            if at is None or number in self.finished:
                continue
            value = (at + " " + (published("turn") or ""), (published("out") or "").strip() == "true")
            trail = self.trails.setdefault(number, [])
            if not trail or trail[-1][1] != value:
                trail.append((now, value))

    def settled(self, role):
        """When a process's memory should stay level: a warm-up after its school, or after the first school."""
        if role.startswith("player "):
            arrived = self.arrived.get(int(role.split()[1]))
        else:
            arrived = min(self.arrived.values(), default=None)
        return None if arrived is None else arrived + WARM_UP_SECONDS

    def longest_still(self, number):
        """The longest a player stayed on one spot, looking one way, while still in play, in seconds."""
        trail = self.trails.get(number, [])
        until = self.finished.get(number, self.last)
        ends = [t for t, _ in trail[1:]] + [until]
        return max((end - t for (t, (_, out)), end in zip(trail, ends) if not out), default=0.0)


def read(path):
    try:
        return path.read_text()
    except OSError:
        return None


def judge(options, output_path, status, ended, watch):
    faults = []
    lines = output_path.read_text(errors="replace").splitlines()
    if status != 0:
        # A player's failure is the line of his script and what went wrong, on the line after it.
        failures = []
        for index, line in enumerate(lines):
            if len(failures) < 3 and (match := re.match(r"(\[\d+\] )\S+\.play:\d+: ", line)):
                after = next((later for later in lines[index + 1 :] if later.startswith(match[1])), "")
                failures.append(line + " " + after.removeprefix(match[1]).strip())
        failures += [line for line in lines if line.startswith("the hostile peer")]
        faults.append(f"the players' run failed with {status}: " + "; ".join(failures)[:800])

    # The server and the relay write only what went wrong; the runner's own line names the server.
    strays = [line for line in lines if not re.match(r"\[(\d+|hostile)\] |server: |player \d+ failed", line)]
    if strays:
        faults.append(f"{len(strays)} lines from the server or the relay, the first: {strays[0][:200]}")
    for line in lines:
        if line.startswith("[hostile] "):
            print(line)

    # Each refusal once per sender and kind, on every honest player.
    refusals = {}
    for line in lines:
        if match := re.match(r"\[(\d+)\] .*Refused the (.+?) from player (\d+) ", line):
            refusals[match.groups()] = refusals.get(match.groups(), 0) + 1
    repeated = [key for key, count in refusals.items() if count > 1]
    if repeated:
        faults.append(f"{len(repeated)} refusals were logged more than once, such as {repeated[0]}")
    kinds = [sum(1 for key in refusals if key[0] == str(number)) for number in range(1, options.players + 1)]
    print(f"refusals logged by each honest player: {min(kinds)} to {max(kinds)} kinds of sender and message")

    # Memory: the fitted rise of each process after its warm-up, over what is left of the run.
    print(f"resident size after a warm-up of {WARM_UP_SECONDS} s in the school, in MiB: first, last, fitted rise")
    by_program = {}
    judged = lambda role: not (options.pictures and role == f"player {PHOTOGRAPHER}")
    with open(output_path.with_name("sizes.tsv"), "w") as sizes:
        for (role, pid), samples in sorted(watch.memory.items()):
            sizes.writelines(f"{role}\t{pid}\t{t:.0f}\t{v:.1f}\n" for t, v in samples)
    with open(output_path.with_name("places.tsv"), "w") as places:
        for number, trail in sorted(watch.trails.items()):
            places.writelines(f"{number}\t{t:.0f}\t{at}\t{out}\n" for t, (at, out) in trail)
    for (role, pid), samples in sorted(watch.memory.items()):
        if not judged(role):
            continue
        since = watch.settled(role)
        settled = [(t, v) for t, v in samples if since is not None and t >= since]
        if len(settled) < 5:
            faults.append(f"{role} ran too briefly after its warm-up to tell whether its memory rises")
            continue
        span = settled[-1][0] - settled[0][0]
        rise = slope(settled) * span
        level = statistics.fmean(v for _, v in settled)
        by_program.setdefault(role.split()[0], []).append((rise, level))
        print(f"  {role:10} {settled[0][1]:7.1f} {settled[-1][1]:7.1f} {rise:+6.1f} over {span:.0f} s"
              f" ({rise / span * 60:+.2f} a minute)")
        if rise > ALLOWED_RISE_MIB + ALLOWED_RISE_SHARE * level:
            faults.append(f"the memory of {role} keeps rising: {rise:+.1f} MiB over {span:.0f} s")
    for program, figures in by_program.items():
        print(f"  each {program}: {statistics.fmean(level for _, level in figures):.0f} MiB on average, "
              f"the largest fitted rise {max(rise for rise, _ in figures):+.1f} MiB")

    # How much of a core each process took, from its first sample to its last.
    shares = {}
    for (role, pid), samples in watch.cpu.items():
        if samples[-1][0] > samples[0][0]:
            share = (samples[-1][1] - samples[0][1]) / (samples[-1][0] - samples[0][0])
            shares.setdefault(role.split()[0], []).append(share)
    for program, values in shares.items():
        print(f"  each {program}: {statistics.fmean(values) * 100:.0f}% of a core on average, "
              f"{max(values) * 100:.0f}% at most")

    # Nobody stuck: a player in play keeps moving.
    for number in range(1, options.players + 1):
        trail = watch.trails.get(number, [])
        if not trail:
            faults.append(f"player {number} never reported from the school")
            continue
        still = watch.longest_still(number)
        if still > STUCK_SECONDS and judged(f"player {number}"):
            faults.append(f"player {number} stood still in play for {still:.0f} s")
        out = trail[-1][1][1]
        print(f"player {number}: {len(trail)} places, {still:.0f} s still at most" + (", out of play" if out else ""))

    print(f"soak: {ended:.0f} s, " + ("passed" if not faults else "FAILED"), flush=True)
    for fault in faults:
        print("  " + fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
