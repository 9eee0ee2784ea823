#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The calculation book read back by tools that are not ours.

A batch of members (a table of cases below: every load case, every section
type, the three editions, a member whose compute stops, one without bars, an
identifier with XML's special characters) is written as one book with
crackcheck-cli --book, and read back:

  docx         python-docx (Debian's python3-docx): the heading styles, the
               summary table against the batch summary of the same file, every
               sheet line of every member in order, the cover's sign-off table,
               the header and the PAGE / NUMPAGES fields of the footer;
               `unzip -t` on the container.
  pdf          pdftotext: every sheet line in order, the footers, the summary.
  libreoffice  soffice --headless --convert-to pdf of a two-member and a
               200-member book, then pdftotext: every sheet line found.

A tool the mode needs that is missing fails the test (exit status 1):
scripts/setup.sh installs every one of them.
"""
import argparse
import csv
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile



def missing(what):
    print(f"book_test.py: {what} is not installed (scripts/setup.sh installs it)", file=sys.stderr)
    return 1

# id, load-case, section, code, bars1, bars2, h, extra columns
CASES = [
    {"id": "L1", "load-case": "bending", "section": "rectangular", "bars1": "3Φ20", "position": "跨中"},
    {"id": "KL-2", "load-case": "eccentric-tension", "section": "t", "code": "2010", "steel": "HRB400",
     "bars1": "4Φ25", "bars2": "2Φ16", "h": "600"},
    {"id": "Z3", "load-case": "eccentric-compression", "section": "i", "code": "2002-strict",
     "surface": "ribbed", "bars1": "4Φ22", "h": "700", "mk": "300", "nk": "500", "length": "6000"},
    {"id": "坏1", "load-case": "bending", "h": "40a", "bars1": "3Φ20"},  # stops: not an integer
    {"id": "T4", "load-case": "axial-tension", "section": "inverted-t", "code": "2010", "steel": "HRB400",
     "bars1": "4Φ16", "nk": "142", "environment": "2a"},
    {"id": "无筋", "load-case": "bending", "bars1": ""},  # no bars: nothing computed
    {"id": "<A&B>", "load-case": "bending", "section": "i", "bars1": "2Φ25", "bars2": "2Φ12", "h": "500"},
]
PROJECT = {"project": "某办公楼 <一期> & 附属", "part": "地下室顶板", "stage": "施工图设计",
           "designer": "张三", "reviewer": "王五", "company": "某建筑设计研究院有限公司",
           "project-number": "2027-001", "discipline": "结构", "book-number": "JS-01", "revision": "A",
           "approver": "赵六", "leader": "钱七"}

# What a row leaves out: the window's defaults (a list column cannot be blank).
DEFAULTS = {"code": "2002", "steel": "HRB335", "surface": "ribbed", "section": "rectangular", "environment": "1",
            "h": "400", "mk": "90", "nk": "90", "length": "1000", "bars2": ""}
HEADINGS_FRONT = ["1 设计依据", "2 计算结果汇总", "3 构件计算"]
VERDICT_WORDS = {"ok": "满足", "exceeds": "不满足", "exempt": "可不验算", "invalid": "输入不合理"}
TITLE = "混凝土构件裂缝宽度验算计算书"
EDITION_ITEMS = {"2002": "GB 50010-2002 原报告", "2002-strict": "GB 50010-2002 按条文", "2010": "GB 50010-2010（2015年版）",
                 "2024": "GB/T 50010-2010（2024年版）"}
SUPERSEDED_COVER = "注：本计算书用于施工图设计，其中有构件按已废止或已被替代的规范验算，见 1 设计依据"
# The clause sheets' scope, which the book states once in 1 设计依据.
SCOPE = "本计算书适用于钢筋混凝土构件，不适用于预应力混凝土构件"
# The member as a beam-kind member's heading and summary name it, by load case.
NOUNS = {"bending": "梁", "eccentric-compression": "柱", "axial-tension": "拉杆", "eccentric-tension": "受拉构件"}
# The summary's columns before f and flim (a book with a deflection check) and 结论.
SUMMARY_HEADER = ["构件", "位置", "规范", "环境", "材料", "截面 (mm)", "配筋", "Mq (kN·m)", "ωmax (mm)", "ωlim (mm)"]


def edition_cell(item):
    """An edition as the summary's 规范 cell holds it: the code's number on
    one line (a no-break space), its revision on the next."""
    item = item.replace("GB/T 50010", "GB/T\u00a050010").replace("GB 50010", "GB\u00a050010")
    if "（" in item:
        return item.replace("（", "\n（", 1)
    return item.replace(" ", "\n", 1)


def book_lines(member_lines):
    """A member's sheet lines as its section in the book holds them."""
    return [line for line in member_lines if line != SCOPE]


def write_csv(path, cases, with_project=True):
    columns = []
    for case in cases:
        for key in case:
            if key not in columns:
                columns.append(key)
    if with_project:
        columns += list(PROJECT)
    with open(path, "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f)
        w.writerow(columns)
        for i, case in enumerate(cases):
            row = [case.get(c, DEFAULTS.get(c, "")) for c in columns[:len(columns) - (len(PROJECT) if with_project else 0)]]
            if with_project:
                # The project's fields come from the first row that has them:
                # the designer from row 1, the project from row 2, a later
                # different project is not taken.
                project = dict(PROJECT)
                if i == 0:
                    project = {"designer": PROJECT["designer"]}
                elif i > 1:
                    project = {"project": "另一工程"}
                row += [project.get(c, "") for c in PROJECT]
            w.writerow(row)


def run(cli, args, ok=(0, 1)):
    done = subprocess.run([cli] + args, capture_output=True)
    if done.returncode not in ok:
        sys.exit(f"crackcheck-cli {' '.join(args)}: status {done.returncode}\n{done.stderr.decode()}")
    return done


def batch_expectations(cli, csv_path):
    """The batch summary rows and each row's report lines, from the same file."""
    summary = list(csv.DictReader(io.StringIO(run(cli, ["--batch", csv_path]).stdout.decode())))
    objects = [json.loads(line) for line in run(cli, ["--batch", csv_path, "--json"]).stdout.decode().splitlines()]
    assert len(summary) == len(objects)
    return summary, [o["lines"] for o in objects]


def shown(line):
    """A sheet line as a reader gives it back: the superscript two as 2."""
    return line.replace("\ue010", "2").replace("²", "2")


def squeezed(text):
    return re.sub(r"[\s\u3000]", "", shown(text))


def expected_headings(summary):
    headings = list(HEADINGS_FRONT)
    n = 0
    for row in summary:
        if row["status"] == "ok":
            n += 1
            position = next((c.get("position", "") for c in CASES if c["id"] == row["id"]), "")
            headings.append(f"3.{n} {NOUNS[row['load-case']]} {row['id'] or '（无编号）'}" +
                            (f"（{position}）" if position else ""))
    return headings


def check_summary_row(cells, row):
    """One row of the book's summary table against the batch summary's: the
    columns of SUMMARY_HEADER, then 结论."""
    assert cells[0] == (row["id"] or "（无编号）") + "\n" + NOUNS[row["load-case"]], (cells, row)
    assert cells[1] == next((c.get("position", "") for c in CASES if c["id"] == row["id"]), ""), (cells, row)
    if row["status"] == "ok":
        assert cells[8] == row["wMax"], (cells, row)
        assert (cells[9] == "") == (row["wLim"] == ""), (cells, row)
        if row["wLim"]:
            assert abs(float(cells[9]) - float(row["wLim"])) < 0.005, (cells, row)
        assert cells[-1] in (VERDICT_WORDS[row["verdict"]], "裂缝不满足"), (cells, row)
        assert (cells[-1] == "裂缝不满足") == (row["crackVerdict"] == "exceeds"), (cells, row)
    elif row["status"] == "not-computed":
        assert cells[-1] == "计算中止：未选择受拉钢筋，未计算", (cells, row)
    else:
        assert cells[-1].startswith("计算中止：") and len(cells[-1]) > len("计算中止："), (cells, row)
        assert cells[8] == "" and cells[9] == "", (cells, row)
    # A stopped row keeps its section and its bars.
    assert cells[5] and (cells[6] or row["status"] == "not-computed"), (cells, row)


def check_docx(cli, work):
    try:
        import docx  # noqa: F401  (python3-docx)
    except ImportError:
        return missing("python3-docx")
    if shutil.which("unzip") is None:
        return missing("unzip")
    import docx
    csv_path = os.path.join(work, "members.csv")
    write_csv(csv_path, CASES)
    summary, lines = batch_expectations(cli, csv_path)
    book = os.path.join(work, "book.docx")
    done = run(cli, ["--batch", csv_path, "--book", book, "--checker", "李四"])
    assert done.returncode == 1, done.returncode  # the rows that stop
    # The batch summary goes to standard output as without the book.
    assert list(csv.DictReader(io.StringIO(done.stdout.decode()))) == summary
    test = subprocess.run(["unzip", "-t", book], capture_output=True, text=True)
    assert test.returncode == 0 and "No errors detected" in test.stdout, test.stdout + test.stderr

    d = docx.Document(book)
    paragraphs = d.paragraphs
    headings = [p.text for p in paragraphs if p.style.name in ("Heading 1", "Heading 2")]
    assert headings == expected_headings(summary), headings
    assert paragraphs[0].style.name == "Title" and paragraphs[0].text == TITLE

    # The cover: the project block and the sign-off table with the names
    # given (the checker from the command line), the other cells blank.
    info = {r.cells[0].text: r.cells[1].text for r in d.tables[0].rows}
    assert info["工程名称"] == PROJECT["project"] and info["子项/部位"] == PROJECT["part"], info
    assert info["设计阶段"] == PROJECT["stage"] and re.fullmatch(r"\d{4}-\d\d-\d\d", info["日期"]), info
    assert list(info) == ["工程名称", "设计单位", "工程编号", "子项/部位", "设计阶段", "设计使用年限", "结构安全等级", "专业",
                          "计算书编号", "版次", "日期"], info
    assert info["设计使用年限"] == "50 年" and info["结构安全等级"] == "二级", info
    assert [info["设计单位"], info["工程编号"], info["专业"], info["计算书编号"], info["版次"]] == \
        [PROJECT["company"], PROJECT["project-number"], PROJECT["discipline"], PROJECT["book-number"],
         PROJECT["revision"]], info
    sign = [[c.text for c in r.cells] for r in d.tables[1].rows]
    assert sign == [["", "姓名", "签名", "日期"], ["计算", "张三", "", ""], ["校对", "李四", "", ""],
                    ["审核", "王五", "", ""], ["审定", "赵六", "", ""], ["专业负责人", "钱七", "", ""]], sign

    # The summary table, row by row against the batch summary.
    table = d.tables[2]
    header = [c.text for c in table.rows[0].cells]
    rows = [[c.text for c in r.cells] for r in table.rows[1:]]
    # Every summary names each member's edition; a book for 施工图设计 that
    # holds members of superseded editions says so on its cover and lists
    # those members in 1 设计依据.
    assert header == SUMMARY_HEADER + ["结论"], header
    assert [r[2] for r in rows] == [edition_cell(EDITION_ITEMS[dict(DEFAULTS, **c)["code"]]) for c in CASES], rows
    texts = [p.text for p in paragraphs]
    assert SUPERSEDED_COVER in texts, texts[:12]
    basis = [t for t in texts if t.startswith("　　注：施工图设计应采用现行")]
    assert basis == ["　　注：施工图设计应采用现行《混凝土结构设计标准》GB/T 50010-2010（2024年版）；下列构件按已废止或"
                     "已被替代的规范验算：" + "、".join(c["id"] for c in CASES)], basis
    # The scope is stated once, in 1 设计依据, and no member repeats it.
    assert sum(SCOPE in t for t in texts) == 0 and any("不适用于预应力混凝土构件" in t for t in texts), texts[:40]
    assert len(rows) == len(summary)
    for cells, row in zip(rows, summary):
        check_summary_row(cells, row)

    # Every sheet line of every member in order, under its own heading, then
    # its verdict; the members that stopped have no section.
    # Word keeps together what the PDF keeps: the heading (its style), the
    # member's facts and its drawing with the sheet's first line, the last two
    # sheet lines with the verdict, and nothing else of the sheet.
    sections = []
    for p in paragraphs:
        keep = bool(p.paragraph_format.keep_with_next or p.style.paragraph_format.keep_with_next)
        if p.style.name == "Heading 2":
            sections.append({"lines": [], "verdict": None, "keeps": [keep]})
        elif sections and p.style.name == "Sheet Line":
            sections[-1]["lines"].append(p.text)
            sections[-1]["keeps"].append(keep)
        elif sections and p.style.name == "Verdict":
            sections[-1]["verdict"] = p.text
        elif sections and not sections[-1]["lines"] and sections[-1]["verdict"] is None:
            sections[-1]["keeps"].append(keep)  # the facts and the drawing
    computed = [l for l, row in zip(lines, summary) if row["status"] == "ok"]
    codes = [dict(DEFAULTS, **c)["code"] for c, row in zip(CASES, summary) if row["status"] == "ok"]
    assert len(sections) == len(computed)
    # An established-format sheet stands under a note of what it is, kept
    # with it, and is followed by the verdict line it does not print itself.
    notes = [p.text for p in paragraphs if p.text.startswith("注：以下为《混凝土结构设计规范》GB 50010-2002（已废止）的原报告格式")]
    assert len(notes) == codes.count("2002"), notes
    verdict_lines = [p.text for p in paragraphs if p.style.name == "Normal" and p.text.startswith("ωmax ＝ ")]
    assert len(verdict_lines) == codes.count("2002"), verdict_lines
    for line in verdict_lines:
        assert re.fullmatch(r"ωmax ＝ \d+\.\d{3} mm (≤|＞) ωlim ＝ 0\.\d\d mm，(不)?满足要求", line), line
    for section, member_lines, code in zip(sections, computed, codes):
        member_lines = book_lines(member_lines)
        # A clause sheet's part headings are set as headings, without the
        # blank that ends them in the report.
        expected = [shown(l).rstrip("\u3000") if code != "2002" and re.match(r"\(\d\)\.", l) else shown(l)
                    for l in member_lines]
        assert section["lines"] == expected, (section["lines"], member_lines)
        assert section["verdict"].startswith("结论："), section
        n = len(member_lines)
        front = [True, True, True] + ([True] if code == "2002" else [])
        assert section["keeps"] == front + [False] * (n - 2) + [True, True], section["keeps"]
    # The superscript two is a raised 2, not a character of the font's.
    xml = d.element.xml
    assert "w:vertAlign" in xml and "\ue010" not in xml
    # A clause sheet's symbols have their subscripts lowered: "ω" then "max".
    lowered = [(p.runs[i - 1].text, r.text) for p in paragraphs if p.style.name == "Sheet Line"
               for i, r in enumerate(p.runs) if i > 0 and r.font.subscript]
    assert any(before.endswith("ω") and after == "max" for before, after in lowered), lowered[:10]

    # Header and footer on every page: the project and the title; 第 PAGE 页 共 NUMPAGES 页.
    section = d.sections[0]
    assert section.header.paragraphs[0].text == PROJECT["project"] + "\u3000\u3000" + TITLE
    footer = section.footer.paragraphs[0]
    assert re.fullmatch(r"第 \d+ 页 共 \d+ 页", footer.text), footer.text
    instructions = [i.text.strip() for i in footer._p.iter(
        "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}instrText")]
    assert instructions == ["PAGE", "NUMPAGES"], instructions
    # The drawing of each member: an inline picture of its own metafile,
    # each drawing object with an id of its own.
    assert xml.count("<pic:pic>") == len(computed)
    ids = re.findall(r'<wp:docPr id="(\d+)"', xml)
    assert len(ids) == len(computed) and len(set(ids)) == len(ids), ids
    check_pictures(book, len(computed))
    print(f"docx: {len(headings)} headings, {len(rows)} summary rows, "
          f"{sum(len(s['lines']) for s in sections)} sheet lines")
    return check_docx_deflection(cli, work)


def emf_texts(emf):
    """The strings of a metafile's text records (EMR_EXTTEXTOUTW), in order."""
    import struct
    out, at = [], 0
    while at < len(emf):
        kind, size = struct.unpack_from("<II", emf, at)
        if kind == 84:
            count, offset = struct.unpack_from("<II", emf, at + 44)
            out.append(emf[at + offset:at + offset + 2 * count].decode("utf-16-le"))
        at += size
    return out


def check_pictures(book, count):
    """Each section's picture is a metafile the relationships name, whose
    header counts its bytes and whose labels give the scale back."""
    import struct
    import zipfile
    with zipfile.ZipFile(book) as z:
        rels = z.read("word/_rels/document.xml.rels").decode()
        targets = re.findall(r'Target="(media/section\d+\.emf)"', rels)
        assert targets == [f"media/section{i}.emf" for i in range(1, count + 1)], targets
        for target in targets:
            emf = z.read("word/" + target)
            assert struct.unpack_from("<I", emf, 48)[0] == len(emf), target
            assert emf[40:44] == b" EMF", target
            labels = "".join(emf_texts(emf))
            assert re.search(r"截面示意 1:\d+", labels), (target, labels)


def check_docx_deflection(cli, work):
    """A member that checks its deflection: the title says 及挠度 and the
    summary gains f, flim and 挠度结论, as the batch summary has them; a
    member that does not leaves those cells blank; a deflection over its
    limit marks the row although the crack width passes."""
    import docx
    cases = [{"id": "D1", "code": "2010", "steel": "HRB400", "bars1": "5Φ25", "h": "500", "mk": "140",
              "deflection": "1", "length": "7200"},
             {"id": "D2", "code": "2010", "steel": "HRB400", "bars1": "3Φ20", "h": "500", "mk": "60",
              "deflection": "0", "length": "7200"}]
    csv_path = os.path.join(work, "deflection.csv")
    write_csv(csv_path, cases, with_project=False)
    summary, _ = batch_expectations(cli, csv_path)
    book = os.path.join(work, "deflection.docx")
    run(cli, ["--batch", csv_path, "--book", book])
    d = docx.Document(book)
    assert d.paragraphs[0].text == "混凝土构件裂缝宽度及挠度验算计算书", d.paragraphs[0].text
    table = d.tables[2]
    header = [c.text for c in table.rows[0].cells]
    assert header == SUMMARY_HEADER + ["f (mm)", "flim (mm)", "结论"], header
    rows = [[c.text for c in r.cells] for r in table.rows[1:]]
    first, second = summary
    # The member's verdict is the worst of its checks': its crack width
    # passes, its deflection does not, and the summary's 结论 names it.
    assert first["deflectionVerdict"] == "exceeds" and first["crackVerdict"] == "ok", first
    assert first["verdict"] == "exceeds", first
    assert rows[0][12] == "挠度不满足", rows[0]
    assert abs(float(rows[0][10]) - float(first["f"])) < 0.051 and abs(float(rows[0][11]) - float(first["fLim"])) < 0.051
    assert rows[0][7] == "140.00", rows[0]
    assert rows[1][10:12] == ["", ""] and rows[1][12] == "满足", rows[1]
    assert "<w:color " in table.rows[1]._tr.xml and "<w:color " not in table.rows[2]._tr.xml, \
        "the row whose deflection exceeds is marked, the other not"
    # The conclusion under each sheet over every check that ran, red when one
    # fails, and the failing check's own line marked.
    verdicts = [p for p in d.paragraphs if p.style.name == "Verdict"]
    assert [p.text for p in verdicts] == ["结论：裂缝宽度满足要求；挠度不满足要求", "结论：裂缝宽度满足要求"], \
        [p.text for p in verdicts]
    assert "<w:color " in verdicts[0]._p.xml and "<w:color " not in verdicts[1]._p.xml
    marked = [p.text for p in d.paragraphs if p.style.name == "Sheet Line" and "<w:color " in p._p.xml]
    assert len(marked) == 1 and marked[0].startswith("f ＝ ") and marked[0].endswith("，不满足要求"), marked
    print(f"docx with deflection: {rows}")
    return 0


def pdftotext(path, raw=False):
    """The text of a PDF; `raw` in the order the file sets it (a superscript
    two stays after its unit, where the layout mode may lift it to a line of
    its own)."""
    done = subprocess.run(["pdftotext", "-enc", "UTF-8"] + (["-raw"] if raw else []) + [path, "-"],
                          capture_output=True)
    assert done.returncode == 0, done.stderr
    return done.stdout.decode()


def page_count(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
    return int(re.search(r"Pages:\s+(\d+)", info).group(1))


def assert_lines_in_order(text, members, where):
    read = squeezed(text)
    at = 0
    for member_lines in members:
        for line in member_lines:
            found = read.find(squeezed(line), at)
            assert found >= 0, f"{where}: missing or out of order: {line!r}"
            at = found


def check_pdf(cli, work):
    if shutil.which("pdftotext") is None or not os.path.isdir("/usr/share/poppler/cMap/Adobe-GB1"):
        return missing("pdftotext with the Adobe-GB1 maps (poppler-utils, poppler-data)")
    csv_path = os.path.join(work, "members.csv")
    write_csv(csv_path, CASES)
    summary, lines = batch_expectations(cli, csv_path)
    book = os.path.join(work, "book.pdf")
    run(cli, ["--batch", csv_path, "--book", book])
    text = pdftotext(book, raw=True)
    pages = page_count(book)
    computed = [l for l, row in zip(lines, summary) if row["status"] == "ok"]
    assert_lines_in_order(text, [book_lines(l) for l in computed], "pdf")
    read = squeezed(text)
    # The cover is counted, not numbered: the numbers from its next page.
    assert "第1页共" not in read
    for page in range(2, pages + 1):
        assert f"第{page}页共{pages}页" in read, page
    for heading in expected_headings(summary):
        assert squeezed(heading) in read, heading
    for row in summary:
        if row["status"] == "error":
            assert "计算中止：" in read
    assert squeezed(TITLE) in read
    check_pdf_summary(book, summary)
    # One member on the command line: its sheet, the one row of the summary.
    single = os.path.join(work, "L1.pdf")
    run(cli, ["--bars1", "3Φ20", "--project", "单构件工程", "--book", single])
    one = squeezed(pdftotext(single, raw=True))
    own = json.loads(run(cli, ["--bars1", "3Φ20", "--json"]).stdout)["lines"]
    assert_lines_in_order(pdftotext(single, raw=True), [own], "single")
    assert "单构件工程" in one and "3.1梁L1" in one
    print(f"pdf: {pages} pages")
    return 0


def check_pdf_summary(book, summary):
    """The summary's words as pdftotext -bbox reads them: each row's
    identifier, bars, ωmax and ωlim whole words, never broken over two
    lines, and each edition's number ("GB/T 50010-2010") on one line."""
    out = subprocess.run(["pdftotext", "-bbox", "-f", "3", "-l", "3", book, "-"], capture_output=True, check=True)
    words = [(m.group(5), float(m.group(2)), float(m.group(1)))
             for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
                                  out.stdout.decode())]
    texts = [w[0] for w in words]
    assert "结论" in texts and "规范" in texts, texts[:40]
    for row in summary:
        if row["status"] == "error":
            continue
        wanted = [row["id"] or "（无编号）"]
        if row["status"] == "ok":
            wanted += [row["wMax"]] if row["wMax"] else []
        for word in wanted:
            assert word.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;") in texts, (word, texts)
    for bars in {c["bars1"] for c in CASES if c.get("bars1")} | {c["bars2"] for c in CASES if c.get("bars2")}:
        assert bars in texts, (bars, texts)
    # The table's cells come after its header's last cell.
    table = texts.index("结论")
    numbers = [i for i, w in enumerate(words) if i > table and w[0] in ("50010-2010", "50010-2002")]
    assert numbers, texts
    for i in numbers:
        # The code's letters just before it on the same line.
        assert words[i - 1][0] in ("GB", "GB/T") and abs(words[i - 1][1] - words[i][1]) < 0.5, words[i - 1:i + 1]


def check_libreoffice(cli, work):
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if soffice is None or shutil.which("pdftotext") is None:
        return missing("LibreOffice (libreoffice-writer-nogui) or pdftotext")
    results = []
    for count in (2, 200):
        members = [dict(CASES[i % len(CASES)], id=f"M{i + 1}") for i in range(len(CASES) * 30)]
        members = [m for m in members if m.get("bars1") and "a" not in m.get("h", "")][:count]
        csv_path = os.path.join(work, f"members{count}.csv")
        write_csv(csv_path, members, with_project=False)
        summary, lines = batch_expectations(cli, csv_path)
        book = os.path.join(work, f"book{count}.docx")
        run(cli, ["--batch", csv_path, "--book", book, "--project", "转换测试"], ok=(0,))
        profile = "file://" + os.path.join(work, "lo-profile")
        done = subprocess.run([soffice, f"-env:UserInstallation={profile}", "--headless", "--convert-to", "pdf",
                               "--outdir", work, book], capture_output=True, text=True, timeout=600)
        converted = os.path.join(work, f"book{count}.pdf")
        assert done.returncode == 0 and os.path.exists(converted), done.stdout + done.stderr
        text = pdftotext(converted)
        assert_lines_in_order(text, [book_lines(l) for l in lines], f"LibreOffice, {count} members")
        read = squeezed(text)
        assert squeezed(TITLE) in read and "转换测试" in read
        for row in summary:
            assert squeezed(row["id"]) in read
        results.append(f"{count} members: {page_count(converted)} pages")
    print("LibreOffice: " + ", ".join(results))
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("mode", choices=["docx", "pdf", "libreoffice"])
    parser.add_argument("--keep", help="a folder to keep the files in")
    args = parser.parse_args()
    work = args.keep or tempfile.mkdtemp(prefix="crackcheck-book-")
    os.makedirs(work, exist_ok=True)
    try:
        return {"docx": check_docx, "pdf": check_pdf, "libreoffice": check_libreoffice}[args.mode](args.cli, work)
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
