"""The flat square both the field and the water surface are: a square in the
XZ plane at y = 0, facing up, centred on the origin and cut into cells, as
the XML Ogre's converter reads. The programs that write a mesh of it
(Field_xml.py, Water_surface_xml.py) give its size, cells, material and how
its texture coordinates run. Only the Python standard library is used.
"""

import os


def number(value):
    """A coordinate as the XML keeps it: short, and without a negative zero."""
    text = "%.4f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def vertices(side, cells, texcoord):
    """Rows from -Z to +Z, each from -X to +X; texcoord(column, row, step) gives (u, v)."""
    step = side / cells
    for row in range(cells + 1):
        for column in range(cells + 1):
            x = -side / 2 + column * step
            z = -side / 2 + row * step
            yield (x, z) + tuple(texcoord(column, row, step))


def faces(cells):
    """Two triangles per cell, wound anticlockwise seen from above."""
    width = cells + 1
    for row in range(cells):
        for column in range(cells):
            a = row * width + column
            b = a + 1
            c = a + width
            d = c + 1
            yield (a, c, b)
            yield (b, c, d)


def mesh_xml(program, side, cells, material, texcoord):
    """The mesh's XML text, its comment naming the program that wrote it."""
    out = ['<?xml version="1.0"?>',
           "<!-- Written by %s: a square of side %s in the XZ plane, facing up, %d x %d cells. -->"
           % (program, number(side), cells, cells),
           "<mesh>",
           "    <submeshes>",
           '        <submesh material="%s" usesharedvertices="false" use32bitindexes="false" '
           'operationtype="triangle_list">' % material]
    triangles = list(faces(cells))
    out.append('            <faces count="%d">' % len(triangles))
    for a, b, c in triangles:
        out.append('                <face v1="%d" v2="%d" v3="%d" />' % (a, b, c))
    out.append("            </faces>")
    points = list(vertices(side, cells, texcoord))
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


def write(folder, file_name, text):
    """Writes the mesh's XML into the folder, with Unix line ends."""
    with open(os.path.join(folder, file_name), "w", newline="\n") as f:
        f.write(text)
