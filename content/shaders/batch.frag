// Draws pictures, flat colour, silhouettes and distance-field text, so that all of them can share a draw call.
// Every colour here is premultiplied.
precision highp float;

uniform sampler2D u_textures[8];
// A hole that is left undrawn: its two corners, in pixels.
uniform vec4 u_cutout;
// Above zero while the mask is being drawn.
uniform float u_alphaCutoff;

in vec2 v_uv;
in vec4 v_color;
flat in vec3 v_style;
flat in vec2 v_fieldPerUv;
flat in int v_slot;

out vec4 o_color;

// Leans towards the larger mipmap, which keeps the art's outlines crisp.
const float Sharpen = -0.5;

// The slot is the same over a whole triangle, so derivatives hold.
vec4 Texel() {
#ifdef ONE_TRIANGLE_AT_A_TIME
    return v_slot < 8 ? texture(u_textures[v_slot & 7], v_uv, Sharpen) : vec4(1.0);
#else
    // A graphics card shades several triangles at once, and so can index samplers only by constants.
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

// How much of this pixel is beyond the edge. The step is one pixel wide at any zoom, unless it is softened.
float Coverage(float value, float edge, float softness) {
    vec2 alongX = dFdx(v_uv) * v_fieldPerUv;
    vec2 alongY = dFdy(v_uv) * v_fieldPerUv;
    float fieldPerPixel = sqrt((dot(alongX, alongX) + dot(alongY, alongY)) / 2.0);
    float alphaPerPixel = min(fwidth(value), 0.5);
    float ramp = (v_fieldPerUv.x > 0.0 ? fieldPerPixel : alphaPerPixel) + softness;
    return clamp((value - edge) / clamp(ramp, 0.001, 2.0 * edge + 0.001) + 0.5, 0.0, 1.0);
}

void main() {
    vec4 texel = Texel();
    float coverage = Coverage(texel.a, v_style.y, v_style.z);
    vec4 color = (v_style.y > 0.0 ? vec4(coverage) : texel) * v_color;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), v_style.x);

    bool inHole = all(greaterThan(gl_FragCoord.xy, u_cutout.xy)) && all(lessThan(gl_FragCoord.xy, u_cutout.zw));
    if (inHole || color.a < u_alphaCutoff) {
        discard;
    }
    o_color = color;
}
