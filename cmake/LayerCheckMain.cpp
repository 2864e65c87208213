// The entry point of the layer checks (cmake/Layers.cmake): they are linked, never run.
int main()
{
    return 0;
}
