// Three tones instead of photographic light: the side towards the sun is lit, the rest takes the sky's colour, and a
// rim in a dark tone of the fill follows the outline. Colours come in plain and leave premultiplied.
precision highp float;

uniform sampler2D u_texture;
uniform bool u_hasTexture;
// Blob shadows and the like are their colour, unlit.
uniform bool u_unlit;
uniform vec3 u_towardsSun;
uniform vec3 u_sun;
uniform vec3 u_sky;
uniform vec3 u_eye;
// For an orthographic camera, the way that it looks; zero otherwise.
uniform vec3 u_viewDirection;

in vec3 v_position;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
flat in vec4 v_shadow;
flat in vec4 v_midtone;
flat in vec4 v_highlight;
flat in vec4 v_overlay1;
flat in vec4 v_overlay2;
flat in vec4 v_overlay3;
flat in vec4 v_channels;

out vec4 o_color;

const vec3 Warm = vec3(1.0, 0.97, 0.88);

vec3 Ramp(vec3 shadow, vec3 midtone, vec3 highlight, float light) {
    float toMidtone = smoothstep(0.46, 0.52, light);
    float toHighlight = smoothstep(0.84, 0.88, light);
    return mix(mix(shadow, midtone, toMidtone), highlight, toHighlight);
}

// The side away from the sun: a deeper tone of the fill in the sky's colour, which is warm unless a Light says
// otherwise, so that plaster and wood keep their colour however they are turned.
vec3 ShadowOf(vec3 fill) {
    return fill * u_sky * 0.86;
}

vec3 RampOf(vec3 fill, float light) {
    return Ramp(ShadowOf(fill), fill, mix(fill, Warm, 0.3), light);
}

// A channel of the texture by number, or none.
float Channel(vec4 texel, float number) {
    int channel = int(number + 0.5);
    return channel == 0 ? texel.r : channel == 1 ? texel.g : channel == 2 ? texel.b : 0.0;
}

void main() {
    vec4 texel = u_hasTexture ? texture(u_texture, v_uv) : vec4(1.0);
    texel.rgb /= max(texel.a, 0.001);
    if (u_unlit) {
        float alpha = v_color.a * texel.a;
        o_color = vec4(v_color.rgb * texel.rgb * alpha, alpha);
        return;
    }
    vec3 normal = normalize(gl_FrontFacing ? v_normal : -v_normal);
    vec3 towardsEye = dot(u_viewDirection, u_viewDirection) > 0.0 ? -u_viewDirection : normalize(u_eye - v_position);
    float light = dot(normal, u_towardsSun) * 0.5 + 0.5;

    vec3 color;
    vec3 dark;
    float alpha = v_color.a;
    if (int(v_channels.x + 0.5) == 255) {
        vec3 fill = texel.rgb * v_color.rgb;
        color = RampOf(fill, light);
        dark = ShadowOf(fill);
        alpha *= texel.a;
    } else {
        float tones = int(v_channels.x + 0.5) == 100 ? 1.0 : Channel(texel, v_channels.x);
        color = mix(RampOf(v_color.rgb, light), Ramp(v_shadow.rgb, v_midtone.rgb, v_highlight.rgb, light), tones);
        dark = mix(ShadowOf(v_color.rgb), v_shadow.rgb, tones);
        float overlay1 = Channel(texel, v_channels.y) * v_overlay1.a;
        float overlay2 = Channel(texel, v_channels.z) * v_overlay2.a;
        float overlay3 = Channel(texel, v_channels.w) * v_overlay3.a;
        color = mix(color, RampOf(v_overlay1.rgb, light), overlay1);
        color = mix(color, RampOf(v_overlay2.rgb, light), overlay2);
        color = mix(color, RampOf(v_overlay3.rgb, light), overlay3);
    }
    color *= u_sun;

    // The rim follows the outline of what is rounded: where the surface turns away from the eye and bends as it does,
    // a turn of the normal per unit of the world as sharp as a head's. A broad face seen edge-on, such as a wall, bends
    // hardly at all and keeps its colour.
    float edge = 1.0 - max(dot(normal, towardsEye), 0.0);
    float bendAcross = length(dFdx(normal)) / max(length(dFdx(v_position)), 1e-5);
    float bendUp = length(dFdy(normal)) / max(length(dFdy(v_position)), 1e-5);
    float rim = smoothstep(0.6, 0.78, edge) * smoothstep(1.5, 4.0, max(bendAcross, bendUp));
    color = mix(color, dark * 0.6, rim * 0.85);
    o_color = vec4(color * alpha, alpha);
}
