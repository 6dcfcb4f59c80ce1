// The panorama, on the far plane, wherever nothing else was drawn.

VARYING vec3 direction;

#ifdef VERTEX

uniform vec4 corners[4];

void main() {
    direction = corners[gl_VertexID].xyz;
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2 - 1, 1, 1);
}

#else

uniform sampler2D picture;
uniform vec4 tint;
uniform vec4 haze;  // a: how much of the sky it hides

out vec4 pixel;

void main() {
    vec2 uv = vec2(atan(direction.x, direction.z) / 6.2831853, 0.5 + 0.495 * normalize(direction).y);
    pixel = vec4(mix(textureLod(picture, uv, 0).rgb * tint.rgb, haze.rgb, haze.a), 1);
}

#endif
