uniform mat4 u_viewProjection;

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;

out vec3 v_normal;

void main() {
    v_normal = a_normal;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
