// Defines one integer that starts at 0; nothing runs here.
int dummy_bench_placeholder = 0;
