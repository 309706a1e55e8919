"""Reads the running program as a screen reader would, over AT-SPI.

Usage: read_window.py dump | check | lab
  dump   prints the window's accessible tree, one object a line
  check  finds the sliders by name, starts a run through the menu's
         accessible action and reads the picture's description after it,
         then opens "Pomiary", which must be a window of its own
  lab    opens "Laboratorium" through the menu, reads its picture's words,
         goes to the next collision and hears it announced
"""
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM_NAMES = ("Kolidar",)  # the application name the program gives Qt
SLIDERS = ("Prędkość początkowa kuli 1, v1", "Stosunek mas m = m1/m2", "Parametr zderzenia b")


def wait_for(what, find, seconds=20.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        # Events arrive through GLib's main loop, as they do in a screen reader.
        context = GLib.MainContext.default()
        pause = time.monotonic() + 0.1
        while time.monotonic() < pause:
            if not context.iteration(False):
                time.sleep(0.01)
    sys.exit(f"not found within {seconds:.0f} s: {what}")


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name in PROGRAM_NAMES:
            return application
    return None


def walk(node, depth=0):
    yield node, depth
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def first(root, role, name=None):
    for node, _ in walk(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def spoken_value(node):
    try:
        value = node.queryValue()
    except NotImplementedError:
        return ""
    return f" value {value.currentValue:g} ({value.minimumValue:g} to {value.maximumValue:g})"


def dump(root):
    for node, depth in walk(root):
        states = node.getState()
        flags = ["focused"] if states.contains(pyatspi.STATE_FOCUSED) else []
        if not states.contains(pyatspi.STATE_SENSITIVE):
            flags.append("disabled")
        line = f"{'  ' * depth}[{node.getRoleName()}] {node.name!r}"
        if node.description:
            line += f" — {node.description!r}"
        line += spoken_value(node)
        if flags:
            line += " {" + ", ".join(flags) + "}"
        print(line)


def press(node):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) in ("press", "click", "activate", "Press"):
            action.doAction(index)
            return
    sys.exit(f"{node.name!r} has no press action: "
             + ", ".join(action.getName(i) for i in range(action.nActions)))


class Ears:
    """The change events a screen reader hears, as (event, object's role, text)."""

    def __init__(self):
        self.heard = []
        for kind in ("object:property-change:accessible-name", "object:property-change:accessible-description",
                     "object:state-changed:showing"):
            pyatspi.Registry.registerEventListener(self.hear, kind)

    def hear(self, event):
        source = event.source
        if event.type.endswith("showing") and not event.detail1:
            return
        text = source.description if event.type.endswith("description") else source.name
        self.heard.append((event.type.split(":")[-1], source.getRoleName(), text))

    def said(self, kind, role, words):
        return any(k == kind and r == role and words in t for k, r, t in self.heard)


def check(application):
    ears = Ears()
    window = wait_for("the main window", lambda: first(application, "frame", "Kolidar 2D"))
    for name in SLIDERS:
        slider = wait_for(f"slider {name!r}", lambda: first(window, "slider", name))
        print(f"slider {name!r}{spoken_value(slider)}")
    speed = first(window, "slider", SLIDERS[0]).queryValue()
    if speed.currentValue != 6:
        sys.exit(f"the speed slider reads {speed.currentValue}, not 6")
    mass = first(window, "slider", SLIDERS[1]).queryValue()
    if abs(mass.currentValue - 1) > 1e-9 or abs(mass.minimumValue - 0.2) > 1e-9 or mass.maximumValue != 5:
        sys.exit(f"the mass slider reads {mass.currentValue} of {mass.minimumValue}..{mass.maximumValue}, not 1 of 0.2..5")

    picture = first(window, "image", "Rysunek zderzenia")
    if picture is None:
        sys.exit("no picture named 'Rysunek zderzenia'")
    print(f"before the run: {picture.description!r}")
    if "nie zderzyły" not in picture.description:
        sys.exit("before the run the picture does not say that the balls have not touched")

    press(wait_for("the menu command Start", lambda: first(window, "menu item", "Start")))
    status = first(window, "status bar")
    if status is None:
        sys.exit("no status bar")
    wait_for("the status line of a run", lambda: status if "Restart" in status.name else None)
    print(f"status line: {status.name!r}")
    wait_for("the end of the run",
             lambda: picture if "zatrzymały się" in (picture.description or "") else None, seconds=60)
    print(f"after the run: {picture.description!r}")
    # Equal masses, b = 1: ball 2 leaves at 30 degrees with 6 cos 30° = 5.20,
    # ball 1 at right angles to it with 6 sin 30° = 3.00.
    expected = "Prędkości po zderzeniu: v1 = 3.00, v2 = 5.20."
    if expected not in picture.description:
        sys.exit(f"after the run the picture does not say {expected!r}")
    # What changes, and what is announced: a screen reader voices a
    # notification when it shows, whatever has the focus.
    for kind, role, words in (("accessible-name", "status bar", 'wybierz "Restart"'),
                              ("accessible-description", "image", "Kule zderzyły się."),
                              ("accessible-description", "image", "zatrzymały się na brzegu pola"),
                              ("showing", "notification", 'Aby zmienić parametry wybierz "Restart"'),
                              ("showing", "notification", "Kule zderzyły się. Prędkości po zderzeniu: v1 = 3.00"),
                              ("showing", "notification", "Obie kule zatrzymały się na brzegu pola.")):
        if not ears.said(kind, role, words):
            sys.exit(f"no {kind} change of the {role} saying {words!r} was heard: {ears.heard}")
    if first(window, "slider", SLIDERS[0]).getState().contains(pyatspi.STATE_SENSITIVE):
        sys.exit("the speed slider can still be used after the run")

    # "Pomiary" is a window of its own, as the main window is, not a pane
    # inside the application: a reader lists it among the windows.
    press(first(window, "menu item", "Pomiary"))
    measurements = wait_for("the window Pomiary",
                            lambda: next((application.getChildAtIndex(i) for i in range(application.childCount)
                                          if application.getChildAtIndex(i) is not None
                                          and application.getChildAtIndex(i).name == "Pomiary"), None))
    if measurements.getRoleName() != "frame":
        sys.exit(f"Pomiary is a {measurements.getRoleName()!r}, not a frame")
    if first(measurements, "table") is None:
        sys.exit("the window Pomiary holds no table")
    print(f"Pomiary: {measurements.getRoleName()}")


def first_named(root, name):
    for node, _ in walk(root):
        if node.name == name:
            return node
    return None


def check_lab(application):
    ears = Ears()
    window = wait_for("the main window", lambda: first(application, "frame", "Kolidar 2D"))
    press(wait_for("the menu command Laboratorium", lambda: first(window, "menu item", "Laboratorium")))
    lab = wait_for("the lab's window", lambda: first(application, "frame", "Laboratorium"))
    picture = wait_for("the lab's picture", lambda: first_named(lab, "Rysunek laboratorium"))
    print(f"the lab's picture: {picture.description!r}")
    if "w spoczynku" not in picture.description:
        sys.exit("the lab's picture does not say that ball 2 is at rest")
    if not picture.description.startswith("Układ laboratorium. Kula 1: x 0.60 m, y 1.15 m, prędkość 1.50 m/s"):
        sys.exit("the lab's picture does not name its frame and say where ball 1 is and how fast")
    press(wait_for("the button Do następnego zderzenia",
                   lambda: first(lab, "push button", "Do następnego zderzenia")))
    words = "Zderzenie: kula 1 i kula 2. Prędkości po: kula 1 "
    wait_for("the collision's announcement", lambda: True if ears.said("showing", "notification", words) else None)
    print(f"announced: {[t for k, r, t in ears.heard if r == 'notification']}")
    # The words follow the frame on show: ball 2 is moving now.
    wait_for("the picture's words after the collision",
             lambda: picture if "Kula 2: x" in picture.description and "w spoczynku" not in picture.description
             else None)


def main():
    application = wait_for("the program on the accessibility bus", program)
    if sys.argv[1:] == ["lab"]:
        check_lab(application)
        print("ok")
    elif sys.argv[1:] == ["dump"]:
        wait_for("the main window", lambda: first(application, "frame", "Kolidar 2D"))
        dump(application)
    else:
        check(application)
        print("ok")


if __name__ == "__main__":
    main()
