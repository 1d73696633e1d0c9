#include "app/form1.h"
#include <QWidget>
