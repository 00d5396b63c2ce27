// Draws many copies of one part of a mesh, each with its own matrix and colours: see LitInstance in
// platform/render/DrawList.h.
uniform mat4 u_viewProjection;

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
// The first three rows of the copy's matrix.
layout(location = 4) in vec4 i_row0;
layout(location = 5) in vec4 i_row1;
layout(location = 6) in vec4 i_row2;
layout(location = 7) in vec4 i_color;
layout(location = 8) in vec4 i_shadow;
layout(location = 9) in vec4 i_midtone;
layout(location = 10) in vec4 i_highlight;
layout(location = 11) in vec4 i_overlay1;
layout(location = 12) in vec4 i_overlay2;
layout(location = 13) in vec4 i_overlay3;
layout(location = 14) in vec4 i_channels;
layout(location = 15) in vec4 i_uvRect;

out vec3 v_position;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
flat out vec4 v_shadow;
flat out vec4 v_midtone;
flat out vec4 v_highlight;
flat out vec4 v_overlay1;
flat out vec4 v_overlay2;
flat out vec4 v_overlay3;
flat out vec4 v_channels;

void main() {
    mat4 model = transpose(mat4(i_row0, i_row1, i_row2, vec4(0.0, 0.0, 0.0, 1.0)));
    vec4 world = model * vec4(a_position, 1.0);
    v_position = world.xyz;
    // For a turn and a scale, this is the inverse's transpose, with no inverse to work out.
    mat3 axes = mat3(model);
    v_normal = axes * (a_normal / vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])));
    v_uv = i_uvRect.xy + a_uv * i_uvRect.zw;
    v_color = a_color * i_color;
    v_shadow = i_shadow * vec4(a_color.rgb, 1.0);
    v_midtone = i_midtone * vec4(a_color.rgb, 1.0);
    v_highlight = i_highlight * vec4(a_color.rgb, 1.0);
    v_overlay1 = i_overlay1;
    v_overlay2 = i_overlay2;
    v_overlay3 = i_overlay3;
    v_channels = i_channels;
    gl_Position = u_viewProjection * world;
}
