// Depth alone, as the sun sees it.
#ifdef VERTEX
void main() { gl_Position = uViewProjection * vec4(WorldPosition(Placement()), 1.0); }
#else
void main() {}
#endif
