#!/usr/bin/env python3
"""Reads the X screen for the end-to-end scripts: one connection for a whole
script, one question a line on standard input, one answer a line on standard
output (see ekran in e2e.sh).

Fields are separated by tabs. PIC is a picture held here (a name without a
slash, taken by "shot"), a picture file (a path with a slash, read once
and again when the file changes) or "@", the area straight from the screen.
Areas are "x y w h", colours "r g b".

  origin [X Y W H]     the picture looked at from now on: that area of the screen
                       (a window away from the screen's corner, with a frame of
                       its own); its top left is (0, 0) for shot, "@", catch, watch.
                       Without an area: the whole screen again
  shot NAME            the picture looked at now, kept as NAME (a path: also written)
  copy PIC NAME        PIC kept as NAME too
  save PIC PATH        PIC to a PNG file
  size PIC             "w h"
  pixel PIC X Y        "r g b"
  mean PIC X Y W H     mean "r g b" of the area, rounded
  max / min PIC X Y W H  largest / smallest value of each component
  count PIC X Y W H RGB TOL  pixels whose components are all within TOL of RGB
  extent PIC X Y W H RGB TOL "left right" columns of those pixels (9999 -1: none)
  yellow PIC X Y W H   share of yellow pixels (red, green > 55 %, blue < 30 %)
  diff A B FUZZ [X Y W H]  pixels (of the area, else of the whole pictures,
                       which must have one size) that differ by more than FUZZ
                       (0..255, distance in RGB over the square root of 3)
  blocks PIC X Y W H   pixels that differ from their 2 x 2 block's top left
  colours PIC X Y W H  number of different colours in the area
  catch NAME X Y RGB TOL SECONDS  whole shots as fast as they come until one
                       has the pixel (x, y) within TOL of RGB, kept as NAME: for
                       pictures shown only briefly
  read MODULE PIC      what the read() of a Python file (a fixture's reader of its
                       own pictures) makes of PIC: its text, or "none"
  text PIC X Y W H R,G,B FONT SIZE CANDIDATE...  which candidate text the area
                       shows in that colour (tests/lib/tekst.py), "" for none
  scores               how the candidates of the last "text" scored
  window NAME          the id of a window titled NAME (WM_NAME or _NET_WM_NAME),
                       "none" when no window is, as "xdotool search --name ^NAME$"
  watch X Y W H STOP   looks at the area every few milliseconds until the file
                       STOP exists (two minutes at most): "largest-yellow-share looks"
  close WINDOW         asks the window (its id) to close as a window manager does
                       when its close button is pressed: a WM_PROTOCOLS client
                       message carrying WM_DELETE_WINDOW, sent to the window;
                       an error when the window does not take that protocol
Any failure answers "error: what". With arguments, answers that one question
and exits (1 on an error): "ekran.py watch ..." runs beside the script's reader.
"ekran.py wm" keeps answering windows' requests for the whole screen.
"""
import ctypes
import importlib.util
import os
import sys
import time

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tekst  # noqa: E402


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class Screen:
    def __init__(self):
        x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XGetImage.restype = ctypes.POINTER(XImage)
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XSetErrorHandler(x_error)
        self.x11 = x11
        self.dpy = x11.XOpenDisplay(None)
        if not self.dpy:
            raise SystemExit("ekran: cannot connect to the display")
        self.root = x11.XDefaultRootWindow(self.dpy)
        self.w = x11.XDisplayWidth(self.dpy, 0)
        self.h = x11.XDisplayHeight(self.dpy, 0)
        self.at(0, 0, self.w, self.h)

    def at(self, x, y, w, h):
        """The picture looked at: an area of the screen."""
        if w <= 0 or h <= 0 or x < 0 or y < 0 or x + w > self.w or y + h > self.h:
            raise ValueError(f"area {w}x{h}+{x}+{y} is not on the {self.w}x{self.h} screen")
        self.ox, self.oy, self.ow, self.oh = x, y, w, h

    def look(self, x=0, y=0, w=None, h=None):
        """An area of the picture looked at (all of it by default)."""
        w = self.ow if w is None else w
        h = self.oh if h is None else h
        if w <= 0 or h <= 0 or x < 0 or y < 0 or x + w > self.ow or y + h > self.oh:
            raise ValueError(f"area {w}x{h}+{x}+{y} is not inside the {self.ow}x{self.oh} picture looked at")
        return self.grab(self.ox + x, self.oy + y, w, h)

    def window(self, name):
        """The first window, depth first from the root, titled name; a window
        that goes meanwhile is passed over (X errors are ignored)."""
        x11, dpy = self.x11, self.dpy
        if not hasattr(self, "wm_names"):
            x11.XInternAtom.restype = ctypes.c_ulong
            x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
            x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                       ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                       ctypes.POINTER(ctypes.c_uint)]
            x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                               ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                               ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                               ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                               ctypes.POINTER(ctypes.c_void_p)]
            self.wm_names = (39, x11.XInternAtom(dpy, b"_NET_WM_NAME", 0))  # XA_WM_NAME
        want = name.encode()

        def titled(w):
            for atom in self.wm_names:
                t, fmt, n, after, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), \
                    ctypes.c_void_p()
                if x11.XGetWindowProperty(dpy, w, atom, 0, 256, 0, 0, ctypes.byref(t), ctypes.byref(fmt),
                                          ctypes.byref(n), ctypes.byref(after), ctypes.byref(data)) != 0:
                    continue
                if data.value:
                    v = ctypes.string_at(data.value, n.value) if fmt.value == 8 else None
                    x11.XFree(data)
                    if v == want:
                        return True
            return False

        def search(w):
            if w != self.root and titled(w):
                return w
            root, parent = ctypes.c_ulong(), ctypes.c_ulong()
            kids, n = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
            if not x11.XQueryTree(dpy, w, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(kids),
                                  ctypes.byref(n)):
                return None
            found, ids = None, [kids[i] for i in range(n.value)]
            if kids:
                x11.XFree(kids)
            for k in ids:
                found = search(k)
                if found:
                    break
            return found

        found = search(self.root)
        return "none" if found is None else str(found)

    def shared(self):
        """A whole-screen picture in memory shared with the X server (MIT-SHM),
        which a grab then fills without sending it through the socket; None
        where the server has not the extension or refuses it."""
        if hasattr(self, "shm"):
            return self.shm
        self.shm = None
        try:
            xext = ctypes.cdll.LoadLibrary("libXext.so.6")
            libc = ctypes.CDLL(None, use_errno=True)
        except OSError:
            return None
        x11, dpy = self.x11, self.dpy
        xext.XShmQueryExtension.argtypes = [ctypes.c_void_p]
        if not xext.XShmQueryExtension(dpy):
            return None
        x11.XDefaultVisual.restype = ctypes.c_void_p
        x11.XDefaultVisual.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XDefaultDepth.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        xext.XShmCreateImage.restype = ctypes.POINTER(XImage)
        xext.XShmCreateImage.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                         ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint]
        xext.XShmAttach.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        xext.XShmGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XImage), ctypes.c_int,
                                      ctypes.c_int, ctypes.c_ulong]
        libc.shmget.argtypes = [ctypes.c_int, ctypes.c_size_t, ctypes.c_int]
        libc.shmat.restype = ctypes.c_void_p
        libc.shmat.argtypes = [ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
        libc.shmctl.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_void_p]
        info = XShmSegmentInfo()
        img = xext.XShmCreateImage(dpy, x11.XDefaultVisual(dpy, 0), x11.XDefaultDepth(dpy, 0), 2, None,
                                   ctypes.byref(info), self.w, self.h)  # ZPixmap
        if not img:
            return None
        im = img.contents
        size = im.bytes_per_line * im.height
        info.shmid = libc.shmget(0, size, 0o1000 | 0o600)  # IPC_PRIVATE, IPC_CREAT
        if info.shmid < 0:
            return None
        addr = libc.shmat(info.shmid, None, 0)
        if addr in (None, ctypes.c_void_p(-1).value):
            libc.shmctl(info.shmid, 0, None)  # IPC_RMID
            return None
        info.shmaddr = addr
        im.data = ctypes.cast(addr, ctypes.POINTER(ctypes.c_ubyte))
        errors.clear()
        attached = xext.XShmAttach(dpy, ctypes.byref(info))
        x11.XSync(dpy, 0)
        libc.shmctl(info.shmid, 0, None)  # gone once both ends let go
        if not attached or errors:
            return None
        self.shm = (xext, img, info, (ctypes.c_ubyte * size).from_address(addr))
        return self.shm

    def grab(self, x=0, y=0, w=None, h=None):
        w = self.w if w is None else w
        h = self.h if h is None else h
        if (x, y, w, h) == (0, 0, self.w, self.h) and self.shared():
            xext, img, info, buf = self.shm
            if xext.XShmGetImage(self.dpy, self.root, img, 0, 0, 0xFFFFFFFF):
                return bgrx_to_rgb(img.contents, np.frombuffer(buf, np.uint8))
        img = self.x11.XGetImage(self.dpy, self.root, x, y, w, h, 0xFFFFFFFF, 2)  # ZPixmap
        if not img:
            raise ValueError("the X server gave no picture")
        im = img.contents
        try:
            return bgrx_to_rgb(im, np.frombuffer(ctypes.string_at(im.data, im.bytes_per_line * im.height), np.uint8))
        finally:
            self.x11.XFree(im.data)
            self.x11.XFree(img)


class XShmSegmentInfo(ctypes.Structure):
    _fields_ = [("shmseg", ctypes.c_ulong), ("shmid", ctypes.c_int), ("shmaddr", ctypes.c_void_p),
                ("readOnly", ctypes.c_int)]


def bgrx_to_rgb(im, raw):
    """An RGB copy of an XImage's pixels (blue, green, red, unused), a
    component at a time (a copy through one reversed view is five times
    slower)."""
    if im.bits_per_pixel != 32 or im.byte_order != 0:
        raise ValueError("only 32-bit pixels, least significant byte first, are read")
    a = raw.reshape(im.height, im.bytes_per_line // 4, 4)[:, :im.width]
    out = np.empty((im.height, im.width, 3), np.uint8)
    for c in range(3):
        out[:, :, c] = a[:, :, 2 - c]
    return out


errors = []  # X errors since last cleared: recorded, never fatal


@ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
def x_error(display, event):
    errors.append(1)
    return 0

held = {}
files = {}
written = {}  # pictures shot under a path: the file as written
readers = {}  # the fixtures' readers, by file
scores = [""]  # how the candidates of the last text read scored


def stamp(name):
    st = os.stat(name)
    return (st.st_mtime_ns, st.st_size)


def picture(name):
    if name == "@":
        return None
    if "/" not in name:
        if name not in held:
            raise ValueError(f"no picture {name}")
        return held[name]
    if name in held and name in written and written[name] == stamp(name):
        return held[name]
    st = os.stat(name)
    key = (st.st_mtime_ns, st.st_size)
    if name not in files or files[name][0] != key:
        files[name] = (key, np.asarray(Image.open(name).convert("RGB")))
    return files[name][1]


def area(pic, x, y, w, h):
    x, y, w, h = int(x), int(y), int(w), int(h)
    if pic is None:  # "@": the area straight from the screen
        return screen.look(x, y, w, h).astype(np.int32)
    a = pic[y:y + h, x:x + w].astype(np.int32)
    if a.shape[0] != h or a.shape[1] != w or w <= 0 or h <= 0:
        raise ValueError(f"area {w}x{h}+{x}+{y} is not inside the {pic.shape[1]}x{pic.shape[0]} picture")
    return a


def rgb(s):
    return np.array([int(v) for v in s.split()], np.int32)


def near(a, colour, tol):
    return np.all(np.abs(a - rgb(colour)) <= int(tol), axis=2)


def yellow(a):
    return float(np.mean((a[:, :, 0] > 140) & (a[:, :, 1] > 140) & (a[:, :, 2] < 77)))


def answer(screen, f):
    c = f[0]
    if c == "origin":
        screen.at(*(int(v) for v in f[1:5])) if len(f) > 1 else screen.at(0, 0, screen.w, screen.h)
        return "ok"
    if c == "shot":
        held[f[1]] = screen.look()
        if "/" in f[1]:
            Image.fromarray(held[f[1]]).save(f[1], "PNG", compress_level=1)
            written[f[1]] = stamp(f[1])
        return "ok"
    if c == "copy":
        held[f[2]] = picture(f[1])
        return "ok"
    if c == "save":
        p = picture(f[1])
        Image.fromarray(p.astype(np.uint8)).save(f[2], "PNG", compress_level=1)
        held[f[2]] = p
        written[f[2]] = stamp(f[2])
        return "ok"
    if c == "size":
        p = picture(f[1])
        return f"{p.shape[1]} {p.shape[0]}"
    if c == "pixel":
        v = area(picture(f[1]), f[2], f[3], 1, 1)[0, 0]
        return f"{v[0]} {v[1]} {v[2]}"
    a = None
    if c in ("mean", "max", "min", "count", "extent", "yellow", "blocks", "colours"):
        a = area(picture(f[1]), *f[2:6])
    if c == "mean":
        m = a.reshape(-1, 3).mean(axis=0)
        return " ".join(str(int(v + 0.5)) for v in m)
    if c == "max":
        return " ".join(str(v) for v in a.reshape(-1, 3).max(axis=0))
    if c == "min":
        return " ".join(str(v) for v in a.reshape(-1, 3).min(axis=0))
    if c == "count":
        return str(int(near(a, f[6], f[7]).sum()))
    if c == "extent":
        cols = np.nonzero(near(a, f[6], f[7]).any(axis=0))[0]
        if len(cols) == 0:
            return "9999 -1"
        return f"{int(f[2]) + cols[0]} {int(f[2]) + cols[-1]}"
    if c == "yellow":
        return f"{yellow(a):.6f}"
    if c == "blocks":
        b = a[0::2, 0::2].repeat(2, axis=0).repeat(2, axis=1)[:a.shape[0], :a.shape[1]]
        return str(int(np.any(a != b, axis=2).sum()))
    if c == "colours":
        return str(len(np.unique(a.reshape(-1, 3), axis=0)))
    if c == "diff":
        pa, pb = picture(f[1]), picture(f[2])
        if len(f) > 4 or pa is None or pb is None:
            a, b = area(pa, *f[4:8]), area(pb, *f[4:8])
        elif pa.shape != pb.shape:
            raise ValueError(f"pictures of different sizes: {f[1]}, {f[2]}")
        else:
            a, b = pa, pb
        # Only the pixels that differ at all are measured: a still screen
        # compares in a few milliseconds.
        fuzz = float(f[3])
        ne = np.any(a != b, axis=2)
        if fuzz < 0:
            return str(ne.size)
        da = a[ne].astype(np.int32) - b[ne].astype(np.int32)
        d = np.sqrt((da ** 2).sum(axis=1) / 3.0)
        return str(int((d > fuzz).sum()))
    if c == "catch":
        x, y, tol, end = int(f[2]), int(f[3]), int(f[5]), time.monotonic() + float(f[6])
        want = rgb(f[4])
        while time.monotonic() < end:
            p = screen.look()
            if np.all(np.abs(p[y, x].astype(np.int32) - want) <= tol):
                held[f[1]] = p
                return "ok"
            time.sleep(0.002)
        raise ValueError(f"no picture with ({x}, {y}) near {f[4]} in {f[6]} s")
    if c == "read":
        if f[1] not in readers:
            found = importlib.util.spec_from_file_location(os.path.basename(f[1])[:-3], f[1])
            readers[f[1]] = importlib.util.module_from_spec(found)
            found.loader.exec_module(readers[f[1]])
        p = picture(f[2])
        r = readers[f[1]].read(screen.look() if p is None else p)
        return "none" if r is None else str(r)
    if c == "text":
        p = picture(f[1])
        r, scores[0] = tekst.read(screen.look() if p is None else p, *f[2:9], f[9:])
        return r
    if c == "scores":
        return scores[0]
    if c == "window":
        return screen.window(f[1])
    if c == "watch":
        x, y, w, h = (int(v) for v in f[1:5])
        best, looks, end = 0.0, 0, time.monotonic() + 120
        while not os.path.exists(f[5]) and time.monotonic() < end:
            best = max(best, yellow(screen.look(x, y, w, h).astype(np.int32)))
            looks += 1
            time.sleep(0.003)
        return f"{best:.6f} {looks}"
    if c == "close":
        close_window(screen, int(f[1], 0))
        return "ok"
    raise ValueError(f"unknown question {c}")


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def close_window(screen, w):
    """What a window manager sends when a window's close button is pressed
    (ICCCM 4.2.8.1), to a window that lists WM_DELETE_WINDOW among its
    WM_PROTOCOLS: the client message, to the window alone, no event mask."""
    x11, dpy = screen.x11, screen.dpy
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XGetWMProtocols.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                    ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)), ctypes.POINTER(ctypes.c_int)]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    protocols = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    delete = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    listed, n = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_int()
    if not x11.XGetWMProtocols(dpy, w, ctypes.byref(listed), ctypes.byref(n)):
        raise ValueError(f"window {w:#x} has no WM_PROTOCOLS")
    takes = delete in [listed[i] for i in range(n.value)]
    x11.XFree(listed)
    if not takes:
        raise ValueError(f"window {w:#x} does not take WM_DELETE_WINDOW")
    ev = XEvent()
    ev.xclient.type = 33  # ClientMessage
    ev.xclient.window = w
    ev.xclient.message_type = protocols
    ev.xclient.format = 32
    ev.xclient.l[0] = delete
    ev.xclient.l[1] = 0  # CurrentTime
    if not x11.XSendEvent(dpy, w, 0, 0, ctypes.byref(ev)):
        raise ValueError("XSendEvent failed")
    x11.XFlush(dpy)


def full_screen_keeper(screen):
    """Does what a window manager does with a window's request for the whole
    screen (the _NET_WM_STATE client message a program sends to the root
    window): sets the window's _NET_WM_STATE and gives it the screen's size,
    or its own size back. Xvfb runs no window manager of its own."""
    x11, dpy = screen.x11, screen.dpy
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                    ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    x11.XMoveResizeWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_uint, ctypes.c_uint]
    x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
    x11.XFlush.argtypes = [ctypes.c_void_p]
    state = x11.XInternAtom(dpy, b"_NET_WM_STATE", 0)
    full = x11.XInternAtom(dpy, b"_NET_WM_STATE_FULLSCREEN", 0)
    xa_atom = 4
    x11.XSelectInput(dpy, screen.root, 1 << 19)  # SubstructureNotifyMask
    x11.XFlush(dpy)
    print("ready", flush=True)
    kept = {}
    ev = XEvent()
    while True:
        x11.XNextEvent(dpy, ctypes.byref(ev))
        c = ev.xclient
        if ev.type != 33 or c.message_type != state or full not in (c.l[1], c.l[2]):  # ClientMessage
            continue
        w = c.window
        on = {0: False, 1: True, 2: w not in kept}.get(c.l[0], False)
        if on and w not in kept:
            g = [ctypes.c_int() for _ in range(4)]
            root, bw, depth = ctypes.c_ulong(), ctypes.c_uint(), ctypes.c_uint()
            x11.XGetGeometry(dpy, w, ctypes.byref(root), ctypes.byref(g[0]), ctypes.byref(g[1]),
                             ctypes.byref(g[2]), ctypes.byref(g[3]), ctypes.byref(bw), ctypes.byref(depth))
            kept[w] = [v.value for v in g]
            atoms = (ctypes.c_ulong * 1)(full)
            x11.XChangeProperty(dpy, w, state, xa_atom, 32, 0, atoms, 1)
            x11.XMoveResizeWindow(dpy, w, 0, 0, screen.w, screen.h)
        elif not on and w in kept:
            x, y, ww, hh = kept.pop(w)
            x11.XChangeProperty(dpy, w, state, xa_atom, 32, 0, None, 0)
            x11.XMoveResizeWindow(dpy, w, x, y, ww, hh)
        x11.XFlush(dpy)


def main():
    global screen
    screen = Screen()
    if sys.argv[1:] == ["wm"]:
        full_screen_keeper(screen)
    if len(sys.argv) > 1:  # one question from the command line
        r = answer(screen, sys.argv[1:])
        print(r)
        sys.exit(r.startswith("error:"))
    out = sys.stdout
    for line in sys.stdin:
        f = line.rstrip("\n").split("\t")
        try:
            r = answer(screen, f)
        except Exception as e:  # every failure is an answer, never an end
            r = "error: " + (str(e) or type(e).__name__).replace("\n", " ")
        out.write(r + "\n")
        out.flush()


if __name__ == "__main__":
    main()
