#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Windows programs as they are shipped: their resources, and the
installer crackcheck-<version>-setup.exe under Wine.

Resources (read with pefile, Debian's python3-pefile): crackcheck.exe and
crackcheck-cli.exe of the package each carry a version resource with
project()'s version, the Chinese product name and description, LICENSE's
copyright line and their own file name, and as first icon group the icon
build-windows/resources/crackcheck.ico, image for image (16, 24, 32, 48, 256).

The installer, twice in the test prefix of scripts/test-windows.sh:
  1. /S into the default folder (C:\\Program Files\\crackcheck): the files
     with the package's bytes, the Start-menu shortcuts pointing at them, the
     uninstall key's values; the installed crackcheck-cli.exe prints the
     build's bytes, the installed crackcheck.exe opens its window (on a
     virtual display of its own, found with tests/windows/window_probe.exe);
     then the uninstall key's QuietUninstallString with /REMOVESETTINGS
     removes the files, the shortcuts, the key and the window's settings.
  2. /S /D= into a folder with a Chinese name; the uninstaller run in place
     (_?=, as the uninstaller's own copy in %TEMP% runs it) without
     /REMOVESETTINGS keeps the settings and removes the rest.
  3. The same, uninstalled as a user does (keys sent with xdotool): its
     question about the settings answered 否 keeps them, 是 removes them.
  4. The components: by default the member files *.crack.json are associated
     with the window (the registered command opens a member file given to
     it) and the system PATH is left as it was; with /PATH the folder is
     added once to a long PATH (about 5,700 characters, longer than NSIS's
     strings) and the uninstaller gives back that PATH character for
     character; a PATH that held the folder already keeps it, uninstalled
     too; an association another program took over is left to it; /DESKTOP
     puts a shortcut on the desktop, removed with the rest.
  5. Every install leaves, once uninstalled, none of the folders it created
     (the folders above a /D= folder that did not exist, removed when empty;
     one that existed stays with what it holds) and no ~nsu*.tmp in %TEMP%.

usage: /usr/bin/python3 installer_test.py --windows-build build-windows --wine /usr/lib/wine/wine64
"""
import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import time

from virtual_display import start_xvfb
from wine_fonts import set_chinese_fonts

FAILURES = []

PRODUCT = "裂缝验算程序"
PUBLISHER = "crackcheck 开发者"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\crackcheck"
SETTINGS_KEY = r"HKCU\Software\crackcheck\crackcheck"
ENV_KEY = r"HKLM\System\CurrentControlSet\Control\Session Manager\Environment"
CLASSES = r"HKLM\Software\Classes"
PROGID = "crackcheck.member"
MENU = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs" + "\\" + PRODUCT
DESKTOP = r"C:\users\Public\Desktop" + "\\" + PRODUCT + ".lnk"
INSTALLED = ["crackcheck.exe", "crackcheck-cli.exe", "README.txt", "guide.txt", "LICENSE.txt",
             "licenses/mingw-w64.txt", "licenses/gcc-runtime.txt", "licenses/harfbuzz.txt",
             "licenses/fonts-arphic-uming.txt", "licenses/fonts-liberation.txt",
             "fonts/uming.ttc", "fonts/LiberationSerif-Regular.ttf", "uninstall.exe"]


def check(condition, what, detail=""):
    if condition:
        print(f"ok   {what}")
    else:
        print(f"FAIL {what}\n{detail}")
        FAILURES.append(what)


def project_version(source):
    with open(os.path.join(source, "CMakeLists.txt"), encoding="utf-8") as f:
        return re.search(r"^project\(crackcheck VERSION ([0-9.]+)", f.read(), re.M).group(1)


def copyright_line(source):
    with open(os.path.join(source, "LICENSE"), encoding="utf-8") as f:
        return next(line.strip() for line in f if line.startswith("Copyright "))


# --- Resources -------------------------------------------------------------

def ico_images(path):
    """(width, height, bytes) of each image of an .ico file."""
    with open(path, "rb") as f:
        data = f.read()
    _, kind, count = struct.unpack_from("<HHH", data)
    assert kind == 1, path
    images = []
    for i in range(count):
        width, height, _, _, _, _, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        images.append((width or 256, height or 256, data[offset:offset + size]))
    return images


def check_resources(pefile, exe, version, copyright, icon):
    name = os.path.basename(exe)
    pe = pefile.PE(exe)
    if not hasattr(pe, "VS_FIXEDFILEINFO") or not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        check(False, f"{name}: a version resource and an icon")
        return
    fixed = pe.VS_FIXEDFILEINFO[0]
    numbers = [int(n) for n in version.split(".")] + [0]
    check((fixed.FileVersionMS, fixed.FileVersionLS) == (numbers[0] << 16 | numbers[1], numbers[2] << 16 | numbers[3])
          and (fixed.ProductVersionMS, fixed.ProductVersionLS) == (fixed.FileVersionMS, fixed.FileVersionLS),
          f"{name}: the fixed file and product version are {version}.0")
    strings, translations = {}, []
    for info in pe.FileInfo[0]:
        for table in getattr(info, "StringTable", []):
            strings[table.LangID.decode()] = {k.decode(): v.decode() for k, v in table.entries.items()}
        for var in getattr(info, "Var", []):
            translations.append(var.entry.get(b"Translation"))
    table = strings.get("080404b0", {})
    check(list(strings) == ["080404b0"] and translations == ["0x0804 0x04b0"],
          f"{name}: one string table, Chinese (PRC) in UTF-16, and its translation", f"{list(strings)} {translations}")
    expected = {"FileVersion": version, "ProductVersion": version, "ProductName": PRODUCT,
                "OriginalFilename": name, "LegalCopyright": copyright, "CompanyName": PUBLISHER}
    check({k: table.get(k) for k in expected} == expected, f"{name}: version strings", repr(table))
    description = table.get("FileDescription", "")
    check(description.startswith(PRODUCT), f"{name}: a Chinese file description", repr(table))

    resources = {entry.id: entry for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries}

    def data(kind, rid):
        entry = next(e for e in resources[kind].directory.entries if e.id == rid)
        lang = entry.directory.entries[0].data.struct
        return pe.get_data(lang.OffsetToData, lang.Size)

    groups = resources.get(pefile.RESOURCE_TYPE["RT_GROUP_ICON"])
    check(groups is not None and [e.id for e in groups.directory.entries][:1] == [1],
          f"{name}: icon group 1 is the first, the one Explorer and the window show")
    if groups is None:
        return
    group = data(pefile.RESOURCE_TYPE["RT_GROUP_ICON"], 1)
    _, kind, count = struct.unpack_from("<HHH", group)
    shown = []
    for i in range(count):
        width, height, _, _, _, _, size, rid = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        shown.append((width or 256, height or 256, data(pefile.RESOURCE_TYPE["RT_ICON"], rid)))
    check(shown == icon, f"{name}: the icon group holds crackcheck.ico's images",
          f"{[(w, h, len(b)) for w, h, b in shown]} != {[(w, h, len(b)) for w, h, b in icon]}")


# --- Wine ------------------------------------------------------------------

class Wine:
    def __init__(self, build, wine):
        self.build = os.path.abspath(build)
        self.wine = wine
        # winemenubuilder would copy the shortcuts into this machine's own menu.
        self.env = dict(os.environ, WINEDEBUG="-all", WINEPREFIX=os.path.join(self.build, "wineprefix"),
                        WINEDLLOVERRIDES="winemenubuilder.exe=d")
        self.drive_c = os.path.join(self.env["WINEPREFIX"], "drive_c")
        wineserver = os.path.join(os.path.dirname(wine), "wineserver")
        self.wineserver = wineserver if os.access(wineserver, os.X_OK) else "wineserver"
        # One persistent wineserver (scripts/test-windows.sh may have one
        # running already); one started here is ended by close().
        self.own_server = subprocess.run([self.wineserver, "-p"], env=self.env, stdin=subprocess.DEVNULL,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
        # Wine's own services, started here if need be, with no pipe of ours.
        subprocess.run([wine, "wineboot"], env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        self.xvfb = None

    def run(self, *args, env=None):
        return subprocess.run([self.wine, *args], env=env or self.env, stdin=subprocess.DEVNULL, capture_output=True)

    def unix(self, windows_path):
        assert windows_path[:3].upper() == "C:\\", windows_path
        return os.path.join(self.drive_c, *windows_path[3:].split("\\"))

    def key_exists(self, key):
        return self.run("reg", "query", key).returncode == 0

    def key_values(self, key):
        """The values of a key as regedit exports them: name -> str or int."""
        out = os.path.join(self.build, "installer-test-key.reg")
        if os.path.exists(out):
            os.remove(out)
        self.run("regedit", "/E", "Z:" + out.replace("/", "\\"),
                 key.replace("HKLM", "HKEY_LOCAL_MACHINE", 1).replace("HKCU", "HKEY_CURRENT_USER", 1))
        if not os.path.exists(out):
            return None
        with open(out, encoding="utf-16") as f:
            text = f.read()
        os.remove(out)
        # Only the key's own values, not its subkeys'.
        text = text.split("\n\n[", 2)[1] if "\n\n[" in text else text
        text = re.sub(r"\\\n\s*", "", text)  # hex values go on over lines
        values = {}
        for name, string, dword, expand in re.findall(
                r'^(?:"((?:[^"\\]|\\.)*)"|@)=(?:"((?:[^"\\]|\\.)*)"|dword:([0-9a-f]{8})|hex\(2\):([0-9a-f,]*))$',
                text, re.M):
            name = re.sub(r"\\(.)", r"\1", name)
            if dword:
                values[name] = int(dword, 16)
            elif expand:
                values[name] = ("expand", bytes.fromhex(expand.replace(",", "")).decode("utf-16-le").rstrip("\0"))
            else:
                values[name] = re.sub(r"\\(.)", r"\1", string)
        return values

    def path(self):
        """The system PATH as it is stored: (type, value)."""
        # Its name's case varies (Wine's prefixes say PATH); the registry's does not matter.
        value = next((v for k, v in (self.key_values(ENV_KEY) or {}).items() if k.lower() == "path"), None)
        return value if isinstance(value, tuple) else ("sz", value)

    def set_path(self, kind, value):
        """Stores the system PATH, of type kind ("expand" or "sz"), through
        a .reg file (a long value does not fit a command line)."""
        reg = os.path.join(self.build, "installer-test-path.reg")
        if kind == "expand":
            data = (value + "\0").encode("utf-16-le")
            text = "hex(2):" + ",".join(f"{b:02x}" for b in data)
        else:
            text = '"' + value.replace("\\", "\\\\").replace('"', '\\"') + '"'
        with open(reg, "w", encoding="utf-16") as f:
            f.write("Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\"
                    "Control\\Session Manager\\Environment]\n\"Path\"=" + text + "\n")
        self.run("regedit", "/S", reg)
        os.remove(reg)

    def display(self):
        if self.xvfb is None:
            self.xvfb, display = start_xvfb("installer_test.py")
            self.display_env = dict(self.env, DISPLAY=display)
        return self.display_env

    def close(self):
        if self.xvfb:
            self.xvfb.kill()
            self.xvfb.wait()
        if self.own_server:
            subprocess.run([self.wineserver, "-k"], env=self.env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def wait_for(condition, what):
    # Wine answers within seconds; the bound only ends a hung run.
    for _ in range(600):
        if condition():
            return True
        time.sleep(0.2)
    check(False, what, "not within two minutes")
    return False


def link_target(path):
    """The local path a .lnk file points at (its LinkInfo's LocalBasePath)."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 0x4C or struct.unpack_from("<I", data)[0] != 0x4C:
        return None
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & 1:  # HasLinkTargetIDList
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if not flags & 2:  # HasLinkInfo
        return None
    header = struct.unpack_from("<I", data, at + 4)[0]
    if header >= 0x24:
        offset = struct.unpack_from("<I", data, at + 28)[0]
        end = offset
        while data[at + end:at + end + 2] != b"\0\0":
            end += 2
        return data[at + offset:at + end].decode("utf-16-le")
    offset = struct.unpack_from("<I", data, at + 16)[0]
    return data[at + offset:data.index(b"\0", at + offset)].decode("mbcs" if os.name == "nt" else "latin-1")


def link_opens(path, expected):
    """Whether the .lnk file PATH points at the Windows path EXPECTED. Its
    LinkInfo holds the path in the ANSI code page, where Wine writes '?' for
    each character the code page lacks (Chinese in an English prefix); then
    the names of the path must appear, in order, in the UTF-16 long names of
    its item list, which the shell reads."""
    target = link_target(path)
    if target is None:
        return False, "no LinkInfo path"
    if target.lower() == expected.lower():
        return True, target
    lossy = "".join(c if ord(c) < 128 else "?" for c in expected)
    if target.lower() != lossy.lower():
        return False, repr(target)
    with open(path, "rb") as f:
        data = f.read()
    items = data[0x4C:0x4E + struct.unpack_from("<H", data, 0x4C)[0]]
    at = 0
    for name in expected.split("\\")[1:]:
        at = items.find(name.encode("utf-16-le"), at)
        if at < 0:
            return False, f"{target!r}: {name} is not in the item list"
    return True, target


def files_under(folder):
    found = []
    for base, _, names in os.walk(folder):
        found += [os.path.relpath(os.path.join(base, n), folder).replace(os.sep, "/") for n in names]
    return sorted(found)


def link_strings(path):
    """The working folder and the arguments a .lnk file holds (its
    StringData), as {"dir": ..., "args": ...}."""
    with open(path, "rb") as f:
        data = f.read()
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & 1:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if flags & 2:
        at += struct.unpack_from("<I", data, at)[0]
    wide = 2 if flags & 0x80 else 1
    found = {}
    for bit, name in ((0x4, "name"), (0x8, "relative"), (0x10, "dir"), (0x20, "args"), (0x40, "icon")):
        if flags & bit:
            count = struct.unpack_from("<H", data, at)[0]
            raw = data[at + 2:at + 2 + count * wide]
            found[name] = raw.decode("utf-16-le" if wide == 2 else "latin-1").rstrip("\0")
            at += 2 + count * wide
    return found


def association(w):
    """The keys the association writes, as they stand: name -> values or None."""
    keys = {"ext": CLASSES + r"\.crack.json", "progid": CLASSES + "\\" + PROGID,
            "icon": CLASSES + "\\" + PROGID + r"\DefaultIcon",
            "command": CLASSES + "\\" + PROGID + r"\shell\open\command",
            "openwith": CLASSES + r"\.json\OpenWithProgids",
            "app": CLASSES + r"\Applications\crackcheck.exe\shell\open\command"}
    return {name: (w.key_values(key) if w.key_exists(key) else None) for name, key in keys.items()}


def temporary_folders(w):
    """The uninstaller's ~nsu*.tmp folders in the user's %TEMP%."""
    found = []
    users = os.path.join(w.drive_c, "users")
    for base, folders, _ in os.walk(users):
        found += [os.path.join(base, f) for f in folders if f.lower().startswith("~nsu")]
    return found


def check_installed(w, setup, stage, folder, build, version, label, extra=None):
    """The state a silent install into the Windows folder FOLDER leaves;
    EXTRA holds the uninstall key's values that depend on the components
    and the folders (what the uninstaller reads back)."""
    local = w.unix(folder)
    check(files_under(local) == sorted(INSTALLED), f"{label}: the installed files", repr(files_under(local)))
    for name in INSTALLED[:-1]:
        with open(os.path.join(local, name), "rb") as a, open(os.path.join(stage, name), "rb") as b:
            check(a.read() == b.read(), f"{label}: {name} is the package's")

    menu = w.unix(r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs" + "\\" + PRODUCT)
    links = sorted(os.listdir(menu)) if os.path.isdir(menu) else []
    check(links == sorted([PRODUCT + ".lnk", "使用说明.lnk", "命令行.lnk"]), f"{label}: the Start-menu shortcuts",
          repr(links))
    for link, target in ((PRODUCT + ".lnk", "crackcheck.exe"), ("使用说明.lnk", "guide.txt")):
        if link in links:
            opens, detail = link_opens(os.path.join(menu, link), folder + "\\" + target)
            check(opens, f"{label}: {link} opens {target}", detail)
    if "命令行.lnk" in links:
        # A console (cmd.exe /k, which stays open) in the program's folder,
        # where crackcheck-cli.exe runs without a path.
        path = os.path.join(menu, "命令行.lnk")
        opens, detail = link_opens(path, r"C:\windows\system32\cmd.exe")
        check(opens, f"{label}: 命令行.lnk opens cmd.exe", detail)
        strings = link_strings(path)
        check(strings.get("dir") == folder and strings.get("args", "").startswith("/k crackcheck-cli.exe"),
              f"{label}: 命令行.lnk keeps its console open in the program's folder", repr(strings))
        # The same command in a console that ends (/c), in the shortcut's
        # working folder (Wine's current folder is the Unix one).
        console = subprocess.run([w.wine, "cmd.exe", "/c", *strings.get("args", "/k")[3:].split()], env=w.env,
                                 cwd=w.unix(strings.get("dir") or folder), stdin=subprocess.DEVNULL,
                                 capture_output=True)
        check(console.returncode == 0 and console.stdout.startswith(b"crackcheck-cli "),
              f"{label}: 命令行.lnk's command runs crackcheck-cli.exe there", console.stdout[:200] + console.stderr[-200:])

    # The member files open with the window, with its icon (on by default).
    keys = association(w)
    command = f'"{folder}\\crackcheck.exe" "%1"'
    check(keys["ext"] == {"": PROGID, "Content Type": "application/json"}
          and keys["progid"] == {"": "裂缝验算构件文件", "FriendlyTypeName": "裂缝验算构件文件"}
          and keys["icon"] == {"": folder + "\\crackcheck.exe,0"} and keys["command"] == {"": command}
          and PROGID in (keys["openwith"] or {}) and keys["app"] == {"": command},
          f"{label}: *.crack.json is associated with the window", repr(keys))

    values = w.key_values(UNINSTALL_KEY) or {}
    size = sum(os.path.getsize(os.path.join(local, n)) for n in INSTALLED) // 1024
    estimated = values.pop("EstimatedSize", None)
    check(isinstance(estimated, int) and abs(estimated - size) <= len(INSTALLED),
          f"{label}: EstimatedSize is the folder's KiB", f"{estimated} vs {size}")
    expected = {"DisplayName": PRODUCT, "DisplayVersion": version, "Publisher": PUBLISHER,
                "DisplayIcon": folder + "\\crackcheck.exe,0", "InstallLocation": folder,
                "UninstallString": f'"{folder}\\uninstall.exe"',
                "QuietUninstallString": f'"{folder}\\uninstall.exe" /S', "NoModify": 1, "NoRepair": 1,
                "Associated": 1, **(extra or {})}
    check(values == expected, f"{label}: the uninstall key",
          "\n".join(f"  {k}: {values.get(k)!r} != {expected.get(k)!r}" for k in sorted(set(values) | set(expected))
                    if values.get(k) != expected.get(k)))

    args = ["--json", "--bars1", "3Φ20"]
    built = w.run(os.path.join(build, "crackcheck-cli.exe"), *args)
    installed = w.run(folder + "\\crackcheck-cli.exe", *args)
    check(built.returncode == 0 and b'"lines"' in built.stdout, "the build's crackcheck-cli.exe computes",
          built.stderr[-400:])
    check((installed.returncode, installed.stdout, installed.stderr) == (built.returncode, built.stdout, built.stderr),
          f"{label}: the installed crackcheck-cli.exe prints the build's bytes", installed.stderr[-400:])
    # The book's PDF: the installed program finds the fonts it embeds in its
    # folder and writes the build's bytes.
    books = []
    for exe, name in ((os.path.join(build, "crackcheck-cli.exe"), "book-built.pdf"),
                      (folder + "\\crackcheck-cli.exe", "book-installed.pdf")):
        path = os.path.join(os.path.abspath(build), name)
        if os.path.exists(path):
            os.remove(path)
        done = w.run(exe, "--bars1", "3Φ20", "--date", "2025-05-20", "--book", "Z:" + path)
        check(done.returncode == 0 and os.path.exists(path), f"{label}: {exe} writes the book", done.stderr[-400:])
        books.append(open(path, "rb").read() if os.path.exists(path) else b"")
    check(books[0] == books[1] and b"/FontFile2" in books[0],
          f"{label}: the installed program's book is the build's, with its fonts embedded", "")


def check_removed(w, folder, label, settings_kept, created=None):
    """What an uninstall leaves: CREATED is the topmost folder the install
    created (the folder itself when its parent existed)."""
    check(not os.path.exists(w.unix(folder)), f"{label}: the folder is gone",
          repr(files_under(w.unix(folder)) if os.path.exists(w.unix(folder)) else None))
    if created and created != folder:
        check(not os.path.exists(w.unix(created)), f"{label}: the folders the install created above it are gone",
              repr([b for b, _, _ in os.walk(w.unix(created))]))
    menu = w.unix(MENU)
    check(not os.path.exists(menu), f"{label}: the Start-menu folder is gone")
    check(not os.path.exists(w.unix(DESKTOP)), f"{label}: no desktop shortcut is left")
    check(not w.key_exists(UNINSTALL_KEY), f"{label}: the uninstall key is gone")
    keys = association(w)
    check(keys["ext"] is None and keys["progid"] is None and keys["app"] is None
          and PROGID not in (keys["openwith"] or {}),
          f"{label}: the association is gone", repr(keys))
    # The uninstaller's copy in %TEMP% goes once it has ended.
    wait_for(lambda: not temporary_folders(w), f"{label}: no ~nsu*.tmp is left")
    check(w.key_exists(SETTINGS_KEY) == settings_kept,
          f"{label}: the window's settings are {'kept' if settings_kept else 'removed'}")


def window_starts(w, build, folder, label):
    env = w.display()
    app = subprocess.Popen([w.wine, folder + "\\crackcheck.exe"], env=env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    probe = os.path.join(build, "tests", "window_probe.exe")
    try:
        title = [""]

        def shown():
            result = w.run(probe, "title", env=env)
            title[0] = result.stdout.decode("utf-8")
            return result.returncode == 0
        if wait_for(shown, f"{label}: the installed crackcheck.exe opens its window"):
            check(title[0] == PRODUCT + "\n", f"{label}: the installed crackcheck.exe opens its window", title[0])
    finally:
        app.kill()
        app.wait()
    wait_for(lambda: w.run(probe, "title", env=env).returncode != 0, f"{label}: the window closes")

def window_title(w, build, env):
    result = w.run(os.path.join(build, "tests", "window_probe.exe"), "title", env=env)
    return result.stdout.decode("utf-8") if result.returncode == 0 else None


def close_window(w, build, env, label):
    w.run("taskkill", "/f", "/im", "crackcheck.exe", env=env)
    wait_for(lambda: window_title(w, build, env) is None, f"{label}: the window closes")


def member_opens(w, build, folder, label):
    """The registered command, as Explorer runs it for a double-clicked
    member file: the window opens with that member."""
    member = r"C:\users\Public\Documents\梁1.crack.json"
    os.makedirs(os.path.dirname(w.unix(member)), exist_ok=True)
    saved = w.run(folder + "\\crackcheck-cli.exe", "--id", "梁1", "--bars1", "3x20", "--save-member", member)
    check(saved.returncode == 0 and os.path.exists(w.unix(member)), f"{label}: a member file to open",
          saved.stderr[-400:])
    command = (association(w)["command"] or {}).get("", "")
    words = re.findall(r'"([^"]*)"', command)
    if len(words) != 2 or words[1] != "%1":
        check(False, f"{label}: the open command names the program and %1", repr(command))
        return
    env = w.display()
    app = subprocess.Popen([w.wine, words[0], member], env=env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        title = [None]

        def shown():
            title[0] = window_title(w, build, env)
            return title[0] == "梁1.crack.json - " + PRODUCT + "\n"
        wait_for(shown, f"{label}: the registered command opens the member file in the window")
        if title[0] == "梁1.crack.json - " + PRODUCT + "\n":
            check(True, f"{label}: the registered command opens the member file in the window")
    finally:
        app.kill()
        app.wait()
    close_window(w, build, env, label)
    os.remove(w.unix(member))


def page_lines(w, build, env, caption):
    """The installer window's controls: (class, visible, checked, text)."""
    result = w.run(os.path.join(build, "tests", "window_probe.exe"), "page", caption, env=env)
    if result.returncode != 0:
        return []
    return [tuple((line.split("\t") + ["", "", ""])[:4]) for line in result.stdout.decode("utf-8").splitlines()]


def install_as_user(w, build, setup, version, folder, pages):
    """The installer with its pages, Return on each (the default button:
    下一步, 我接受, 安装, 完成): a screenshot of each page into PAGES; the
    finish page's 运行 box, ticked, opens the window."""
    env = w.display()
    caption = f"{PRODUCT} {version} 安装"
    os.makedirs(pages, exist_ok=True)
    run = subprocess.Popen([w.wine, setup, "/D=" + folder], env=env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seen = []
    try:
        def page_shows(text):
            def shows():
                return any(text in line[3] and line[1] == "1" for line in page_lines(w, build, env, caption))
            return shows
        for number, (name, marker) in enumerate((("welcome", "最小配筋率验算"), ("licence", "我接受(I)"),
                                                 ("components", "添加到 PATH"), ("folder", folder),
                                                 ("finish", "运行" + PRODUCT))):
            if not wait_for(page_shows(marker), f"installed as a user: the {name} page shows {marker}"):
                return
            time.sleep(0.5)
            shot = os.path.join(pages, f"{number + 1}-{name}.png")
            subprocess.run(["import", "-window", "root", "-display", env["DISPLAY"], shot],
                           stdin=subprocess.DEVNULL, capture_output=True)
            seen.append(page_lines(w, build, env, caption))
            if name == "licence":
                texts = " ".join(line[3] for line in seen[-1] if line[1] == "1")
                check("请点击 [我接受(I)]" in texts and "我同意" not in texts and
                      any(line[3] == "我接受(&I)" for line in seen[-1]),
                      "installed as a user: the licence page names its button 我接受(I)", texts[:600])
            if name == "welcome":
                texts = " ".join(line[3] for line in seen[-1])
                check(all(word in texts for word in ("最大裂缝宽度验算", "挠度验算", "最小配筋率验算", "正截面承载力验算", "计算书",
                                                     "2024年版")),
                      "installed as a user: the welcome page names every check", texts[:600])
            if name == "finish":
                box = [line for line in seen[-1] if line[3] == "运行" + PRODUCT]
                check(bool(box) and box[0][2] == "1", "installed as a user: the 运行 box is ticked", repr(box))
            xdo(env, "search", "--name", "^" + caption, "windowactivate", "--sync", "key", "Return")
        title = [None]

        def opened():
            title[0] = window_title(w, build, env)
            return title[0] == PRODUCT + "\n"
        wait_for(opened, "installed as a user: 运行 opens the window")
        check(title[0] == PRODUCT + "\n", "installed as a user: 运行 opens the window", repr(title[0]))
        wait_for(lambda: run.poll() is not None, "installed as a user: the installer ends")
        check(run.poll() == 0, "installed as a user: the installer exits 0", repr(run.poll()))
    finally:
        if run.poll() is None:
            run.kill()
        run.wait()
        close_window(w, build, env, "installed as a user")



def xdo(env, *args):
    result = subprocess.run(["xdotool", *args], env=env, stdin=subprocess.DEVNULL, capture_output=True)
    return result.stdout.decode("utf-8").split()


def uninstall_asking(w, folder, version, answer, label):
    """The uninstaller as a user runs it: 卸载 on its first page, ANSWER
    (y or n) to the question about the settings, then 关闭."""
    env = w.display()
    caption = f"^{PRODUCT} {version} 卸载"  # NSIS adds a blank
    copy = os.path.join(w.build, "installer-test-uninstall.exe")
    shutil.copy(w.unix(folder + "\\uninstall.exe"), copy)
    un = subprocess.Popen([w.wine, copy, "_?=" + folder], env=env, stdin=subprocess.DEVNULL,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # The window with the caption: the first page until the question
        # (a second window with the caption) shows.
        page, box = [None], []

        def asked():
            shown = xdo(env, "search", "--name", caption)
            if len(shown) == 1:
                # Return presses 卸载 once the page takes keys.
                page[0] = shown[0]
                xdo(env, "key", "--window", page[0], "Return")
            elif len(shown) > 1 and page[0] in shown:
                box.extend(w for w in shown if w != page[0])
            return box
        if not wait_for(asked, f"{label}: the question about the settings"):
            return
        xdo(env, "key", "--window", box[0], answer)
        # The progress page waits for 关闭 once the question is answered.
        wait_for(lambda: not w.key_exists(UNINSTALL_KEY) and not os.path.exists(w.unix(folder)),
                 f"{label}: the uninstaller finishes")
        for _ in range(600):
            xdo(env, "key", "--window", page[0], "Return")
            if un.poll() is not None:
                break
            time.sleep(0.2)
        check(un.poll() == 0, f"{label}: the uninstaller closes with 0", repr(un.poll()))
    finally:
        if un.poll() is None:
            un.kill()
        un.wait()
        os.remove(copy)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--windows-build", required=True)
    parser.add_argument("--wine", required=True)
    options = parser.parse_args()
    try:
        import pefile
    except ImportError:
        raise SystemExit("installer_test.py: needs pefile (Debian's python3-pefile, run with /usr/bin/python3)")

    source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    build = os.path.abspath(options.windows_build)
    version = project_version(source)
    copyright = copyright_line(source)
    stage = os.path.join(build, "package", f"crackcheck-{version}-windows-x64")
    setup = os.path.join(build, f"crackcheck-{version}-setup.exe")
    for needed in (stage, setup, os.path.join(build, "tests", "window_probe.exe")):
        if not os.path.exists(needed):
            raise SystemExit(f"installer_test.py: {needed} is missing; run scripts/test-windows.sh")

    icon = ico_images(os.path.join(build, "resources", "crackcheck.ico"))
    check(sorted((w, h) for w, h, _ in icon) == [(s, s) for s in (16, 24, 32, 48, 256)],
          "crackcheck.ico has the 16, 24, 32, 48 and 256 pixel images")
    for exe in ("crackcheck.exe", "crackcheck-cli.exe"):
        check_resources(pefile, os.path.join(stage, exe), version, copyright, icon)
    info = pefile.PE(setup, fast_load=False)
    setup_strings = {k.decode(): v.decode() for fi in info.FileInfo[0] for t in getattr(fi, "StringTable", [])
                     for k, v in t.entries.items()}
    check(setup_strings.get("ProductName") == PRODUCT and setup_strings.get("ProductVersion") == version,
          "the installer's version strings", repr(setup_strings))

    w = Wine(build, options.wine)
    # The installer's pages and the window read in Chinese (README, Wine).
    set_chinese_fonts(w.run, w.build, "installer-test-fonts")
    original_path = w.path()
    if original_path[1] is None:
        raise SystemExit("installer_test.py: the prefix has no system PATH to keep")
    default = r"C:\Program Files\crackcheck"
    chinese = r"C:\工程软件\裂缝验算"
    nested = r"C:\新建软件\工程\裂缝验算"
    by_hand = r"C:\界面安装\裂缝验算"
    try:
        # Whatever an earlier, broken run left behind.
        for folder in (default, chinese, r"C:\新建软件", r"C:\界面安装"):
            shutil.rmtree(w.unix(folder), ignore_errors=True)
        shutil.rmtree(w.unix(MENU), ignore_errors=True)
        if os.path.exists(w.unix(DESKTOP)):
            os.remove(w.unix(DESKTOP))
        w.run("reg", "delete", UNINSTALL_KEY, "/f")
        for key in (r"\.crack.json", "\\" + PROGID, r"\Applications\crackcheck.exe"):
            w.run("reg", "delete", CLASSES + key, "/f")
        w.run("reg", "delete", CLASSES + r"\.json\OpenWithProgids", "/v", PROGID, "/f")
        for folder in temporary_folders(w):
            shutil.rmtree(folder, ignore_errors=True)
        # The folder above the /D= folder is the user's, with a file of theirs.
        os.makedirs(w.unix(r"C:\工程软件"), exist_ok=True)
        with open(w.unix(r"C:\工程软件\说明.txt"), "w", encoding="utf-8") as f:
            f.write("用户的文件\n")

        # 1. The default folder; the registered quiet uninstall with /REMOVESETTINGS.
        w.run("reg", "add", SETTINGS_KEY, "/v", "code", "/t", "REG_DWORD", "/d", "1", "/f")
        result = w.run(setup, "/S")
        check(result.returncode == 0, "setup /S exits 0", result.stderr[-400:])
        check_installed(w, setup, stage, default, build, version, "default folder", {"CreatedFolder": default})
        check(w.path() == original_path, "default folder: the system PATH is as it was (添加到 PATH is off)",
              f"{w.path()!r}\n!= {original_path!r}")
        check(not os.path.exists(w.unix(DESKTOP)), "default folder: no desktop shortcut by default")
        window_starts(w, build, default, "default folder")
        member_opens(w, build, default, "default folder")
        quiet = (w.key_values(UNINSTALL_KEY) or {}).get("QuietUninstallString", "")
        uninstaller = re.match(r'^"([^"]+)" /S$', quiet)
        if uninstaller:
            # It hands over to its copy in %TEMP% and returns at once.
            result = w.run(uninstaller.group(1), "/S", "/REMOVESETTINGS")
            check(result.returncode == 0, "the quiet uninstall exits 0", result.stderr[-400:])
            wait_for(lambda: not w.key_exists(SETTINGS_KEY) and not os.path.exists(w.unix(default)),
                     "default folder: the quiet uninstall finishes")
        check_removed(w, default, "default folder, /REMOVESETTINGS", settings_kept=False)
        check(w.path() == original_path, "default folder, uninstalled: the system PATH is as it was")

        # 2. A Chinese folder given with /D=; the uninstaller in place keeps the settings.
        w.run("reg", "add", SETTINGS_KEY, "/v", "code", "/t", "REG_DWORD", "/d", "1", "/f")
        result = w.run(setup, "/S", "/D=" + chinese)
        check(result.returncode == 0, "setup /S /D= exits 0", result.stderr[-400:])
        check_installed(w, setup, stage, chinese, build, version, "/D= folder", {"CreatedFolder": chinese})
        copy = os.path.join(build, "installer-test-uninstall.exe")
        shutil.copy(w.unix(chinese + "\\uninstall.exe"), copy)
        result = w.run(copy, "/S", "_?=" + chinese)
        os.remove(copy)
        check(result.returncode == 0, "the uninstaller in place exits 0", result.stderr[-400:])
        check_removed(w, chinese, "/D= folder, silent", settings_kept=True)
        check(os.path.isdir(w.unix(r"C:\工程软件")) and os.listdir(w.unix(r"C:\工程软件")) == ["说明.txt"],
              "/D= folder: the folder above, the user's, stays with what it holds")

        # 3. The uninstaller's question: 否 keeps the settings, 是 removes them.
        for answer, kept in (("n", True), ("y", False)):
            label = f"asked, {'否' if kept else '是'}"
            w.run("reg", "add", SETTINGS_KEY, "/v", "code", "/t", "REG_DWORD", "/d", "1", "/f")
            result = w.run(setup, "/S", "/D=" + chinese)
            check(result.returncode == 0, f"{label}: setup /S /D= exits 0", result.stderr[-400:])
            uninstall_asking(w, chinese, version, answer, label)
            check_removed(w, chinese, label, settings_kept=kept)
        w.run("reg", "delete", r"HKCU\Software\crackcheck", "/f")

        # 4. 添加到 PATH on a PATH longer than NSIS's strings (1024
        # characters), with Chinese folders, stored unexpanded; the folders
        # above the /D= folder created by the install; the desktop shortcut.
        label = "/PATH, a long PATH"
        long_path = ";".join([r"%SystemRoot%\system32", r"%SystemRoot%"] +
                             [rf"C:\工具软件\工具{i:03d}\bin" for i in range(300)])
        w.set_path("expand", long_path)
        check(w.path() == ("expand", long_path), f"{label}: the test's PATH is stored", repr(w.path())[:200])
        result = w.run(setup, "/S", "/PATH", "/DESKTOP", "/D=" + nested)
        check(result.returncode == 0, f"{label}: setup /S /PATH /DESKTOP /D= exits 0", result.stderr[-400:])
        check_installed(w, setup, stage, nested, build, version, label,
                        {"CreatedFolder": r"C:\新建软件", "PathAdded": 1, "DesktopShortcut": 1})
        added = ("expand", long_path + ";" + nested)
        check(w.path() == added, f"{label}: the folder is added at the end, the rest kept whole",
              f"{len(w.path()[1] or '')} characters: ...{(w.path()[1] or '')[-120:]!r}")
        result = w.run(setup, "/S", "/PATH", "/DESKTOP", "/D=" + nested)
        check(result.returncode == 0 and w.path() == added, f"{label}: installed again, the folder is there once",
              repr((w.path()[1] or "")[-120:]))
        opens, detail = (link_opens(w.unix(DESKTOP), nested + "\\crackcheck.exe") if os.path.exists(w.unix(DESKTOP))
                         else (False, "no shortcut"))
        check(opens, f"{label}: the desktop shortcut opens the window", detail)
        # Another program takes *.crack.json over: the uninstaller leaves it.
        w.run("reg", "add", CLASSES + r"\.crack.json", "/ve", "/d", "Other.Document", "/f")
        result = w.run(nested + "\\uninstall.exe", "/S")
        check(result.returncode == 0, f"{label}: the quiet uninstall exits 0", result.stderr[-400:])
        wait_for(lambda: not os.path.exists(w.unix(nested)), f"{label}: the quiet uninstall finishes")
        wait_for(lambda: not w.key_exists(UNINSTALL_KEY), f"{label}: the uninstall key goes")
        check(w.path() == ("expand", long_path), f"{label}: uninstalled, the PATH is the one before, whole",
              f"{len(w.path()[1] or '')} characters vs {len(long_path)}: ...{(w.path()[1] or '')[-120:]!r}")
        taken = association(w)
        check((taken["ext"] or {}).get("") == "Other.Document" and taken["progid"] is None,
              f"{label}: an association another program took over is left to it, ours is gone", repr(taken))
        w.run("reg", "delete", CLASSES + r"\.crack.json", "/f")
        check_removed(w, nested, label, settings_kept=False, created=r"C:\新建软件")

        # 5. A PATH that holds the folder already (with a "\" at its end,
        # as REG_SZ): /PATH leaves it as it is, and so does the uninstaller.
        label = "/PATH, the folder on PATH already"
        holding = original_path[1] + ";" + default + "\\"
        w.set_path("sz", holding)
        result = w.run(setup, "/S", "/PATH")
        check(result.returncode == 0, f"{label}: setup /S /PATH exits 0", result.stderr[-400:])
        check(w.path() == ("sz", holding), f"{label}: the PATH is unchanged", repr(w.path()))
        check("PathAdded" not in (w.key_values(UNINSTALL_KEY) or {}), f"{label}: nothing to remove is recorded")
        result = w.run(default + "\\uninstall.exe", "/S")
        wait_for(lambda: not os.path.exists(w.unix(default)), f"{label}: the quiet uninstall finishes")
        wait_for(lambda: not w.key_exists(UNINSTALL_KEY), f"{label}: the uninstall key goes")
        check(w.path() == ("sz", holding), f"{label}: uninstalled, the folder the user had put there stays",
              repr(w.path()))
        check_removed(w, default, label, settings_kept=False)
        w.set_path(*original_path)

        shutil.rmtree(w.unix(r"C:\工程软件"), ignore_errors=True)
        w.run("reg", "delete", r"HKCU\Software\crackcheck", "/f")
    finally:
        if original_path[1] is not None and w.path() != original_path:
            w.set_path(*original_path)
        w.close()
    print(f"{len(FAILURES) and 'installer_test.py: ' + ', '.join(FAILURES) or 'installer_test.py: all passed'}")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
