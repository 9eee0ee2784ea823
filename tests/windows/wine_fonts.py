"""Chinese in a Wine prefix: the fonts its own parts and the programs draw with.

A fresh prefix has no Chinese font of its own: the title bar, menus, message
boxes, dialogs and the installer's pages show boxes for every Chinese
character. Two settings make them read, with a Chinese font of the system
(Debian's fonts-wqy-microhei):
  - a FontLink for the faces Wine's dialogs use (Tahoma, MS Shell Dlg, …):
    their Latin stays as it is, the characters they lack come from the linked
    font;
  - a replacement for 宋体 (SimSun) and 新宋体, which Chinese programs ask for
    by name.
docs/development.md's section Chinese under Wine gives the same settings as a .reg file.
"""
import os

# The faces Wine's own dialogs, message boxes and the installer's pages use.
LINKED_FACES = ("Tahoma", "MS Shell Dlg", "MS Shell Dlg 2", "Microsoft Sans Serif", "Segoe UI")
# The faces Chinese programs name, with the face that stands in for them.
REPLACED_FACES = ("宋体", "SimSun", "新宋体", "NSimSun")
CHINESE_FILE = "wqy-microhei.ttc"
CHINESE_FACE = "WenQuanYi Micro Hei"


def multi_sz(*strings):
    """A REG_MULTI_SZ value as regedit writes it: hex(7): UTF-16 bytes."""
    data = "".join(s + "\0" for s in strings).encode("utf-16-le") + b"\0\0"
    return "hex(7):" + ",".join(f"{b:02x}" for b in data)


def registry_text(extra=""):
    """The .reg file's text (regedit's format 5, to be written in UTF-16)."""
    text = "Windows Registry Editor Version 5.00\n\n"
    text += "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]\n"
    for face in LINKED_FACES:
        text += f'"{face}"={multi_sz(CHINESE_FILE + "," + CHINESE_FACE)}\n'
    text += "\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\n"
    # A linked face is drawn as itself (a prefix may replace it from before).
    for face in LINKED_FACES:
        text += f'"{face}"=-\n'
    for face in REPLACED_FACES:
        text += f'"{face}"="{CHINESE_FACE}"\n'
    return text + extra


def set_chinese_fonts(run, folder, name, extra=""):
    """Writes the settings (and EXTRA, more .reg text) to FOLDER/NAME.reg and
    imports them with RUN (a function running a Wine program); returns the
    file's path, to import again later."""
    reg = os.path.join(folder, name + ".reg")
    with open(reg, "w", encoding="utf-16") as f:
        f.write(registry_text(extra))
    run("regedit", "/S", reg)
    return reg
