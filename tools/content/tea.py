"""The enciphering half of the game's TEA buffer format."""

import numpy

BLOCK = 8
CYCLES = 32
DELTA = 0x9E3779B9


def encipher(text, key):
    """One byte for the length of the last, partial block, then the blocks as big-endian words."""
    words = numpy.frombuffer(text + bytes(-len(text) % BLOCK), ">u4").astype(numpy.uint32)
    y, z = words[0::2], words[1::2]
    k0, k1, k2, k3 = numpy.frombuffer(key, ">u4")
    for cycle in range(1, CYCLES + 1):
        total = numpy.uint32(DELTA * cycle & 0xFFFFFFFF)
        y += ((z << 4) + k0) ^ (z + total) ^ ((z >> 5) + k1)
        z += ((y << 4) + k2) ^ (y + total) ^ ((y >> 5) + k3)
    return bytes([len(text) % BLOCK]) + words.astype(">u4").tobytes()
