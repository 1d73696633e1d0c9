#include <QtGui/QPainter>
#include <QString>
#include "core/render/structure.h"
