#!/usr/bin/env python3
"""Writes Field.mesh.xml, the ground of the story's first scene (dovo_1).

The field is a square of side 100 m in the XZ plane at y = 0, facing up,
the whole world the scene's path grid and maps cover, centred on the
origin. It is cut into 25 x 25 cells of 4 m: the sun and the lanterns light
the fixed-function grass per vertex, and a few far corners would leave the
field dark between them. The grass's texture coordinates run half a unit a
metre, as on the menu scene's smaller Ground. The material is
"Sample/Grass" (Materials/Sample.material).

Run it (it writes beside itself, or into the folder given); the build
converts the XML into the binary Ogre loads, as it does the other meshes
here. Only the Python standard library is used.
"""

import os
import sys

import flat_square

SIDE = 100.0
CELLS = 25
UNITS_PER_METRE = 0.5
MATERIAL = "Sample/Grass"


def texcoord(column, row, step):
    """The texture coordinates of the vertex in that column and row, `step` metres apart."""
    return (column * step * UNITS_PER_METRE, row * step * UNITS_PER_METRE)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    text = flat_square.mesh_xml("Field_xml.py", SIDE, CELLS, MATERIAL, texcoord)
    flat_square.write(folder, "Field.mesh.xml", text)


if __name__ == "__main__":
    main()
