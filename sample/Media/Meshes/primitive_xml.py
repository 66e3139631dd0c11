#!/usr/bin/env python3
"""Writes primitive_Box.mesh.xml and primitive_Sphere.mesh.xml, the trigger areas' looks.

A trigger area that game code makes (a spawner's, a location's) shows itself
as a primitive mesh on a node of its own, in a trigger material the factory
sets: the box triggers, safe havens, sound volumes and map exits a box of
edge 1 centred on the origin, the round triggers a sphere of radius 1
centred on the origin. A box area is the box as its node places, turns and
scales it, so a designer sizes it by scaling the node; a round trigger's
node scaled by its "Radius" shows its area.

Run it (it writes beside itself, or into the folder given); the build
converts the XML into the binaries Ogre loads.
"""

import math
import os
import sys

# Rings from pole to pole and segments around the sphere.
RINGS = 8
SEGMENTS = 16


def f(value):
    text = "%.6f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def box():
    """Six faces of four corners each, one flat normal per face, counter-clockwise seen from outside."""
    vertices = []
    triangles = []
    for axis in range(3):
        for sign in (1.0, -1.0):
            normal = [0.0, 0.0, 0.0]
            normal[axis] = sign
            u_axis, v_axis = (axis + 1) % 3, (axis + 2) % 3
            first = len(vertices)
            for u, v in ((-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)):
                corner = [0.0, 0.0, 0.0]
                corner[axis] = 0.5 * sign
                corner[u_axis] = u * sign
                corner[v_axis] = v
                vertices.append((tuple(corner), tuple(normal), (u + 0.5, 0.5 - v)))
            triangles.append((first, first + 1, first + 2))
            triangles.append((first, first + 2, first + 3))
    return vertices, triangles


def sphere():
    """A ring of SEGMENTS + 1 vertices per latitude (the seam doubled for its texture coordinates)."""
    vertices = []
    triangles = []
    for ring in range(RINGS + 1):
        theta = math.pi * ring / RINGS
        for segment in range(SEGMENTS + 1):
            phi = 2.0 * math.pi * segment / SEGMENTS
            normal = (math.sin(theta) * math.cos(phi), math.cos(theta), -math.sin(theta) * math.sin(phi))
            vertices.append((normal, normal, (segment / SEGMENTS, ring / RINGS)))
    row = SEGMENTS + 1
    for ring in range(RINGS):
        for segment in range(SEGMENTS):
            a = ring * row + segment
            b = a + row
            if ring != 0:
                triangles.append((a, b, a + 1))
            if ring != RINGS - 1:
                triangles.append((a + 1, b, b + 1))
    return vertices, triangles


def write_mesh(path, comment, material, vertices, triangles):
    out = ['<?xml version="1.0"?>', "<!-- %s -->" % comment, "<mesh>", "    <submeshes>"]
    out.append('        <submesh material="%s" usesharedvertices="false" use32bitindexes="false" '
               'operationtype="triangle_list">' % material)
    out.append('            <faces count="%d">' % len(triangles))
    for a, b, c in triangles:
        out.append('                <face v1="%d" v2="%d" v3="%d" />' % (a, b, c))
    out.append("            </faces>")
    out.append('            <geometry vertexcount="%d">' % len(vertices))
    out.append('                <vertexbuffer positions="true" normals="true" texture_coords="1" '
               'texture_coord_dimensions_0="2">')
    for (x, y, z), (nx, ny, nz), (u, v) in vertices:
        out.append("                    <vertex>")
        out.append('                        <position x="%s" y="%s" z="%s" />' % (f(x), f(y), f(z)))
        out.append('                        <normal x="%s" y="%s" z="%s" />' % (f(nx), f(ny), f(nz)))
        out.append('                        <texcoord u="%s" v="%s" />' % (f(u), f(v)))
        out.append("                    </vertex>")
    out.append("                </vertexbuffer>")
    out.append("            </geometry>")
    out.append("        </submesh>")
    out.append("    </submeshes>")
    out.append("</mesh>")
    with open(path, "w") as stream:
        stream.write("\n".join(out) + "\n")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write_mesh(os.path.join(folder, "primitive_Box.mesh.xml"), "A box of edge 1 centred on the origin.",
               "TriggerMat", *box())
    write_mesh(os.path.join(folder, "primitive_Sphere.mesh.xml"),
               "A sphere of radius 1 centred on the origin, %d rings of %d segments." % (RINGS, SEGMENTS),
               "force_area", *sphere())


if __name__ == "__main__":
    main()
