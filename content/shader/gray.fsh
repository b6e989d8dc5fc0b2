// Draws a sprite in shades of grey. Colours are premultiplied by alpha, and stay so.
precision mediump float;

uniform sampler2D u_texture;

varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    float luminance = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(vec3(luminance), color.a);
}
