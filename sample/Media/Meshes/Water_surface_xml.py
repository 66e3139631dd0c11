#!/usr/bin/env python3
"""Writes Water_surface.mesh.xml, the sample's water surface.

The surface is a square of side 20 m in the XZ plane at y = 0, facing up,
cut into 16 x 16 cells so that the water material's vertex program has
vertices to raise into waves. Its texture coordinates run from 0 to 1 over
the square (the programs scale them themselves). The material is the water
actor's own, "Water/Ocean" (Materials/Ocean.material).

Run it (it writes beside itself, or into the folder given); the build
converts the XML into the binary Ogre loads, as it does the other meshes
here. Only the Python standard library is used.
"""

import os
import sys

import flat_square

SIDE = 20.0
CELLS = 16
MATERIAL = "Water/Ocean"


def texcoord(column, row, step):
    """The texture coordinates of the vertex in that column and row, `step` metres apart."""
    return (column / CELLS, row / CELLS)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    text = flat_square.mesh_xml("Water_surface_xml.py", SIDE, CELLS, MATERIAL, texcoord)
    flat_square.write(folder, "Water_surface.mesh.xml", text)


if __name__ == "__main__":
    main()
