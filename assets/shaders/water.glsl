// A level sheet of water. It may be a single quad, so ripples and fog are worked out for each pixel.
#ifdef VERTEX
uniform vec4 uColor;
out vec3 vWorld;
out vec4 vColor;

void main() {
  vWorld = WorldPosition(Placement());
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
  vColor = aColor * aTint * uColor;
  vColor.rgb *= uAmbient.rgb + uSunlight.rgb * uToSun.y;
}

#else
uniform vec4 uSurfaceFog;  // w: density
uniform vec4 uTextureOffset;
in vec3 vWorld;
in vec4 vColor;
out vec4 oColor;

// Much like a sine with a period of 1, for a fraction of the work.
vec4 Wave(vec4 phase) {
  vec4 saw = fract(phase) * 2.0 - 1.0;
  return 4.0 * saw * (1.0 - abs(saw));
}

void main() {
  vec3 way = vWorld - uEye.xyz;
  float nearness = inversesqrt(dot(way, way));
  way *= nearness;

  vec2 place = vWorld.xz + uTextureOffset.xy * 0.2;
  // Bending the plane hides the regularity of the waves.
  vec4 bend = Wave(place.yxxy * vec4(0.031, 0.043, 0.071, 0.089) + place.xyyx * 0.017);
  place += bend.xy * 2.4 + bend.wz;
  vec4 waves = Wave(place.x * vec4(0.21, -0.13, 0.47, -0.71) + place.y * vec4(0.11, 0.29, -0.53, -0.37) +
                    uEye.w * vec4(0.17, 0.21, 0.31, 0.37));
  // Far ripples would only flicker.
  vec2 slope = (waves.xy + waves.wz * 0.6) * min(nearness * 3.0, 0.05);
  vec3 mirrored = vec3(way.x + slope.x, abs(way.y) + slope.y, way.z + slope.x - slope.y);

  float grazing = clamp(1.0 - mirrored.y * 1.5, 0.0, 1.0);
  grazing *= grazing;
  float sky = (0.06 + 0.5 * grazing * grazing) * uAmbient.w;
  float glint = clamp((dot(normalize(mirrored), uToSun.xyz) - 0.992) * 160.0, 0.0, 1.0) * uAmbient.w;
  vec3 color = mix(vColor.rgb * (1.0 + slope.x), uFog.rgb, sky) + uSunlight.rgb * glint;
  oColor = vec4(mix(uSurfaceFog.rgb, color, Clearness(vWorld, uSurfaceFog.w)),
                mix(vColor.a, 1.0, max(grazing, glint)));
}
#endif
