// The interface. Colours are premultiplied.

VARYING vec2 uv;
VARYING vec4 tint;

#ifdef VERTEX

uniform vec2 screen;

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 color;

void main() {
    uv = vertexUv;
    tint = vec4(color.rgb * color.a, color.a);
    gl_Position = vec4(position / screen * 2 - 1, 0, 1);
}

#else

uniform sampler2D picture;

out vec4 pixel;

void main() { pixel = texture(picture, uv) * tint; }

#endif
