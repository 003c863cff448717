#pragma once
// The viewer's icon, drawn: three fanned cards on a dark green ground.

#include <QImage>

QImage VistarelIcon(int size);
