// Defines one global integer, zero at start, and nothing else.
int ui_demo_placeholder;
