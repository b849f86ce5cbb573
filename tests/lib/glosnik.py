"""A loudspeaker for machines without a sound card.

The sound library's wave writer, which keeps a real device's pace itself,
sends the game's sound into a named pipe (see sound_to_file in e2e.sh).
This reads it, each game that opens the pipe in turn, and notes each stretch
that is not silence in the given file, one line per read that held sound.
The wave header is passed over.
"""
import sys
import time


def main():
    pipe, notes = sys.argv[1], sys.argv[2]
    start = time.monotonic()
    while True:
        with open(pipe, "rb") as src:  # waits for the next game
            head = b""
            while b"data" not in head or len(head) < head.index(b"data") + 8:
                chunk = src.read1(4096)
                if not chunk:
                    break
                head += chunk
            else:
                rest = head[head.index(b"data") + 8:]
                while True:
                    if rest.strip(b"\0"):
                        with open(notes, "a") as f:
                            f.write(f"{time.monotonic() - start:.2f}\n")
                    rest = src.read1(8192)
                    if not rest:
                        break


main()
