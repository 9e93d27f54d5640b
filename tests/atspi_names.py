# SPDX-FileCopyrightText: 2026 Lagomat developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads Lagomat Sheets' window as a screen reader does, over AT-SPI, once its document
is open: every control a person can reach must have a name. Prints each control's role
and name; exits 1 naming those without one. Given a catalogue (.ts), also those whose
name is still the English of a text the catalogue translates."""

import sys
import time
import xml.etree.ElementTree as ElementTree

import pyatspi

CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_MENU,
}


def application(pid, timeout):
    """The application of that process, once its window is titled after a document."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.get_process_id() != pid:
                continue
            for window in app:
                if window is not None and window.name.endswith(" — Lagomat Sheets"):
                    return window
        time.sleep(0.3)
    return None


def controls(node, found):
    states = node.getState()
    if not states.contains(pyatspi.STATE_SHOWING) and node.getRole() != pyatspi.ROLE_MENU:
        return
    if node.getRole() in CONTROLS:
        found.append(node)
    for child in node:
        if child is not None:
            controls(child, found)


def everything(node, found):
    """Every node showing, whatever its role: labels, list items and menus too."""
    if node.getState().contains(pyatspi.STATE_SHOWING):
        found.append(node)
    for child in node:
        if child is not None:
            everything(child, found)


def labelled(node):
    """Whether a label of its own names the node (AT-SPI's labelled-by relation); the
    title of the group it is in does not."""
    for relation in node.getRelationSet():
        if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
            continue
        for i in range(relation.getNTargets()):
            target = relation.getTarget(i)
            if target.getRole() == pyatspi.ROLE_LABEL and target.name.strip():
                return True
    return False


def english(catalogue):
    """The source texts that the catalogue gives other words, as a window shows them."""
    texts = set()
    for message in ElementTree.parse(catalogue).getroot().iter("message"):
        source = message.findtext("source", "")
        translation = message.findtext("translation", "")
        if translation and translation != source:
            texts.add(source.replace("&", "").strip())
    return texts


def main():
    untranslated = english(sys.argv[2]) if len(sys.argv) > 2 else set()
    window = application(int(sys.argv[1]), 60)
    if window is None:
        print("no window titled after the document appeared on the accessibility bus")
        return 1
    found = []
    controls(window, found)
    unnamed = []
    for node in found:
        print(f"{node.getRoleName()}: {node.name!r}")
        if not node.name.strip():
            unnamed.append(node.getRoleName())
        elif node.getRole() == pyatspi.ROLE_COMBO_BOX and not labelled(node):
            # Qt names a choice by the item chosen and points to its label; without the
            # label a screen reader says nothing of what it chooses.
            unnamed.append(f"combo box {node.name!r} without a label")
    print(f"{len(found)} controls, {len(unnamed)} without a name")
    # Each side in the list names its pages: "Block 1 · sheet 1 · front — blank | 1".
    sides = [n for n in found if n.getRole() == pyatspi.ROLE_LIST and n.childCount > 0
             and "·" in (n.getChildAtIndex(0).name or "")]
    rows = [sides[0].getChildAtIndex(i).name for i in range(sides[0].childCount)] if sides else []
    without_pages = [row for row in rows if "·" in row and " — " not in row]
    print(f"{len(rows)} sides listed, {len(without_pages)} without their pages")
    if not rows:
        print("the list of sides was not read")
        return 1
    unnamed += without_pages
    if untranslated:
        shown = []
        everything(window, shown)
        english_left = [n.name for n in shown if n.name.replace("&", "").strip() in untranslated]
        print(f"{len(shown)} names read, {len(english_left)} still in English: {english_left}")
        # The window's labels and the list of sides are read too, not only its controls.
        if len(shown) < 2 * len(found):
            print("too few names: the window was not read whole")
            return 1
        unnamed += english_left
    # The settings alone are more than twenty controls; fewer means the tree was not read.
    if len(found) < 20:
        print("too few controls: the window was not read whole")
        return 1
    return 1 if unnamed else 0


if __name__ == "__main__":
    sys.exit(main())
