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

SIDE = 100.0
CELLS = 25
UNITS_PER_METRE = 0.5
MATERIAL = "Sample/Grass"


def number(value):
    """A coordinate as the XML keeps it: short, and without a negative zero."""
    text = "%.4f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def vertices():
    """Rows from -Z to +Z, each from -X to +X."""
    step = SIDE / CELLS
    for row in range(CELLS + 1):
        for column in range(CELLS + 1):
            x = -SIDE / 2 + column * step
            z = -SIDE / 2 + row * step
            yield (x, z, column * step * UNITS_PER_METRE, row * step * UNITS_PER_METRE)


def faces():
    """Two triangles per cell, wound anticlockwise seen from above."""
    width = CELLS + 1
    for row in range(CELLS):
        for column in range(CELLS):
            a = row * width + column
            b = a + 1
            c = a + width
            d = c + 1
            yield (a, c, b)
            yield (b, c, d)


def mesh_xml():
    out = ['<?xml version="1.0"?>',
           "<!-- Written by Field_xml.py: a square of side %s in the XZ plane, facing up, %d x %d cells. -->"
           % (number(SIDE), CELLS, CELLS),
           "<mesh>",
           "    <submeshes>",
           '        <submesh material="%s" usesharedvertices="false" use32bitindexes="false" '
           'operationtype="triangle_list">' % MATERIAL]
    triangles = list(faces())
    out.append('            <faces count="%d">' % len(triangles))
    for a, b, c in triangles:
        out.append('                <face v1="%d" v2="%d" v3="%d" />' % (a, b, c))
    out.append("            </faces>")
    points = list(vertices())
    out.append('            <geometry vertexcount="%d">' % len(points))
    out.append('                <vertexbuffer positions="true" normals="true" texture_coords="1" '
               'texture_coord_dimensions_0="2">')
    for x, z, u, v in points:
        out.append("                    <vertex>")
        out.append('                        <position x="%s" y="0" z="%s" />' % (number(x), number(z)))
        out.append('                        <normal x="0" y="1" z="0" />')
        out.append('                        <texcoord u="%s" v="%s" />' % (number(u), number(v)))
        out.append("                    </vertex>")
    out.append("                </vertexbuffer>")
    out.append("            </geometry>")
    out.append("        </submesh>")
    out.append("    </submeshes>")
    out.append("</mesh>")
    return "\n".join(out) + "\n"


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(folder, "Field.mesh.xml"), "w", newline="\n") as f:
        f.write(mesh_xml())


if __name__ == "__main__":
    main()
