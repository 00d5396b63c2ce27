precision highp float;

in vec3 v_normal;

out vec4 o_color;

void main() {
    float light = max(dot(normalize(v_normal), normalize(vec3(-0.5, 1.0, -0.4))), 0.0);
    o_color = vec4(vec3(0.3 + 0.7 * light), 1.0);
}
