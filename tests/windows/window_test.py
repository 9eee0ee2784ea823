#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Windows window (crackcheck.exe) under Wine and Xvfb, driven as a user
drives it (xdotool: clicks at the controls' places, typed keys) and read back
with tests/windows/window_probe.exe, which runs under the same wineserver.

The memo and the status bar are compared with crackcheck-cli.exe's JSON for
the same member (lines and status, U+E010 shown as ², CR LF in the EDIT
control); the error box with the exact message; the edition list with the
labels and the steel list it sets; 保存文本 through Wine's save dialog with
the CLI's lines as the presenter writes a UTF-8 file; the form's places and
fonts at 144 dpi, after a start and after a change of DPI.

With --screenshot PNG it then shows the window as a Windows user sees it,
in a Wine virtual desktop (Wine draws the title bar there), computes the
default member with 3Φ20 and saves the window's picture.

usage: window_test.py --windows-build build-windows --wine /usr/lib/wine/wine64 [--screenshot PNG]
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import time

from virtual_display import start_xvfb
from wine_fonts import set_chinese_fonts

FAILURES = []


def check(condition, what, detail=""):
    if condition:
        print(f"ok   {what}")
    else:
        print(f"FAIL {what}\n{detail}")
        FAILURES.append(what)


class Session:
    def __init__(self, build, wine):
        self.build = os.path.abspath(build)
        self.wine = wine
        self.env = dict(os.environ, WINEDEBUG="-all", WINEPREFIX=os.path.join(self.build, "wineprefix"))
        # A display of its own.
        self.xvfb, self.env["DISPLAY"] = start_xvfb("window_test.py")
        # One persistent wineserver, started with no pipe of ours, so that it
        # never holds a probe's output open (scripts/test-windows.sh may have
        # started it already).
        wineserver = os.path.join(os.path.dirname(wine), "wineserver")
        if not os.access(wineserver, os.X_OK):
            wineserver = "wineserver"
        # It fails when one is running; one started here is ended by close().
        self.wineserver = wineserver
        self.own_server = subprocess.run([wineserver, "-p"], env=self.env, stdin=subprocess.DEVNULL,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
        subprocess.run([wine, "wineboot"], env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        # Wine draws the title bar's buttons with Marlett (Debian's fonts-wine),
        # which it finds only in the prefix's font folder.
        fonts = os.path.join(self.env["WINEPREFIX"], "drive_c", "windows", "Fonts")
        marlett = "/usr/share/wine/fonts/marlett.ttf"
        if os.path.isdir(fonts) and os.path.exists(marlett) and not os.path.exists(os.path.join(fonts, "marlett.ttf")):
            shutil.copy(marlett, fonts)
        self.app = None
        # The window under a virtual desktop: it starts there, the probe looks there.
        self.desktop = []
        self.probe_desktop = []

    def run(self, *args, check_rc=True):
        result = subprocess.run([self.wine, *args], env=self.env, stdin=subprocess.DEVNULL,
                                capture_output=True)
        if check_rc and result.returncode != 0:
            raise SystemExit(f"window_test.py: {args} exited {result.returncode}: {result.stderr[-400:]!r}")
        return result

    def probe(self, *args):
        result = self.run(os.path.join(self.build, "tests", "window_probe.exe"), *self.probe_desktop, *args,
                          check_rc=False)
        return result.returncode, result.stdout.decode("utf-8")

    def xdo(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, stdout=subprocess.DEVNULL)

    def cli_json(self, *args):
        result = self.run(os.path.join(self.build, "crackcheck-cli.exe"), "--json", *args)
        return json.loads(result.stdout.decode("utf-8"))

    def start(self, *args):
        self.app = subprocess.Popen([self.wine, *self.desktop, os.path.join(self.build, "crackcheck.exe"), *args],
                                    env=self.env,
                                    stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
        self.wait_for(lambda: self.probe("title")[0] == 0, "the window")

    def wait_for(self, condition, what):
        # The window answers within seconds; the bound only ends a hung run.
        for _ in range(300):
            if condition():
                return
            time.sleep(0.2)
        raise SystemExit(f"window_test.py: {what} did not appear")

    def stop_app(self):
        if self.app:
            self.app.kill()
            self.app.wait()
            self.app = None
        self.wait_for(lambda: self.probe("title")[0] != 0, "the window to close")

    def close(self):
        if self.app:
            self.app.kill()
            self.app.wait()
        if self.own_server:
            subprocess.run([self.wineserver, "-k"], env=self.env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.xvfb.kill()
        self.xvfb.wait()


def form_names(build):
    """The form's control names in table order: control i has id 1000 + i."""
    with open(os.path.join(build, "win", "form_layout.inc"), encoding="utf-8") as f:
        return re.findall(r'^\s*\{L"(\w+)", ControlKind::', f.read(), re.M)


def tab_order(build):
    """The form's controls in the order Tab visits them, as the form gives it."""
    with open(os.path.join(build, "win", "form_layout.inc"), encoding="utf-8") as f:
        text = f.read()
    return re.findall(r'L"(\w+)",', text[text.index("kTabOrder[]"):])


def form_sizes(build):
    """The form's control sizes at 96 dpi (width, height) by name, as the table gives them."""
    with open(os.path.join(build, "win", "form_layout.inc"), encoding="utf-8") as f:
        return {name: (int(w), int(h)) for name, w, h in
                re.findall(r'^\s*\{L"(\w+)", ControlKind::\w+, L"\w*", \{-?\d+, -?\d+, (\d+), (\d+)\}', f.read(), re.M)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--windows-build", required=True)
    parser.add_argument("--wine", required=True)
    parser.add_argument("--screenshot")
    options = parser.parse_args()
    s = Session(options.windows_build, options.wine)
    try:
        run_cases(s, options.windows_build)
        if options.screenshot:
            screenshot(s, options.windows_build, options.screenshot)
    finally:
        s.close()
    print(f"{len(FAILURES) and 'window_test.py: ' + ', '.join(FAILURES) or 'window_test.py: all passed'}")
    return 1 if FAILURES else 0


def run_cases(s, build):
    ids = {name: 1000 + i for i, name in enumerate(form_names(build))}
    strip = {"ComboBoxCode": 901, "ComboBoxEnvironment": 903, "EditWLim": 905, "ButtonSuggest": 906}

    # Chinese in Wine's own parts (title bar, menu, message boxes, dialogs)
    # needs a font that has it; the window picks its own. Each run starts
    # from the defaults: no remembered edition, class or files.
    reg = set_chinese_fonts(s.run, s.build, "window-test-fonts", "\n[-HKEY_CURRENT_USER\\Software\\crackcheck]\n")
    s.start()

    def controls():
        _, text = s.probe("controls")
        table = {}
        for line in text.splitlines():
            cid, cls, left, top, right, bottom, enabled, visible, caption = (line.split("\t") + [""])[:9]
            table[int(cid)] = dict(cls=cls, rect=tuple(map(int, (left, top, right, bottom))),
                                   enabled=enabled == "1", text=caption)
        return table

    def click(cid, dx=None):
        left, top, right, bottom = controls()[cid]["rect"]
        x = left + (dx if dx is not None else (right - left) // 2)
        s.xdo("mousemove", str(x), str((top + bottom) // 2), "click", "1")
        time.sleep(0.3)

    def keys(*names):
        s.xdo("key", "--delay", "60", *names)
        time.sleep(0.3)

    def type_text(text):
        s.xdo("type", "--delay", "60", text)
        time.sleep(0.3)

    def set_field(cid, text):
        click(cid)
        keys("End", *["BackSpace"] * 12)
        type_text(text)

    def pick_bars(cid, typed):
        click(cid)      # opens the list
        keys("Escape")  # closes it; the list keeps the focus
        type_text(typed)

    def memo_lines():
        _, text = s.probe("memo")
        return text.split("\r\n")

    def expected_lines(report):
        return [line.replace("\ue010", "²") for line in report["lines"]]

    def compare_report(what, *cli_args):
        report = s.cli_json(*cli_args)
        check(memo_lines() == expected_lines(report), f"{what}: the memo is the CLI's report",
              "\n".join(f"  window {a!r}\n  cli    {b!r}" for a, b in zip(memo_lines(), expected_lines(report))
                        if a != b)[:2000])
        status = s.probe("status", "1")[1].rstrip("\n")
        check(status == report["status"], f"{what}: status panel 1 is the CLI's status", f"{status!r} != {report['status']!r}")
        check(controls()[ids["Edit9"]]["text"] == report["areaText"], f"{what}: Edit9 shows As")

    def client_rects():
        # The form's controls' places in the client area, in pixels.
        x, y = map(int, s.probe("client")[1].split())
        table = controls()
        return {name: tuple(v - o for v, o in zip(table[cid]["rect"], (x, y, x, y))) for name, cid in ids.items()
                if cid in table}

    rects96 = client_rects()
    # The strip's three rows (28 px each at 96 dpi): each control within its own
    # row, so that the 构件类型 row covers neither the first row nor the form,
    # and 验算挠度 with its inputs stays in the third.
    x, y = map(int, s.probe("client")[1].split())
    table = controls()
    rows = {900: 0, 901: 0, 902: 0, 903: 0, 904: 0, 905: 0, 906: 0, 907: 1, 908: 1, 909: 1, 910: 1, 911: 1,
            925: 1, 926: 1, **{cid: 2 for cid in range(912, 925) if cid not in (917, 918)},
            # As′ stands in the capacity row, which the clause editions show.
            917: 3, 918: 3}
    outside = [(cid, table[cid]["rect"][1] - y, table[cid]["rect"][3] - y) for cid, row in rows.items()
               if cid in table and not (28 * row <= table[cid]["rect"][1] - y
                                        and table[cid]["rect"][3] - y <= 28 * (row + 1))]
    check(all(cid in table for cid in rows) and not outside, "every strip control lies within its row",
          f"(id, top, bottom) outside: {outside}")
    # The title, the status caption and the cue banner of the class's limit.
    check(s.probe("title")[1] == "裂缝验算程序\n", "the title", s.probe("title")[1])
    check(s.probe("status", "0")[1] == "计算结果\n", "status panel 0")
    check(s.probe("cue")[1] == "0.30\n", "the ωlim field shows the class's limit", s.probe("cue")[1])
    # 构件编号 takes no more than the 200 characters an identifier may have.
    check(s.probe("limit", str(ids["Edit10"]))[1] == "200\n", "构件编号 takes 200 characters at most",
          s.probe("limit", str(ids["Edit10"]))[1])

    # Tab visits the form column by column (受力方式 heads the right one), then
    # the strip; the read-only 纵筋面积 is no stop.
    order = tab_order(build)
    stops = [int(line) for line in s.probe("tabs")[1].split()]
    form_stops = [cid for cid in stops if cid in ids.values()]
    check(form_stops == [ids[name] for name in order], "the form's tab order",
          str([name for name, cid in sorted(ids.items(), key=lambda item: stops.index(item[1]) if item[1] in stops
                                             else 999) if cid in stops]))
    check(ids["Edit9"] not in stops, "纵筋面积 is no tab stop")
    check(all(stops.index(cid) > stops.index(ids["Memo1"]) for cid in strip.values() if cid in stops)
          and all(cid in stops for cid in strip.values()), "the strip follows the memo", str(stops))
    # With the flange fields disabled, Tab goes from 截面高度h to 受力方式.
    click(ids["Edit3"])
    keys("Tab")
    check(s.probe("focus")[1] == f"{ids['ComboBox1']}\n", "Tab from 截面高度h reaches 受力方式", s.probe("focus")[1])

    # 保存文本 before any report: nothing to save.
    click(ids["Button2"])
    s.wait_for(lambda: s.probe("box")[0] == 0, "the information box")
    check(s.probe("box")[1] == "裂缝验算程序\n还没有计算结果，无法保存。\nOK\n", "nothing to save yet",
          s.probe("box")[1])
    s.probe("press", "1")
    s.wait_for(lambda: s.probe("box")[0] != 0, "the information box to close")

    # Bar groups typed as digits ("320") or with a separator ("2x16"); 计算输出.
    pick_bars(ids["ComboBox6"], "320")
    pick_bars(ids["ComboBox7"], "2x16")
    table = controls()
    check(table[ids["ComboBox6"]]["text"] == "3Φ20", "typing 320 picks 3Φ20", table[ids["ComboBox6"]]["text"])
    check(table[ids["ComboBox7"]]["text"] == "2Φ16", "typing 2x16 picks 2Φ16", table[ids["ComboBox7"]]["text"])
    click(ids["Button1"])
    compare_report("3Φ20 + 2Φ16", "--bars1", "3Φ20", "--bars2", "2Φ16")
    check(s.probe("title")[1] == "无标题* - 裂缝验算程序\n", "changed inputs mark the title", s.probe("title")[1])

    # The default member with 3Φ20 alone: ωmax 0.438 mm.
    click(ids["ComboBox7"])
    keys("Escape", "Home")
    check(controls()[ids["ComboBox7"]]["text"] == "", "Home picks the empty bar group")
    click(ids["Button1"])
    compare_report("3Φ20", "--bars1", "3Φ20")
    check(s.probe("status", "1")[1] == " ωmax ＝  0.438 mm\n", "ωmax 0.438 mm", s.probe("status", "1")[1])

    # A field that is not a number: Return computes, the error box names the
    # field by its label, the window goes on with no report of other inputs
    # and the focus in the field.
    set_field(ids["Edit2"], "20a")
    keys("Return")
    s.wait_for(lambda: s.probe("box")[0] == 0, "the error box")
    check(s.probe("box")[1].startswith("裂缝验算程序\n截面宽度b：'20a' 不是有效的整数\n"), "the error box names the field",
          s.probe("box")[1])
    s.probe("press", "1")
    s.wait_for(lambda: s.probe("box")[0] != 0, "the error box to close")
    check(s.probe("status", "1")[1] == "计算中止：截面宽度b：'20a' 不是有效的整数\n",
          "a compute stopped by an error says so in panel 1", s.probe("status", "1")[1])
    check(s.probe("memo")[1].strip() == "", "an input error leaves no report of other inputs", s.probe("memo")[1][:80])
    s.wait_for(lambda: s.probe("focus")[1] == f"{ids['Edit2']}\n", "the focus in the field that is no number")
    status_parts_case(s, "计算中止：截面宽度b：'20a' 不是有效的整数", True)
    # b = 0 stops the report halfway: 保存文本 asks about the incomplete report.
    set_field(ids["Edit2"], "0")
    keys("Return")
    s.wait_for(lambda: s.probe("box")[0] == 0, "the error box")
    s.probe("press", "1")
    s.wait_for(lambda: s.probe("box")[0] != 0, "the error box to close")
    check(s.probe("status", "1")[1] == "计算中止：浮点除数为零\n",
          "b = 0: the reason in panel 1", s.probe("status", "1")[1])
    click(ids["Button2"])
    s.wait_for(lambda: s.probe("box")[0] == 0, "the question about an incomplete report")
    check(s.probe("box")[1].startswith("裂缝验算程序\n计算因错误中止，报告未完成。仍要保存这份不完整的报告吗？\n"),
          "an incomplete report is asked about before saving", s.probe("box")[1])
    keys("Return")  # the default answer is No
    s.wait_for(lambda: s.probe("box")[0] != 0, "the question to close")
    set_field(ids["Edit2"], "200")
    keys("Return")
    compare_report("3Φ20 again", "--bars1", "3Φ20")
    status_parts_case(s, " ωmax ＝  0.438 mm", False)
    memo_zoom_case(s, ids, click, controls)
    click(ids["Edit2"])  # where the cases after go on from
    # Tab goes on to the next field (Edit3), whose text it selects.
    keys("Tab")
    type_text("45")
    check(controls()[ids["Edit3"]]["text"] == "45", "Tab moves to 截面高度h", controls()[ids["Edit3"]]["text"])
    set_field(ids["Edit3"], "400")

    # A report whose inputs changed since: 保存文本 asks first; No saves nothing.
    set_field(ids["Edit8"], "91")
    click(ids["Button2"])
    s.wait_for(lambda: s.probe("box")[0] == 0, "the question about a stale report")
    check(s.probe("box")[1].startswith("裂缝验算程序\n输入已在计算后修改，报告仍是上次计算的结果。仍要保存这份报告吗？\n"),
          "a stale report is asked about", s.probe("box")[1])
    keys("Return")  # the default answer is No
    s.wait_for(lambda: s.probe("box")[0] != 0, "the question to close")
    set_field(ids["Edit8"], "90")

    # 保存文本 through the save dialog, as each of its file types: the text
    # files are the CLI's report written as the presenter writes them (U+E010
    # as ² in UTF-8 with LF, as AA B1 in GBK with CR LF).
    folder = os.path.join(s.build, "window-test")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    lines = s.cli_json("--bars1", "3Φ20")["lines"]
    gbk = b"".join(b"\xaa\xb1".join(part.encode("gbk") for part in line.split("\ue010")) + b"\r\n"
                   for line in lines)
    utf8 = "".join(line.replace("\ue010", "²") + "\n" for line in lines).encode("utf-8")
    for number, name, check_bytes in (
            (1, "L1-裂缝验算.txt", lambda data: data == utf8),
            (2, "L1-裂缝验算-gbk.txt", lambda data: data == gbk),
            (3, "L1-裂缝验算.pdf", lambda data: data.startswith(b"%PDF-") and b"%%EOF" in data)):
        target = os.path.join(folder, name)
        click(ids["Button2"])
        s.wait_for(lambda: s.probe("box")[0] == 0, "the save dialog")
        check(s.probe("box")[1].startswith("保存文本\n"), "the save dialog's title", s.probe("box")[1])
        s.probe("save", str(number), "Z:" + target.replace("/", "\\"))
        s.wait_for(lambda: os.path.exists(target) and s.probe("box")[0] != 0, "the saved report " + name)
        with open(target, "rb") as f:
            check(check_bytes(f.read()), f"the saved report {name} (file type {number})")
    # Typed into the dialog as a user does, the name proposed selected.
    target = os.path.join(folder, "typed.txt")
    click(ids["Button2"])
    s.wait_for(lambda: s.probe("box")[0] == 0, "the save dialog")
    keys("ctrl+a")
    type_text("Z:" + target.replace("/", "\\"))
    keys("Return")
    s.wait_for(lambda: os.path.exists(target), "the typed report")
    with open(target, "rb") as f:
        check(f.read() == utf8, "the report saved by a typed name is the UTF-8 text")

    # 配筋建议: the list of the CLI's search; Return takes the first, which is
    # set in the bar lists and computed.
    click(strip["ButtonSuggest"])
    s.wait_for(lambda: s.probe("window", "CrackcheckSuggestions")[0] == 0, "the 配筋建议 list")
    listing = s.probe("window", "CrackcheckSuggestions")[1].splitlines()
    check(listing[0] == "配筋建议" and "Static\t满足 ωlim＝0.30 mm 的配筋，钢筋用量少者在前：" in listing,
          "the 配筋建议 list and its heading", "\n".join(listing))
    first = s.cli_json("--suggest", "1", "--bars1", "3Φ20")["suggestions"][0]
    best = first["bars"]
    keys("Return")
    s.wait_for(lambda: s.probe("window", "CrackcheckSuggestions")[0] != 0, "the 配筋建议 list to close")
    table = controls()
    check([table[ids[n]]["text"] for n in ("ComboBox6", "ComboBox7", "ComboBox8")] == best,
          "the arrangement taken is in the bar lists", str(best))
    # 采用 also puts the as the arrangement needs (c + dmax/2 at least) in its field.
    check(table[ids["Edit1"]]["text"] == str(first["as"]), "the arrangement's as is in its field",
          table[ids["Edit1"]]["text"])
    compare_report("配筋建议 " + " + ".join(b for b in best if b), "--bars1", best[0], "--bars2", best[1],
                   "--bars3", best[2], "--as", str(first["as"]))
    set_field(ids["Edit1"], "35")
    pick_bars(ids["ComboBox6"], "320")
    for name in ("ComboBox7", "ComboBox8"):
        click(ids[name])
        keys("Escape", "Home")

    # The edition list: the 2010 edition's steel list and load labels, then
    # its report.
    steel_before = controls()[ids["ComboBox3"]]["text"]
    # Tab leaves the memo (a multi-line EDIT would keep it) for the strip's
    # edition list, the next field.
    click(ids["Memo1"])
    keys("Tab")
    for _ in range(3):
        if "2010" in controls()[strip["ComboBoxCode"]]["text"]:
            break
        keys("Down")
    table = controls()
    # The superseded 2015 edition shows its mark after its name.
    check(table[strip["ComboBoxCode"]]["text"] == "GB 50010-2010（2015年版）　已被 GB/T 50010-2010（2024年版）替代（2024-08-01 起）",
          "the 2010 edition is picked, with its mark",
          table[strip["ComboBoxCode"]]["text"])
    check((table[ids["Label12"]]["text"], table[ids["Label15"]]["text"]) == ("弯矩值Mq", "轴力值Nq"),
          "the 2010 edition's load labels", str((table[ids["Label12"]]["text"], table[ids["Label15"]]["text"])))
    check(steel_before == "HRB335" and table[ids["ComboBox3"]]["text"] == "HRB335",
          "a grade both steel lists hold stays chosen", table[ids["ComboBox3"]]["text"])
    click(ids["ComboBox3"])
    keys("Escape", "End")
    steel_last = controls()[ids["ComboBox3"]]["text"]
    check(steel_last == "HRBF500", "the steel list is the 2010 edition's", steel_last)
    keys("Home", "Down")  # back to item 1
    code = s.run("reg", "query", "HKCU\\Software\\crackcheck\\crackcheck", "/v", "code", check_rc=False)
    check(b"0x2" in code.stdout, "the edition is remembered in the registry", code.stdout.decode(errors="replace"))
    click(ids["Button1"])
    compare_report("GB 50010-2010", "--code", "2010", "--bars1", "3Φ20",
                   "--steel", controls()[ids["ComboBox3"]]["text"])
    # A bar group by spacing typed into a list: 1, 2, @, 1, 5, 0 and a
    # mistyped 9 taken back show Φ12@150, which computes as the CLI's.
    pick_bars(ids["ComboBox7"], "12@1509")
    keys("BackSpace")
    check(controls()[ids["ComboBox7"]]["text"] == "Φ12@150", "12@150 typed into a bar list shows Φ12@150",
          controls()[ids["ComboBox7"]]["text"])
    click(ids["Button1"])
    compare_report("a spacing group typed", "--code", "2010", "--bars1", "3Φ20", "--bars2", "Φ12@150",
                   "--steel", controls()[ids["ComboBox3"]]["text"])
    click(ids["ComboBox7"])
    keys("Escape", "Home")
    check(controls()[ids["ComboBox7"]]["text"] == "", "Home empties the bar list again",
          controls()[ids["ComboBox7"]]["text"])
    click(ids["Button1"])  # the report of 3Φ20 alone again
    typed_spacing_cases(s, ids, controls, click, keys, compare_report)
    surface_cases(s, ids, strip, controls, click, keys, compare_report)

    # 计算长度 (Edit13) is read by the clause editions' eccentric compression
    # only: changed after a bending report the report is still the inputs'
    # (保存文本 goes straight to its dialog), after an eccentric-compression
    # report it is stale (保存文本 asks first).
    def save_asks_first():
        click(ids["Button2"])
        s.wait_for(lambda: s.probe("box")[0] == 0, "the save dialog or the question")
        shown = box_text(s)
        asks = shown.startswith("裂缝验算程序\n输入已在计算后修改，")
        check(asks or shown.startswith("保存文本\n"), "保存文本 shows its dialog or its question", shown)
        close_box(s, "7" if asks else "2", "the question" if asks else "the save dialog")
        return asks

    steel = controls()[ids["ComboBox3"]]["text"]
    # Bending does not read it: greyed, and opened by eccentric compression.
    check(not controls()[ids["Edit13"]]["enabled"], "2010, bending: 计算长度 is greyed")
    check(not save_asks_first(), "2010, bending: the report is still the inputs'")
    click(ids["ComboBox1"])
    keys("Escape", "Home", "Down")
    check(controls()[ids["ComboBox1"]]["text"] == "偏心受压", "偏心受压 is picked", controls()[ids["ComboBox1"]]["text"])
    check(controls()[ids["Edit13"]]["enabled"], "2010, eccentric compression: 计算长度 takes input")
    set_field(ids["Edit13"], "3000")
    click(ids["Button1"])
    compare_report("GB 50010-2010 偏心受压", "--code", "2010", "--load-case", "eccentric-compression",
                   "--length", "3000", "--bars1", "3Φ20", "--steel", steel)
    check(not save_asks_first(), "2010, eccentric compression: the report just computed is the inputs'")
    set_field(ids["Edit13"], "4000")
    check(save_asks_first(), "2010, eccentric compression: a changed 计算长度 makes the report stale")
    set_field(ids["Edit13"], "1000")
    click(ids["ComboBox1"])
    keys("Escape", "Home")
    actions_and_capacity_cases(s, ids, controls, click, keys, set_field, compare_report, steel)

    # A section without flanges leaves the flange fields closed; the T section opens bf', hf'.
    check([controls()[ids[n]]["enabled"] for n in ("Edit4", "Edit5", "Edit6", "Edit7")] == [False] * 4,
          "a rectangle has no flange fields")
    click(ids["ComboBox4"])
    keys("Escape", "Down")
    check([controls()[ids[n]]["enabled"] for n in ("Edit4", "Edit5", "Edit6", "Edit7")] ==
          [True, True, False, False], "a T section opens bf' and hf'")

    # A member file given on the command line opens at start; changed inputs
    # are asked about before the window closes (保存 / 不保存 / 取消).
    s.stop_app()
    member = os.path.join(folder, "梁2.crack.json")
    s.cli_json("--save-member", "Z:" + member.replace("/", "\\"), "--id", "梁2", "--b", "250", "--h", "500",
               "--mk", "150", "--bars1", "4Φ20")
    s.start("Z:" + member.replace("/", "\\"))
    check(s.probe("title")[1] == "梁2.crack.json - 裂缝验算程序\n", "the file's name in the title",
          s.probe("title")[1])
    # Opened from the command line, the file is computed.
    compare_report("梁2.crack.json", "--member", "Z:" + member.replace("/", "\\"))
    set_field(ids["Edit8"], "160")
    check(s.probe("title")[1] == "梁2.crack.json* - 裂缝验算程序\n", "a changed input marks the title",
          s.probe("title")[1])
    keys("ctrl+q")
    s.wait_for(lambda: s.probe("box")[0] == 0, "the question before closing")
    check(s.probe("box")[1] == "裂缝验算程序\n构件文件 梁2.crack.json 的输入已修改。是否保存？\n保存|不保存|取消\n",
          "the question before closing", s.probe("box")[1])
    s.probe("press", "2")  # 取消: the window stays
    s.wait_for(lambda: s.probe("box")[0] != 0, "the question to close")
    check(s.probe("title")[0] == 0, "取消 keeps the window")
    keys("ctrl+q")
    s.wait_for(lambda: s.probe("box")[0] == 0, "the question before closing")
    s.probe("press", "7")  # 不保存
    s.wait_for(lambda: s.probe("title")[0] != 0, "the window to close")
    with open(member, encoding="utf-8") as f:
        check('"160"' not in f.read(), "不保存 leaves the file as it was")
    s.app.wait()
    s.app = None

    member_file_cases(s, ids, folder, member, controls, click, keys, set_field, memo_lines, compare_report)
    recent_list_cleaned(s, folder, member, click, ids, keys)
    changed_tip = dpi_change_cases(s, rects96, client_rects, ids, pick_bars, compare_report)
    dpi_cases(s, reg, rects96, client_rects, ids, pick_bars, compare_report, changed_tip)
    s.stop_app()
    strip_layout_cases(s, reg, controls)
    # A window of another size, 新建 and 帮助, at 96 dpi again.
    growth_and_menu_cases(s, ids, folder, member, controls, keys, set_field, compare_report)
    # Last, as it leaves the placement at 120 dpi: a short screen.
    s.probe("press", "7")  # a question left open by the cases
    s.stop_app()
    short_screen_case(s, reg, ids, controls, pick_bars, compare_report)


def typed_spacing_cases(s, ids, controls, click, keys, compare_report):
    """A spacing group typed into a bar list keeps every digit typed, one key
    at a time at any speed, and shows as Φ10@200."""
    steel = controls()[ids["ComboBox3"]]["text"]
    for delay in (30, 400, 1200):
        for typed in ("10@200", "20@200", "25@200", "Φ10@200", "12@150", "8@200"):
            click(ids["ComboBox7"])
            keys("Escape", "Home")
            s.xdo("type", "--delay", str(delay), typed)
            time.sleep(0.5)
            shown = controls()[ids["ComboBox7"]]["text"]
            check(shown == "Φ" + typed.lstrip("Φ"), f"{typed} typed at {delay} ms a key shows Φ{typed.lstrip('Φ')}",
                  shown)
    click(ids["Button1"])
    compare_report("8@200 typed one key a second", "--code", "2010", "--bars1", "3Φ20", "--bars2", "Φ8@200",
                   "--steel", steel)
    click(ids["ComboBox7"])
    keys("Escape", "Home")
    click(ids["Button1"])


def actions_and_capacity_cases(s, ids, controls, click, keys, set_field, compare_report, steel):
    """荷载组合… (2010): the member through the dialog gives the CLI's report
    of --mgk/--mqk/--use, the moment field shows Mq greyed; 清除 gives the
    field back. 承载力验算 with Md gives part (4) as the CLI writes it."""
    def dialog():
        code, text = s.probe("window", "CrackcheckActions")
        return text.splitlines() if code == 0 else None

    click(ids["ButtonActions"])
    s.wait_for(lambda: dialog() is not None, "the 荷载组合 dialog")
    shown = dialog()
    check(shown[0] == "荷载组合（GB 55001-2021）" and "Static\t永久荷载效应" in shown and "Static\tkN·m" in shown
          and "Button\t清除" in shown and shown[-2:] == ["Button\t确定", "Button\t取消"],
          "荷载组合 shows its rows, units and buttons", "\n".join(shown))
    s.xdo("type", "--delay", "60", "50")
    keys("Tab", "Tab")
    s.xdo("type", "--delay", "60", "30")
    keys("Return")
    s.wait_for(lambda: dialog() is None, "荷载组合 to close on Return")
    table = controls()
    check((table[ids["Edit8"]]["text"], table[ids["Edit8"]]["enabled"]) == ("62.00", False),
          "the moment field shows the combined Mq, greyed", str((table[ids["Edit8"]]["text"], table[ids["Edit8"]]["enabled"])))
    click(ids["Button1"])
    compare_report("2010 through 荷载组合", "--code", "2010", "--bars1", "3Φ20", "--steel", steel, "--mgk", "50",
                   "--mqk", "30", "--use", "residential")
    click(ids["ButtonActions"])
    s.wait_for(lambda: dialog() is not None, "the 荷载组合 dialog again")
    check("Edit\t50" in dialog(), "the dialog opens on the actions taken", "\n".join(dialog()))
    s.probe("command", "CrackcheckActions", "12")  # 清除
    time.sleep(0.5)
    check("Edit\t50" not in dialog(), "清除 empties the dialog", "\n".join(dialog()))
    s.probe("command", "CrackcheckActions", "10")  # 确定
    s.wait_for(lambda: dialog() is None, "荷载组合 to close on 确定")
    table = controls()
    check((table[ids["Edit8"]]["text"], table[ids["Edit8"]]["enabled"]) == ("90", True),
          "清除 gives the moment field back", str((table[ids["Edit8"]]["text"], table[ids["Edit8"]]["enabled"])))

    # 承载力验算 and Md in the strip's fourth row.
    capacity, md = 927, 929
    click(capacity)
    set_field(md, "100")
    click(ids["Button1"])
    compare_report("2010 with 承载力验算", "--code", "2010", "--bars1", "3Φ20", "--steel", steel, "--capacity",
                   "--md", "100")
    check(any(line.startswith("γ0 M ＝ 1.0×100.0 ＝ 100.0 kN·m ＞ Mu") for line in s.probe("memo")[1].split("\r\n")),
          "part (4) ends with the capacity's verdict")
    click(capacity)
    click(ids["Button1"])

    # 导出计算书 (Ctrl+E): after the book is written, a message naming it
    # with 打开, 打开所在文件夹 and 关闭.
    book = os.path.join(s.build, "window-test", "exported.pdf")
    if os.path.exists(book):
        os.remove(book)
    keys("ctrl+e")
    s.wait_for(lambda: s.probe("box")[0] == 0, "the export dialog")
    s.probe("save", "2", winpath(book))

    def exported():
        code, text = s.probe("window", "CrackcheckExported")
        return text.splitlines() if code == 0 else None

    s.wait_for(lambda: exported() is not None, "the message after the export")
    shown = exported()
    check(os.path.exists(book) and shown[0] == "裂缝验算程序" and ("Static\t计算书已导出：" + winpath(book)) in shown
          and shown[-3:] == ["Button\t打开", "Button\t打开所在文件夹", "Button\t关闭"],
          "the message after 导出计算书 names the book, with 打开, 打开所在文件夹 and 关闭", "\n".join(shown))
    s.probe("command", "CrackcheckExported", "16")  # 关闭
    s.wait_for(lambda: exported() is None, "the message to close on 关闭")


def surface_cases(s, ids, strip, controls, click, keys, compare_report):
    """The clause edition shows the bar surface its grade has, greyed; the
    established edition gets back the one the user had, and its report."""
    table = controls()
    check((table[ids["ComboBox5"]]["text"], table[ids["ComboBox5"]]["enabled"]) == ("带肋钢筋", False),
          "2010 shows HRB335's 带肋钢筋, greyed", str((table[ids["ComboBox5"]]["text"], table[ids["ComboBox5"]]["enabled"])))
    click(strip["ComboBoxCode"])
    keys("Escape", "Home")
    table = controls()
    check((table[ids["ComboBox5"]]["text"], table[ids["ComboBox5"]]["enabled"]) == ("光面钢筋", True),
          "back in the established edition, the user's 光面钢筋 again",
          str((table[ids["ComboBox5"]]["text"], table[ids["ComboBox5"]]["enabled"])))
    click(ids["Button1"])
    compare_report("the established report after 2010 and back", "--bars1", "3Φ20")
    click(strip["ComboBoxCode"])
    keys("Escape")
    for _ in range(3):
        if "2010" in controls()[strip["ComboBoxCode"]]["text"]:
            break
        keys("Down")
    click(ids["Button1"])


def growth_and_menu_cases(s, ids, folder, member, controls, keys, set_field, compare_report):
    """A larger window gives its room to the memo and the sketch, and opens
    again as large; 新建 asks, then shows the defaults; 帮助 → 关于,
    文件 → 工程信息 and 使用说明; a report saved under a typed full path makes that folder the
    remembered one."""
    s.start(winpath(member))
    before = controls()
    memo0, image0, button0 = (before[ids[n]]["rect"] for n in ("Memo1", "Image1", "Button1"))
    frame0 = [int(v) for v in s.probe("frame")[1].split()]
    # 300 px taller: the form with its three strip rows still fits the 1024 px screen.
    s.probe("resize", "200", "300")
    time.sleep(0.5)
    after = controls()
    memo, image, button = (after[ids[n]]["rect"] for n in ("Memo1", "Image1", "Button1"))
    size = lambda r: (r[2] - r[0], r[3] - r[1])
    check(size(memo) == (size(memo0)[0] + 200, size(memo0)[1] + 225) and memo[1] == memo0[1] + 75,
          "a larger window: the memo takes the width and three quarters of the height", f"{memo0} -> {memo}")
    check(size(image) == (size(image0)[0] + 200, size(image0)[1] + 75), "the sketch's box the width and a quarter",
          f"{image0} -> {image}")
    check(button[0] == button0[0] + 200 and button[1] == button0[1] + 75, "计算输出 moves with the sketch's box",
          f"{button0} -> {button}")
    status = [v for v in after.values() if v["cls"] == "msctls_statusbar32"]
    x, y = map(int, s.probe("client")[1].split())
    check(status and status[0]["rect"][3] >= memo[3] and status[0]["rect"][1] > memo[3] - 1,
          "the status bar stays below the memo", str(status and status[0]["rect"]))
    compare_report("the larger window", "--member", winpath(member))
    frame = [int(v) for v in s.probe("frame")[1].split()]
    keys("ctrl+q")
    s.wait_for(lambda: s.probe("title")[0] != 0, "the window to close")
    s.app.wait()
    s.start()
    again = [int(v) for v in s.probe("frame")[1].split()]
    check(again == frame and (frame[2] - frame[0], frame[3] - frame[1]) ==
          (frame0[2] - frame0[0] + 200, frame0[3] - frame0[1] + 300),
          "the window opens where and as large as it was closed", f"{frame} closed, {again} opened")

    # 新建 (Ctrl+N) on changed inputs: the question, then the defaults.
    set_field(ids["Edit2"], "250")
    keys("ctrl+n")
    s.wait_for(lambda: s.probe("box")[0] == 0, "the question before 新建")
    check(box_text(s) == "裂缝验算程序\n输入已修改，尚未保存为构件文件。是否保存？\n保存|不保存|取消\n",
          "新建 asks about the changed inputs", box_text(s))
    close_box(s, "7", "the question")  # 不保存
    table = controls()
    check((table[ids["Edit2"]]["text"], table[ids["Edit9"]]["text"], s.probe("title")[1], s.probe("memo")[1]) ==
          ("200", "", "裂缝验算程序\n", ""), "新建 shows the defaults, no file, no report",
          str((table[ids["Edit2"]]["text"], s.probe("title")[1])))

    # 帮助 → 关于, and 使用说明 (F1) where no user guide lies beside the program.
    keys("alt+h")
    keys("a")
    s.wait_for(lambda: s.probe("box")[0] == 0, "the 关于 box")
    check(box_text(s).startswith("关于裂缝验算程序\n裂缝验算程序（crackcheck）\n版本 ") and "许可证：MIT" in box_text(s),
          "关于 names the program, its version and licence", box_text(s))
    close_box(s, "1", "the 关于 box")
    # 文件 → 工程信息…, a dialog of the program's own, modal: Return is 确定,
    # which keeps the name without its blanks and remembers it; Esc is 取消,
    # which keeps nothing typed; the close box too.
    def project_dialog():
        code, text = s.probe("window", "CrackcheckProjectInfo")
        return text.splitlines() if code == 0 else None

    def open_project_dialog(what):
        keys("alt+f")
        keys("i")
        s.wait_for(lambda: project_dialog() is not None, what)

    open_project_dialog("the 工程信息 dialog")
    shown = project_dialog()
    check(shown[:3] == ["工程信息", "Static\t工程名称", "Edit\t"] and shown[-2:] == ["Button\t确定", "Button\t取消"],
          "工程信息 shows its fields, 确定 and 取消", "\n".join(shown))
    s.xdo("type", "--delay", "60", "  Tower A  ")
    keys("Return")
    s.wait_for(lambda: project_dialog() is None, "工程信息 to close on Return")
    stored = s.run("reg", "query", "HKCU\\Software\\crackcheck\\crackcheck", "/v", "project-project",
                   check_rc=False)
    check(re.search(rb"REG_SZ\s+Tower A\r?$", stored.stdout, re.M) is not None, "确定 remembers the name",
          stored.stdout.decode(errors="replace"))
    open_project_dialog("工程信息 again")
    check(project_dialog()[2] == "Edit\tTower A", "the name is kept without its blanks", project_dialog()[2])
    s.xdo("type", "--delay", "60", " and B")
    keys("Escape")
    s.wait_for(lambda: project_dialog() is None, "工程信息 to close on Esc")
    open_project_dialog("工程信息 after Esc")
    check(project_dialog()[2] == "Edit\tTower A", "Esc keeps nothing typed", project_dialog()[2])
    keys("alt+F4")
    s.wait_for(lambda: project_dialog() is None, "工程信息 to close by its close box")
    check(s.probe("title")[0] == 0, "the window stays after the dialog's close box")

    # A build tree inside the sources finds docs/guide.md above it, which the
    # prefix has no program to open; elsewhere the guide is missing.
    guide = os.path.join(s.build, "guide.txt")
    sources_guide = os.path.join(os.path.dirname(os.path.abspath(s.build)), "docs", "guide.md")
    if not os.path.exists(guide):
        keys("F1")
        s.wait_for(lambda: s.probe("box")[0] == 0, "the guide's message")
        if os.path.exists(sources_guide):
            wanted = "裂缝验算程序\n无法打开使用说明 " + winpath(sources_guide) + "：系统没有能打开它的程序。"
        else:
            wanted = "裂缝验算程序\n找不到使用说明：" + winpath(os.path.abspath(guide))
        check(box_text(s).startswith(wanted), "使用说明 names the guide it looked for", box_text(s))
        close_box(s, "1", "the message")

    # 保存文本 with a full path typed in the name field: written there, and its
    # folder is the one the dialog opens in next time.
    typed_folder = os.path.join(folder, "typed")
    os.makedirs(typed_folder, exist_ok=True)
    s.probe("press", "2")
    s.stop_app()
    s.start(winpath(member))
    click_id = ids["Button2"]
    table = controls()
    left, top, right, bottom = table[click_id]["rect"]
    s.xdo("mousemove", str((left + right) // 2), str((top + bottom) // 2), "click", "1")
    s.wait_for(lambda: s.probe("box")[0] == 0, "the save dialog")
    s.probe("save", "1", winpath(os.path.join(typed_folder, "r.txt")))
    s.wait_for(lambda: os.path.exists(os.path.join(typed_folder, "r.txt")), "the report in the typed folder")
    shown = s.run("reg", "query", "HKCU\\Software\\crackcheck\\crackcheck", "/v", "saveFolder", check_rc=False)
    check(winpath(typed_folder).encode() in shown.stdout.replace(b"\\\\", b"\\"),
          "the remembered folder is the one the report went to", shown.stdout.decode(errors="replace"))
    # Closed as a user closes it, so that the next window has the focus.
    keys("ctrl+q")
    s.wait_for(lambda: s.probe("title")[0] != 0, "the window to close")
    s.app.wait()
    s.app = None
    # The cases that follow measure the form's places at the form's size.
    forget_placement(s)


def status_parts_case(s, status, marked):
    """The status bar gives 计算结果, the result, the report's mark and the
    verdict each its own part, left to right, none over another; the result's
    tool tip holds its whole text, the verdict's part is at least the verdict
    panel's width and its tip holds the verdict."""
    parts = [line.split("\t") for line in s.probe("parts")[1].splitlines()]
    check(len(parts) == 4, "the status bar has four parts", str(parts))
    if len(parts) != 4:
        return
    edges = [(int(p[0]), int(p[1])) for p in parts]
    # A part of no width (the mark while none is shown) has its right border
    # left of its left one.
    shown = [(l, r) for l, r in edges if r > l]
    ordered = all(shown[i][1] <= shown[i + 1][0] + 1 for i in range(len(shown) - 1)) and len(shown) >= 3
    check(ordered, f"the status bar's parts lie side by side ({status.strip()})", str(edges))
    mark = max(0, edges[2][1] - edges[2][0])
    check((mark > 40) == marked, "the report's mark has a part of its own only while it is shown", str(edges))
    check(parts[1][2] == status, "panel 1's tool tip holds the whole result", repr(parts[1][2]))
    # At 96 dpi, where the cases run.
    check(edges[3][1] - edges[3][0] >= 148, "the verdict's part is at least the verdict panel's width", str(edges))


def memo_zoom_case(s, ids, click, controls):
    """The report zooms with Ctrl + from a field and Ctrl + wheel over it, and
    Ctrl+0 gives back the form's size; the zoom is remembered, and the keys
    type nothing into the field."""
    def line():
        code, text = s.probe("memoline")
        return int(text) if code == 0 else -1
    base = line()
    check(base > 0, "the memo's lines have a height", str(base))
    moment = controls()[ids["Edit8"]]["text"]
    click(ids["Edit8"])
    s.xdo("key", "--delay", "60", "ctrl+plus", "ctrl+plus")
    time.sleep(0.3)
    bigger = line()
    check(bigger > base, "Ctrl + twice zooms the report in", f"{base} then {bigger}")
    left, top, right, bottom = controls()[ids["Memo1"]]["rect"]
    s.xdo("mousemove", str((left + right) // 2), str((top + bottom) // 2), "click", "1")
    s.xdo("keydown", "ctrl", "click", "4", "keyup", "ctrl")
    time.sleep(0.3)
    check(line() > bigger, "Ctrl + wheel over the report zooms it in", f"{bigger} then {line()}")
    remembered = s.run("reg", "query", "HKCU\\Software\\crackcheck\\crackcheck", "/v", "memoZoom",
                       check_rc=False).stdout
    check(b"0x3" in remembered, "the report's zoom is remembered", remembered.decode(errors="replace"))
    s.xdo("key", "--delay", "60", "ctrl+0")
    time.sleep(0.3)
    check(line() == base, "Ctrl+0 gives the report the form's size again", f"{base} then {line()}")
    check(controls()[ids["Edit8"]]["text"] == moment, "the zoom's keys type nothing", controls()[ids["Edit8"]]["text"])


def winpath(path):
    return "Z:" + path.replace("/", "\\")


def box_text(s):
    return s.probe("box")[1]


def close_box(s, button, what):
    s.probe("press", button)
    s.wait_for(lambda: s.probe("box")[0] != 0, what + " to close")


def member_file_cases(s, ids, folder, member, controls, click, keys, set_field, memo_lines, compare_report):
    """文件 → 打开, 另存为 and 最近打开 through the real dialogs and menu, and a
    report saved over a read-only file."""
    s.start()
    memo_before = memo_lines()

    # 打开 (Ctrl+O): the file's inputs in the fields, its name in the title,
    # its report computed.
    keys("ctrl+o")
    s.wait_for(lambda: s.probe("box")[0] == 0, "the open dialog")
    check(box_text(s).startswith("打开构件文件\n"), "the open dialog's title", box_text(s))
    s.probe("save", "1", winpath(member))
    s.wait_for(lambda: s.probe("title")[1] == "梁2.crack.json - 裂缝验算程序\n", "the opened file's name in the title")
    table = controls()
    shown = [table[ids[n]]["text"] for n in ("Edit2", "Edit3", "Edit8", "ComboBox6")]
    check(shown == ["250", "500", "150", "4Φ20"], "打开 puts the file's inputs in the fields", str(shown))
    check(memo_lines() != memo_before, "打开 computes the file")
    compare_report("打开 梁2.crack.json", "--member", winpath(member))

    # 另存为 (Ctrl+Shift+S): a name without a suffix gets ".crack.json"; the
    # file is what crackcheck-cli --save-member writes for the same inputs.
    set_field(ids["Edit8"], "160")
    check(s.probe("title")[1] == "梁2.crack.json* - 裂缝验算程序\n", "the changed input marks the title",
          s.probe("title")[1])
    saved = os.path.join(folder, "梁3.crack.json")
    keys("ctrl+shift+s")
    s.wait_for(lambda: s.probe("box")[0] == 0, "the save dialog")
    check(box_text(s).startswith("保存构件文件\n"), "the member save dialog's title", box_text(s))
    s.probe("save", "1", winpath(os.path.join(folder, "梁3")))
    s.wait_for(lambda: s.probe("title")[1] == "梁3.crack.json - 裂缝验算程序\n", "the saved file's name in the title")
    check(os.path.exists(saved) and not os.path.exists(os.path.join(folder, "梁3")),
          "a name typed without a suffix gets .crack.json", str(sorted(os.listdir(folder))))
    cli_file = os.path.join(folder, "cli-梁3.crack.json")
    s.cli_json("--save-member", winpath(cli_file), "--id", "梁2", "--b", "250", "--h", "500", "--mk", "160",
               "--bars1", "4Φ20")
    with open(saved, "rb") as a, open(cli_file, "rb") as b:
        window_bytes, cli_bytes = a.read(), b.read()
    check(window_bytes == cli_bytes, "另存为 writes the CLI's member file byte for byte",
          f"window {window_bytes[:400]!r}\ncli    {cli_bytes[:400]!r}")

    # 最近打开: "&1" is the latest file; Alt+F, R, 2 picks the one before.
    def pick_recent(number):
        keys("alt+f")
        keys("r")
        keys(str(number))

    pick_recent(2)
    s.wait_for(lambda: s.probe("title")[1] == "梁2.crack.json - 裂缝验算程序\n", "梁2 picked from 最近打开 (&2)")
    check(controls()[ids["Edit8"]]["text"] == "150", "the recent file picked is opened")
    pick_recent(2)
    s.wait_for(lambda: s.probe("title")[1] == "梁3.crack.json - 裂缝验算程序\n", "梁3 picked from 最近打开 (&2)")
    check(controls()[ids["Edit8"]]["text"] == "160", "the recent files are listed latest first")

    # A file with a wrong value stays in the list, to be mended; a file that
    # can no longer be read leaves it. 梁3 is &1, 梁2 &2.
    with open(member, encoding="utf-8") as f:
        good = f.read()
    with open(member, "w", encoding="utf-8") as f:
        f.write(good.replace("4Φ20", "4Φ99"))
    pick_recent(2)
    s.wait_for(lambda: s.probe("box")[0] == 0, "the error box of a wrong value")
    check(box_text(s).startswith("裂缝验算程序\n'" + winpath(member) + "'：bars1：'4Φ99' 不是钢筋组"),
          "a wrong value: the error box names the file",
          box_text(s))
    close_box(s, "1", "the error box")
    check(s.probe("title")[1] == "梁3.crack.json - 裂缝验算程序\n", "a file that cannot be opened changes nothing")
    with open(member, "w", encoding="utf-8") as f:
        f.write(good)
    pick_recent(2)  # still &2: the file with the wrong value stayed in the list
    s.wait_for(lambda: s.probe("title")[1] == "梁2.crack.json - 裂缝验算程序\n", "梁2, mended, picked again")

    os.remove(saved)
    pick_recent(2)  # 梁3, deleted
    s.wait_for(lambda: s.probe("box")[0] == 0, "the error box of a deleted file")
    check(box_text(s) == "裂缝验算程序\n无法读取 '" + winpath(saved) + "'：文件或文件夹不存在\nOK\n",
          "a deleted file: the error box says it cannot be read", box_text(s))
    close_box(s, "1", "the error box")
    pick_recent(2)  # no &2 now: the list holds 梁2 alone
    time.sleep(1)
    check(s.probe("box")[0] != 0, "a deleted file leaves 最近打开", box_text(s))
    if s.probe("box")[0] == 0:
        close_box(s, "1", "the error box")
    keys("Escape", "Escape", "Escape")

    # 保存文本 over a file that another program keeps open (a PDF reader does):
    # Windows refuses to replace it. The error box names the file and the
    # reason; the old file stays as it was and no temporary file is left.
    # (A read-only file would do on Windows; Wine 8 as it runs here, as root,
    # replaces one.)
    click(ids["Button1"])
    compare_report("梁2.crack.json", "--member", winpath(member))
    target = os.path.join(folder, "打开着.txt")
    with open(target, "wb") as f:
        f.write(b"old\n")
    before = sorted(os.listdir(folder))
    holder = subprocess.Popen([s.wine, os.path.join(s.build, "tests", "window_probe.exe"), "hold", winpath(target)],
                              env=s.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        check(holder.stdout.readline() == b"held\n", "another program holds the file open")
        click(ids["Button2"])
        s.wait_for(lambda: s.probe("box")[0] == 0, "the save dialog")
        dialog = box_text(s)
        s.probe("save", "1", winpath(target))
        # The dialog asks before replacing the file (a box of the same title): yes.
        s.wait_for(lambda: box_text(s) != dialog, "the question to replace the file")
        s.probe("press", "6")
        s.wait_for(lambda: box_text(s).startswith("裂缝验算程序\n"), "the error box of a failed save")
        check(box_text(s).startswith("裂缝验算程序\n无法保存文件 " + winpath(target) + "："),
              "a failed save: the error box names the file", box_text(s))
        # Wine answers a file held open without sharing with ERROR_ACCESS_DENIED.
        check(box_text(s).startswith("裂缝验算程序\n无法保存文件 " + winpath(target) + "：没有访问权限\n"),
              "a failed save: the system's reason in Chinese", box_text(s))
        close_box(s, "1", "the error box")
    finally:
        holder.stdin.close()
        holder.wait()
    with open(target, "rb") as f:
        check(f.read() == b"old\n", "a failed save leaves the old file as it was")
    check(sorted(os.listdir(folder)) == before, "a failed save leaves no temporary file", str(os.listdir(folder)))
    s.stop_app()


def expected_at_144(s, rects96):
    """Each control where it lay at 96 dpi, as large as the table says, × 1.5.
    (At 96 dpi a closed list is as tall as its font needs, 21 pixels, more than
    the table's 19 or 20; at 144 dpi the table's height wins.)"""
    sizes = form_sizes(s.build)
    return {name: tuple(v * 3 / 2 for v in (left, top, left + sizes[name][0], top + sizes[name][1]))
            for name, (left, top, _, _) in rects96.items()}


def forget_placement(s):
    """The window's remembered size and place cleared: it opens at the form's size."""
    for value in ("windowX", "windowY", "windowWidth", "windowHeight", "windowMaximized"):
        s.run("reg", "delete", "HKCU\\Software\\crackcheck\\crackcheck", "/v", value, "/f", check_rc=False)


# The controls that take a larger window's room: the sketch and the memo grow,
# the buttons under the sketch move with its bottom right corner.
GROWING = ("Image1", "Memo1", "Button1", "Button2")


def misplaced(rects, expected, grown=False):
    """The controls not at their expected places (±1 px). With `grown`, the
    window may have been given more room than the form's (a DPI change keeps
    the window's outer size scaled, and the frame does not scale alike): the
    growing controls then start no earlier and are no smaller than expected."""
    def off(name, got, want):
        if grown and name in GROWING:
            return (got[0] < want[0] - 1 or got[1] < want[1] - 1 or
                    got[2] - got[0] < want[2] - want[0] - 1 or got[3] - got[1] < want[3] - want[1] - 1)
        return any(abs(a - b) > 1 for a, b in zip(got, want))
    wrong = {name: (rects.get(name), want) for name, want in expected.items()
             if rects.get(name) is None or off(name, rects[name], want)}
    return wrong, "\n".join(f"  {name}: {got} at 144 dpi, not {want}" for name, (got, want) in wrong.items())


def tip_size(s):
    """The size of the ωlim field's tool tip, shown by resting the pointer on the field."""
    left, top, right, bottom = next(tuple(map(int, line.split("\t")[2:6]))
                                    for line in s.probe("controls")[1].splitlines() if line.startswith("905\t"))
    s.xdo("mousemove", str(left + 5), str((top + bottom) // 2))
    time.sleep(0.3)
    s.xdo("mousemove", str(left + 8), str((top + bottom) // 2))
    s.wait_for(lambda: s.probe("tip")[0] == 0, "the tool tip")
    size = tuple(map(int, s.probe("tip")[1].split()))
    s.xdo("mousemove", "5", "1000")  # off the window: the tip goes
    s.wait_for(lambda: s.probe("tip")[0] != 0, "the tool tip to go")
    return size


def recent_list_cleaned(s, folder, member, click, ids, keys):
    """A stored recent list with a repeat (written by another program, or by
    an older one) is shown cleaned: 最近打开's &2 is the second file, not the
    repeat."""
    other = os.path.join(folder, "cli-梁3.crack.json")
    s.run("reg", "add", "HKCU\\Software\\crackcheck\\crackcheck", "/v", "recentMemberFiles", "/t", "REG_MULTI_SZ",
          "/d", "\\0".join([winpath(member), winpath(member), winpath(other)]), "/f")
    s.start()
    click(ids["Memo1"])
    keys("alt+f")
    keys("r")
    keys("2")
    s.wait_for(lambda: s.probe("title")[1] != "裂缝验算程序\n", "a file picked from 最近打开 (&2)")
    check(s.probe("title")[1] == "cli-梁3.crack.json - 裂缝验算程序\n", "最近打开 shows the stored list cleaned",
          s.probe("title")[1])
    s.stop_app()


def report_with_3phi20(s, ids, pick_bars, compare_report, what):
    """3Φ20 typed into the first bar list and Return: the CLI's report. The
    window is closed after."""
    pick_bars(ids["ComboBox6"], "320")
    s.xdo("key", "Return")
    time.sleep(0.5)
    compare_report(what, "--bars1", "3Φ20")
    s.stop_app()


def dpi_change_cases(s, rects96, client_rects, ids, pick_bars, compare_report):
    """The window moved to a screen of 144 dpi (WM_DPICHANGED): its controls in
    their places × 1.5 and the report the CLI's. Returns the size of the tool
    tip then, which is drawn in the font the window gives it: a tip left
    holding the font of 96 dpi keeps its size of 96 dpi."""
    forget_placement(s)
    s.start()
    tip96 = tip_size(s)
    s.probe("dpi", "144")
    time.sleep(0.5)
    wrong, detail = misplaced(client_rects(), expected_at_144(s, rects96), grown=True)
    check(not wrong, "after a change to 144 dpi every control of the form lies at its 96 dpi place × 1.5", detail)
    tip = tip_size(s)
    check(tip[0] > tip96[0] * 4 / 3, "after a change to 144 dpi the tool tip is drawn in the new font",
          f"{tip} at 144 dpi, {tip96} at 96 dpi")
    report_with_3phi20(s, ids, pick_bars, compare_report, "after a change to 144 dpi")
    return tip


def dpi_cases(s, reg, rects96, client_rects, ids, pick_bars, compare_report, changed_tip):
    """A start at 144 dpi: every control of the form in its place × 1.5, the
    tool tip as large as after a change to 144 dpi, and the report the CLI's."""
    desktop = "HKCU\\Control Panel\\Desktop"
    s.run("reg", "add", desktop, "/v", "LogPixels", "/t", "REG_DWORD", "/d", "144", "/f")
    try:
        s.run("regedit", "/S", reg)  # the defaults again
        forget_placement(s)
        s.start()
        expected = expected_at_144(s, rects96)
        wrong, detail = misplaced(client_rects(), expected)
        check(len(expected) > 50 and not wrong, "at 144 dpi every control of the form lies at its 96 dpi place × 1.5",
              detail)
        tip = tip_size(s)
        check(tip == changed_tip, "the tool tip at 144 dpi is as large after a change of DPI as after a start",
              f"{changed_tip} after the change, {tip} after a start")
        report_with_3phi20(s, ids, pick_bars, compare_report, "144 dpi")
        # The size is remembered at 96 dpi: closed at 144 dpi, the window
        # opens at 96 dpi as large to the eye, not 1.5 times as large.
        s.start()
        left, top, right, bottom = map(int, s.probe("frame")[1].split())
        s.xdo("key", "ctrl+q")
        s.wait_for(lambda: s.probe("title")[0] != 0, "the window to close with 退出 at 144 dpi")
        if s.app:
            s.app.wait()
            s.app = None
        found = re.search(rb"windowWidth\s+REG_DWORD\s+0x([0-9a-fA-F]+)",
                          s.run("reg", "query", "HKCU\\Software\\crackcheck\\crackcheck", "/v", "windowWidth",
                                check_rc=False).stdout)
        width = int(found.group(1), 16) if found else -1
        check(abs(width - (right - left) * 96 // 144) <= 1, "the window's size is remembered at 96 dpi",
              f"{width} remembered for a frame {right - left} wide at 144 dpi")
    finally:
        s.run("reg", "add", desktop, "/v", "LogPixels", "/t", "REG_DWORD", "/d", "96", "/f")


def strip_layout_cases(s, reg, controls):
    """At 96, 120 and 144 dpi, in GB 50010-2002 按条文 (whose deflection has
    the Mq field) with 验算挠度 ticked, and in GB 50010-2010 (none): every
    control of the strip shown lies inside the window, none covers another,
    and a hidden field leaves no gap between its neighbours."""
    desktop = "HKCU\\Control Panel\\Desktop"
    key = "HKCU\\Software\\crackcheck\\crackcheck"
    strip_ids = range(900, 925)
    try:
        for dpi in (96, 120, 144):
            s.run("reg", "add", desktop, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f")
            for code, edition in ((1, "2002 按条文"), (2, "2010")):
                s.run("regedit", "/S", reg)  # the defaults again
                forget_placement(s)
                s.run("reg", "add", key, "/v", "code", "/t", "REG_DWORD", "/d", str(code), "/f")
                s.start()
                left, top, right, bottom = controls()[912]["rect"]
                s.xdo("mousemove", str(left + 8), str((top + bottom) // 2), "click", "1")
                time.sleep(0.5)
                frame = tuple(map(int, s.probe("frame")[1].split()))
                _, text = s.probe("controls")
                shown = {}
                for line in text.splitlines():
                    fields = (line.split("\t") + [""])[:9]
                    if int(fields[0]) in strip_ids and fields[7] == "1":
                        shown[int(fields[0])] = tuple(map(int, fields[2:6]))
                what = f"{edition} at {dpi} dpi"
                check(913 in shown and 924 in shown, f"{what}: 验算挠度 ticked shows its fields", str(sorted(shown)))
                check((920 in shown) == (code == 1), f"{what}: Mq only in 2002", str(sorted(shown)))
                outside = [cid for cid, r in shown.items()
                           if r[0] < frame[0] or r[2] > frame[2] or r[1] < frame[1] or r[3] > frame[3]]
                check(not outside, f"{what}: every strip control lies inside the window", f"{outside} {frame}")
                # A closed list's rectangle holds its open list: its field is
                # the row's height.
                rows = {cid: (r[0], r[1], r[2], min(r[3], r[1] + (28 * dpi) // 96)) for cid, r in shown.items()}
                covered = [(a, b) for a in rows for b in rows if a < b and rows[a][0] < rows[b][2]
                           and rows[b][0] < rows[a][2] and rows[a][1] < rows[b][3] and rows[b][1] < rows[a][3]]
                check(not covered, f"{what}: no strip control covers another", str(covered))
                # The row closes up over the hidden Mq: 限值's caption follows
                # the S field (As′ stands in the capacity row).
                if code == 2 and 916 in shown and 921 in shown:
                    gap = shown[921][0] - shown[916][2]
                    check(0 <= gap <= (12 * dpi) // 96, f"{what}: no gap where Mq is hidden", str(gap))
                s.stop_app()
    finally:
        s.run("reg", "add", desktop, "/v", "LogPixels", "/t", "REG_DWORD", "/d", "96", "/f")
        s.run("regedit", "/S", reg)


def short_screen_case(s, reg, ids, controls, pick_bars, compare_report):
    """125 % on a 1366 × 768 screen leaves 728 pixels above the taskbar: the
    window opens within them, with the status bar (ωmax and the verdict) below
    the memo and every strip control inside the window."""
    desktop = "HKCU\\Control Panel\\Desktop"
    s.run("reg", "add", desktop, "/v", "LogPixels", "/t", "REG_DWORD", "/d", "120", "/f")
    try:
        s.run("regedit", "/S", reg)  # the defaults again
        forget_placement(s)
        s.desktop = ["explorer", "/desktop=short,1366x728"]
        s.probe_desktop = ["--desktop", "short"]
        s.start()
        left, top, right, bottom = map(int, s.probe("frame")[1].split())
        check(top >= 0 and bottom <= 728, "on a 1366×728 screen at 120 dpi the window fits the height",
              f"frame {left} {top} {right} {bottom}")
        table = controls()
        memo = table[ids["Memo1"]]["rect"]
        status = [v["rect"] for v in table.values() if v["cls"] == "msctls_statusbar32"]
        check(status and memo[3] <= status[0][1] + 1 and status[0][3] <= bottom and memo[3] - memo[1] >= 40,
              "on the short screen the status bar lies below the memo, inside the window, the memo still readable",
              f"memo {memo}, status {status}, window bottom {bottom}")
        # The strip's first controls and the member row's 截面位置.
        strip = [cid for cid in list(range(900, 913)) + [925, 926] if cid in table]
        outside = [cid for cid in strip if table[cid]["rect"][2] > right or table[cid]["rect"][3] > bottom]
        check(len(strip) == 15 and not outside, "on the short screen every strip control lies inside the window",
              str(outside))
        pick_bars(ids["ComboBox6"], "320")
        s.xdo("key", "Return")
        time.sleep(0.5)
        compare_report("the short screen", "--bars1", "3Φ20")
    finally:
        # The process started is the desktop's explorer: the window's own
        # process is ended by name.
        s.run("taskkill", "/f", "/im", "crackcheck.exe", check_rc=False)
        s.wait_for(lambda: s.probe("title")[0] != 0, "the window on the short screen to close")
        if s.app:
            s.app.kill()
            s.app.wait()
            s.app = None
        s.desktop = []
        s.probe_desktop = []
        s.run("reg", "add", desktop, "/v", "LogPixels", "/t", "REG_DWORD", "/d", "96", "/f")


def screenshot(s, build, png):
    ids = {name: 1000 + i for i, name in enumerate(form_names(build))}
    s.probe("press", "7")  # a question left open by the cases
    s.stop_app()
    s.desktop = ["explorer", "/desktop=shot,800x700"]
    s.probe_desktop = ["--desktop", "shot"]
    s.run("regedit", "/S", os.path.join(s.build, "window-test-fonts.reg"))
    s.start()
    time.sleep(1)

    def rect(cid):
        for line in s.probe("controls")[1].splitlines():
            fields = line.split("\t")
            if int(fields[0]) == cid:
                return tuple(map(int, fields[2:6]))
        raise SystemExit(f"window_test.py: no control {cid}")

    def click(cid):
        left, top, right, bottom = rect(cid)
        s.xdo("mousemove", str((left + right) // 2), str((top + bottom) // 2), "click", "1")
        time.sleep(0.4)

    click(ids["ComboBox6"])
    s.xdo("key", "--delay", "60", "Escape")
    s.xdo("type", "--delay", "60", "320")
    click(ids["Button1"])
    s.xdo("mousemove", "790", "690")  # the pointer off the window
    time.sleep(1)
    left, top, right, bottom = map(int, s.probe("frame")[1].split())
    full = png + ".full.png"
    subprocess.run(["import", "-window", "root", full], env=s.env, check=True)
    subprocess.run(["convert", full, "-crop", f"{right - left}x{bottom - top}+{left}+{top}", "+repage", png],
                   check=True)
    os.remove(full)
    print(f"window_test.py: {png}")


if __name__ == "__main__":
    sys.exit(main())
