// A source that differs from the project's format: the format check must name it.
int  answer( ) {return 42;}
