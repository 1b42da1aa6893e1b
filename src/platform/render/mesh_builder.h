#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/shapes.h"

namespace tarvik {

class Mesh;

/// Models flat-shaded, vertex-coloured meshes from solids. Each solid takes the current transform,
/// colour and bone, always faces outwards, and gives back its faces for further work:
///
///     MeshBuilder mesh;
///     mesh.Paint(kBark).Cone(kZero, kUp * 2.f, 0.2f, 0.1f, 6);
///     mesh.Paint(kLeaf).Ellipsoid(kUp * 3.f, Vec3(1.2f)).Roughen(0.2f, seed).Mottle(0.1f);
///     return mesh.Build();
class MeshBuilder {
 public:
  /// A cut across a loft.
  struct Section {
    Vec3 center;
    Vec2 radius;                 ///< half the width and half the height; zero makes a tip
    std::optional<int> bone;     ///< from here on
    std::optional<Color> color;  ///< from here on
    float squareness = 0;        ///< 0 is an ellipse, 1 a rectangle
  };

  /// What a painter is told of a face, in the mesh's space.
  struct Face {
    Vec3 center;
    Vec3 normal;
    Color color;
  };

  /// A face with its corners, for laying marks on it.
  struct Outline : Face {
    std::vector<Vec3> points;
    int bone;  ///< the lowest of those that carry it
  };

  /// A run of finished faces. Its operations work in the mesh's space.
  class Faces {
   public:
    Faces Paint(const std::function<Color(const Face&)>& painter);
    /// Makes each face lighter or darker by up to `amount`.
    Faces Mottle(float amount, int seed = 0);
    Faces Warp(const std::function<Vec3(Vec3)>& move);
    /// Shifts each point by up to `amount` along each axis; points that met still do.
    Faces Roughen(float amount, int seed = 0);
    Faces Move(Vec3 offset);
    Faces Turn(Quat rotation, Vec3 pivot = kZero);
    Faces Bind(const std::function<int(Vec3)>& boneAt);
    /// Gives each face texture coordinates from the axis it faces most; `tileSize` in metres.
    Faces ProjectUvs(float tileSize);
    /// Adds the mirror image in x, and gives that.
    Faces Mirror();
    /// Adds the back of each face, for leaves, flags and panes, and gives those.
    Faces AddBacks();
    std::vector<Outline> Outlines() const;

   private:
    friend class MeshBuilder;
    Faces(MeshBuilder& mesh, size_t first) : mesh(mesh), first(first), end(mesh.polygons.size()) {}

    MeshBuilder& mesh;
    size_t first, end;
  };

  /// Below 1 for a look that is seen from afar: round solids take that share of their sides,
  /// four at least, and of an ellipsoid's bands, two at least, and edges are left sharp.
  float detail = 1;
  /// Metres. Solids and faces less than this across are left out, as a far look cannot show them.
  float smallest = 0;

  MeshBuilder& Paint(Color newColor);
  MeshBuilder& Bone(int newBone);

  /// Runs `draw` under a further transform. The colour and bone it sets end with it.
  Faces At(const Mat4& placement, const std::function<void()>& draw);
  Faces At(Vec3 position, Quat rotation, const std::function<void()>& draw);
  Faces Group(const std::function<void()>& draw) { return At(Mat4(1), draw); }
  /// Runs `draw` as it stands, then mirrored in the current x.
  Faces Mirrored(const std::function<void()>& draw);
  /// Runs `draw` `count` times, turned evenly about `axis`.
  Faces Around(Vec3 axis, int count, const std::function<void()>& draw);
  Faces All() { return {*this, 0}; }

  /// One convex face, seen from the side where its points run clockwise.
  Faces Polygon(const std::vector<Vec3>& points);
  Faces Box(Vec3 center, Vec3 size, float bevel = 0);
  /// A box whose top has another width and depth, and may be shifted in x and z.
  Faces TaperedBox(Vec3 center, Vec3 size, Vec2 topSize, Vec2 topShift = {}, float bevel = 0);
  /// A bar of `size` (width, height) between two points.
  Faces Beam(Vec3 from, Vec3 to, Vec2 size);
  Faces Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8);
  Faces Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius = 0, int sides = 8);
  /// A pipe through the points, going evenly from one radius to the other.
  Faces Tube(const std::vector<Vec3>& path, float fromRadius, float toRadius, int sides = 6);
  Faces Ellipsoid(Vec3 center, Vec3 radii, int sides = 8, int bands = 5);
  Faces Torus(Vec3 center, Vec3 axis, float radius, float thickness, int sides = 12);
  /// Turns a profile of (radius, distance along `axis`) about that axis. The ends are closed,
  /// unless the profile comes back to its start and so makes a ring.
  Faces Lathe(Vec3 origin, Vec3 axis, const std::vector<Vec2>& profile, int sides = 10);
  /// A side view of (z, y) points, which may be concave, given a width in x about `centerX`.
  Faces Extrude(const std::vector<Vec2>& outline, float width, float bevel = 0, float centerX = 0);
  /// A closed skin through sections set square to their path. Their width lies along `across`, as
  /// nearly as the path allows.
  Faces Loft(const std::vector<Section>& sections, int sides = 8, Vec3 across = kRight);
  /// A closed skin through convex loops of equally many points.
  Faces Hull(const std::vector<std::vector<Vec3>>& loops);

  /// What is drawn from here on takes a renderer's next material.
  void NextPart() { partStarts.push_back(polygons.size()); }

  Bounds Extent() const;
  int TriangleCount() const;
  std::shared_ptr<Mesh> Build() const;

 private:
  struct Corner {
    Vec3 position;
    int bone;
    Vec2 uv;
  };
  struct Facet {
    std::vector<Corner> corners;
    Color color;

    Face Describe() const;
  };
  struct Loop {
    std::vector<Vec3> points;
    int bone;
    Color color;  ///< of the band that follows
  };

  Corner Place(Vec3 point, int carrier) const;
  void AddFacet(std::vector<Corner> corners, Color facetColor);
  void AddBands(const std::vector<Loop>& loops);
  void AddCap(const Loop& loop, bool atStart);
  Faces AddSolid(const std::vector<Loop>& loops);
  /// Turns the closed solid that begins at `first` the right side out, unless it is too small
  /// to keep.
  Faces FaceOutwards(size_t first);
  int Fewer(int count, int least) const;

  Mat4 transform{1};
  Color color = kWhite;
  int bone = 0;
  std::vector<Facet> polygons;
  std::vector<size_t> partStarts;
};

}  // namespace tarvik
