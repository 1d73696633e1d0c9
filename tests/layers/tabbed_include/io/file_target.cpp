#	include	"export/formats.h"
