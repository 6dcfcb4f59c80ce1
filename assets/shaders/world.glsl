// Everything in the world. Each feature is compiled in only where it is used, since a processor may be drawing.
// Colours are premultiplied.

uniform vec4 ambient;

VARYING vec4 tint;
#ifdef PICTURE
VARYING vec2 uv;
#endif
#ifdef OUTLINE
VARYING vec4 edges;
#endif
#ifdef FOG
VARYING float depth;
#endif
#ifdef LIGHTS
VARYING vec4 place;  // w: how much light matters
#endif

#ifdef VERTEX

uniform mat4 worldToClip;

layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec4 vertexEdges;
layout(location = 5) in mat3x4 poseRows;
layout(location = 8) in vec4 color;
layout(location = 9) in vec4 uvTransform;
layout(location = 10) in vec2 lighting;

// The solid core of a translucent picture and its blended rest must land on the same depth.
invariant gl_Position;

void main() {
    vec3 world = vec4(vertexPosition, 1) * poseRows;
    gl_Position = worldToClip * vec4(world, 1);

    vec3 normal = normalize(vec4(vertexNormal, 0) * poseRows + 1e-9);
    float shade = dot(normal * normal, vec3(0.84, normal.y > 0 ? 1.0 : 0.9, 0.95));
    tint = vertexColor * color;
    tint.rgb *= tint.a * mix(1, shade, lighting.x);
#ifdef LIGHTS
    place = vec4(world, lighting.y);
#else
    tint.rgb *= mix(vec3(1), min(ambient.rgb, 1), lighting.y);
#endif
#ifdef PICTURE
    uv = vertexUv * uvTransform.xy + uvTransform.zw;
#endif
#ifdef OUTLINE
    edges = vertexEdges;
#endif
#ifdef FOG
    depth = gl_Position.w;
#endif
}

#else

uniform sampler2D picture;
uniform vec4 fog;  // a: density

const int kMostLights = 6;
uniform int lightCount;
uniform vec4 lightPlaces[kMostLights];  // w: range
uniform vec4 lightCones[kMostLights];   // w: the cosine at the cone's edge
uniform vec4 lightColors[kMostLights];

out vec4 pixel;

void main() {
    pixel = tint;
#ifdef PICTURE
    vec4 texel = texture(picture, uv);
#ifdef CUTOUT
    if (texel.a < 0.5) discard;
    texel /= texel.a;
#endif
#ifdef CORE
    if (texel.a < 0.98) discard;
#endif
    pixel *= texel;
#endif
#ifdef OUTLINE
    vec2 nearest = min(edges.xz, edges.yw);
    pixel.rgb *= mix(vec3(0.16, 0.12, 0.22), vec3(1), clamp(min(nearest.x, nearest.y) * 4 - 3.5, 0, 1));
#endif
#ifdef LIGHTS
    vec3 light = ambient.rgb;
    for (int i = 0; i < lightCount; ++i) {
        vec3 offset = place.xyz - lightPlaces[i].xyz;
        float reach = length(offset) + 1e-4;
        float cone = (dot(offset, lightCones[i].xyz) / reach - lightCones[i].w) / (1 - lightCones[i].w);
        light += lightColors[i].rgb * max(1 - reach / lightPlaces[i].w, 0) * clamp(cone * 2.5, 0, 1);
    }
    pixel.rgb *= mix(vec3(1), min(light, 1), place.w);
#endif
#ifdef FOG
    pixel.rgb = mix(fog.rgb * pixel.a, pixel.rgb, exp(-fog.a * depth));
#endif
}

#endif
