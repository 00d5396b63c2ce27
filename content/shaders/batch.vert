uniform mat4 u_viewProjection;
// For each texture that is a distance field, how far its value runs across the whole texture. Zero for pictures.
uniform vec2 u_fieldPerUv[8];

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
// Desaturation, edge, softness and texture slot: see Ink in platform/render/DrawList.h.
layout(location = 3) in vec4 a_style;

out vec2 v_uv;
out vec4 v_color;
flat out vec3 v_style;
flat out vec2 v_fieldPerUv;
flat out int v_slot;

void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_style = a_style.xyz;
    v_slot = int(a_style.w * 255.0 + 0.5);
    v_fieldPerUv = u_fieldPerUv[min(v_slot, 7)];
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
