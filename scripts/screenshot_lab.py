"""Drives the running program over AT-SPI, as a screen reader could, and
saves its windows for the README (scripts/screenshot-lab starts it).

Usage: screenshot_lab.py DOCS lab | lesson-run | lesson-lab
  lab         opens "Laboratorium", runs each built-in setup and saves it
              after its run (DOCS/lab-<name>.png), then "Skośne" in the
              centre-of-mass frame (DOCS/lab-srodek-masy.png)
  lesson-run  opens "Pomiary", makes the run the program was started with
              (--setup) and saves the whole screen (DOCS/$KOLIDAR_SHOT, unless empty)
  lesson-lab  the lesson's last step: "Niesprężyste" beside the main window
              (DOCS/lekcja-5-laboratorium.png)

Every control is found by its accessible name, the one a screen reader
speaks; the time shown is set exactly through the timeline's value, so the
pictures do not depend on how fast the machine ran.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Each built-in setup, in the lab's order: its file's name, the seconds on
# show after the run and the picture's options (momenta, paths, centre of
# mass).  The times are after the collisions that make each setup's point.
PRESETS = (
    ("Jak w Kolidarze", "lab-jak-w-kolidarze", 2.0),
    ("Czołowe", "lab-czolowe", 2.0),
    ("Lekka w ciężką", "lab-lekka-w-ciezka", 1.5),
    ("Ciężka w lekką", "lab-ciezka-w-lekka", 1.5),
    ("Skośne", "lab-skosne", 2.0),
    ("Niesprężyste", "lab-niesprezyste", 2.0),
    ("Kołyska", "lab-kolyska", 1.3),
    ("Rozbicie", "lab-rozbicie", 1.6),
)
OPTIONS = ("Tory", "Środek masy")
TICKS_PER_SECOND = 60  # lab/ticks.h


def pump(seconds):
    """Lets AT-SPI's events in, as a screen reader's main loop does."""
    context = GLib.MainContext.default()
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(what, find, seconds=30.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None and found is not False:
            return found
        pump(0.1)
    sys.exit(f"not found within {seconds:.0f} s: {what}")


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def first(root, role, name=None):
    for node in walk(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == "Kolidar":
            return application
    return None


def window(application, name):
    for index in range(application.childCount):
        child = application.getChildAtIndex(index)
        if child is not None and child.name == name and child.getRoleName() == "frame":
            return child
    return None


def act(node, names=("Press", "press", "click", "Toggle", "toggle")):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) in names:
            action.doAction(index)
            pump(0.3)
            return
    sys.exit(f"{node.name!r} has none of {names}: " + ", ".join(action.getName(i) for i in range(action.nActions)))


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def x_window(title):
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$"],
                           check=True, capture_output=True, text=True, timeout=30)
    return found.stdout.split()[0]


def choose(combo, index, x_title):
    """Chooses the combo box's item `index` as a user would: a click opens
    its list, the keyboard goes to the item and Return takes it."""
    xdotool("windowactivate", "--sync", x_window(x_title))
    box = combo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")
    pump(0.5)
    xdotool("key", "--clearmodifiers", "Home")
    for _ in range(index):
        xdotool("key", "--clearmodifiers", "Down")
    xdotool("key", "--clearmodifiers", "Return")
    # The pointer out of the way of the picture.
    xdotool("mousemove", "0", "0")
    pump(0.5)


def save(what, file, part=None):
    """Saves an X window (by its title) or the whole screen ("root"); with
    `part`, an accessible object, only the screen's rectangle it covers."""
    pump(1.0)  # the last frame painted
    target = "root" if what == "root" or part is not None else x_window(what)
    subprocess.run(["import", "-window", target, file], check=True)
    crop = []
    if part is not None:
        box = part.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        crop = ["-crop", f"{box.width}x{box.height}+{box.x}+{box.y}", "+repage"]
    # No metadata and a palette of the picture's own colours, undithered:
    # a few tens of KB a picture, the program's flat colours unchanged.
    subprocess.run(["convert", file, *crop, "-strip", "+dither", "-colors", "256",
                    "-define", "png:compression-level=9", file], check=True)
    print(f"Saved {file}")


def combo_boxes(lab):
    """The lab's combo boxes, in the window's order: the built-in setups, the
    frame, the tempo (each is named by the item it shows)."""
    return [node for node in walk(lab) if node.getRoleName() == "combo box"]


def lab_controls(lab):
    names = {}
    for node in walk(lab):
        role = node.getRoleName()
        if role in ("push button", "check box", "combo box", "slider") and node.name:
            names.setdefault((role, node.name), node)
    return names


def open_lab(application):
    main = wait_for("the main window", lambda: window(application, "Kolidar 2D"))
    act(wait_for("the menu command Laboratorium", lambda: first(main, "menu item", "Laboratorium")))
    lab = wait_for("the lab's window", lambda: window(application, "Laboratorium"))
    wait_for("the lab's picture", lambda: first(lab, "push button", "Od początku"))
    pump(1.0)
    return lab


def time_text(lab):
    for node in walk(lab):
        if node.getRoleName() == "label" and node.name.startswith("t = "):
            return node.name
    return ""


def reached_seconds(lab):
    # "t = 1.62 s z 1.62 s": the time reached is the second figure.
    words = time_text(lab).split()
    return float(words[-2].replace(",", ".")) if len(words) >= 2 else 0.0


def run_to(lab, controls, seconds):
    """From the setup's start to exactly `seconds`: Start, Stop once that
    time is reached, then the timeline set to it."""
    act(controls[("push button", "Start")])
    wait_for(f"{seconds} s reached", lambda: reached_seconds(lab) >= seconds, seconds=60)
    act(controls[("push button", "Stop")])
    timeline = controls[("slider", "Oś czasu")].queryValue()
    timeline.currentValue = round(seconds * TICKS_PER_SECOND)
    pump(0.5)


def set_options(controls, on):
    for name in ("Strzałki pędu", "Tory", "Środek masy"):
        box = controls[("check box", name)]
        if checked(box) != (name in on):
            act(box)


def shoot_presets(application, docs):
    lab = open_lab(application)
    controls = lab_controls(lab)
    presets, frame, _ = combo_boxes(lab)
    picture = first(lab, "image", "Rysunek laboratorium") or next(
        node for node in walk(lab) if node.name == "Rysunek laboratorium")
    set_options(controls, OPTIONS)
    for index, (name, file, seconds) in enumerate(PRESETS):
        act(controls[("push button", "Od początku")])
        choose(presets, index, "Laboratorium")
        wait_for(f"the preset {name!r}", lambda: presets.name == name)
        run_to(lab, controls, seconds)
        # The picture alone: eight whole windows would weigh half a MB.
        save("Laboratorium", os.path.join(docs, file + ".png"), part=picture)

    # The centre-of-mass frame: the glancing hit, the box drifting past.
    act(controls[("push button", "Od początku")])
    choose(presets, 4, "Laboratorium")
    set_options(controls, ("Strzałki pędu", "Tory", "Środek masy"))
    choose(frame, 1, "Laboratorium")
    wait_for("the centre-of-mass frame", lambda: frame.name == "Układ środka masy")
    # After the collision, before either ball reaches a wall.
    run_to(lab, controls, 1.3)
    save("Laboratorium", os.path.join(docs, "lab-srodek-masy.png"))


def shoot_lesson_run(application, docs, file):
    main = wait_for("the main window", lambda: window(application, "Kolidar 2D"))
    act(wait_for("the menu command Pomiary", lambda: first(main, "menu item", "Pomiary")))
    wait_for("the window Pomiary", lambda: window(application, "Pomiary"))
    pump(1.0)
    picture = wait_for("the picture", lambda: first(main, "image", "Rysunek zderzenia"))
    act(first(main, "menu item", "Start"))
    # The run is listed at contact; its picture is final once both balls
    # have stopped at the field's edge, or, where ball 1 stays at rest (a
    # head-on hit at equal masses), once ball 2 has reached it.
    wait_for("the collision", lambda: "zderzyły się" in (picture.description or ""), seconds=60)
    until = time.monotonic() + 12
    while time.monotonic() < until and "zatrzymały się" not in (picture.description or ""):
        pump(0.2)
    if file:  # an empty name: a run for the runs list only
        save("root", os.path.join(docs, file))


def shoot_lesson_lab(application, docs):
    lab = open_lab(application)
    controls = lab_controls(lab)
    presets = combo_boxes(lab)[0]
    set_options(controls, ("Tory",))
    choose(presets, 5, "Laboratorium")
    wait_for("the preset 'Niesprężyste'", lambda: presets.name == "Niesprężyste")
    run_to(lab, controls, 2.0)
    save("root", os.path.join(docs, "lekcja-5-laboratorium.png"))


def main():
    docs, mode = sys.argv[1], sys.argv[2]
    application = wait_for("the program on the accessibility bus", program)
    if mode == "lab":
        shoot_presets(application, docs)
    elif mode == "lesson-run":
        shoot_lesson_run(application, docs, os.environ["KOLIDAR_SHOT"])
    elif mode == "lesson-lab":
        shoot_lesson_lab(application, docs)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
