"""End to end: the worksheet window as a screen reader and a keyboard user
meet it, over the real accessibility bus (AT-SPI) of a private desktop
session, in Japanese. The window must be a frame; every control must have a
name; the preview must read the problems of its page and read them anew when
a count is typed; Return and keypad Enter must press the focused button, and
the shortcuts theirs: Ctrl+Shift+C copies the text form (read back with
xclip), Ctrl+S opens the save dialog with Qt's Japanese buttons; a second
start has the options of the first, and a seed of its own.
Usage: test_sheet_window.py PROGRAM, run by Debian's python3 (pyatspi is a
Debian package, which other interpreters cannot import)."""

import sys
import tempfile

from test_accessibility import AccessibilityBus
from xsession import Program, TestFailure, XServer, check, run_test, wait_for

TITLE = "☆Quorlin☆　連立方程式のプリント"
# The fields and buttons a teacher works, by the names a screen reader reads.
NAMES = ["タイトル", "加減法の問題数", "混合の問題数", "枚数", "シード", "新しいシード", "コード",
         "解答を付ける", "途中式", "PDFに保存…", "印刷…", "ODTに保存…", "テキストをコピー",
         "幅に合わせる", "ページ全体", "拡大", "縮小", "前のページ", "次のページ"]
# The combo boxes, which Qt names by their choice on Linux: by their labels.
LABELLED = ["レベル", "1ページの問題数", "用紙"]


class Reader:
    """The program's windows through pyatspi, as a screen reader reads them."""

    def __init__(self, pyatspi):
        self.pyatspi = pyatspi
        self.application = wait_for("the program on the accessibility bus", self._find_application)

    def _find_application(self):
        for application in self.pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "quorlin-sheet":
                return application
        return None

    def windows(self):
        return [child for child in self.application if child is not None]

    def walk(self, node=None):
        """Every object under node (the application), depth first."""
        for child in (self.application if node is None else node):
            if child is not None:
                yield child
                yield from self.walk(child)

    def find(self, role, name, node=None):
        found = [o for o in self.walk(node) if o.getRole() == role and o.name == name]
        check(len(found) == 1, f"{len(found)} objects of role {role} named {name!r}")
        return found[0]

    def labelled(self, label_name):
        """The control a label of that name labels."""
        label = self.find(self.pyatspi.ROLE_LABEL, label_name)
        for relation in label.getRelationSet():
            if relation.getRelationType() == self.pyatspi.RELATION_LABEL_FOR:
                return relation.getTarget(0)
        raise TestFailure(f"the label {label_name!r} labels nothing")

    def preview(self):
        found = [o for o in self.walk() if o.name.startswith("プレビュー")]
        check(len(found) == 1, f"{len(found)} previews")
        return found[0]

    def focus(self, role, name):
        self.find(role, name).queryComponent().grabFocus()
        wait_for(f"{name} to take the focus",
                 lambda: True if self.find(role, name).getState().contains(self.pyatspi.STATE_FOCUSED) else None)


def check_names(reader, pyatspi):
    """The window is a frame, every control has a name, and the first field,
    the title, has the focus as the window opens."""
    frames = [w for w in reader.windows() if w.getRole() == pyatspi.ROLE_FRAME]
    check([f.name for f in frames] == [TITLE], f"the frames are {[f.name for f in frames]}")
    controls = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_SPIN_BUTTON,
                pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX}
    unnamed = [o.getRoleName() for o in reader.walk() if o.getRole() in controls and not o.name]
    check(not unnamed, f"controls without a name: {unnamed}")
    names = {o.name for o in reader.walk() if o.getRole() in controls}
    missing = [name for name in NAMES if name not in names]
    check(not missing, f"no control named {missing}; the names are {sorted(names)}")
    for label in LABELLED:
        control = reader.labelled(label)
        check(control.getRole() == pyatspi.ROLE_COMBO_BOX, f"{label} labels a {control.getRoleName()}")
    focused = [o.name for o in reader.walk() if o.getState().contains(pyatspi.STATE_FOCUSED)]
    check(focused == ["タイトル"], f"the window opens with the focus on {focused}")


def check_preview(server, reader, pyatspi):
    """The preview reads the first page's problems, of the ten on two pages
    and the key on the third; three typed into the count of 混合 leave
    three, and a screen reader is told of the change."""
    from gi.repository import GLib
    before = reader.preview().description
    check(before.startswith("連立方程式のドリル（混合）　1 / 3 ページ　(1) ") and "(6) " in before and
          "(10) " not in before, f"the preview reads {before!r}")
    told = []
    def heard(event):
        if event.source is not None and event.source.name.startswith("プレビュー"):
            told.append(event.source.description)
    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description")
    reader.focus(pyatspi.ROLE_SPIN_BUTTON, "混合の問題数")
    server.run("xdotool", "key", "ctrl+a", "type", "3")

    def remade():
        while GLib.MainContext.default().iteration(False):
            pass
        now = reader.preview().description
        return now if told and now != before and "(3) " in now and "(4)" not in now else None
    try:
        wait_for("the preview to read the three problems, and say so", remade)
    except TestFailure as failure:
        raise TestFailure(f"{failure}: it reads {reader.preview().description!r}, "
                          f"{len(told)} changes told") from None
    pyatspi.Registry.deregisterEventListener(heard, "object:property-change:accessible-description")


def check_keys(server, reader, pyatspi):
    """Return and keypad Enter on the focused copy button, and Ctrl+Shift+C
    from the title field, each put the text form on the clipboard; Ctrl+S
    opens the save dialog, in Japanese."""
    code = reader.find(pyatspi.ROLE_TEXT, "コード").queryText().getText(0, -1)
    reader.focus(pyatspi.ROLE_PUSH_BUTTON, "テキストをコピー")
    copies = [server.copied_by(lambda: server.run("xdotool", "key", key)) for key in ("Return", "KP_Enter")]
    reader.focus(pyatspi.ROLE_TEXT, "タイトル")
    copies.append(server.copied_by(lambda: server.run("xdotool", "key", "ctrl+shift+c")))
    for copied in copies:
        lines = copied.decode().split("\n")
        check(lines[:3] == ["quorlin-sheet text 3", "連立方程式のドリル（混合）", f"レベル2　コード {code}"],
              f"the clipboard got {lines[:3]}")

    server.run("xdotool", "key", "ctrl+s")

    def dialog():
        found = [w for w in reader.windows() if w.name == "PDFに保存"]
        return found[0] if found else None
    saving = wait_for("the save dialog", dialog)
    buttons = wait_for("the save dialog's buttons", lambda: [
        o.name for o in reader.walk(saving) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON] or None)
    for caption in ("保存", "キャンセル"):
        check(any(name.startswith(caption) for name in buttons), f"no button {caption}: {buttons}")
    server.run("xdotool", "key", "Escape")
    wait_for("the save dialog to close", lambda: None if dialog() else True)


def find_window(server):
    """The window titled TITLE, once it is shown. Found by the ASCII in its name,
    then the whole: xdotool's pattern does not match the Japanese."""
    status, found = server.run("xdotool", "search", "--onlyvisible", "--name", "Quorlin", ok_statuses=(0, 1))
    for window in found.split() if status == 0 else []:
        _, name = server.run("xdotool", "getwindowname", window)
        if name.decode().strip() == TITLE:
            return window.decode()
    return None


def open_window(server, program):
    """Finds the window and waits until it takes the keyboard focus by
    itself. Until then the focus may be nowhere, or follow the pointer (once
    an earlier window has gone), which xdotool reports with status 1."""
    program.window = wait_for("the window", lambda: find_window(server))

    def focused():
        status, window = server.run("xdotool", "getwindowfocus", ok_statuses=(0, 1))
        return True if status == 0 and window.strip().decode() == program.window else None
    wait_for("the window to take the keyboard focus", focused)


def main():
    executable = sys.argv[1]
    with XServer() as server, AccessibilityBus(server), tempfile.TemporaryDirectory() as config:
        # Qt's own dialogs follow the desktop's language: Japanese for the
        # program alone, the X tools keep the server's C.UTF-8. The options
        # are remembered in a configuration folder of the test's own.
        env = dict(server.env, LC_ALL="ja_JP.UTF-8", XDG_CONFIG_HOME=config)
        with Program(server, executable, env=env, find_window=False) as program:
            open_window(server, program)
            import pyatspi  # only now: it joins the accessibility bus on import
            reader = Reader(pyatspi)
            check_names(reader, pyatspi)
            check_preview(server, reader, pyatspi)
            check_keys(server, reader, pyatspi)
            seed = reader.find(pyatspi.ROLE_TEXT, "シード").queryText().getText(0, -1)
            program.process.terminate()
            program.wait_for_exit("SIGTERM")
        # A second start: the count typed, and a new seed.
        with Program(server, executable, env=env, find_window=False) as program:
            open_window(server, program)
            reader = Reader(pyatspi)
            count = reader.find(pyatspi.ROLE_SPIN_BUTTON, "混合の問題数").queryValue().currentValue
            check(count == 3, f"the second start has {count} problems of 混合, not the 3 typed")
            again = reader.find(pyatspi.ROLE_TEXT, "シード").queryText().getText(0, -1)
            check(again != seed, f"the second start has the first's seed {seed}")


if __name__ == "__main__":
    run_test(main)
