// SPDX-License-Identifier: MIT
// A section drawing as an Enhanced Metafile (EMF), the picture the Word book
// embeds: Word and WPS play it through Windows' GDI, LibreOffice through its
// own EMF reader. A picture is one object to an office program's layout,
// where a DrawingML group of shapes and text boxes is dozens: LibreOffice
// lays out a book of a thousand such groups in a quarter of an hour, of a
// thousand pictures in seconds.
//
// The drawing is set by the pages' own placement (SetDrawing): the same
// lines, circles and label runs as the PDF's, each character at the advance
// the PDF's fonts give it (the text records carry every character's
// advance), the Chinese in SimSun (宋体) and the rest in Times New Roman, the
// Word book's own faces.
#pragma once

#include <string>

#include "book/section_drawing.h"

namespace crackcheck {

// The metafile's bytes ([MS-EMF]); its logical unit is 0.01 mm of paper.
std::string DrawingEmf(const BookDrawing& drawing);

}  // namespace crackcheck
