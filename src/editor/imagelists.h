#pragma once
#include "platform/widgets/icons.h"

// The main window's image lists. The windows switch pictures by index and read the index back as
// state, so an index keeps its picture.
const TImageList& mainImages();         // main menu and small tool bar
const TImageList& largeImages();        // large tool bar
const TImageList& formatImages();       // tag and format bar
const TImageList& fileManagerImages();  // file manager's tool bars
const TImageList& previewImages();      // preview page's button row
