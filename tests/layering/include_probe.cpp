// Built by the layering tests with PROBED_HEADER naming one header: a layer's header is
// reached only by a target that links the layer.
#include PROBED_HEADER

int main() { return 0; }
