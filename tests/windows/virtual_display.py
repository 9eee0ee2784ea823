"""A virtual X display of a test's own, for the Windows programs under Wine."""
import os
import subprocess


def start_xvfb(who):
    """Starts Xvfb on a 1280×1024 screen at a free display number, which Xvfb
    picks and writes; returns the process and the DISPLAY value (":N")."""
    read, write = os.pipe()
    process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                                "-nolisten", "tcp"], pass_fds=[write], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise SystemExit(f"{who}: Xvfb did not start")
        number += chunk
    os.close(read)
    return process, ":" + number.decode().strip()
