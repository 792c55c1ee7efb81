// Canvas snapping figures.
