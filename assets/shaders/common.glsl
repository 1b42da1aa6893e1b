// Comes before every shader. The game must run on a software rasteriser, so whatever can be worked
// out for each vertex is, and a variant holds only what its surface needs.
precision highp float;
precision highp int;

const int kMaxLamps = 4;
const int kBonesInRow = 256;

layout(std140) uniform Pass {
  mat4 uViewProjection;
  mat4 uWorldToShadow;
  vec4 uEye;       // w: seconds
  vec4 uToSun;     // w: the number of lamps
  vec4 uSunlight;
  vec4 uAmbient;   // w: reflection intensity
  vec4 uFog;       // w: density
  vec4 uShadow;    // strength; metres across a pixel of the map; the map's depth over its width
  vec4 uLampPlaces[kMaxLamps];  // w: 1 / range
  vec4 uLampCones[kMaxLamps];   // w: the cosine at the edge
  vec4 uLampLights[kMaxLamps];  // w: how sharply the edge falls off
};

// The part of its own colour that a point keeps in the fog.
float Clearness(vec3 world, float density) {
  vec3 way = (world - uEye.xyz) * density;
  return exp(-dot(way, way));
}

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in int aBone;
layout(location = 5) in mat4 aMatrix;
layout(location = 9) in vec4 aTint;

uniform vec4 uSway;
#ifdef SKINNED
// The bones of all the pass's skinned copies, each in three texels that hold the rows of its
// matrix from the mesh's space to the world. A row of the texture holds kBonesInRow of them.
uniform highp sampler2D uBones;
uniform vec4 uBoneRange;  // the first bone of the first copy; the bones of each copy
#endif

mat4x3 Placement() {
#ifdef SKINNED
  int count = int(uBoneRange.y);
  int bone = int(uBoneRange.x) + gl_InstanceID * count + clamp(aBone, 0, count - 1);
  ivec2 place = ivec2(bone % kBonesInRow * 3, bone / kBonesInRow);
  return transpose(mat3x4(texelFetch(uBones, place, 0), texelFetch(uBones, place + ivec2(1, 0), 0),
                          texelFetch(uBones, place + ivec2(2, 0), 0)));
#else
  return mat4x3(aMatrix);
#endif
}

vec3 WorldPosition(mat4x3 placement) {
  vec3 world = placement * vec4(aPosition, 1.0);
#ifdef SWAYS
  float gust = sin(uEye.w * 1.4 + placement[3].x * 0.35 + placement[3].z * 0.27);
  world.xz += vec2(0.8, 0.6) * gust * uSway.x * max(aPosition.y, 0.0);
#endif
  return world;
}

vec3 WorldNormal(mat4x3 placement) {
  mat3 axes = mat3(placement);
  vec3 squares = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
  return normalize(axes * (aNormal / max(squares, 1e-12)));
}
#endif
