// The game's entry point; start-up is wired here as the layers land.
int main() { return 0; }
