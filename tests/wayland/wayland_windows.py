#!/usr/bin/env python3
"""Reads a client's Wayland protocol log (WAYLAND_DEBUG=1 on its error
output) and prints what the client asked of the compositor for its windows:

  window TITLE WxH   a top-level window with a committed picture (last size)
  popup WxH          a popup (a menu) with a committed picture, in order
  move TITLE         the client handed a move of the window to the compositor
  minimize TITLE     the client asked the compositor to minimise the window
  closed TITLE       the client destroyed the top-level window

Only requests (the lines with "->") count; objects whose ids come back after
being destroyed are followed in order, so a reused id names its new object.
"""
import re
import sys

REQUEST = re.compile(r"^\[\s*[\d.]+\]\s+->\s+(\w+)@(\d+)\.(\w+)\((.*)\)\s*$")
NEW_ID = re.compile(r"new id (\w+)@(\d+)")
OBJECT = re.compile(r"(\w+)@(\d+)")


def main(path):
    xdg_surface_of = {}   # xdg_surface id -> wl_surface id
    toplevel_of = {}      # wl_surface id -> xdg_toplevel id
    surface_of = {}       # xdg_toplevel id -> wl_surface id
    title = {}            # xdg_toplevel id -> title
    buffer_size = {}      # wl_buffer id -> "WxH"
    attached = {}         # wl_surface id -> wl_buffer id (pending)
    shown = {}            # xdg_toplevel id -> "WxH"
    popup_surfaces = set()  # wl_surface ids of popups not yet shown
    order = []            # xdg_toplevel ids in order of their first picture
    events = []

    def name(toplevel):
        return title.get(toplevel, "?")

    with open(path, errors="replace") as log:
        for line in log:
            m = REQUEST.match(line)
            if not m:
                continue
            iface, oid, method, args = m.group(1), m.group(2), m.group(3), m.group(4)
            new = NEW_ID.search(args)
            if iface == "xdg_wm_base" and method == "get_xdg_surface":
                xdg_surface_of[new.group(2)] = OBJECT.findall(args)[1][1]
            elif iface == "xdg_surface" and method == "get_toplevel":
                surface = xdg_surface_of.get(oid)
                popup_surfaces.discard(surface)
                toplevel_of[surface] = new.group(2)
                surface_of[new.group(2)] = surface
                title.pop(new.group(2), None)
                shown.pop(new.group(2), None)
            elif iface == "xdg_surface" and method == "get_popup":
                surface = xdg_surface_of.get(oid)
                toplevel_of.pop(surface, None)
                popup_surfaces.add(surface)
            elif iface == "xdg_toplevel" and method == "set_title":
                title[oid] = args.strip().strip('"')
            elif iface == "xdg_toplevel" and method == "destroy":
                events.append(("closed", name(oid)))
            elif iface == "xdg_toplevel" and method in ("move", "set_minimized"):
                events.append(("move" if method == "move" else "minimize", name(oid)))
            elif iface == "wl_shm_pool" and method == "create_buffer":
                parts = [p.strip() for p in args.split(",")]
                buffer_size[new.group(2)] = "%sx%s" % (parts[2], parts[3])
            elif iface == "wl_surface" and method == "attach":
                attached[oid] = OBJECT.search(args).group(2) if OBJECT.search(args) else None
            elif iface == "wl_surface" and method == "commit":
                toplevel = toplevel_of.get(oid)
                buffer = attached.pop(oid, None)
                if oid in popup_surfaces and buffer in buffer_size:
                    popup_surfaces.discard(oid)
                    events.append(("popup", buffer_size[buffer]))
                if toplevel and buffer in buffer_size:
                    if toplevel not in shown:
                        order.append(toplevel)
                    shown[toplevel] = buffer_size[buffer]
    for toplevel in order:
        if toplevel in shown:
            print("window %s %s" % (name(toplevel), shown[toplevel]))
    for kind, who in events:
        print("%s %s" % (kind, who))


if __name__ == "__main__":
    main(sys.argv[1])
