#!/usr/bin/env python3
"""The run's two stand-ins, started and wired together in this one place: the
stand-in game server and the publisher stand-in, which is told where the game
server takes payment notices. scripts/run.sh starts them through it, and so do
the tests that walk the run's road.

    python3 standins.py --server EXE [--scenario FILE] --config CONFIG.plist --dir DIR

It makes a test authority and the publisher's certificate under DIR/publisher
(with openssl), starts the game stand-in on a free loopback port (its log
DIR/standin.log; the help pages on 127.0.0.1:8080 when that port is free),
then the publisher stand-in with the consumer of the game's "Config" list, a
fresh tracking salt, the demo account and the game stand-in's notice address
(its log DIR/publisher.log), and prints ONE line on stdout, a JSON object:

    {"game": PORT, "publisher": {"account": ..., "control": ...}, "env": {"NAME": "VALUE", ...}}

where "env" is what the game and its SDK are pointed at the stand-ins by. The
line holds the consumer and the salt, so read it through a pipe. It stops both
stand-ins on SIGTERM or SIGINT (status 0), when either of them ends (status 1)
and when the process that started it ends; anything that fails before the
line ends it with status 2 and one line on stderr.
"""

import argparse
import ctypes
import json
import os
import plistlib
import secrets
import select
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PUBLISHER = os.path.join(HERE, "..", "tools", "publisher-standin", "publisher_standin.py")
# The port the client's help addresses name.
HELP_PORT = "8080"
NOTICE_PATH = "/standin/PaymentNotice"
# An optimised game stand-in is up in well under a second; a sanitised one
# reading "play" takes a few.
START_SECONDS = 60


class StartError(Exception):
    pass


def die_with_parent():
    """Makes the child get SIGTERM when this process ends, however it ends (Linux)."""
    try:
        ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
    except (OSError, AttributeError):
        pass


def make_authority(folder):
    """A test authority and a loopback server certificate under it, valid two days."""
    os.makedirs(folder, mode=0o700, exist_ok=True)
    os.chmod(folder, 0o700)
    ext = os.path.join(folder, "server.ext")
    with open(ext, "w") as f:
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n")
    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2"]
    path = lambda name: os.path.join(folder, name)  # noqa: E731
    steps = [
        ["openssl", "req", "-x509"] + ec + ["-keyout", path("ca.key"), "-out", path("ca.pem"),
                                            "-subj", "/CN=Lumora Run Authority"],
        ["openssl", "req"] + ec + ["-keyout", path("server.key"), "-out", path("server.csr"), "-subj", "/CN=127.0.0.1"],
        ["openssl", "x509", "-req", "-in", path("server.csr"), "-CA", path("ca.pem"), "-CAkey", path("ca.key"),
         "-CAcreateserial", "-out", path("server.pem"), "-days", "2", "-extfile", ext],
    ]
    with open(path("openssl.log"), "w") as log:
        for step in steps:
            if subprocess.call(step, stdout=log, stderr=log, stdin=subprocess.DEVNULL) != 0:
                raise StartError("the publisher stand-in's authority could not be made (see %s)" % path("openssl.log"))
    return path("ca.pem"), path("server.pem"), path("server.key")


def consumer_of(config):
    """The app key and secret of the game's "Config" list."""
    try:
        with open(config, "rb") as f:
            values = plistlib.load(f)
        return values["kAppkey"].strip(), values["kAppSecret"].strip()
    except (OSError, plistlib.InvalidFileException, KeyError, AttributeError, ValueError) as e:
        raise StartError("cannot read the consumer of %s: %s" % (config, e))


def first_line(process, what, log):
    """The child's first stdout line, waited for at most START_SECONDS."""
    end = time.monotonic() + START_SECONDS
    while time.monotonic() < end:
        ready, _, _ = select.select([process.stdout], [], [], 0.1)
        if ready:
            line = process.stdout.readline().decode("utf-8", errors="replace").strip()
            if line:
                return line
            break
        if process.poll() is not None:
            break
    raise StartError("the %s did not start (see %s)" % (what, log))


def start(args, children):
    key, secret = consumer_of(args.config)
    os.makedirs(args.dir, exist_ok=True)
    ca, cert, cert_key = make_authority(os.path.join(args.dir, "publisher"))

    game_log = os.path.join(args.dir, "standin.log")
    command = [args.server, "--port", "0", "--help-port", HELP_PORT]
    if args.scenario:
        command += ["--scenario", args.scenario]
    with open(game_log, "w") as log:
        game = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=log, stdin=subprocess.DEVNULL,
                                preexec_fn=die_with_parent)
    children.append(game)
    line = first_line(game, "game stand-in", game_log)
    if not line.isdigit():
        raise StartError("the game stand-in printed %r, not its port" % line)
    port = int(line)

    salt = secrets.token_hex(16)
    publisher_log = os.path.join(args.dir, "publisher.log")
    notice = "http://127.0.0.1:%d%s" % (port, NOTICE_PATH)
    with open(publisher_log, "w") as log:
        publisher = subprocess.Popen(
            [sys.executable, "-B", PUBLISHER, "--cert", cert, "--key", cert_key, "--consumer", key + ":" + secret,
             "--tracking-salt", salt, "--demo-account", "--game-notice", notice],
            stdout=subprocess.PIPE, stderr=log, stdin=subprocess.DEVNULL, preexec_fn=die_with_parent)
    children.append(publisher)
    try:
        ports = json.loads(first_line(publisher, "publisher stand-in", publisher_log))
        services = {name: int(ports[name]) for name in
                    ("account", "secure", "payment", "statistics", "tracking", "control")}
    except (ValueError, KeyError, TypeError) as e:
        raise StartError("the publisher stand-in's ports did not read: %s" % e)

    env = {
        "LUMORA_GATE_URL": "http://127.0.0.1:%d/g/GateServer" % port,
        "LUMORA_GATE_PORT": str(port),
        # The SDK login's platform gate is the same stand-in on its own path.
        "LUMORA_PLATFORM_URL": "http://127.0.0.1:%d/platform/GateServer" % port,
        "LUMORA_PLATFORM_PORT": str(port),
        # The help panel's and the help scene's pages come from the same stand-in.
        "LUMORA_HELP_HOST": "127.0.0.1",
        "LUMORA_HELP_PAGE_HOST": "127.0.0.1",
        "PZSDK_ACCOUNT_BASE_URL": "https://127.0.0.1:%d/" % services["account"],
        "PZSDK_SECURE_ACCOUNT_BASE_URL": "https://127.0.0.1:%d/" % services["secure"],
        "PZSDK_PAYMENT_BASE_URL": "https://127.0.0.1:%d/" % services["payment"],
        "PZSDK_SINA_CALLBACK_URL": "https://127.0.0.1:%d/sina_sns_callback" % services["account"],
        "PZSDK_STATISTICS_URL": "http://127.0.0.1:%d/" % services["statistics"],
        "PZSDK_TRACKING_URL": "http://127.0.0.1:%d/" % services["tracking"],
        "PZSDK_APP_KEY": key,
        "PZSDK_APP_SECRET": secret,
        "PZSDK_TRACKING_SALT": salt,
        "PZSDK_CA_FILE": os.path.abspath(ca),
    }
    return {"game": port, "publisher": services, "env": env}


def stop(children):
    for child in children:
        if child.poll() is None:
            child.terminate()
    end = time.monotonic() + 5
    for child in children:
        try:
            child.wait(max(0.1, end - time.monotonic()))
        except subprocess.TimeoutExpired:
            child.kill()
            child.wait()


def main(argv):
    parser = argparse.ArgumentParser(description="The run's stand-ins, wired together")
    parser.add_argument("--server", required=True, help="the standin-server program")
    parser.add_argument("--scenario", default="", help="the scenario file it answers from")
    parser.add_argument("--config", required=True, help="the game's \"Config\" list (its consumer)")
    parser.add_argument("--dir", required=True, help="where the authority and the logs go")
    args = parser.parse_args(argv)

    stopping = []
    signal.signal(signal.SIGTERM, lambda *_: stopping.append(True))
    signal.signal(signal.SIGINT, lambda *_: stopping.append(True))
    parent = os.getppid()
    children = []
    try:
        line = start(args, children)
    except (StartError, OSError) as e:
        print("standins: %s" % e, file=sys.stderr)
        stop(children)
        return 2
    print(json.dumps(line), flush=True)
    status = 0
    while not stopping and os.getppid() == parent:
        if any(child.poll() is not None for child in children):
            print("standins: a stand-in ended (see %s)" % args.dir, file=sys.stderr)
            status = 1
            break
        time.sleep(0.2)
    stop(children)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
