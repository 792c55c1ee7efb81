// Slide list figures.
