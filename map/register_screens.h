#pragma once
// Makes the seven town screens known by name ("Dalmuth", "Osgaloth", "Peromatica", "Palleth",
// "Tyrolia", "SCircle", "Ogrin"), and their maps' shapes.
void registerMapScreens();
// The shape of each town's map (core/town_map_shapes.h), from the rows its set-up writes.
void registerTownMapShapes();
