#include <QtGui/QPainter>
