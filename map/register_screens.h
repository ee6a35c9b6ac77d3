#pragma once
// Makes the seven town screens known by name ("Dalmuth", "Osgaloth", "Peromatica", "Palleth",
// "Tyrolia", "SCircle", "Ogrin").
void registerMapScreens();
