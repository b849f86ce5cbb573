#!/usr/bin/env python3
"""Watches a rectangle of the X screen for a picture shown only briefly.

usage: podglad.py X Y W H STOP OUT

Reads the rectangle straight from the server (one connection, no process per
look) every few milliseconds until the file STOP exists (at most two
minutes), and writes to OUT the largest share of yellow pixels (red and green
above 55 %, blue below 30 %) any look found. Meant for screens a busy machine
shows for well under a second, such as the menu on the way out after Escape.
"""
import ctypes
import os
import sys
import time


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


def main():
    x, y, w, h = (int(a) for a in sys.argv[1:5])
    stop, out = sys.argv[5], sys.argv[6]
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XFree.argtypes = [ctypes.c_void_p]
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        sys.exit("podglad: cannot connect to the display")
    root = x11.XDefaultRootWindow(dpy)
    best = 0.0
    looks = 0
    koniec = time.monotonic() + 120
    while not os.path.exists(stop) and time.monotonic() < koniec:
        img = x11.XGetImage(dpy, root, x, y, w, h, 0xFFFFFFFF, 2)  # ZPixmap
        if img:
            im = img.contents
            if im.bits_per_pixel != 32 or im.byte_order != 0:
                sys.exit("podglad: only 32-bit pixels, least significant byte first, are read")
            raw = ctypes.string_at(im.data, im.bytes_per_line * im.height)
            n = 0
            for row in range(im.height):
                line = raw[row * im.bytes_per_line: row * im.bytes_per_line + 4 * im.width]
                # Little-endian 32-bit pixels: blue, green, red, unused.
                for i in range(0, len(line), 4):
                    if line[i + 2] > 140 and line[i + 1] > 140 and line[i] < 77:
                        n += 1
            best = max(best, n / float(im.width * im.height))
            looks += 1
            x11.XFree(im.data)
            x11.XFree(img)
        time.sleep(0.005)
    with open(out, "w") as f:
        f.write("%f %d\n" % (best, looks))


if __name__ == "__main__":
    main()
