// The dome with all that stands in it, coloured at the vertices.
#ifdef VERTEX
const int kStar = 1, kSun = 2, kMoon = 3, kCloud = 4;
const vec3 kDusk = vec3(1.0, 0.56, 0.28);
const vec3 kNoon = vec3(1.0, 0.97, 0.86);

uniform vec4 uZenith;
uniform vec4 uNight;
uniform vec4 uSunInSky;
uniform vec4 uWeather;  // atmosphere thickness; the clouds' turn in radians; cloud cover
out vec3 vColor;

float Daylight() { return smoothstep(-0.2, 0.25, uSunInSky.y); }
vec3 SunColor() { return mix(kDusk, kNoon, smoothstep(0.0, 0.4, uSunInSky.y)); }

vec3 BareSky(vec3 way) {
  float height = clamp(way.y, 0.0, 1.0);
  float haze = pow(1.0 - height * 0.999, 1.35 / max(uWeather.x, 0.05));
  vec3 color = mix(mix(uNight.rgb, uZenith.rgb, Daylight()), uFog.rgb, haze);
  // The glow ends at the horizon, where the sky must match the fogged land.
  float glow = pow(max(dot(way, uSunInSky.xyz), 1e-4), 4.0 / max(uWeather.x, 0.05));
  glow *= smoothstep(-0.2, 0.0, uSunInSky.y) * smoothstep(0.0, 0.08, height);
  return mix(color, SunColor(), glow * mix(0.7, 0.3, Daylight()));
}

vec3 TurnedTo(vec3 forward) {
  vec3 right = normalize(cross(abs(forward.y) > 0.99 ? vec3(0, 0, 1) : vec3(0, 1, 0), forward));
  return mat3(right, cross(forward, right), forward) * aPosition;
}

void main() {
  vec3 way = aPosition;
  vec4 own = aColor;
  bool shown = true;
  if (aBone == kStar) {
    own.a *= 1.0 - smoothstep(-0.2, 0.0, uSunInSky.y);
    shown = uSunInSky.y < 0.0;
  } else if (aBone == kSun) {
    way = TurnedTo(uSunInSky.xyz);
    own.rgb = SunColor() + 0.25 * aColor.a;
    shown = uSunInSky.y > -0.15;
  } else if (aBone == kMoon) {
    way = TurnedTo(-uSunInSky.xyz);
    own = vec4(0.88, 0.92, 1.0, aColor.a * (1.0 - Daylight()));
    shown = uSunInSky.y < 0.15;
  } else if (aBone == kCloud) {
    float c = cos(uWeather.y), s = sin(uWeather.y);
    way.xz = mat2(c, -s, s, c) * way.xz;
    own.rgb *= mix(uFog.rgb * 1.1, mix(SunColor(), vec3(1.0), 0.55), Daylight());
    shown = aUv.x < uWeather.z;
  }
  way = normalize(way);
  vColor = mix(BareSky(way), own.rgb, own.a * smoothstep(-0.02, 0.08, way.y));
  vec4 clip = uViewProjection * vec4(way, 0.0);
  gl_Position = shown ? vec4(clip.xy, clip.w * 0.9999998, clip.w) : vec4(2.0, 2.0, 2.0, 1.0);
}

#else
in vec3 vColor;
out vec4 oColor;

void main() { oColor = vec4(vColor, 1.0); }
#endif
