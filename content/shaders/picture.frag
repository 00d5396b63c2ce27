// Draws pictures as they are, tinted: all that a batch of nothing but pictures needs of batch.frag, for less work at
// every pixel. Every colour here is premultiplied.
precision highp float;

uniform sampler2D u_textures[8];

in vec2 v_uv;
in vec4 v_color;
flat in int v_slot;

out vec4 o_color;

// As in batch.frag.
const float Sharpen = -0.5;

vec4 Texel() {
#ifdef ONE_TRIANGLE_AT_A_TIME
    return v_slot < 8 ? texture(u_textures[v_slot & 7], v_uv, Sharpen) : vec4(1.0);
#else
    if (v_slot == 0) return texture(u_textures[0], v_uv, Sharpen);
    if (v_slot == 1) return texture(u_textures[1], v_uv, Sharpen);
    if (v_slot == 2) return texture(u_textures[2], v_uv, Sharpen);
    if (v_slot == 3) return texture(u_textures[3], v_uv, Sharpen);
    if (v_slot == 4) return texture(u_textures[4], v_uv, Sharpen);
    if (v_slot == 5) return texture(u_textures[5], v_uv, Sharpen);
    if (v_slot == 6) return texture(u_textures[6], v_uv, Sharpen);
    if (v_slot == 7) return texture(u_textures[7], v_uv, Sharpen);
    return vec4(1.0);
#endif
}

void main() {
    o_color = Texel() * v_color;
}
