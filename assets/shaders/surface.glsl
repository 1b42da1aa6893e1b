// Everything but the sky and the water.
#ifdef VERTEX
#define PASSED out
#else
#define PASSED in
#endif
#ifdef FACETED
#define SHADE flat PASSED
#else
#define SHADE PASSED
#endif

uniform vec4 uSurfaceFog;  // w: density

SHADE vec4 vColor;
PASSED float vClearness;
#ifdef TEXTURED
PASSED vec2 vUv;
#endif
#ifdef SHADOWED
SHADE vec3 vShadowLoss;
PASSED vec3 vInShadowMap;
#endif
#ifdef LAMPLIT
SHADE vec3 vPaint;
SHADE vec3 vNormal;
PASSED vec3 vWorld;
#endif

#ifdef VERTEX
uniform vec4 uColor;
uniform vec4 uEmission;
uniform vec4 uTextureOffset;

const vec3 kFromGround = vec3(0.86, 0.8, 0.7);
const vec3 kFromSky = vec3(0.96, 1.02, 1.16);

void main() {
  mat4x3 placement = Placement();
  vec3 world = WorldPosition(placement);
  gl_Position = uViewProjection * vec4(world, 1.0);
  vClearness = Clearness(world, uSurfaceFog.w);
  vec4 paint = aColor * aTint * uColor;
  vColor = paint;
#ifdef TEXTURED
  vUv = aUv + uTextureOffset.xy;
#endif
#ifdef LIT
  vec3 normal = WorldNormal(placement);
  float facing = dot(normal, uToSun.xyz);
  vec3 sun = uSunlight.rgb * max(facing, 0.0);
  // The sun's side of the sky is brighter, which keeps the facets apart in the shade too.
  vec3 ambient = uAmbient.rgb * mix(kFromGround, kFromSky, normal.y * 0.5 + 0.5);
  vColor.rgb *= ambient * (1.0 + 0.1 * facing) + sun;
#endif
  vColor.rgb += uEmission.rgb;
#ifdef SHADOWED
  vShadowLoss = paint.rgb * sun * uShadow.x;
  // Looking the point up a little off its surface keeps it from shading itself.
  vec3 lifted = world + (normal * 1.5 + uToSun.xyz) * uShadow.y;
  vInShadowMap = (uWorldToShadow * vec4(lifted, 1.0)).xyz;
#endif
#ifdef LAMPLIT
  vPaint = paint.rgb;
  vNormal = normal;
  vWorld = world;
#endif
}

#else
uniform sampler2D uMainTexture;
uniform highp sampler2DShadow uShadowMap;
out vec4 oColor;

#ifdef LAMPLIT
vec3 Lamplight() {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < int(uToSun.w); ++i) {
    vec3 way = (uLampPlaces[i].xyz - vWorld) * uLampPlaces[i].w;
    float squared = max(dot(way, way), 1e-8);
    // Most of what a lamp reaches lies beyond its range, where it has nothing to add.
    if (squared >= 1.0) continue;
    way *= inversesqrt(squared);
    float cone = clamp((-dot(way, uLampCones[i].xyz) - uLampCones[i].w) * uLampLights[i].w, 0.0, 1.0);
    float near = max(1.0 - squared, 0.0);
    // Wrapped round, or a torch would hardly show on the ground that it grazes.
    float facing = clamp(dot(way, vNormal) * 0.6 + 0.4, 0.0, 1.0);
    sum += uLampLights[i].rgb * (cone * near * near * facing);
  }
  return sum;
}
#endif

void main() {
  vec4 color = vColor;
#ifdef SHADOWED
  vec3 fromCenter = vInShadowMap * vec3(1.0, 1.0, uShadow.z);
  float fade = clamp(3.0 - 3.0 * dot(fromCenter, fromCenter), 0.0, 1.0);
  color.rgb -= vShadowLoss * (fade * (1.0 - texture(uShadowMap, vInShadowMap * 0.5 + 0.5)));
#endif
#ifdef LAMPLIT
  color.rgb += vPaint * Lamplight();
#endif
#ifdef TEXTURED
  color *= texture(uMainTexture, vUv);
#endif
#ifdef SOLID
  color.a = 1.0;
#endif
  oColor = vec4(mix(uSurfaceFog.rgb, color.rgb, vClearness), color.a);
}
#endif
